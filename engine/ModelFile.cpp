#include "engine/ModelFile.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

namespace {

constexpr std::size_t kRecordHeadSize = 24;
constexpr std::size_t kMaxPathBytes = 260;  // joined path with its terminating zero

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::int32_t Int32At(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

std::int16_t Int16At(const std::uint8_t* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

// The buffers of identification hold at most kMaxGridCells cells, and a grid needs
// cells across and down; anything else is treated like a malformed header.
bool GridFits(const EngineParams& params) {
    if (params.gridwidth <= 0 || params.gridheight <= 0) return false;
    return static_cast<int>(params.gridwidth) * params.gridheight <= kMaxGridCells;
}

}  // namespace

bool ReadModelHeader(std::FILE* file, EngineParams& params) {
    short tag = 0;
    // Each value lands in its field as it is read, so a header that stops short leaves
    // the earlier ones behind; the caller then restores the defaults.
    int got = std::fscanf(file, "%hd %hd %hd %hd %hd %hd %hd %hd", &tag, &params.billwidth, &params.billheight,
                          &params.corners, &params.gridwidth, &params.gridheight, &params.colour, &params.threshold);
    if (got != 8 || tag != kModelTag) return false;
    if (params.billwidth < 0) {
        params.billwidth = static_cast<std::int16_t>(-params.billwidth);
        params.sizecheck = 0;
    } else {
        params.sizecheck = 1;
    }
    // The line ends in CR LF; both bytes are skipped whatever they are.
    std::fgetc(file);
    std::fgetc(file);
    return true;
}

bool ReadModelHeader(std::FILE* file) { return ReadModelHeader(file, MutableEngineState().params); }

ModelList ReadModelRecords(std::FILE* file, int gridCells) {
    ModelList list;
    if (gridCells <= 0 || gridCells > kMaxGridCells) return list;
    std::array<std::uint8_t, kRecordHeadSize> head{};
    std::array<std::uint8_t, kMaxGridCells> grid{};
    const auto cells = static_cast<std::size_t>(gridCells);
    try {
        while (std::fread(head.data(), 1, head.size(), file) == head.size() &&
               std::fread(grid.data(), 1, cells, file) == cells) {
            BillModel record;
            record.id = Int32At(&head[4]);
            record.red = Int16At(&head[8]);
            record.green = Int16At(&head[10]);
            record.blue = Int16At(&head[12]);
            record.corner = head[14];
            record.side = head[15];
            record.orient = head[16];
            list.Append(record, std::span(grid.data(), cells));
        }
        list.Seal();
    } catch (const std::bad_alloc&) {
        FatalExit(kLoadOutOfMemory, "Sorry, there is not enough memory to load models.");
    }
    return list;
}

ModelList ReadModelRecords(std::FILE* file) {
    const EngineParams& params = CurrentEngineState().params;
    return ReadModelRecords(file, static_cast<int>(params.gridwidth) * params.gridheight);
}

void BuildBitTables() { MutableEngineState().darkPixelCount = MakeDarkPixelCount(); }

int LoadModels(const char* folder, const char* fileName, int* colourOut, int* heightOut, int* widthOut) {
    EngineState& state = MutableEngineState();
    std::string path = folder ? folder : "";
    if (path.empty() || path.back() != '/') path += '/';
    path += fileName ? fileName : "";

    bool valid = false;
    if (path.size() < kMaxPathBytes) {
        if (FilePtr file{std::fopen(path.c_str(), "rb")}) {
            valid = ReadModelHeader(file.get(), state.params) && GridFits(state.params);
            if (valid) {
                // A caller that did not free first loses the old records here, not leaks them.
                state.models = ReadModelRecords(file.get(), state.params.gridwidth * state.params.gridheight);
            }
        }
    }
    if (!valid) ApplyDefaultParams(state.params);

    if (colourOut) *colourOut = state.params.colour != 0 ? 1 : 0;
    if (heightOut) *heightOut = state.params.billheight;
    if (widthOut) *widthOut = state.params.billwidth;
    state.params.maxmismatch = ComputeMaxMismatch(state.params);
    BuildBitTables();
    return state.models.Empty() ? -1 : 0;
}

void FreeModels() { MutableEngineState().models.Clear(); }

void FatalExit(int status, const char* message) {
    if (message) std::fprintf(stderr, "%s\n", message);
    std::exit(status);
}
