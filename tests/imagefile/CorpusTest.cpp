// SPDX-License-Identifier: GPL-3.0-or-later
// Every file of the shared TIFF corpus through the probe and the reader it selects.
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <QCryptographicHash>

#include "TestSupport.h"
#include "imagefile/ImageFile.h"
#include "tests/QtPrinters.h"

namespace {

// Lower-case hex MD5 of a byte range, by Qt: the library itself stays free of Qt.
std::string Md5Hex(const std::uint8_t* data, std::size_t size) {
    // The view only refers to the caller's bytes, so a large picture is hashed without a copy.
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toStdString();
}

const std::filesystem::path kCorpus = TIFF_CORPUS_DIR;

// One manifest row with any override already merged in. A result of 1 means the picture must be
// read, 0 that the reader must refuse it.
struct CorpusEntry {
    std::string file;
    int probe = 0;
    std::optional<int> result;  // none: no reader runs
    std::int16_t width = 0, height = 0;
    std::int16_t xDpi = 0, yDpi = 0;
    int minIsBlack = 0;
    std::string md5;  // empty: no reference to compare with
};

// Where this reader deliberately differs from a plain scanline reader, and why.
struct Override {
    // Replaces the manifest's result; sizes and resolution still come from the manifest.
    std::optional<int> result;
    // Empty skips the picture comparison. "RGBA" is a marker, not a hash: the test then computes
    // the reference from libtiff's own RGBA decoding.
    std::string md5;
    const char* reason;
};

const std::map<std::string, Override>& overrides() {
    static const std::map<std::string, Override> table = {
        {"itiff_tiled-gray-i1.tif", {0, "", "tiled 1-bit: refused before allocating"}},
        {"go_video-001-tile-64x64.tiff",
         {1, "3f0b13e1dc5e1d019190e8cbce6425e8", "tiled colour read through RGBA: same picture as go_video-001.tiff"}},
        {"itiff_ycbcr-cat.tif", {1, "RGBA", "YCbCr converted to RGB, not handed over as YCbCr bytes"}},
        {"itiff_quad-jpeg.tif", {1, "RGBA", "YCbCr JPEG converted to RGB instead of failing"}},
        {"pillow_lab.tif", {1, "RGBA", "CIE L*a*b* converted to RGB, not handed over as Lab bytes"}},
        {"itiff_flower-minisblack-24.tif", {0, "", "one 24-bit grey sample is not RGB: refused"}},
        {"itiff_oxford.tif", {1, "RGBA", "separate planes interleaved into RGB, not the red plane alone"}},
        {"pillow_crash-0da013a13571cc8eb457a39fee8db18f8a3c7127.tif",
         {0, "", "libtiff reports the bad code word at row 27 only to its error handler"}},
        {"itiff_big_g4.tif", {0, "", "65537 rows do not fit the 16-bit height: refused"}},
    };
    return table;
}

// Empty fields between tabs are kept, so column numbers hold. A trailing tab adds no field, so a
// row with an empty last column comes out one short.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

// Turns the manifest into test parameters. Overrides are applied after a row is parsed, so they
// win over its result and hash.
std::vector<CorpusEntry> loadManifest() {
    std::vector<CorpusEntry> entries;
    std::ifstream in(kCorpus / "MANIFEST.tsv");
    std::string line;
    // The first line is dropped unparsed, as column headings.
    std::getline(in, line);
    while (std::getline(in, line)) {
        auto f = splitTabs(line);
        // Column 18 is the highest one read below, so blank or short lines are passed over here.
        if (f.size() < 19) continue;
        CorpusEntry e;
        e.file = f[0];
        e.probe = std::stoi(f[14]);
        if (f[15].starts_with("1"))
            e.result = 1;
        else if (f[15].starts_with("0"))
            e.result = 0;
        else if (e.probe == 1 || e.probe == 24)
            e.result = 0;  // "n/a": a reader runs and must refuse
        // Listed refusals get their sizes too, because an override can turn one into a success
        // whose size is then compared. An "n/a" row keeps 0 x 0.
        if (e.result == 1 || f[15].starts_with("0")) {
            // Sizes are narrowed to the 16 bits the readers report. A height of 65537 would become
            // 1, which matters only if the reader succeeds or hands over a buffer.
            e.width = static_cast<std::int16_t>(std::stoi(f[3]));
            e.height = static_cast<std::int16_t>(std::stoi(f[4]));
        }
        if (f[16].starts_with("none")) {
            e.xDpi = e.yDpi = 300;  // no resolution tags: reported as a 300 dpi scan
        } else if (f[16] != "-") {
            // "200,100" gives 200 and 100. Without a comma both substrings are the whole text, so
            // "204" gives 204 twice.
            auto comma = f[16].find(',');
            e.xDpi = static_cast<std::int16_t>(std::stoi(f[16].substr(0, comma)));
            e.yDpi = static_cast<std::int16_t>(std::stoi(f[16].substr(comma + 1)));
        }
        e.minIsBlack = f[17] == "1" ? 1 : 0;
        const std::string& md5 = f[18];
        // The prefix is 21 characters long, so the number in substr must change with it. Text that
        // has neither this prefix nor the 32 characters of an MD5 leaves the hash empty, and the
        // picture is not compared.
        if (md5.starts_with("(libtiff 4.5.0 only) "))
            e.md5 = md5.substr(21);
        else if (md5.size() == 32)
            e.md5 = md5;
        if (auto o = overrides().find(e.file); o != overrides().end()) {
            e.result = o->second.result;
            e.md5 = o->second.md5;
        }
        entries.push_back(e);
    }
    return entries;
}

// What one reader call returned. The buffer is not freed by this struct; whoever made the call
// passes it to FreeImageBuffer.
struct ReadOutcome {
    int result = -1;
    std::int16_t width = 0, height = 0, xDpi = 0, yDpi = 0;
    int minIsBlack = 0;
    std::uint8_t* buffer = nullptr;
};

// Depth 1 goes to the bitonal reader and any other depth to the colour reader, which has no
// minIsBlack output, so that field stays 0 there.
ReadOutcome readWith(int depth, const std::string& path, int alignment) {
    ReadOutcome out;
    if (depth == 1)
        out.result = ReadBitonalTiff(path.c_str(), 0, &out.width, &out.height, &out.xDpi, &out.yDpi, &out.minIsBlack,
                                     &out.buffer, alignment, AllocImageBuffer);
    else
        out.result = ReadRgbTiff(path.c_str(), 0, &out.width, &out.height, &out.xDpi, &out.yDpi, &out.buffer, alignment,
                                 AllocImageBuffer);
    return out;
}

// The picture as libtiff's own RGBA interface decodes it, in RGB bytes.
std::string rgbaReferenceMd5(const std::string& path, std::uint32_t width, std::uint32_t height) {
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    // Neither this word nor the one below can equal an MD5, so a failed reference fails the
    // comparison and shows why.
    if (!tiff) return "unreadable";
    std::vector<std::uint32_t> raster(static_cast<std::size_t>(width) * height);
    // The top-left orientation makes the raster start with the top row, as the hashed buffer does;
    // libtiff's plain RGBA call starts at the bottom. The final 1 stops at the first decoding
    // error.
    int ok = TIFFReadRGBAImageOriented(tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, 1);
    TIFFClose(tiff);
    if (!ok) return "undecodable";
    std::vector<std::uint8_t> rgb;
    for (std::uint32_t pixel : raster) {
        rgb.push_back(static_cast<std::uint8_t>(TIFFGetR(pixel)));
        rgb.push_back(static_cast<std::uint8_t>(TIFFGetG(pixel)));
        rgb.push_back(static_cast<std::uint8_t>(TIFFGetB(pixel)));
    }
    return Md5Hex(rgb.data(), rgb.size());
}

// Each file is read with a private TMPDIR, which must be empty again afterwards.
class CorpusFile : public PrivateTmpDir, public ::testing::WithParamInterface<CorpusEntry> {};

// Probes the file, reads it unpadded as the reference, then reads it again at alignments 2 and 4
// and compares those row by row with the first read.
TEST_P(CorpusFile, ProbeAndReaderGiveTheListedOutcome) {
    const CorpusEntry& e = GetParam();
    const std::string path = (kCorpus / e.file).string();
    const int probe = GetTiffBitsPerPixel(path.c_str(), 0);
    // Fatal, because the probed depth chooses the reader and the row size below.
    ASSERT_EQ(probe, e.probe);
    if (!e.result) return;  // no reader for this depth

    ReadOutcome out = readWith(probe, path, 1);
    EXPECT_EQ(out.result, *e.result);
    // A refusal without a buffer is not held to the listed size and resolution.
    if (out.result == 1 || out.buffer) {
        EXPECT_EQ(out.width, e.width);
        EXPECT_EQ(out.height, e.height);
        EXPECT_EQ(out.xDpi, e.xDpi);
        EXPECT_EQ(out.yDpi, e.yDpi);
        if (probe == 1) {
            EXPECT_EQ(out.minIsBlack, e.minIsBlack);
        }
    }
    // At alignment 1 rows have no padding: 13 pixels take 2 bytes in bitonal and 39 in colour.
    const std::size_t rowBytes = probe == 1 ? (out.width + 7) / 8 : out.width * 3;
    const std::size_t bytes = rowBytes * static_cast<std::size_t>(out.height);
    if (out.result == 1) {
        std::string expected = e.md5 == "RGBA" ? rgbaReferenceMd5(path, out.width, out.height) : e.md5;
        if (!expected.empty()) {
            EXPECT_EQ(Md5Hex(out.buffer, bytes), expected);
        }
        // Padded rows carry the same pixels and white padding.
        for (int alignment : {2, 4}) {
            ReadOutcome padded = readWith(probe, path, alignment);
            ASSERT_EQ(padded.result, 1) << "alignment " << alignment;
            // Rounds up to the alignment: 39 bytes become 40 at 4, while 40 stay 40.
            const std::size_t stride = (rowBytes + alignment - 1) / alignment * alignment;
            // Where the minimum is black, set bits are white, so bitonal padding is 0xFF;
            // otherwise white is 0.
            const std::uint8_t white = probe == 24 ? 0xFF : (out.minIsBlack ? 0xFF : 0x00);
            bool same = true;
            // Stops after the first row that differs, so a bad file gives one failure per
            // alignment instead of thousands.
            for (std::size_t y = 0; y < static_cast<std::size_t>(out.height) && same; ++y) {
                same = std::memcmp(padded.buffer + y * stride, out.buffer + y * rowBytes, rowBytes) == 0;
                for (std::size_t i = rowBytes; i < stride; ++i) same = same && padded.buffer[y * stride + i] == white;
            }
            EXPECT_TRUE(same) << "alignment " << alignment;
            FreeImageBuffer(padded.buffer);
        }
    }
    // Also reached after a refusal, since the size check above allows for a buffer in that case.
    FreeImageBuffer(out.buffer);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique:
// pillow_lab.tif becomes pillow_lab_tif, and files differing only in punctuation would clash.
std::string entryName(const ::testing::TestParamInfo<CorpusEntry>& info) {
    std::string name = info.param.file;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Manifest, CorpusFile, ::testing::ValuesIn(loadManifest()), entryName);

// A missing manifest makes loadManifest return an empty list without an error, so no corpus file
// would be tested; this check makes that visible.
TEST(CorpusManifest, IsFound) { EXPECT_TRUE(std::filesystem::exists(kCorpus / "MANIFEST.tsv")) << kCorpus; }

}  // namespace
