// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BillEdges.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/FastCount.h"

namespace engine {
namespace {

int FloorDiv8(int v) { return v >= 0 ? v / 8 : -((-v + 7) / 8); }

std::int16_t To16(int v) { return static_cast<std::int16_t>(v); }

// Byte k of Spread(v) is the pixel in column k of the byte v (most significant bit
// first), so adding spreads counts eight columns at once. The multiplication places
// copies of v nine bits apart, which never overlap, and bit 7 - k of copy k lands on the
// top bit of byte k.
inline std::uint64_t Spread(std::uint8_t v) { return ((v * 0x8040201008040201ULL) >> 7) & 0x0101010101010101ULL; }

// Adds, for each of the 32 columns of four neighbouring page bytes, its pixels in `rows`
// rows (at most 255) into byte lanes: lane 8i + k is column k of byte i.
void AddColumns(const std::uint8_t* p, std::ptrdiff_t stride, int rows, int bytes,
                std::array<std::uint8_t, 32>& lanes) {
    if (bytes == 4 && HaveAvx2()) return AddColumnCounts32(p, stride, rows, lanes.data());
    for (int b = 0; b < bytes; ++b) {
        std::uint64_t sum = 0;
        const std::uint8_t* q = p + b;
        for (int r = 0; r < rows; ++r, q += stride) sum += Spread(*q);
        for (int k = 0; k < 8; ++k) lanes[8 * b + k] = static_cast<std::uint8_t>(sum >> (8 * k));
    }
}

// Column searches walk neighbouring columns over the same rows, so the counts of a run
// of neighbouring columns are gathered in a single pass down those rows. Where the
// processor allows, the first pass takes the 64 columns ahead of the search, where an
// edge is most often found, and later ones 256; else each takes the 32 of four page bytes.
class ColumnCounts {
public:
    ColumnCounts(const PageView& page, int firstRow, int lastRow)
        : m_page(page),
          m_firstRow(std::max(firstRow, 0)),
          m_lastRow(std::min(lastRow, page.height - 1)) {}

    int Count(int column, Direction direction) {
        if (column < 0 || column >= m_page.PixelWidth() || m_lastRow < m_firstRow) return 0;
        if (column < m_windowFirst || column >= m_windowFirst + m_windowColumns) Gather(column, direction);
        const int c = column - m_windowFirst;
        return m_counts[m_transposed ? 32 * (c & 7) + (c >> 3) : c];
    }

    // Whether the column has `threshold` dark pixels. A column never has more than the
    // rows in which its byte holds any, and on the light paper beside a bill that bound
    // is far below the threshold, so most columns are ruled out without being counted.
    bool Meets(int column, int threshold, Direction direction) {
        const int b = (column >> 3) - m_boundFirstByte;
        if (column >= 0 && b >= 0 && b < m_boundBytes && m_occupied[b] < threshold) return false;
        return Count(column, direction) >= threshold;
    }

    // Takes the bounds for the bytes of columns [from, to], or as many of them as one
    // pass holds from the end the search starts at.
    void Bound(int from, int to, Direction direction) {
        if (!HaveAvx2() || m_lastRow < m_firstRow) return;
        from = std::max(from, 0);
        to = std::min(to, m_page.PixelWidth() - 1);
        if (to < from) return;
        const int bytes = (to >> 3) - (from >> 3) + 1;
        const int vectors = std::min({(bytes + 31) / 32, kBoundVectors, m_page.bytesPerRow / 32});
        if (vectors == 0) return;
        const int span = 32 * vectors;
        const int ahead = direction == Direction::Increasing ? from >> 3 : (to >> 3) - (span - 1);
        m_boundFirstByte = std::clamp(ahead, 0, m_page.bytesPerRow - span);
        m_boundBytes = span;
        m_occupied.fill(0);
        AddOccupiedRows(m_page.Row(m_firstRow) + m_boundFirstByte, m_page.bytesPerRow, m_lastRow - m_firstRow + 1,
                        vectors, m_occupied.data());
    }

private:
    static constexpr int kBoundVectors = 2;
    static constexpr int kNarrowBytes = 8;
    static constexpr int kWideBytes = 32;

    void Gather(int column, Direction direction) {
        m_counts.fill(0);
        const int rows = m_lastRow - m_firstRow + 1;
        const bool first = !m_gathered;
        m_gathered = true;
        const int window = !HaveAvx2()                                  ? 0
                           : m_page.bytesPerRow >= kWideBytes && !first ? kWideBytes
                           : m_page.bytesPerRow >= kNarrowBytes         ? kNarrowBytes
                                                                        : 0;
        if (window > 0) {
            const int byte = column >> 3;
            const int ahead = direction == Direction::Increasing ? byte : byte - (window - 1);
            const int firstByte = std::clamp(ahead, 0, m_page.bytesPerRow - window);
            const std::uint8_t* p = m_page.Row(m_firstRow) + firstByte;
            if (window == kWideBytes)
                AddColumnCounts256(p, m_page.bytesPerRow, rows, m_counts.data());
            else
                AddColumnCounts64(p, m_page.bytesPerRow, rows, m_counts.data());
            m_windowFirst = firstByte * 8;
            m_windowColumns = window * 8;
            m_transposed = window == kWideBytes;
            return;
        }
        m_transposed = false;
        const int group = column >> 5;
        const int firstByte = group * 4;
        const int bytes = std::min(4, m_page.bytesPerRow - firstByte);
        const std::uint8_t* p = m_page.Row(m_firstRow) + firstByte;
        for (int left = rows; left > 0;) {
            const int chunk = std::min(left, 255);  // one byte lane holds up to 255
            std::array<std::uint8_t, 32> lanes{};
            AddColumns(p, m_page.bytesPerRow, chunk, bytes, lanes);
            for (int i = 0; i < 8 * bytes; ++i) m_counts[i] += lanes[i];
            p += static_cast<std::ptrdiff_t>(chunk) * m_page.bytesPerRow;
            left -= chunk;
        }
        m_windowFirst = group * 32;
        m_windowColumns = 32;
    }

    const PageView& m_page;
    int m_firstRow;
    int m_lastRow;
    int m_windowFirst = 0;
    int m_windowColumns = 0;
    bool m_transposed = false;  // counts in the order AddColumnCounts256 leaves them
    bool m_gathered = false;
    std::array<int, kWideBytes * 8> m_counts;  // filled by each gather
    int m_boundFirstByte = 0;
    int m_boundBytes = 0;
    std::array<int, 32 * kBoundVectors> m_occupied;  // filled by Bound
};

// The bytes of one row's span and the masks of its partial end bytes; empty when the
// span holds no pixel of the page.
struct RowSpan {
    const std::uint8_t* bytes = nullptr;
    int firstByte = 0, lastByte = -1;
    unsigned firstMask = 0, lastMask = 0;
    bool Empty() const { return bytes == nullptr; }
};

RowSpan ClipRow(const PageView& page, int row, int first, int end) {
    if (row < 0 || row >= page.height) return {};
    first = std::max(first, 0);
    end = std::min(end, page.PixelWidth());
    if (end <= first) return {};
    return {page.Row(row), first >> 3, (end - 1) >> 3, 0xFFu >> (first & 7), (0xFFu << (7 - ((end - 1) & 7))) & 0xFFu};
}

int CountRow(const PageView& page, const DarkPixelCount& dark, bool standard, int row, int first, int end) {
    const RowSpan s = ClipRow(page, row, first, end);
    if (s.Empty()) return 0;
    const std::uint8_t* bytes = s.bytes;
    if (s.firstByte == s.lastByte) return dark[bytes[s.firstByte] & s.firstMask & s.lastMask];
    int count = dark[bytes[s.firstByte] & s.firstMask] + dark[bytes[s.lastByte] & s.lastMask];
    if (standard) return count + CountBitsInBytes(bytes + s.firstByte + 1, s.lastByte - s.firstByte - 1);
    for (int i = s.firstByte + 1; i < s.lastByte; ++i) count += dark[bytes[i]];
    return count;
}

// Whether the plain bit counts of n bytes reach `limit`, checked every 32 bytes.
inline bool BitsReach(const std::uint8_t* p, int n, int limit) {
    if (limit <= 0) return true;
    int count = 0;
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        std::uint64_t a, b, c, d;
        std::memcpy(&a, p + i, 8);
        std::memcpy(&b, p + i + 8, 8);
        std::memcpy(&c, p + i + 16, 8);
        std::memcpy(&d, p + i + 24, 8);
        count += std::popcount(a) + std::popcount(b) + std::popcount(c) + std::popcount(d);
        if (count >= limit) return true;
    }
    for (; i + 8 <= n; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, p + i, 8);
        count += std::popcount(v);
    }
    for (; i < n; ++i) count += std::popcount(static_cast<unsigned>(p[i]));
    return count >= limit;
}

struct Search {
    int range;
    int needed;  // lines in a band
    std::int16_t start;
    int step;
};

// The band search itself: the first of `needed` consecutive lines that meet the
// threshold, or the start when there is none. Each candidate band is tried from its
// last line backwards: a line that fails rules out every band holding it, so on a page
// with no edge only about one line in `needed` is counted. The lines are pure tests,
// so the answer is the line-by-line search's.
template <class Meets>
inline std::int16_t FindBand(const Search& s, Meets meets) {
    const auto at = [&](int i) { return To16(s.start + s.step * i); };
    int first = 0;  // no band starts before it
    int known = 0;  // lines first .. known - 1 all meet
    while (first + s.needed <= s.range) {
        const int last = first + s.needed - 1;
        int i = last;
        while (i >= known && meets(at(i))) --i;
        if (i < known) return at(first);
        first = i + 1;
        known = last + 1;
    }
    return s.start;
}

// Rows under the plain bit-count table: the span's bytes are the same on every row, and
// a row's count stops once it reaches the threshold.
__attribute__((target_clones("popcnt", "default"))) std::int16_t FindRowBand(const PageView& page, const RowSpan& span,
                                                                             int threshold, const Search& s) {
    const int middle = span.lastByte - span.firstByte - 1;
    return FindBand(s, [&](int row) {
        if (span.Empty() || row < 0 || row >= page.height) return 0 >= threshold;
        const std::uint8_t* bytes = page.Row(row);
        if (middle < 0) return std::popcount(bytes[span.firstByte] & span.firstMask & span.lastMask) >= threshold;
        const int ends =
            std::popcount(bytes[span.firstByte] & span.firstMask) + std::popcount(bytes[span.lastByte] & span.lastMask);
        return BitsReach(bytes + span.firstByte + 1, middle, threshold - ends);
    });
}

}  // namespace

int CountDarkInRow(const PageView& page, const DarkPixelCount& dark, int row, int first, int end) {
    return CountRow(page, dark, IsStandardCount(dark), row, first, end);
}

int CountDarkInColumn(const PageView& page, int column, int firstRow, int lastRow) {
    return ColumnCounts(page, firstRow, lastRow).Count(column, Direction::Increasing);
}

std::int16_t FindEdge(const PageView& page, const DarkPixelCount& dark, int range, std::int16_t start,
                      std::int16_t spanFirst, std::int16_t spanEnd, Lines lines, Direction direction) {
    const std::int16_t first = spanFirst < 0 ? std::int16_t{0} : spanFirst;
    const int threshold = FloorDiv8(spanEnd - first);
    const int needed = FloorDiv8(range);
    // A band must be at least one line deep; shorter ranges (below 8 dpi) find nothing.
    if (needed <= 0) return start;
    const Search search{range, needed, start, direction == Direction::Increasing ? 1 : -1};
    if (lines == Lines::Columns) {
        ColumnCounts columns(page, first, spanEnd);
        const int farthest = start + search.step * (range - 1);
        columns.Bound(std::min<int>(start, farthest), std::max<int>(start, farthest), direction);
        return FindBand(search, [&](int column) { return columns.Meets(column, threshold, direction); });
    }
    if (IsStandardCount(dark)) {
        // The clipped span does not depend on the row; a row outside the page clips to empty.
        const RowSpan span = ClipRow(page, 0, first, spanEnd);
        return FindRowBand(page, span, threshold, search);
    }
    return FindBand(search, [&](int row) { return CountRow(page, dark, false, row, first, spanEnd) >= threshold; });
}

namespace {
bool BoxSmallerThan(const BillRegion& r, int range) {
    return r.rightmost - r.leftmost < range || r.botmost - r.topmost < range;
}
}  // namespace

void RefineCorners(BillRegion& r, const PageView& page, const DarkPixelCount& dark, int range) {
    if (BoxSmallerThan(r, range)) return;
    const auto down = Direction::Increasing;
    const auto up = Direction::Decreasing;
    const auto right = Direction::Increasing;
    const auto left = Direction::Decreasing;
    r.topleft.y = FindEdge(page, dark, range, r.topleft.y, r.topleft.x, To16(r.topleft.x + range), Lines::Rows, down);
    r.topleft.x =
        FindEdge(page, dark, range, r.topleft.x, r.topleft.y, To16(r.topleft.y + range), Lines::Columns, right);
    r.topright.y =
        FindEdge(page, dark, range, r.topright.y, To16(r.topright.x - range), r.topright.x, Lines::Rows, down);
    r.topright.x =
        FindEdge(page, dark, range, r.topright.x, r.topright.y, To16(r.topright.y + range), Lines::Columns, left);
    r.botleft.y = FindEdge(page, dark, range, r.botleft.y, r.botleft.x, To16(r.botleft.x + range), Lines::Rows, up);
    r.botleft.x =
        FindEdge(page, dark, range, r.botleft.x, To16(r.botleft.y - range), r.botleft.y, Lines::Columns, right);
    r.botright.y = FindEdge(page, dark, range, r.botright.y, To16(r.botright.x - range), r.botright.x, Lines::Rows, up);
    r.botright.x =
        FindEdge(page, dark, range, r.botright.x, To16(r.botright.y - range), r.botright.y, Lines::Columns, left);
}

void RefineSides(BillRegion& r, const PageView& page, const DarkPixelCount& dark, int range) {
    if (BoxSmallerThan(r, range)) return;
    r.topmost = FindEdge(page, dark, range, r.topmost, r.leftmost, r.rightmost, Lines::Rows, Direction::Increasing);
    r.botmost = FindEdge(page, dark, range, r.botmost, r.leftmost, r.rightmost, Lines::Rows, Direction::Decreasing);
    r.leftmost = FindEdge(page, dark, range, r.leftmost, r.topmost, r.botmost, Lines::Columns, Direction::Increasing);
    r.rightmost = FindEdge(page, dark, range, r.rightmost, r.topmost, r.botmost, Lines::Columns, Direction::Decreasing);
}

int CheckBillSize(const BillRegion& r, const Params& params, int resolution) {
    if (!params.sizecheck) return 1;
    // 32-bit products as in the rest of the engine; unsigned so an absurd resolution wraps
    // instead of overflowing.
    const auto expected = [resolution](std::int16_t hundredths) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(resolution) *
                                         static_cast<std::uint32_t>(static_cast<std::int32_t>(hundredths))) /
               100;
    };
    const auto within = [resolution](std::int64_t found, std::int64_t want) {
        const std::int64_t d = found - want;
        return (d < 0 ? -d : d) <= resolution;
    };
    if (!within(r.rightmost - r.leftmost, expected(params.billwidth))) return 0;
    return within(r.botmost - r.topmost, expected(params.billheight)) ? 1 : 0;
}

}  // namespace engine
