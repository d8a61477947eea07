#include "engine/Answer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct AnswerCase {
    int status;
    std::int32_t id;
    std::int32_t confidence;
    const char* sentence;
};

TEST(AnswerSentence, FollowsStatusAndConfidence) {
    const AnswerCase cases[] = {
        {-1, 20, 0, "Sorry, there wasn't anything to identify."},
        {0, 20, 0, "Sorry, the bill could not be identified."},
        {0, 20, 100, "20"},
        {0, 20, 70, "20"},
        {0, 20, 69, "Probably a 20"},
        {0, 5, 1, "Probably a 5"},
        {0, -7, 91, "-7"},
        {0, 20, -12, "Probably a 20"},
    };
    for (const AnswerCase& c : cases)
        EXPECT_EQ(AnswerSentence(c.status, c.id, c.confidence), c.sentence)
            << "status " << c.status << " confidence " << c.confidence;
}

}  // namespace
}  // namespace engine
