#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ModelMaking.h"
#include "tests/engine/SyntheticBill.h"
#include "tests/engine/TestPages.h"

namespace {

class ModelMakingTest : public ::testing::Test {
protected:
    void TearDown() override { FreeModels(); }
    ScratchDir dir_;
};

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ModelMakingTest, WrittenFileLoadsBackToTheSameState) {
    ModelHeader header{-300, 150, 3, 5, 4, 1, 40};
    TestPage page = DrawBill({400, 200, 5, 4, 290, 140, 3});
    std::vector<std::uint8_t> rgb = ToRgb(page, 4);
    auto made = MakeModelRecords(header, rgb.data(), 1, 100, page.width, page.height, -20, 7, 200);
    ASSERT_TRUE(made);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ((*made)[k].corner, k);
        EXPECT_EQ((*made)[k].grid.size(), 20u);
        EXPECT_NE((*made)[k].red, -1) << "colour currencies measure the corners";
    }

    const std::string path = (dir_.Path() / "c.ezm").string();
    ASSERT_TRUE(WriteModelFile(path, header, *made));
    const std::vector<std::uint8_t> bytes = ReadAll(path);
    const std::string headerLine = "9354 -300 150 3 5 4 1 40\r\n";
    ASSERT_EQ(bytes.size(), headerLine.size() + 4 * (24 + 20));
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + headerLine.size()), headerLine);
    const std::uint8_t* first = bytes.data() + headerLine.size();
    EXPECT_EQ(first[4], 0xEC);  // -20 little-endian
    EXPECT_EQ(first[7], 0xFF);
    for (int i : {0, 1, 2, 3, 17, 18, 19, 20, 21, 22, 23}) EXPECT_EQ(first[i], 0) << "byte " << i;

    int colour, height, width;
    ASSERT_EQ(LoadModels(dir_.Path().c_str(), "c.ezm", &colour, &height, &width), 0);
    EXPECT_EQ(colour, 1);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 150);
    const EngineState& state = CurrentEngineState();
    EXPECT_EQ(state.params.sizecheck, 0);
    EXPECT_EQ(state.params.corners, 3);
    EXPECT_EQ(state.params.maxmismatch, 40u * 20);
    ASSERT_EQ(state.models.Size(), 4u);
    const BillModel* m = state.models.Head();
    for (int k = 0; k < 4; ++k, m = m->next) {
        const ModelRecord& r = (*made)[k];
        EXPECT_EQ(m->id, r.id);
        EXPECT_EQ(m->red, r.red);
        EXPECT_EQ(m->green, r.green);
        EXPECT_EQ(m->blue, r.blue);
        EXPECT_EQ(m->corner, r.corner);
        EXPECT_EQ(m->side, 7);
        EXPECT_EQ(m->orient, 200);
        EXPECT_EQ(std::vector<std::uint8_t>(m->grid, m->grid + 20), r.grid);
    }
}

TEST_F(ModelMakingTest, MakingLeavesTheLoadedCurrencyAlone) {
    std::vector<std::uint8_t> file = TextBytes("9354 -582 232 1 2 2 0 10\r\n");
    Append(file, RecordBytes(5, -1, -1, -1, 0, 0, 0, {1, 2, 3, 4}));
    dir_.Write("loaded.ezm", file);
    int colour, height, width;
    ASSERT_EQ(LoadModels(dir_.Path().c_str(), "loaded.ezm", &colour, &height, &width), 0);
    const EngineParams before = CurrentEngineState().params;

    TestPage page = DrawBill({400, 200, 5, 4, 290, 140, 3});
    auto made = MakeModelRecords(ModelHeader{300, 150}, page.bits.data(), 0, 100, page.width, page.height, 20, 0, 0);
    ASSERT_TRUE(made);
    EXPECT_EQ((*made)[0].grid.size(), 100u);
    EXPECT_EQ((*made)[0].red, -1);
    EXPECT_EQ(CurrentEngineState().params, before);
    EXPECT_EQ(CurrentEngineState().models.Size(), 1u);
}

TEST_F(ModelMakingTest, RefusesWhatIdentificationCouldNotUse) {
    TestPage page = DrawBill({400, 200, 5, 4, 290, 140, 3});
    // The bill box fails the size check.
    EXPECT_FALSE(MakeModelRecords(ModelHeader{582, 232}, page.bits.data(), 0, 100, 400, 200, 20, 0, 0));
    // Grids of no cells or of more than 1000.
    EXPECT_FALSE(MakeModelRecords(ModelHeader{300, 150, 4, 0, 10}, page.bits.data(), 0, 100, 400, 200, 20, 0, 0));
    EXPECT_FALSE(MakeModelRecords(ModelHeader{300, 150, 4, 40, 26}, page.bits.data(), 0, 100, 400, 200, 20, 0, 0));

    ModelRecord wrongSize;
    wrongSize.grid.assign(99, 0);
    EXPECT_FALSE(WriteModelFile((dir_.Path() / "x.ezm").string(), ModelHeader{}, std::span(&wrongSize, 1)));
    EXPECT_FALSE(WriteModelFile((dir_.Path() / "no-such-folder" / "x.ezm").string(), ModelHeader{}, {}));
    // A header alone is a valid, if empty, currency.
    EXPECT_TRUE(WriteModelFile((dir_.Path() / "empty.ezm").string(), ModelHeader{}, {}));
    int colour, height, width;
    EXPECT_EQ(LoadModels(dir_.Path().c_str(), "empty.ezm", &colour, &height, &width), -1);
    EXPECT_EQ(CurrentEngineState().params.sizecheck, 1);
}

}  // namespace
