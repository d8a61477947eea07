// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/FeatureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace features {
namespace {

// Turns a FeatureSet into the bytes of a feature file and back. Encoding writes the fields in a
// fixed order through Writer, and decoding walks the same order through Reader, so a change to one
// side needs its match on the other. Loading reads a whole regular file into memory and hands it
// to the decoder. The decoder checks the bytes left before it reads or allocates, and the first
// failure returns a reason and no set.
constexpr char kMagic[8] = {'N', 'T', 'R', 'O', 'F', 'E', 'A', 'T'};
// Far above any currency's (24 views of 1500 points: 1.4 MB), far below what hurts.
constexpr off_t kMaxFileBytes = 64 * 1024 * 1024;

// Appends integers low byte first by shifting, so the output does not depend on the host's byte
// order: U16(0x0102) gives 02 01.
class Writer {
public:
    void Bytes(const void* data, std::size_t size) { m_out.append(static_cast<const char*>(data), size); }
    void U8(std::uint8_t v) { m_out.push_back(static_cast<char>(v)); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
    std::string Take() { return std::move(m_out); }

private:
    std::string m_out;
};

// A cursor over bytes it does not own: the caller's buffer must outlive it and the spans it hands
// out. m_at must not pass the end, or Left() would wrap round to a huge number and Has() would
// accept too much.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    std::size_t Left() const { return m_bytes.size() - m_at; }
    bool Has(std::size_t n) const { return Left() >= n; }
    // Callers check Has() first.
    std::uint8_t U8() { return m_bytes[m_at++]; }
    std::uint16_t U16() {
        // The low byte gets a statement of its own because the operands of | are evaluated in no
        // fixed order.
        const std::uint16_t lo = U8();
        return static_cast<std::uint16_t>(lo | U8() << 8);
    }
    std::uint32_t U32() {
        const std::uint32_t lo = U16();
        return lo | static_cast<std::uint32_t>(U16()) << 16;
    }
    float F32() { return std::bit_cast<float>(U32()); }
    std::span<const std::uint8_t> Take(std::size_t n) {
        auto part = m_bytes.subspan(m_at, n);
        m_at += n;
        return part;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

// Sizes as encoded, not sizeof a struct, which may hold padding: 16, 20, 8 and 16 bytes for these
// four.
constexpr std::size_t kHeaderBytes = sizeof kMagic + 2 + 1 + 1 + 2 + 2;
constexpr std::size_t kLimitsBytes = 2 + 2 + 4 * 4;
constexpr std::size_t kSizeBytes = 4 + 2 + 2;
constexpr std::size_t kViewHeaderBytes = 4 + 1 + 1 + 2 + 2 + 2 + 4;

LoadedFeatures Failed(FileFailure failure) { return {std::nullopt, failure}; }

}  // namespace

const char* Describe(FileFailure failure) {
    switch (failure) {
    case FileFailure::None: return "no failure";
    case FileFailure::Unreadable: return "the file could not be read";
    case FileFailure::NotAFeatureFile: return "not a feature file";
    case FileFailure::OtherVersion: return "a feature file of another version";
    case FileFailure::OtherDetector: return "a feature file of another kind of key points";
    case FileFailure::Truncated: return "the file ends early";
    case FileFailure::BadValue: return "the file holds a size or point out of range";
    case FileFailure::TrailingBytes: return "the file holds bytes past its last view";
    case FileFailure::OtherModel: return "the feature file was made with another model file";
    }
    return "unknown failure";
}

// The file stores a view's point count but no descriptor length, so its descriptors must hold
// exactly points.size() times descriptorBytes bytes; the decoder relies on that product.
std::string EncodeFeatureFile(const FeatureSet& set) {
    Writer out;
    out.Bytes(kMagic, sizeof kMagic);
    out.U16(kFeatureFileVersion);
    out.U8(static_cast<std::uint8_t>(set.detector));
    out.U8(0);
    out.U16(set.resolution);
    out.U16(set.descriptorBytes);
    out.Bytes(set.modelDigest.data(), set.modelDigest.size());
    out.U16(set.limits.fewestInliers);
    out.U16(set.limits.sureInliers);
    out.F32(set.limits.fewestMargin);
    out.F32(set.limits.sureMargin);
    out.F32(set.limits.scaleTolerance);
    out.F32(set.limits.fewestSpread);
    out.U32(static_cast<std::uint32_t>(set.sizes.size()));
    for (const BillSize& size : set.sizes) {
        out.U32(static_cast<std::uint32_t>(size.id));
        out.U16(size.width);
        out.U16(size.height);
    }
    out.U32(static_cast<std::uint32_t>(set.views.size()));
    for (const View& view : set.views) {
        out.U32(static_cast<std::uint32_t>(view.id));
        out.U8(view.side);
        out.U8(view.orient);
        out.U16(view.billWidth);
        out.U16(view.billHeight);
        out.U16(0);
        out.U32(static_cast<std::uint32_t>(view.points.size()));
        for (const KeyPoint& p : view.points) {
            out.F32(p.x);
            out.F32(p.y);
        }
        out.Bytes(view.descriptors.data(), view.descriptors.size());
    }
    return out.Take();
}

LoadedFeatures DecodeFeatureFile(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    // A file shorter than the magic counts as no feature file, not as a truncated one. The length
    // test must come first, as Take() does not check.
    if (!in.Has(sizeof kMagic) || std::memcmp(in.Take(sizeof kMagic).data(), kMagic, sizeof kMagic) != 0)
        return Failed(FileFailure::NotAFeatureFile);
    if (!in.Has(kHeaderBytes - sizeof kMagic)) return Failed(FileFailure::Truncated);
    const std::uint16_t version = in.U16();
    if (version != 1 && version != kFeatureFileVersion) return Failed(FileFailure::OtherVersion);
    FeatureSet set;
    const std::uint8_t detector = in.U8();
    if (detector != static_cast<std::uint8_t>(DetectorKind::Orb)) return Failed(FileFailure::OtherDetector);
    set.detector = static_cast<DetectorKind>(detector);
    const std::uint8_t reserved = in.U8();
    set.resolution = in.U16();
    set.descriptorBytes = in.U16();
    if (reserved != 0 || set.resolution == 0 || set.resolution > kMaxResolution || set.descriptorBytes == 0 ||
        set.descriptorBytes > kMaxDescriptorBytes)
        return Failed(FileFailure::BadValue);
    // Version 1 skips this block, which leaves the digest and limits zero and the sizes empty.
    if (version >= 2) {
        if (!in.Has(set.modelDigest.size() + kLimitsBytes + 4)) return Failed(FileFailure::Truncated);
        const auto digest = in.Take(set.modelDigest.size());
        std::copy(digest.begin(), digest.end(), set.modelDigest.begin());
        AcceptLimits& limits = set.limits;
        limits.fewestInliers = in.U16();
        limits.sureInliers = in.U16();
        limits.fewestMargin = in.F32();
        limits.sureMargin = in.F32();
        limits.scaleTolerance = in.F32();
        limits.fewestSpread = in.F32();
        // NaN compares false with any number, so without isfinite it would slip through this test
        // and the range tests below.
        for (const float v : {limits.fewestMargin, limits.sureMargin, limits.scaleTolerance, limits.fewestSpread})
            if (!std::isfinite(v) || v < 0) return Failed(FileFailure::BadValue);
        if (limits.scaleTolerance >= 1 || limits.fewestSpread > 1 || limits.sureInliers < limits.fewestInliers)
            return Failed(FileFailure::BadValue);
        const std::uint32_t sizes = in.U32();
        if (sizes > kMaxSizes) return Failed(FileFailure::BadValue);
        // Dividing avoids an overflowing product and covers the loop's reads in advance: with 20
        // bytes left, 20 / 8 allows two sizes, and a count of three is refused.
        if (sizes > in.Left() / kSizeBytes) return Failed(FileFailure::Truncated);
        set.sizes.resize(sizes);
        for (BillSize& size : set.sizes) {
            size.id = static_cast<std::int32_t>(in.U32());
            size.width = in.U16();
            size.height = in.U16();
            if (size.width == 0 || size.height == 0) return Failed(FileFailure::BadValue);
        }
    }
    if (!in.Has(4)) return Failed(FileFailure::Truncated);
    const std::uint32_t views = in.U32();
    if (views > kMaxViews) return Failed(FileFailure::BadValue);
    // This counts the view headers alone. Points and descriptors of earlier views use up bytes
    // too, so the loop checks again before each header.
    if (views > in.Left() / kViewHeaderBytes) return Failed(FileFailure::Truncated);
    set.views.resize(views);
    for (View& view : set.views) {
        if (!in.Has(kViewHeaderBytes)) return Failed(FileFailure::Truncated);
        view.id = static_cast<std::int32_t>(in.U32());
        view.side = in.U8();
        view.orient = in.U8();
        view.billWidth = in.U16();
        view.billHeight = in.U16();
        const std::uint16_t padding = in.U16();
        const std::uint32_t points = in.U32();
        if (padding != 0 || view.billWidth == 0 || view.billHeight == 0 || points > kMaxPointsPerView)
            return Failed(FileFailure::BadValue);
        // The 8 bytes are x and y. With 32 descriptor bytes a point takes 40, so 1500 points need
        // 60,000 bytes. The test below covers coordinates and descriptors together, which is why
        // the later Take() needs none.
        const std::size_t pointBytes = 8 + static_cast<std::size_t>(set.descriptorBytes);
        if (points > in.Left() / pointBytes) return Failed(FileFailure::Truncated);
        view.points.resize(points);
        for (KeyPoint& p : view.points) {
            p.x = in.F32();
            p.y = in.F32();
            // The far edges are allowed, so x may equal billWidth; FitView clamps its cell numbers
            // to put such a point in the last column or row.
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0 || p.y < 0 || p.x > view.billWidth ||
                p.y > view.billHeight)
                return Failed(FileFailure::BadValue);
        }
        const auto descriptors = in.Take(static_cast<std::size_t>(points) * set.descriptorBytes);
        view.descriptors.assign(descriptors.begin(), descriptors.end());
    }
    if (in.Left() != 0) return Failed(FileFailure::TrailingBytes);
    return {std::move(set), FileFailure::None};
}

LoadedFeatures LoadFeatureFile(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang here, before the
    // regular-file test below could refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Failed(FileFailure::Unreadable);
    struct stat info {};
    std::vector<std::uint8_t> bytes;
    // The order matters: info is filled only if fstat succeeds, and the size must be within the
    // cap before it sets the buffer's length.
    bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxFileBytes;
    if (read) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        // A read may return fewer bytes than asked, so this goes on until the size from fstat is
        // reached. An interrupted call is retried; a return of 0 means the file shrank meanwhile,
        // and fails.
        while (read && done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else if (!(n < 0 && errno == EINTR))
                read = false;
        }
    }
    ::close(fd);
    if (!read) return Failed(FileFailure::Unreadable);
    return DecodeFeatureFile(bytes);
}

std::string FeatureFilePath(const std::string& modelPath) {
    const std::size_t slash = modelPath.rfind('/');
    const std::size_t dot = modelPath.rfind('.');
    // A dot counts only inside the file name and not as its first character after a slash. So
    // "a/X.ezm" gives "a/X.ezf", while "a.b/X" and "a/.X" keep their names and gain ".ezf".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? modelPath.substr(0, dot) : modelPath) + ".ezf";
}

}  // namespace features
