#include "engine/Answer.h"

namespace engine {
namespace {
constexpr std::int32_t kSureConfidence = 70;
}

std::string AnswerSentence(int status, std::int32_t id, std::int32_t confidence) {
    if (status == -1) return "Sorry, there wasn't anything to identify.";
    if (confidence == 0) return "Sorry, the bill could not be identified.";
    if (confidence >= kSureConfidence) return std::to_string(id);
    return "Probably a " + std::to_string(id);
}

}  // namespace engine
