// The sentence the user hears for one identification.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

std::string AnswerSentence(int status, std::int32_t id, std::int32_t confidence);

}  // namespace engine
