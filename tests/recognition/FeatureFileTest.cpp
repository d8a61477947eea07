// SPDX-License-Identifier: GPL-3.0-or-later
// The .ezf format: what is written reads back the same, and every kind of damage is
// refused with its reason before anything of it is used.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <tuple>

#include "features/FeatureFile.h"
#include "features/Matching.h"
#include "recognition/FeatureModels.h"

namespace {

namespace fs = std::filesystem;
using features::FileFailure;

// A valid set that the damage table spoils one piece at a time. Points lie on both extreme
// corners, (0, 0) and (880, 350), so the edges of a bill must be accepted.
features::FeatureSet SmallSet() {
    features::FeatureSet set;
    set.resolution = 150;
    set.descriptorBytes = 32;
    for (int v = 0; v < 2; ++v) {
        features::View view;
        view.id = v ? 100 : 5;
        view.side = static_cast<std::uint8_t>(v);
        view.orient = 1;
        view.billWidth = 880;
        view.billHeight = 350;
        view.points = {{0, 0}, {12.5f, 300.25f}, {880, 350}};
        // Each of the 3 points has a 32-byte descriptor, 96 bytes for the view. The values wrap at
        // 256 (i = 37 gives 259, stored as 3), and adding v makes the two views differ, so views
        // swapped or read twice would show.
        for (int i = 0; i < 3 * 32; ++i) view.descriptors.push_back(static_cast<std::uint8_t>(i * 7 + v));
        set.views.push_back(view);
    }
    // The tests of files on disk fill their model's digest with the same byte, so a change here
    // must be made there too.
    set.modelDigest.fill(0xA5);
    set.limits = {40, 70, 1.5f, 2.5f, 0.1f, 0.3f};
    // The ids are those of the two views. Each size takes 8 bytes in the file, which the offsets
    // below count on.
    set.sizes = {{5, 480, 244}, {100, 580, 323}};
    return set;
}

// Offsets in the encoding of SmallSet().
constexpr std::size_t kVersion = 8, kDetector = 10, kReserved = 11, kResolution = 12, kDescriptorBytes = 14,
                      kDigest = 16, kLimits = 48, kFewestMargin = kLimits + 4, kScaleTolerance = kLimits + 12,
                      kFewestSpread = kLimits + 16, kSizes = 68, kFirstSize = 72, kViews = kFirstSize + 2 * 8,
                      kView = kViews + 4, kViewWidth = kView + 6, kViewPadding = kView + 10, kViewPoints = kView + 12,
                      kFirstPoint = kView + 16, kViewBytes = 16 + 3 * 8 + 3 * 32;

// Overwrites four bytes in place, lowest first, and leaves the length alone, so at + 4 must not
// pass the end. 4000 is 0xFA0 and becomes A0 0F 00 00.
void PutU32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>(v >> (8 * k));
}
// Copies the bit pattern instead of converting the value, so a NaN reaches the file unchanged.
void PutF32(std::string& bytes, std::size_t at, float f) {
    std::uint32_t v;
    std::memcpy(&v, &f, sizeof v);
    PutU32(bytes, at, v);
}

// The decoder is given a view of the string's bytes, so the string must last through the call.
features::LoadedFeatures Decode(const std::string& bytes) {
    return features::DecodeFeatureFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

TEST(FeatureFile, WhatIsWrittenReadsBackTheSame) {
    const features::FeatureSet set = SmallSet();
    const std::string bytes = features::EncodeFeatureFile(set);
    // The views begin at 92: 72 bytes up to the first size, 16 for two sizes and 4 for the count
    // of views. Each view takes 16 + 24 + 96 = 136, which makes 364 in all. A change of layout
    // shows here before the offsets mislead the other tests.
    ASSERT_EQ(bytes.size(), kView + 2 * kViewBytes);
    EXPECT_EQ(bytes.substr(0, 8), "NTROFEAT");
    const features::LoadedFeatures loaded = Decode(bytes);
    ASSERT_TRUE(loaded.set) << features::Describe(loaded.failure);
    EXPECT_EQ(*loaded.set, set);

    // Counts of zero are valid: a set without views or sizes must load as such and not be taken
    // for damage.
    features::FeatureSet empty = set;
    empty.views.clear();
    empty.sizes.clear();
    EXPECT_EQ(*Decode(features::EncodeFeatureFile(empty)).set, empty);
}

TEST(FeatureFile, AFileOfTheFirstVersionStillLoads) {
    // The first version had no digest, limits or sizes: the views follow the header.
    features::FeatureSet set = SmallSet();
    std::string bytes = features::EncodeFeatureFile(set);
    // Cuts bytes 16 to 87: 32 of digest, 20 of limits, 4 of size count and 16 of sizes. The count
    // of views then follows the descriptor length directly.
    bytes.erase(kDigest, kViews - kDigest);
    bytes[kVersion] = 1;
    const features::LoadedFeatures loaded = Decode(bytes);
    ASSERT_TRUE(loaded.set) << features::Describe(loaded.failure);
    // What an old file does not hold must come back as the defaults, so the expected set is reset
    // in the same three fields.
    set.modelDigest = {};
    set.limits = {};
    set.sizes.clear();
    EXPECT_EQ(*loaded.set, set);
    // Having chosen no limits, it is matched by the matcher's own; a file that chose some, by those.
    const features::MatchLimits own, used = features::LimitsFor(*loaded.set);
    // Compares all six limits with those of a default MatchLimits, so a stored default cannot
    // replace the matcher's own values.
    EXPECT_EQ(std::tie(used.fewestInliers, used.sureInliers, used.fewestMargin, used.sureMargin, used.scaleTolerance,
                       used.fewestSpread),
              std::tie(own.fewestInliers, own.sureInliers, own.fewestMargin, own.sureMargin, own.scaleTolerance,
                       own.fewestSpread));
    const features::MatchLimits chosen = features::LimitsFor(SmallSet());
    EXPECT_EQ(chosen.fewestInliers, 40);
    EXPECT_EQ(chosen.sureInliers, 70);
    // The file stores this limit as a float, so the comparison is made at that precision.
    EXPECT_FLOAT_EQ(static_cast<float>(chosen.fewestMargin), 1.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(chosen.fewestSpread), 0.3f);
}

TEST(FeatureFile, DamagedFilesAreRefusedWithTheirReason) {
    const std::string good = features::EncodeFeatureFile(SmallSet());
    // One kind of damage: apply changes a good file in place, and failure is the exact reason the
    // decoder must give.
    struct Damage {
        const char* what;
        std::function<void(std::string&)> apply;
        FileFailure failure;
    };
    // Each row makes one change, and the reason tells which check must catch it. A count of 2^32 -
    // 1 is a bad value in itself, while 4000 sizes are a possible count that needs 32000 bytes and
    // so means a truncated file. Resolution 601 is 0x259, written as 0x59 and 2. The bill is 350
    // high, so a point at 351 is just off it. Cuts fall inside each section in turn, and bytes
    // after the last view are refused as well.
    const Damage damages[] = {
        {"empty", [](std::string& b) { b.clear(); }, FileFailure::NotAFeatureFile},
        {"a model file's start", [](std::string& b) { b = "9354 582 232 4 10 10 0 33\n"; },
         FileFailure::NotAFeatureFile},
        {"magic changed", [](std::string& b) { b[3] = 'X'; }, FileFailure::NotAFeatureFile},
        {"ends in the header", [](std::string& b) { b.resize(kDescriptorBytes + 1); }, FileFailure::Truncated},
        {"ends in the digest", [](std::string& b) { b.resize(kDigest + 20); }, FileFailure::Truncated},
        {"version 3", [](std::string& b) { b[kVersion] = 3; }, FileFailure::OtherVersion},
        {"version 0", [](std::string& b) { b[kVersion] = 0; }, FileFailure::OtherVersion},
        {"a margin not a number",
         [](std::string& b) { PutF32(b, kFewestMargin, std::numeric_limits<float>::quiet_NaN()); },
         FileFailure::BadValue},
        {"a negative margin", [](std::string& b) { PutF32(b, kFewestMargin, -1); }, FileFailure::BadValue},
        {"scale tolerance 1", [](std::string& b) { PutF32(b, kScaleTolerance, 1); }, FileFailure::BadValue},
        {"spread over 1", [](std::string& b) { PutF32(b, kFewestSpread, 1.5f); }, FileFailure::BadValue},
        {"sure below fewest inliers", [](std::string& b) { b[kLimits + 2] = 1, b[kLimits + 3] = 0; },
         FileFailure::BadValue},
        {"sizes 2^32 - 1", [](std::string& b) { PutU32(b, kSizes, 0xFFFFFFFFu); }, FileFailure::BadValue},
        {"more sizes than bytes", [](std::string& b) { PutU32(b, kSizes, 4000); }, FileFailure::Truncated},
        {"a size of width 0", [](std::string& b) { b[kFirstSize + 4] = b[kFirstSize + 5] = 0; }, FileFailure::BadValue},
        {"ends in the sizes", [](std::string& b) { b.resize(kFirstSize + 3); }, FileFailure::Truncated},
        {"another detector", [](std::string& b) { b[kDetector] = 7; }, FileFailure::OtherDetector},
        {"reserved byte set", [](std::string& b) { b[kReserved] = 1; }, FileFailure::BadValue},
        {"resolution 0", [](std::string& b) { b[kResolution] = b[kResolution + 1] = 0; }, FileFailure::BadValue},
        {"resolution 601", [](std::string& b) { b[kResolution] = 0x59, b[kResolution + 1] = 2; },
         FileFailure::BadValue},
        {"descriptors of 0 bytes", [](std::string& b) { b[kDescriptorBytes] = 0; }, FileFailure::BadValue},
        {"descriptors of 4096 bytes", [](std::string& b) { b[kDescriptorBytes + 1] = 16; }, FileFailure::BadValue},
        {"views 2^32 - 1", [](std::string& b) { PutU32(b, kViews, 0xFFFFFFFFu); }, FileFailure::BadValue},
        {"one view more than there are", [](std::string& b) { PutU32(b, kViews, 3); }, FileFailure::Truncated},
        {"ends in a view's header", [](std::string& b) { b.resize(kView + 9); }, FileFailure::Truncated},
        {"bill width 0", [](std::string& b) { b[kViewWidth] = b[kViewWidth + 1] = 0; }, FileFailure::BadValue},
        {"view padding set", [](std::string& b) { b[kViewPadding] = 1; }, FileFailure::BadValue},
        {"points 2^32 - 1", [](std::string& b) { PutU32(b, kViewPoints, 0xFFFFFFFFu); }, FileFailure::BadValue},
        {"more points than bytes", [](std::string& b) { PutU32(b, kViewPoints, 60000); }, FileFailure::Truncated},
        {"ends in the points", [](std::string& b) { b.resize(kFirstPoint + 12); }, FileFailure::Truncated},
        {"ends in the descriptors", [](std::string& b) { b.resize(kView + kViewBytes - 1); }, FileFailure::Truncated},
        {"ends in the second view", [](std::string& b) { b.pop_back(); }, FileFailure::Truncated},
        {"a point not a number",
         [](std::string& b) { PutF32(b, kFirstPoint, std::numeric_limits<float>::quiet_NaN()); },
         FileFailure::BadValue},
        {"a point off its bill", [](std::string& b) { PutF32(b, kFirstPoint + 4, 351); }, FileFailure::BadValue},
        {"a point left of its bill", [](std::string& b) { PutF32(b, kFirstPoint, -0.5f); }, FileFailure::BadValue},
        {"a byte past the end", [](std::string& b) { b.push_back(0); }, FileFailure::TrailingBytes},
        {"two files in one", [](std::string& b) { b += b; }, FileFailure::TrailingBytes},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // Every row starts again from the undamaged bytes, so one change cannot hide behind
        // another.
        std::string bytes = good;
        d.apply(bytes);
        const features::LoadedFeatures loaded = Decode(bytes);
        // A refused file must give no set at all, not the part that was read before the damage.
        EXPECT_FALSE(loaded.set.has_value());
        EXPECT_EQ(loaded.failure, d.failure) << features::Describe(loaded.failure);
    }
}

// Keeps the files of these tests in a real folder, because finding a feature file beside its model
// and telling why it cannot be read depend on the file system.
class FeatureFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        m_folder = fs::temp_directory_path() / ("notaro-ezf-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    // Replaces what the file held before. The stream is closed at the end of the statement, so a
    // load that follows sees all the bytes, and binary mode keeps them as they are.
    void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    fs::path m_folder;
};

TEST_F(FeatureFileOnDisk, TheFileBesideAModelIsOptionalButADamagedOneIsReported) {
    const std::string model = (m_folder / "Lumen.ezm").string();
    features::ModelDigest itsModel;
    itsModel.fill(0xA5);  // SmallSet's
    // The path is filled in although nothing is there yet, so a caller can name the file it looked
    // for.
    EXPECT_EQ(recognition::LoadFeaturesBeside(model, itsModel).path, (m_folder / "Lumen.ezf").string());

    const recognition::FeaturesBeside absent = recognition::LoadFeaturesBeside(model, itsModel);
    EXPECT_FALSE(absent.set.has_value());
    // No set together with None is how an absent file is told from a refused one, which gives a
    // reason.
    EXPECT_EQ(absent.failure, FileFailure::None);

    Write(m_folder / "Lumen.ezf", features::EncodeFeatureFile(SmallSet()));
    const recognition::FeaturesBeside present = recognition::LoadFeaturesBeside(model, itsModel);
    ASSERT_TRUE(present.set.has_value()) << features::Describe(present.failure);
    EXPECT_EQ(*present.set, SmallSet());

    // Just the eight bytes of the magic: the file is recognised and then ends before its version,
    // so it is truncated and not a foreign file.
    Write(m_folder / "Lumen.ezf", "NTROFEAT");
    const recognition::FeaturesBeside damaged = recognition::LoadFeaturesBeside(model, itsModel);
    EXPECT_FALSE(damaged.set.has_value());
    EXPECT_EQ(damaged.failure, FileFailure::Truncated);

    fs::remove(m_folder / "Lumen.ezf");
    // A folder of that name exists but cannot be read as a file, so it must not pass for an absent
    // one.
    fs::create_directory(m_folder / "Lumen.ezf");
    const recognition::FeaturesBeside folder = recognition::LoadFeaturesBeside(model, itsModel);
    EXPECT_FALSE(folder.set.has_value());
    EXPECT_EQ(folder.failure, FileFailure::Unreadable);

    // A file that cannot even be examined is there, not absent: a link to itself.
    fs::remove(m_folder / "Lumen.ezf");
    // Following the link never ends, and the system reports an error other than "no such file".
    // Code that takes any failed check for absence would return None here.
    fs::create_symlink("Lumen.ezf", m_folder / "Lumen.ezf");
    const recognition::FeaturesBeside loop = recognition::LoadFeaturesBeside(model, itsModel);
    EXPECT_FALSE(loop.set.has_value());
    EXPECT_EQ(loop.failure, FileFailure::Unreadable);
}

// A feature file answers only for the model it was made with; one tied to none (as every
// file of the first version) goes with any.
TEST_F(FeatureFileOnDisk, AFileMadeWithAnotherModelIsRefused) {
    const std::string model = (m_folder / "Lumen.ezm").string();
    features::ModelDigest itsModel, another, none{};
    itsModel.fill(0xA5);
    another = itsModel;
    // Flips the lowest bit of the last byte, 0xA5 to 0xA4, so a comparison that stops short of the
    // full 32 bytes would miss it.
    another[31] ^= 1;
    features::FeatureSet untied = SmallSet();
    untied.modelDigest = none;
    struct Case {
        const char* what;
        features::FeatureSet set;
        features::ModelDigest model;
        bool taken;
    };
    // The leniency runs one way: a file tied to no model goes with any, but a file that is tied is
    // refused when the model itself has no digest to compare.
    const Case cases[] = {
        {"its own model", SmallSet(), itsModel, true},
        {"a model one bit apart", SmallSet(), another, false},
        {"a model loaded from no file", SmallSet(), none, false},
        {"a file tied to no model", untied, another, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(m_folder / "Lumen.ezf", features::EncodeFeatureFile(c.set));
        const recognition::FeaturesBeside beside = recognition::LoadFeaturesBeside(model, c.model);
        EXPECT_EQ(beside.set.has_value(), c.taken);
        // A refusal must give OtherModel, because None would make the file look absent.
        EXPECT_EQ(beside.failure, c.taken ? FileFailure::None : FileFailure::OtherModel);
    }
}

TEST(FeatureFilePath, ReplacesTheModelsExtension) {
    EXPECT_EQ(features::FeatureFilePath("/a/Lumen.ezm"), "/a/Lumen.ezf");
    EXPECT_EQ(features::FeatureFilePath("/a/Lumen Colour.ezm"), "/a/Lumen Colour.ezf");
    // The dot belongs to the folder and not to the file name, so the extension is added and
    // nothing is cut.
    EXPECT_EQ(features::FeatureFilePath("/a.b/models"), "/a.b/models.ezf");
    // A leading dot starts a hidden file's name and is no extension, so the name stays whole.
    EXPECT_EQ(features::FeatureFilePath("/a/.hidden"), "/a/.hidden.ezf");
    // Only the last extension is replaced, so versions of a model keep separate feature files.
    EXPECT_EQ(features::FeatureFilePath("m.v2.ezm"), "m.v2.ezf");
}

}  // namespace
