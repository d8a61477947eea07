#include "tools/ScanReading.h"

#include <cstring>
#include <fstream>

#include "imagefile/TiffRead.h"

namespace tools {
namespace {

bool StartsLikeTiff(const std::string& path) {
    char head[4] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(head, sizeof head)) return false;
    const auto is = [&](const char* magic) { return std::memcmp(head, magic, 4) == 0; };
    // Classic and big TIFF, in both byte orders.
    return is("II*\0") || is("MM\0*") || is("II+\0") || is("MM\0+");
}

}  // namespace

std::optional<imagefile::ScanImageData> ReadScan(const std::string& path, const PrivateTemporaryFolder& temporary,
                                                 std::string& reason) {
    if (const std::optional<std::string> problem = InputProblem(path)) {
        reason = *problem == "not a regular file" ? *problem : "cannot open: " + *problem;
        return std::nullopt;
    }
    std::optional<imagefile::ScanImageData> scan = imagefile::LoadScanFile(path.c_str());
    if (scan) return scan;
    if (!temporary.Problem().empty()) {
        reason = temporary.Problem();
    } else if (!StartsLikeTiff(path)) {
        reason = "not a TIFF file";
    } else {
        const int bits = GetTiffBitsPerPixel(path.c_str(), 0);
        if (bits > 1 && bits < 24)
            reason = "a grey image; Notaro reads black-and-white and colour scans";
        else if (bits > 24)
            reason = "a " + std::to_string(bits) + "-bit image; Notaro reads black-and-white and colour scans";
        else
            reason = "a damaged TIFF file, or one Notaro cannot read";
    }
    return std::nullopt;
}

std::string ModelProblem(const std::string& path, const engine::LoadedCurrency& loaded) {
    if (loaded.currency) return "the file holds no model record";
    if (loaded.failure == engine::LoadFailure::CannotOpen || loaded.failure == engine::LoadFailure::NotRegularFile)
        if (const std::optional<std::string> problem = InputProblem(path))
            return *problem == "not a regular file" ? *problem : "cannot open: " + *problem;
    if (loaded.failure == engine::LoadFailure::BadHeader)
        return "not a model file: it does not start with a model header";
    return engine::Describe(loaded.failure);
}

}  // namespace tools
