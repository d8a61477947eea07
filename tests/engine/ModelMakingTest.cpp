// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/ModelFile.h"
#include "engine/ModelMaking.h"
#include "tests/engine/SyntheticBill.h"
#include "tests/engine/TestPages.h"

namespace engine {
namespace {

// Makes model records from a drawn bill and follows them through a file and back. MakeModelRecords
// measures the four corners of a page, WriteModelFile stores them behind a header line, and
// LoadCurrency must return the same records and parameters. MakeCurrency builds that state from
// the same header and records without a file, so the two results are compared. The remaining tests
// cover one-bit pages and input that has to be refused.
class ModelMakingTest : public ::testing::Test {
protected:
    ScratchDir m_dir;
};

// Binary mode and stream buffer iterators keep every byte, including white space and the \r\n of
// the header. A file that cannot be opened gives an empty vector, which the size check in the
// caller catches.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ModelMakingTest, WrittenFileLoadsBackToTheSameState) {
    // The values are in the order of the header line: width, height, corners, grid 5 by 4, colour,
    // threshold. The negative width turns the size check off when the file is loaded.
    ModelHeader header{-300, 150, 3, 5, 4, 1, 40};
    TestPage page = DrawBill({400, 200, 5, 4, 290, 140, 3});
    std::vector<std::uint8_t> rgb = ToRgb(page, 4);
    // The last three arguments are the id, side and orient that all four records receive; the
    // corner number is each record's own index.
    auto made = MakeModelRecords(header, {rgb.data(), true, 100, page.width, page.height}, -20, 7, 200);
    ASSERT_TRUE(made);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ((*made)[k].corner, k);
        EXPECT_EQ((*made)[k].grid.size(), 20u);
        EXPECT_NE((*made)[k].red, -1) << "colour currencies measure the corners";
    }

    const std::string path = (m_dir.Path() / "c.ezm").string();
    ASSERT_TRUE(WriteModelFile(path, header, *made));
    const std::vector<std::uint8_t> bytes = ReadAll(path);
    const std::string headerLine = "9354 -300 150 3 5 4 1 40\r\n";
    // Each record takes a 24-byte head and 5 * 4 = 20 cells, so the four add 176 bytes to the
    // header line.
    ASSERT_EQ(bytes.size(), headerLine.size() + 4 * (24 + 20));
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + headerLine.size()), headerLine);
    const std::uint8_t* first = bytes.data() + headerLine.size();
    // As a 32-bit number -20 is 0xFFFFFFEC, so byte 4 holds EC and bytes 5 to 7 hold FF.
    EXPECT_EQ(first[4], 0xEC);  // -20 little-endian
    EXPECT_EQ(first[7], 0xFF);
    // The bytes before the id and the last seven of the head must be written as zeros, so that
    // equal records always give equal files.
    for (int i : {0, 1, 2, 3, 17, 18, 19, 20, 21, 22, 23}) EXPECT_EQ(first[i], 0) << "byte " << i;

    LoadedCurrency loaded = LoadCurrency(path);
    ASSERT_TRUE(loaded.currency);
    const Currency& state = *loaded.currency;
    EXPECT_EQ(state.params.colour, 1);
    EXPECT_EQ(state.params.billwidth, 300);
    EXPECT_EQ(state.params.billheight, 150);
    EXPECT_EQ(state.params.sizecheck, 0);
    EXPECT_EQ(state.params.corners, 3);
    EXPECT_EQ(state.params.maxmismatch, 40u * 20);
    ASSERT_EQ(state.records.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const Record& m = state.records[k];
        const Record& r = (*made)[k];
        EXPECT_EQ(m.id, r.id);
        EXPECT_EQ(m.red, r.red);
        EXPECT_EQ(m.green, r.green);
        EXPECT_EQ(m.blue, r.blue);
        EXPECT_EQ(m.corner, r.corner);
        EXPECT_EQ(m.side, 7);
        EXPECT_EQ(m.orient, 200);
        EXPECT_EQ(m.grid, r.grid);
    }

    // Made in memory, the same currency without the file.
    std::optional<Currency> inMemory = MakeCurrency(header, {made->begin(), made->end()});
    ASSERT_TRUE(inMemory);
    EXPECT_EQ(inMemory->params, state.params);
    EXPECT_EQ(inMemory->darkPixelCount, state.darkPixelCount);
    EXPECT_EQ(inMemory->records, state.records);
}

TEST_F(ModelMakingTest, OneBitPagesHaveNoCornerColours) {
    TestPage page = DrawBill({400, 200, 5, 4, 290, 140, 3});
    // The header names only width and height; the rest stays at its defaults, which gives the 10 *
    // 10 = 100 cells checked below.
    auto made =
        MakeModelRecords(ModelHeader{300, 150}, {page.bits.data(), false, 100, page.width, page.height}, 20, 0, 0);
    ASSERT_TRUE(made);
    EXPECT_EQ((*made)[0].grid.size(), 100u);
    EXPECT_EQ((*made)[0].red, -1);
}

TEST_F(ModelMakingTest, RefusesWhatIdentificationCouldNotUse) {
    TestPage page = DrawBill({400, 200, 5, 4, 290, 140, 3});
    // The bill box fails the size check.
    EXPECT_FALSE(MakeModelRecords(ModelHeader{582, 232}, {page.bits.data(), false, 100, 400, 200}, 20, 0, 0));
    // Grids of no cells or of more than 1000.
    EXPECT_FALSE(MakeModelRecords(ModelHeader{300, 150, 4, 0, 10}, {page.bits.data(), false, 100, 400, 200}, 20, 0, 0));
    EXPECT_FALSE(
        MakeModelRecords(ModelHeader{300, 150, 4, 40, 26}, {page.bits.data(), false, 100, 400, 200}, 20, 0, 0));

    Record wrongSize;
    // One cell short of the default 10 * 10. Both the file writer and MakeCurrency must refuse it,
    // because a reader finds each record by the length that the header implies.
    wrongSize.grid.assign(99, 0);
    EXPECT_FALSE(WriteModelFile((m_dir.Path() / "x.ezm").string(), ModelHeader{}, std::span(&wrongSize, 1)));
    EXPECT_FALSE(MakeCurrency(ModelHeader{}, {wrongSize}));
    // There is no record here to object to, so the refusal comes from the grid of 1040 cells
    // alone.
    EXPECT_FALSE(MakeCurrency(ModelHeader{300, 150, 4, 40, 26}, {}));
    EXPECT_FALSE(WriteModelFile((m_dir.Path() / "no-such-folder" / "x.ezm").string(), ModelHeader{}, {}));
    // A header alone is a valid, if empty, currency.
    EXPECT_TRUE(WriteModelFile((m_dir.Path() / "empty.ezm").string(), ModelHeader{}, {}));
    LoadedCurrency empty = LoadCurrency((m_dir.Path() / "empty.ezm").string());
    ASSERT_TRUE(empty.currency);
    EXPECT_TRUE(empty.currency->records.empty());
    // The default header has a positive width, so the size check is on.
    EXPECT_EQ(empty.currency->params.sizecheck, 1);
}

}  // namespace
}  // namespace engine
