#include "fuzz/engine/FuzzPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

#include "engine/Engine.h"
#include "synth/Currency.h"
#include "synth/Page.h"

namespace fuzzing {

const SmallPage& BillPage(bool colour) {
    static const SmallPage pages[2] = {
        [] {
            synth::PageOptions o = synth::DefaultPageOptions(synth::StandardCurrency(), true);
            o.colour = false;
            o.denomination = 5;
            synth::Page p = synth::RenderBillPage(synth::StandardCurrency(), o);
            return SmallPage{p.width, p.height, p.resolution, false, std::move(p.pixels)};
        }(),
        [] {
            synth::PageOptions o = synth::DefaultPageOptions(synth::StandardCurrency(), true);
            o.denomination = 5;
            synth::Page p = synth::RenderBillPage(synth::StandardCurrency(), o);
            return SmallPage{p.width, p.height, p.resolution, true, std::move(p.pixels)};
        }(),
    };
    return pages[colour ? 1 : 0];
}

namespace {

std::string& FolderPath() {
    static std::string folder;
    return folder;
}

void RemoveFolder() {
    if (!FolderPath().empty()) rmdir(FolderPath().c_str());
}

const std::string& ScratchFolder() {
    std::string& folder = FolderPath();
    if (folder.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/notaro-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        folder = pattern + "/";
        std::atexit(RemoveFolder);
    }
    return folder;
}

bool WriteWholeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    return size == 0 || std::fwrite(data, 1, size, file.get()) == size;
}

}  // namespace

int LoadModelBytes(const std::uint8_t* data, std::size_t size, int& colour, int& height, int& width) {
    const std::string& folder = ScratchFolder();
    const std::string path = folder + "models.ezm";
    if (!WriteWholeFile(path, data, size)) {
        std::remove(path.c_str());
        return -2;
    }
    int status = LoadModels(folder.c_str(), "models.ezm", &colour, &height, &width);
    std::remove(path.c_str());
    return status;
}

void IdentifyOnCopy(const std::uint8_t* pixels, std::size_t size, bool colour, int resolution, int width, int height) {
    auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    if (size > 0) std::memcpy(copy.get(), pixels, size);
    std::int32_t id = -7, side = -7, orient = -7, confidence = -7;
    int status = IdentifyBill(copy.get(), colour ? 1 : 0, resolution, width, height, &id, &side,
                              &orient, &confidence);
    if (status != 0 && status != -1) std::abort();
    if (status == -1 && (confidence != 0 || id != -7 || side != -7 || orient != -7)) std::abort();
}

}  // namespace fuzzing
