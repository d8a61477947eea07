#include "engine/ModelFile.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace engine {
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

void Put16(std::uint8_t* p, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    p[0] = static_cast<std::uint8_t>(u);
    p[1] = static_cast<std::uint8_t>(u >> 8);
}

void Put32(std::uint8_t* p, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::optional<ModelHeader> ReadModelHeader(std::FILE* file) {
    short tag = 0;
    ModelHeader h;
    const int got = std::fscanf(file, "%hd %hd %hd %hd %hd %hd %hd %hd", &tag, &h.billwidth, &h.billheight, &h.corners,
                                &h.gridwidth, &h.gridheight, &h.colour, &h.threshold);
    if (got != 8 || tag != kModelTag) return std::nullopt;
    // The line ends in CR LF; both bytes are skipped whatever they are.
    std::fgetc(file);
    std::fgetc(file);
    return h;
}

// Complete records until the file ends; throws std::bad_alloc.
std::vector<Record> ReadModelRecords(std::FILE* file, int gridCells) {
    std::vector<Record> records;
    // Room for all the records the rest of the file holds, so that growing the list frees
    // no blocks for later grids to land in: the grids then lie in file order, and a
    // matching pass streams through them.
    const long here = std::ftell(file);
    if (here >= 0 && std::fseek(file, 0, SEEK_END) == 0) {
        const long end = std::ftell(file);
        if (std::fseek(file, here, SEEK_SET) != 0) return records;
        if (end > here)
            records.reserve(static_cast<std::size_t>(end - here) /
                            (kRecordHeadSize + static_cast<std::size_t>(gridCells)));
    }
    std::array<std::uint8_t, kRecordHeadSize> head{};
    std::array<std::uint8_t, kMaxGridCells> grid{};
    const auto cells = static_cast<std::size_t>(gridCells);
    while (std::fread(head.data(), 1, head.size(), file) == head.size() &&
           std::fread(grid.data(), 1, cells, file) == cells) {
        Record& r = records.emplace_back();
        r.id = Int32At(&head[4]);
        r.red = Int16At(&head[8]);
        r.green = Int16At(&head[10]);
        r.blue = Int16At(&head[12]);
        r.corner = head[14];
        r.side = head[15];
        r.orient = head[16];
        r.grid.assign(grid.begin(), grid.begin() + static_cast<std::ptrdiff_t>(cells));
    }
    return records;
}

}  // namespace

const char* Describe(LoadFailure failure) {
    switch (failure) {
    case LoadFailure::None: return "loaded";
    case LoadFailure::PathTooLong: return "the path is too long";
    case LoadFailure::CannotOpen: return "the file could not be opened";
    case LoadFailure::BadHeader: return "the file has no valid model header";
    case LoadFailure::OutOfMemory: return "there is not enough memory to load models";
    }
    return "";
}

std::string ModelPath(const char* folder, const char* fileName) {
    std::string path = folder ? folder : "";
    if (path.empty() || path.back() != '/') path += '/';
    path += fileName ? fileName : "";
    return path;
}

LoadedCurrency ReadCurrency(std::FILE* file) {
    const std::optional<ModelHeader> header = ReadModelHeader(file);
    if (!header) return {std::nullopt, LoadFailure::BadHeader};
    Currency currency;
    currency.params = ParamsFrom(*header);
    const int cells = GridCells(currency.params);
    if (cells == 0) return {std::nullopt, LoadFailure::BadHeader};
    currency.darkPixelCount = MakeDarkPixelCount();
    try {
        currency.records = ReadModelRecords(file, cells);
    } catch (const std::bad_alloc&) {
        return {std::nullopt, LoadFailure::OutOfMemory};
    }
    return {std::move(currency), LoadFailure::None};
}

LoadedCurrency LoadCurrency(const std::string& path) {
    if (path.size() >= kMaxPathBytes) return {std::nullopt, LoadFailure::PathTooLong};
    FilePtr file{std::fopen(path.c_str(), "rb")};
    if (!file) return {std::nullopt, LoadFailure::CannotOpen};
    return ReadCurrency(file.get());
}

bool WriteModelFile(const std::string& path, const ModelHeader& h, std::span<const Record> records) {
    const int cells = GridCells(ParamsFrom(h));
    if (cells == 0) return false;
    for (const Record& r : records)
        if (r.grid.size() != static_cast<std::size_t>(cells)) return false;

    FilePtr file{std::fopen(path.c_str(), "wb")};
    if (!file) return false;
    bool ok = std::fprintf(file.get(), "%d %d %d %d %d %d %d %d\r\n", kModelTag, h.billwidth, h.billheight, h.corners,
                           h.gridwidth, h.gridheight, h.colour, h.threshold) > 0;
    for (const Record& r : records) {
        if (!ok) break;
        std::uint8_t head[kRecordHeadSize] = {};  // link and grid slots and the reserved bytes stay zero
        Put32(head + 4, r.id);
        Put16(head + 8, r.red);
        Put16(head + 10, r.green);
        Put16(head + 12, r.blue);
        head[14] = r.corner;
        head[15] = r.side;
        head[16] = r.orient;
        ok = std::fwrite(head, 1, sizeof head, file.get()) == sizeof head &&
             std::fwrite(r.grid.data(), 1, r.grid.size(), file.get()) == r.grid.size();
    }
    ok = std::fclose(file.release()) == 0 && ok;
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace engine
