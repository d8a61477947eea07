// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Answer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Feeds a table of statuses, ids and confidences to ChooseAnswer and compares kind and id
// together.
struct AnswerCase {
    int status;
    std::int32_t id;
    std::int32_t confidence;
    Answer answer;
};

TEST(ChooseAnswer, FollowsStatusAndConfidence) {
    // Status -1 wins even over confidence 90. At status 0, Sure starts at 70 and 69 is Probable;
    // only exactly 0 is NotIdentified, since -12 still gives Probable. Negative ids pass through.
    const AnswerCase cases[] = {
        {-1, 20, 0, {AnswerKind::NothingFound, 0}}, {-1, 20, 90, {AnswerKind::NothingFound, 0}},
        {0, 20, 0, {AnswerKind::NotIdentified, 0}}, {0, 20, 100, {AnswerKind::Sure, 20}},
        {0, 20, 70, {AnswerKind::Sure, 20}},        {0, 20, 69, {AnswerKind::Probable, 20}},
        {0, 5, 1, {AnswerKind::Probable, 5}},       {0, -7, 91, {AnswerKind::Sure, -7}},
        {0, 20, -12, {AnswerKind::Probable, 20}},
    };
    for (const AnswerCase& c : cases)
        EXPECT_EQ(ChooseAnswer(c.status, c.id, c.confidence), c.answer)
            << "status " << c.status << " confidence " << c.confidence;
}

}  // namespace
}  // namespace engine
