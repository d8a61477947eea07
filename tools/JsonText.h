// Just enough JSON output for one identification per line.
#pragma once

#include <string>
#include <string_view>

namespace tools {

// Appends `text` as a quoted JSON string. File names are arbitrary bytes:
// quotes, backslashes and control bytes are escaped, and bytes that are not
// valid UTF-8 become U+FFFD so the line stays valid JSON.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace tools
