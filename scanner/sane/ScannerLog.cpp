// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/ScannerLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace scanner {

// Builds prefix, message and newline in one string and writes it with a single fputs(), measuring
// the message first so that none is cut short.
void ScannerLog(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    // The measuring pass uses up args, so the second pass needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string line = "scanner: ";
    if (length > 0) {
        const std::size_t prefix = line.size();
        // One byte more for the terminator, trimmed off afterwards.
        line.resize(prefix + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(line.data() + prefix, static_cast<std::size_t>(length) + 1, format, again);
        line.resize(prefix + static_cast<std::size_t>(length));
    }
    va_end(again);
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

}  // namespace scanner
