// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Answer.h"

namespace engine {
namespace {
constexpr std::int32_t kSureConfidence = 70;
}

// Status is tested first, so -1 gives NothingFound whatever the confidence; otherwise 70 is Sure,
// 69 is Probable and 0 NotIdentified.
Answer ChooseAnswer(int status, std::int32_t id, std::int32_t confidence) {
    if (status == -1) return {AnswerKind::NothingFound, 0};
    if (confidence == 0) return {AnswerKind::NotIdentified, 0};
    return {confidence >= kSureConfidence ? AnswerKind::Sure : AnswerKind::Probable, id};
}

}  // namespace engine
