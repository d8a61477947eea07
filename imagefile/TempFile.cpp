// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagefile/TempFile.h"

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace imagefile {

namespace {

constexpr char kTemplate[] = "QVRXXXXXX.tmp";
constexpr int kSuffixLength = 4;  // ".tmp"

std::string temporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder && *folder ? folder : "/tmp";
    if (path.back() != '/') path += '/';
    return path;
}

}  // namespace

std::string MakeTempFileName() {
    std::string path = temporaryFolder() + kTemplate;
    // The C library draws the letters afresh for each call and thread and creates with O_EXCL, which
    // refuses any existing name, a dangling link included, so nothing planted is followed.
    const int descriptor = ::mkostemps(path.data(), kSuffixLength, O_CLOEXEC);
    if (descriptor < 0) return {};
    ::close(descriptor);
    return path;
}

}  // namespace imagefile
