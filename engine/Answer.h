// SPDX-License-Identifier: GPL-3.0-or-later
// Which answer the user gets for one identification; the words are the text layer's.
#pragma once

#include <cstdint>

namespace engine {

enum class AnswerKind {
    NothingFound,   // no bill was found on the page
    NotIdentified,  // a bill, but no denomination
    Sure,           // the denomination alone
    Probable,       // the denomination, with a doubt
};

struct Answer {
    AnswerKind kind = AnswerKind::NotIdentified;
    std::int32_t id = 0;  // the denomination, for Sure and Probable

    bool operator==(const Answer&) const = default;
};

// From IdentifyBill's status and confidence.
Answer ChooseAnswer(int status, std::int32_t id, std::int32_t confidence);

}  // namespace engine
