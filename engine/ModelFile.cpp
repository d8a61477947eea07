// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ModelFile.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nettle/sha2.h>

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

struct HeaderRange {
    HeaderField field;
    long long lowest, highest;
};

// In the header's order; zero width is refused apart (a width is its magnitude).
constexpr HeaderRange kHeaderRanges[] = {
    {HeaderField::Tag, kModelTag, kModelTag},    {HeaderField::BillWidth, -INT16_MAX, INT16_MAX},
    {HeaderField::BillHeight, 1, INT16_MAX},     {HeaderField::Corners, 1, 4},
    {HeaderField::GridWidth, 1, kMaxGridCells},  {HeaderField::GridHeight, 1, kMaxGridCells},
    {HeaderField::Colour, INT16_MIN, INT16_MAX}, {HeaderField::Threshold, INT16_MIN, INT16_MAX},
};

// One decimal number as scanf's %d reads it: leading white space, a sign, digits. Nothing
// when there is no digit; a number too long for any field comes back as out of range.
std::optional<long long> ReadNumber(std::FILE* file) {
    int c = std::fgetc(file);
    while (c != EOF && std::isspace(c)) c = std::fgetc(file);
    std::string digits;
    if (c == '+' || c == '-') {
        digits += static_cast<char>(c);
        c = std::fgetc(file);
    }
    bool any = false;
    constexpr std::size_t kLongest = 18;  // below long long's reach, far above any field's
    bool tooLong = false;
    while (c != EOF && std::isdigit(c)) {
        any = true;
        if (digits.size() < kLongest)
            digits += static_cast<char>(c);
        else
            tooLong = true;
        c = std::fgetc(file);
    }
    if (c != EOF) std::ungetc(c, file);
    if (!any) return std::nullopt;
    if (tooLong) return digits[0] == '-' ? LLONG_MIN : LLONG_MAX;
    return std::strtoll(digits.c_str(), nullptr, 10);
}

struct HeaderReading {
    std::optional<ModelHeader> header;
    LoadFailure failure = LoadFailure::None;
    HeaderField badField = HeaderField::None;
};

HeaderReading ReadModelHeader(std::FILE* file) {
    long long values[std::size(kHeaderRanges)] = {};
    for (std::size_t i = 0; i < std::size(kHeaderRanges); ++i) {
        const std::optional<long long> value = ReadNumber(file);
        if (!value) return {std::nullopt, LoadFailure::BadHeader};
        values[i] = *value;
        // Another tag is another kind of file, not a model with a value out of range.
        if (i == 0 && *value != kModelTag) return {std::nullopt, LoadFailure::BadHeader};
    }
    for (std::size_t i = 0; i < std::size(kHeaderRanges); ++i) {
        const HeaderRange& range = kHeaderRanges[i];
        if (values[i] < range.lowest || values[i] > range.highest ||
            (range.field == HeaderField::BillWidth && values[i] == 0))
            return {std::nullopt, LoadFailure::HeaderValueOutOfRange, range.field};
    }
    ModelHeader h;
    h.billwidth = static_cast<std::int16_t>(values[1]);
    h.billheight = static_cast<std::int16_t>(values[2]);
    h.corners = static_cast<std::int16_t>(values[3]);
    h.gridwidth = static_cast<std::int16_t>(values[4]);
    h.gridheight = static_cast<std::int16_t>(values[5]);
    h.colour = static_cast<std::int16_t>(values[6]);
    h.threshold = static_cast<std::int16_t>(values[7]);
    // The line ends in CR LF; both bytes are skipped whatever they are.
    std::fgetc(file);
    std::fgetc(file);
    return {h};
}

// Complete records until the file ends; throws std::bad_alloc, or TooManyRecords. cutShort
// tells whether bytes of a last, incomplete record were left.
std::vector<Record> ReadModelRecords(std::FILE* file, int gridCells, bool& cutShort) {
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
    cutShort = false;
    for (;;) {
        const std::size_t headRead = std::fread(head.data(), 1, head.size(), file);
        const std::size_t gridRead = headRead == head.size() ? std::fread(grid.data(), 1, cells, file) : 0;
        if (headRead < head.size() || gridRead < cells) {
            cutShort = headRead > 0;
            break;
        }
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

// The SHA-256 of the whole file behind fd, read from its start.
bool DigestFrom(int fd, ModelDigest& digest) {
    sha256_ctx context;
    sha256_init(&context);
    std::array<std::uint8_t, 65536> block{};
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, block.data(), block.size(), offset);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        sha256_update(&context, static_cast<std::size_t>(got), block.data());
        offset += got;
    }
    sha256_digest(&context, digest.size(), digest.data());
    return true;
}

}  // namespace

const char* Describe(LoadFailure failure) {
    switch (failure) {
    case LoadFailure::None: return "loaded";
    case LoadFailure::PathTooLong: return "the path is too long";
    case LoadFailure::CannotOpen: return "the file could not be opened";
    case LoadFailure::NotRegularFile: return "not a regular file";
    case LoadFailure::BadHeader: return "the file has no valid model header";
    case LoadFailure::HeaderValueOutOfRange: return "a value of the model header is out of range";
    case LoadFailure::TooManyRecords: return "the file holds more than 1000000 records";
    case LoadFailure::OutOfMemory: return "there is not enough memory to load models";
    }
    return "";
}

const char* Describe(HeaderField field) {
    switch (field) {
    case HeaderField::None: return "";
    case HeaderField::Tag: return "tag";
    case HeaderField::BillWidth: return "bill width";
    case HeaderField::BillHeight: return "bill height";
    case HeaderField::Corners: return "corners";
    case HeaderField::GridWidth: return "grid width";
    case HeaderField::GridHeight: return "grid height";
    case HeaderField::Colour: return "colour";
    case HeaderField::Threshold: return "threshold";
    }
    return "";
}

ModelDigest DigestOf(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    ModelDigest digest{};
    sha256_digest(&context, digest.size(), digest.data());
    return digest;
}

std::string ModelPath(const char* folder, const char* fileName) {
    std::string path = folder ? folder : "";
    if (path.empty() || path.back() != '/') path += '/';
    path += fileName ? fileName : "";
    return path;
}

LoadedCurrency ReadCurrency(std::FILE* file) {
    const HeaderReading header = ReadModelHeader(file);
    if (!header.header) return {std::nullopt, header.failure, header.badField};
    Currency currency;
    currency.params = ParamsFrom(*header.header);
    const int cells = GridCells(currency.params);
    if (cells == 0) return {std::nullopt, LoadFailure::BadHeader};
    currency.darkPixelCount = MakeDarkPixelCount();
    bool cutShort = false;
    try {
        currency.records = ReadModelRecords(file, cells, cutShort);
    } catch (const std::bad_alloc&) {
        return {std::nullopt, LoadFailure::OutOfMemory};
    } catch (const TooManyRecords&) {
        return {std::nullopt, LoadFailure::TooManyRecords};
    }
    LoadedCurrency loaded{std::move(currency), LoadFailure::None};
    loaded.cutShort = cutShort;
    return loaded;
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
    LoadedCurrency loaded = ReadCurrency(file.get());
    // Hashed through the same descriptor, so the digest is of the file that was read even
    // when another has been renamed over its name meanwhile.
    if (loaded.currency && !DigestFrom(fd, loaded.digest)) return {std::nullopt, LoadFailure::CannotOpen};
    return loaded;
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
