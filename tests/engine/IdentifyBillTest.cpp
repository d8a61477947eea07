// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Identify.h"
#include "engine/ModelFile.h"
#include "engine/ModelMaking.h"
#include "tests/engine/SyntheticBill.h"
#include "tests/engine/TestPages.h"

namespace engine {
namespace {

// 100 dpi throughout: a 3.00 x 1.50 inch bill is 300 x 150 pixels, and a grid cell 10.
constexpr int kDpi = 100;
// A bill of 290 x 140 pixels with its top left corner at (5, 4) on a 400 x 200 page. Its last
// column is 5 + 290 - 1 = 294 and its last row 4 + 140 - 1 = 143.
const BillLayout kBill{400, 200, 5, 4, 290, 140, 1};

// Keeps the same models in two places: m_currency for the direct call and the process-wide
// currency for IdentifyBill. Identify runs both on equal pixels and expects equal answers, so a
// test that sets one by hand must set the other too.
class IdentifyBillTest : public ::testing::Test {
protected:
    // The process-wide currency outlives the fixture object, so it is released here to keep one
    // test's models out of the next.
    void TearDown() override { FreeModels(); }

    // Loads a file of this header line and these records, as a value and into the
    // process-wide currency; an invalid header gives the defaults and no records.
    void Load(const std::string& header, const std::vector<std::vector<std::uint8_t>>& records = {}) {
        // A test may call Load several times, so the models of the previous call go first.
        FreeModels();
        std::vector<std::uint8_t> file = TextBytes(header + "\r\n");
        for (const auto& r : records) Append(file, r);
        m_dir.Write("m.ezm", file);
        int colour, height, width;
        // The returned status and sizes are ignored, because some tests load an invalid header on
        // purpose.
        LoadModels(m_dir.Path().c_str(), "m.ezm", &colour, &height, &width);
        LoadedCurrency loaded = LoadCurrency((m_dir.Path() / "m.ezm").string());
        m_currency =
            loaded.currency ? std::move(*loaded.currency) : Currency{DefaultParams(), MakeDarkPixelCount(), {}};
    }

    struct Result {
        int status;
        // Unlikely starting values show which outputs were written. With no bill chosen, id, side
        // and orient must still be -7, -8 and -9, while confidence is set in either case.
        std::int32_t id = -7, side = -8, orient = -9, confidence = 1234;
        Identification trace;
    };

    // Runs both entries on the same pixels and returns the direct call's answer. The image is
    // taken by reference because callers check what identification did to their buffer.
    Result Identify(std::vector<std::uint8_t>& image, int isColour, int resolution, int width, int height) {
        Result r;
        // Copied before the first call, which may clear margins in image; a later copy would hand
        // the second entry different pixels.
        std::vector<std::uint8_t> copy = image;
        r.trace = engine::Identify(m_currency, {image.data(), isColour != 0, resolution, width, height});
        r.status = static_cast<int>(r.trace.status);
        r.confidence = r.trace.confidence;
        // The trace's id, side and orient are taken over only when a bill was chosen. Otherwise
        // the starting values stay, and the comparison below then requires IdentifyBill to leave
        // its outputs alone as well.
        if (r.trace.chosen) r.id = r.trace.id, r.side = r.trace.side, r.orient = r.trace.orient;
        // The dialog's entry gives the same answer.
        Result plain;
        plain.status = IdentifyBill(copy.data(), isColour, resolution, width, height, &plain.id, &plain.side,
                                    &plain.orient, &plain.confidence);
        // EXPECT rather than ASSERT, since GoogleTest's fatal assertions only compile in functions
        // returning void.
        EXPECT_EQ(plain.status, r.status);
        EXPECT_EQ(plain.confidence, r.confidence);
        EXPECT_EQ(plain.id, r.id);
        EXPECT_EQ(plain.side, r.side);
        EXPECT_EQ(plain.orient, r.orient);
        EXPECT_EQ(copy, image) << "both clear the same margins";
        return r;
    }

    ScratchDir m_dir;
    Currency m_currency;
};

std::vector<std::uint8_t> FlatGrid(int cells, std::uint8_t v) { return std::vector<std::uint8_t>(cells, v); }

TEST_F(IdentifyBillTest, EdgesAreFoundAndTheGridsSampled) {
    Load("9354 300 150 4 10 10 0 33");
    TestPage page = DrawBill(kBill);
    Result r = Identify(page.bits, 0, kDpi, page.width, page.height);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.confidence, 0) << "no models, so nothing is named";
    EXPECT_EQ(r.id, -7);
    EXPECT_TRUE(r.trace.Sampled());
    EXPECT_EQ(r.trace.region.topleft, (Point16{5, 4}));
    // Both corners are inclusive, so the box spans 294 - 5 + 1 = 290 columns and 143 - 4 + 1 = 140
    // rows.
    EXPECT_EQ(r.trace.region.botright, (Point16{294, 143}));
    EXPECT_EQ(r.trace.region.leftmost, 5);
    EXPECT_EQ(r.trace.region.rightmost, 294);
    EXPECT_EQ(r.trace.region.topmost, 4);
    EXPECT_EQ(r.trace.region.botmost, 143);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(r.trace.samples[k].corner, k);
        // The header asks for a grid of 10 x 10 cells.
        EXPECT_EQ(r.trace.samples[k].grid.size(), 100u);
        // The header's colour flag is 0 and the scan is 1-bit, so no colour is measured and -1
        // stays.
        EXPECT_EQ(r.trace.samples[k].red, -1);
    }
}

TEST_F(IdentifyBillTest, DarkMarginsAreClearedInTheCallersBuffer) {
    Load("9354 -300 150 4 10 10 0 33");
    TestPage page = BlankPage(600, 120);  // 75 bytes a row
    page.Fill(0, 0, 600, 120);
    // Leaves columns 300 to 339 light, as the end is exclusive. Bytes 37 and 42 on either side
    // keep four dark pixels each, too few to count as dark margin.
    page.Fill(300, 0, 340, 120, false);
    Identify(page.bits, 0, kDpi, page.width, page.height);
    // The walks stop at the bytes that are half light (296..303 and 336..343).
    for (int y = 0; y < page.height; ++y) {
        // Clearing goes by whole bytes: 295 is the last pixel of byte 36 and 344 the first of byte
        // 43, so both are cleared.
        for (int x : {0, 100, 295, 344, 599}) EXPECT_FALSE(page.Dark(x, y)) << x << "," << y;
        for (int x : {296, 299, 340, 343}) EXPECT_TRUE(page.Dark(x, y)) << x << "," << y;
    }
}

TEST_F(IdentifyBillTest, WithoutTheSizeCheckTheDefaultBoxIsUsed) {
    // The negative width turns the size check off; its magnitude still gives the width of the box.
    Load("9354 -300 150 4 10 10 0 33");
    TestPage page = DrawBill(kBill);
    Result r = Identify(page.bits, 0, kDpi, page.width, page.height);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.trace.Sampled());
    EXPECT_EQ(r.trace.region.topleft, (Point16{0, 0}));
    // The default box ends at the full 300 x 150, not one less as the inclusive edges of a found
    // bill do.
    EXPECT_EQ(r.trace.region.botright, (Point16{300, 150}));
    EXPECT_EQ(r.trace.region.rightmost, 300);
    EXPECT_EQ(r.trace.region.botmost, 150);
    // Even a page far smaller than the bill passes.
    TestPage tiny = BlankPage(9, 4);
    EXPECT_EQ(Identify(tiny.bits, 0, kDpi, tiny.width, tiny.height).status, 0);
}

TEST_F(IdentifyBillTest, ABillTooSmallFailsTheSizeCheck) {
    // A record is loaded so that a confidence of 0 in the failing cases cannot come from an empty
    // model list.
    Load("9354 300 150 4 10 10 0 33", {RecordBytes(20, -1, -1, -1, 0, 0, 0, FlatGrid(100, 0))});
    struct Case {
        int width, height, status;
    };
    // The expected size is capped to the image; then a width 1 more than an inch short
    // (or a height) fails.
    const Case cases[] = {{201, 200, 0}, {200, 200, -1}, {400, 51, 0}, {400, 50, -1}};
    // Each failing case is one pixel smaller than a passing one in a single dimension, with the
    // other large enough: 201 columns pass and 200 fail, 51 rows pass and 50 fail.
    for (const Case& c : cases) {
        TestPage page = BlankPage(c.width, c.height);
        Result r = Identify(page.bits, 0, kDpi, page.width, page.height);
        EXPECT_EQ(r.status, c.status) << c.width << " x " << c.height;
        if (c.status == -1) {
            EXPECT_EQ(r.confidence, 0);
            EXPECT_EQ(r.id, -7);
            EXPECT_EQ(r.side, -8);
            EXPECT_EQ(r.orient, -9);
            // The check comes before sampling, so a failed page has no grids at all.
            EXPECT_FALSE(r.trace.Sampled());
            EXPECT_TRUE(r.trace.samples[0].grid.empty());
        }
    }
}

TEST_F(IdentifyBillTest, CornerColoursOnlyForColourScansOfColourCurrencies) {
    TestPage page = DrawBill(kBill);
    std::vector<std::uint8_t> rgb = ToRgb(page, 3);
    struct Case {
        const char* header;
        int isColour;
        bool measured;
    };
    // The first case has both conditions; each of the others lacks one, so neither the header's
    // flag nor a colour scan is enough alone.
    const Case cases[] = {
        {"9354 300 150 4 10 10 1 33", 1, true},
        {"9354 300 150 4 10 10 0 33", 1, false},
        {"9354 300 150 4 10 10 1 33", 0, false},
    };
    for (const Case& c : cases) {
        Load(c.header);
        // A fresh copy for each case, as a 1-bit image may be changed by identification and
        // page.bits is needed again.
        std::vector<std::uint8_t> image = c.isColour ? rgb : page.bits;
        Result r = Identify(image, c.isColour, kDpi, page.width, page.height);
        EXPECT_EQ(r.status, 0) << c.header;
        for (const Record& s : r.trace.samples) {
            EXPECT_EQ(s.red != -1, c.measured) << c.header << " colour " << c.isColour;
            EXPECT_EQ(s.green != -1, c.measured);
            EXPECT_EQ(s.blue != -1, c.measured);
        }
    }
    // A colour scan gives the same corners as its 1-bit twin.
    Load("9354 300 150 4 10 10 1 33");
    // Copied so that page keeps its original pixels for the comparison with ToRgb at the end.
    std::vector<std::uint8_t> bits = page.bits;
    Result fromRgb = Identify(rgb, 1, kDpi, page.width, page.height);
    Result fromBits = Identify(bits, 0, kDpi, page.width, page.height);
    EXPECT_EQ(fromRgb.trace.region, fromBits.trace.region);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(fromRgb.trace.samples[k].grid, fromBits.trace.samples[k].grid);
    EXPECT_EQ(rgb, ToRgb(page, 3)) << "a colour scan is only read";
}

TEST_F(IdentifyBillTest, AnyInputGivesZeroOrMinusOneAndStaysInsideTheImage) {
    // Headers inside and outside the usual range; the sanitizer build catches any stray
    // read or write, as every image is exactly as large as its pixels.
    const char* headers[] = {
        "9354 300 150 4 10 10 0 33",  "9354 -300 150 4 10 10 1 33",
        "9354 -582 232 1 40 25 1 -1", "9354 -32768 32767 0 1 1 1 0",
        "9354 0 0 4 10 10 0 33",      "9354 -1000 1000 4 3 7 1 5",
        "9354 32767 -5 -2 10 10 1 1", "bad header",
    };
    // Header sizes are hundredths of an inch, so a width of 300 is 3 pixels at 1 dpi and 3000 at
    // 1000 dpi, wider than any page below. Zero and a negative resolution give no usable size.
    const int resolutions[] = {-50, 0, 1, 4, 5, 7, 9, 10, 15, 95, 100, 300, 1000, 32767};
    const std::pair<int, int> sizes[] = {{0, 0},   {0, 5},     {5, 0},     {1, 1},    {7, 3},   {13, 13},
                                         {64, 40}, {200, 250}, {300, 150}, {600, 20}, {20, 400}};
    for (const char* header : headers) {
        std::vector<std::vector<std::uint8_t>> records;
        // Grids of 1000 cells match the largest one the headers ask for, 40 x 25. The flat values
        // run from 0 to 210 and so fit a byte.
        for (int k = 0; k < 8; ++k)
            records.push_back(RecordBytes(k % 3, -1, 7, 300, k % 4, 0, 0, FlatGrid(1000, k * 30)));
        Load(header, records);
        for (int resolution : resolutions)
            for (auto [w, h] : sizes)
                for (int isColour : {0, 1}) {
                    // The bill leaves a border of one pixel, 62 x 38 on a 64 x 40 page. Pages
                    // under two pixels give it a negative size, which DrawBill has to accept.
                    TestPage page = DrawBill({w, h, 1, 1, w - 2, h - 2, 7});
                    std::vector<std::uint8_t> image = isColour ? ToRgb(page, 1) : page.bits;
                    // The qualified name is needed because the fixture's Identify hides the free
                    // function. An empty image is passed as null explicitly, since data() of an
                    // empty vector need not be null.
                    const Identification r = engine::Identify(
                        m_currency, {image.empty() ? nullptr : image.data(), isColour != 0, resolution, w, h});
                    EXPECT_TRUE(r.status == Status::Matched || r.status == Status::FailedSizeCheck)
                        << header << " at " << resolution << " dpi, " << w << " x " << h;
                    EXPECT_LE(r.confidence, 100);
                }
    }
}

TEST_F(IdentifyBillTest, TheSamePageIsNamedWithFullConfidence) {
    ModelHeader header;
    // The drawn bills are 290 x 140, ten pixels short each way, which is well within the inch the
    // size check allows.
    header.billwidth = 300;
    header.billheight = 150;
    std::vector<Record> records;
    for (auto [seed, id] : {std::pair{1u, 20}, std::pair{2u, 10}}) {
        TestPage page = DrawBill({400, 200, 5, 4, 290, 140, seed});
        auto made = MakeModelRecords(header, {page.bits.data(), false, kDpi, page.width, page.height}, id, 1, 2);
        ASSERT_TRUE(made);
        records.insert(records.end(), made->begin(), made->end());
    }
    // One currency comes from the written file and the other straight from the records, so the
    // comparison in Identify also shows that the file keeps what identification needs.
    const std::string path = (m_dir.Path() / "two.ezm").string();
    ASSERT_TRUE(WriteModelFile(path, header, records));
    int colour, height, width;
    ASSERT_EQ(LoadModels(m_dir.Path().c_str(), "two.ezm", &colour, &height, &width), 0);
    std::optional<Currency> made = MakeCurrency(header, records);
    ASSERT_TRUE(made);
    m_currency = std::move(*made);

    for (auto [seed, id] : {std::pair{1u, 20}, std::pair{2u, 10}}) {
        // Full confidence relies on DrawBill giving the same pixels again for the same seed.
        TestPage page = DrawBill({400, 200, 5, 4, 290, 140, seed});
        Result r = Identify(page.bits, 0, kDpi, page.width, page.height);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.id, id);
        EXPECT_EQ(r.side, 1);
        EXPECT_EQ(r.orient, 2);
        EXPECT_EQ(r.confidence, 100);
    }
    // A bill of neither design is not named.
    TestPage other = DrawBill({400, 200, 5, 4, 290, 140, 99});
    Result r = Identify(other.bits, 0, kDpi, other.width, other.height);
    // An unknown bill is not a failure: the status stays 0 and only the confidence of 0 tells that
    // nothing was named.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.confidence, 0);
}

}  // namespace
}  // namespace engine
