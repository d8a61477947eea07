// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ScanReading.h"

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <utility>

#include "imagefile/TiffRead.h"
#include "tools/ToolText.h"

namespace tools {
namespace {

// Loads a scan and words the reason when a scan or model file cannot be read. ReadScan first rules
// out a path that cannot be opened, then tries the loader, and looks for the cause only after a
// failed load: the scratch folder's state, the first four bytes, then the bit depth. ModelProblem
// starts from the loader's failure code and goes back to the path only when the file could not be
// opened.
bool StartsLikeTiff(const std::string& path) {
    char head[4] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(head, sizeof head)) return false;
    const auto is = [&](const char* magic) { return std::memcmp(head, magic, 4) == 0; };
    // Classic and big TIFF, in both byte orders.
    return is("II*\0") || is("MM\0*") || is("II+\0") || is("MM\0+");
}

}  // namespace

std::optional<std::string> OpeningProblem(const std::string& path) {
    struct stat status {};
    // A stat that fails is passed over here, so a missing file gets its reason from InputProblem.
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return Words(Tools::tr("not a regular file"));
    std::optional<std::string> problem = InputProblem(path);
    if (!problem) return std::nullopt;
    return Words(Tools::tr("cannot open: %1"), {*problem});
}

std::optional<imagefile::ScanImageData> ReadScan(const std::string& path, const PrivateTemporaryFolder& temporary,
                                                 std::string& reason) {
    if (std::optional<std::string> problem = OpeningProblem(path)) {
        reason = std::move(*problem);
        return std::nullopt;
    }
    std::optional<imagefile::ScanImageData> scan = imagefile::LoadScanFile(path.c_str());
    if (scan) return scan;
    if (!temporary.Problem().empty()) {
        reason = temporary.Problem();
    } else if (!StartsLikeTiff(path)) {
        reason = Words(Tools::tr("not a TIFF file"));
    } else {
        const int bits = GetTiffBitsPerPixel(path.c_str(), 0);
        // Depths of 2 to 23 count as grey, so 8 does, while 48 is named by its number. Depths 1
        // and 24, and values below 1, fall through to the damaged-file message.
        if (bits > 1 && bits < 24)
            reason = Words(Tools::tr("a grey image; Notaro reads black-and-white and colour scans"));
        else if (bits > 24)
            reason = Words(Tools::tr("a %1-bit image; Notaro reads black-and-white and colour scans"),
                           {std::to_string(bits)});
        else
            reason = Words(Tools::tr("a damaged TIFF file, or one Notaro cannot read"));
    }
    return std::nullopt;
}

std::string ModelProblem(const std::string& path, const engine::LoadedCurrency& loaded) {
    if (loaded.currency) return Words(Tools::tr("the file holds no model record"));
    // The path is examined again for the exact reason; if it can be opened by now, the general
    // description at the end serves.
    if (loaded.failure == engine::LoadFailure::CannotOpen || loaded.failure == engine::LoadFailure::NotRegularFile)
        if (std::optional<std::string> problem = OpeningProblem(path)) return std::move(*problem);
    if (loaded.failure == engine::LoadFailure::HeaderValueOutOfRange)
        return Words(Tools::tr("the model header's %1 is out of range"), {tools::Describe(loaded.badField)});
    if (loaded.failure == engine::LoadFailure::BadHeader)
        return Words(Tools::tr("not a model file: it does not start with a model header"));
    return tools::Describe(loaded.failure);
}

}  // namespace tools
