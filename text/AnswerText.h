// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence the user hears for one identification, in the user's language.
#pragma once

#include <cstdint>

#include <QString>

#include "engine/Answer.h"

namespace text {

QString AnswerSentence(const engine::Answer& answer);
QString AnswerSentence(int status, std::int32_t id, std::int32_t confidence);

}  // namespace text
