#include "engine/ModelFile.h"

#include <array>
#include <climits>
#include <memory>
#include <new>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::size_t kRecordHeadSize = 24;
// The joined path with its terminating zero; the 260 of other systems does not apply here.
constexpr std::size_t kMaxPathBytes = PATH_MAX;

struct TooManyRecords {};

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

// Complete records until the file ends; throws std::bad_alloc, or TooManyRecords.
std::vector<Record> ReadModelRecords(std::FILE* file, int gridCells) {
    std::vector<Record> records;
    const auto cells = static_cast<std::size_t>(gridCells);
    // Room for all the records the rest of the file holds, so that growing the list frees
    // no blocks for later grids to land in: the grids then lie in file order, and a
    // matching pass streams through them. The size is checked first, so a huge file costs
    // nothing; a stream without a size is counted as it is read.
    const long here = std::ftell(file);
    if (here >= 0 && std::fseek(file, 0, SEEK_END) == 0) {
        const long end = std::ftell(file);
        if (std::fseek(file, here, SEEK_SET) != 0) return records;
        if (end > here) {
            const std::size_t held = static_cast<std::size_t>(end - here) / (kRecordHeadSize + cells);
            if (held > kMaxModelRecords) throw TooManyRecords{};
            records.reserve(held);
        }
    }
    std::array<std::uint8_t, kRecordHeadSize> head{};
    std::array<std::uint8_t, kMaxGridCells> grid{};
    while (std::fread(head.data(), 1, head.size(), file) == head.size() &&
           std::fread(grid.data(), 1, cells, file) == cells) {
        if (records.size() == kMaxModelRecords) throw TooManyRecords{};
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
    case LoadFailure::NotRegularFile: return "not a regular file";
    case LoadFailure::BadHeader: return "the file has no valid model header";
    case LoadFailure::TooManyRecords: return "the file holds more than 1000000 records";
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
    } catch (const TooManyRecords&) {
        return {std::nullopt, LoadFailure::TooManyRecords};
    }
    return {std::move(currency), LoadFailure::None};
}

LoadedCurrency LoadCurrency(const std::string& path) {
    if (path.size() >= kMaxPathBytes) return {std::nullopt, LoadFailure::PathTooLong};
    // Opened without waiting, so a FIFO with no writer cannot hold the caller; only a regular
    // file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, LoadFailure::CannotOpen};
    struct stat status {};
    const bool known = ::fstat(fd, &status) == 0;
    if (!known || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {std::nullopt, known ? LoadFailure::NotRegularFile : LoadFailure::CannotOpen};
    }
    FilePtr file{::fdopen(fd, "rb")};
    if (!file) {
        ::close(fd);
        return {std::nullopt, LoadFailure::CannotOpen};
    }
    return ReadCurrency(file.get());
}

std::optional<std::string> EncodeModelFile(const ModelHeader& h, std::span<const Record> records) {
    const int cells = GridCells(ParamsFrom(h));
    if (cells == 0) return std::nullopt;
    for (const Record& r : records)
        if (r.grid.size() != static_cast<std::size_t>(cells)) return std::nullopt;

    char line[96];
    std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d %d\r\n", kModelTag, h.billwidth, h.billheight, h.corners,
                  h.gridwidth, h.gridheight, h.colour, h.threshold);
    std::string bytes = line;
    bytes.reserve(bytes.size() + records.size() * (kRecordHeadSize + static_cast<std::size_t>(cells)));
    for (const Record& r : records) {
        std::uint8_t head[kRecordHeadSize] = {};  // link and grid slots and the reserved bytes stay zero
        Put32(head + 4, r.id);
        Put16(head + 8, r.red);
        Put16(head + 10, r.green);
        Put16(head + 12, r.blue);
        head[14] = r.corner;
        head[15] = r.side;
        head[16] = r.orient;
        bytes.append(reinterpret_cast<const char*>(head), sizeof head);
        bytes.append(reinterpret_cast<const char*>(r.grid.data()), r.grid.size());
    }
    return bytes;
}

bool WriteModelFile(const std::string& path, const ModelHeader& h, std::span<const Record> records) {
    const std::optional<std::string> bytes = EncodeModelFile(h, records);
    if (!bytes) return false;
    FilePtr file{std::fopen(path.c_str(), "wb")};
    if (!file) return false;
    bool ok = std::fwrite(bytes->data(), 1, bytes->size(), file.get()) == bytes->size();
    ok = std::fclose(file.release()) == 0 && ok;
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace engine
