// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/Engine.h"
#include "engine/ModelFile.h"
#include "tests/engine/TestPages.h"

namespace {

// Loads currency files written into a scratch folder and checks what comes out, mostly in two
// ways. The C-style calls LoadModels and FreeModels change one current currency, which the fixture
// reads through CurrentCurrency(), so what a test sees depends on the loads and frees before it.
// engine::LoadCurrency instead returns a value holding the currency, the reason for a failure and
// a digest. Most files are a text header line followed by binary records, and each record's cell
// count has to equal the header's grid width times its grid height, or the later records would be
// read from the wrong place.
struct Outputs {
    // No test expects -9, so an output that a load failed to write shows up in the comparison.
    int colour = -9, height = -9, width = -9;
};

class ModelFileTest : public ::testing::Test {
protected:
    // The current currency is not a member of the fixture and outlives it. Records left behind
    // would make a failed load in the next test return 0 instead of -1, since the status tells
    // whether records are held.
    void TearDown() override { FreeModels(); }

    // Every call overwrites the same cur.ezm, so a second load in one test reads only the new
    // bytes. Whatever currency was loaded before stays in place until LoadModels or FreeModels
    // changes it.
    int Load(const std::vector<std::uint8_t>& bytes, Outputs& out) {
        m_dir.Write("cur.ezm", bytes);
        return LoadModels(m_dir.Path().c_str(), "cur.ezm", &out.colour, &out.height, &out.width);
    }

    // This is a reference into the current currency, so a test that compares the state before and
    // after a load has to copy it first.
    const engine::Params& Params() const { return CurrentCurrency().params; }
    const std::vector<engine::Record>& Models() const { return CurrentCurrency().records; }

    // The defaults hang together: maxmismatch is the threshold times the cells, 33 * 10 * 10 =
    // 3300. The three outputs are checked as well, because a refused header must still fill them.
    void ExpectDefaults(const Outputs& out) {
        EXPECT_EQ(Params().billwidth, 582);
        EXPECT_EQ(Params().billheight, 232);
        EXPECT_EQ(Params().corners, 4);
        EXPECT_EQ(Params().gridwidth, 10);
        EXPECT_EQ(Params().gridheight, 10);
        EXPECT_EQ(Params().colour, 0);
        EXPECT_EQ(Params().threshold, 33);
        EXPECT_EQ(Params().maxmismatch, 3300u);
        EXPECT_EQ(out.colour, 0);
        EXPECT_EQ(out.height, 232);
        EXPECT_EQ(out.width, 582);
    }

    ScratchDir m_dir;
};

// Cells count up from `first`, so a grid read from a wrong offset or in another order does not
// compare equal. Values wrap at 256: Grid(6, 250) is 250 to 255, and a seventh cell would be 0.
std::vector<std::uint8_t> Grid(int cells, std::uint8_t first) {
    std::vector<std::uint8_t> g(cells);
    for (int i = 0; i < cells; ++i) g[i] = static_cast<std::uint8_t>(first + i);
    return g;
}

TEST_F(ModelFileTest, NegativeWidthTurnsTheSizeCheckOff) {
    Outputs out;
    // The sign of the width is only a switch: -582 is stored and reported as 582, with sizecheck
    // 0. The status is -1 although the header is good, because no record follows it.
    EXPECT_EQ(Load(TextBytes("9354 -582 232 4 10 10 0 33\r\n"), out), -1);
    EXPECT_EQ(Params().billwidth, 582);
    EXPECT_EQ(Params().sizecheck, 0);
    EXPECT_EQ(out.width, 582);
    EXPECT_EQ(out.height, 232);

    FreeModels();
    EXPECT_EQ(Load(TextBytes("9354 600 250 3 5 4 0 20\r\n"), out), -1);
    EXPECT_EQ(Params().billwidth, 600);
    EXPECT_EQ(Params().sizecheck, 1);
}

TEST_F(ModelFileTest, InvalidHeadersGiveTheDefaults) {
    // The other values, such as height 300, one corner and threshold 20, differ from the defaults,
    // so a header applied in part before it was refused would fail ExpectDefaults.
    const char* headers[] = {
        "9353 -700 300 1 5 5 1 20\r\n",   // wrong tag
        "9354 -700 300 1 5 5 1\r\n",      // seven numbers
        "9354 -700 300 1 5 x5 1 20\r\n",  // not a number
        "",                               // empty file
        "9354 700 300 1 0 5 1 20\r\n",    // no cells across
        "9354 700 300 1 5 -5 1 20\r\n",   // negative height
        "9354 700 300 1 -5 -5 1 20\r\n",  // positive product of negative sizes
        "9354 700 300 1 40 26 1 20\r\n",  // 1040 cells, more than any buffer holds
    };
    for (const char* header : headers) {
        SCOPED_TRACE(header);
        Outputs out;
        std::vector<std::uint8_t> file = TextBytes(header);
        // 1040 cells are enough for even the largest grid named above, 40 * 26, so a refusal
        // cannot come from a lack of record bytes.
        Append(file, RecordBytes(20, -1, -1, -1, 0, 0, 0, Grid(1040, 0)));
        EXPECT_EQ(Load(file, out), -1);
        ExpectDefaults(out);
        EXPECT_TRUE(Models().empty());
        // The defaults stand for a header with a positive width.
        EXPECT_EQ(Params().sizecheck, 1);
        FreeModels();
    }
}

TEST_F(ModelFileTest, LargestGridIsAccepted) {
    Outputs out;
    // 40 * 25 is 1000 cells, the most a grid may have; the 40 * 26 of the test above is refused.
    std::vector<std::uint8_t> file = TextBytes("9354 582 232 4 40 25 0 33\r\n");
    Append(file, RecordBytes(20, -1, -1, -1, 0, 0, 0, Grid(1000, 3)));
    EXPECT_EQ(Load(file, out), 0);
    ASSERT_EQ(Models().size(), 1u);
    // The last cell is (3 + 999) modulo 256, which is 234. Checking cell 999 shows that the grid
    // was read to its end.
    EXPECT_EQ(Models()[0].grid[999], static_cast<std::uint8_t>(3 + 999));
    EXPECT_EQ(Params().maxmismatch, 33000u);
}

TEST_F(ModelFileTest, HeaderAloneSetsParametersButNoModels) {
    Outputs out;
    // The grid is 4 across and 5 down, which gives the factor 20 in maxmismatch.
    EXPECT_EQ(Load(TextBytes("9354 300 200 2 4 5 2 -1\r\n"), out), -1);
    EXPECT_EQ(Params().billwidth, 300);
    EXPECT_EQ(Params().corners, 2);
    EXPECT_EQ(Params().colour, 2);
    // The parameters keep the colour value 2 as written, while the output is reduced to a flag of
    // 0 or 1.
    EXPECT_EQ(out.colour, 1);
    EXPECT_EQ(out.height, 200);
    // -1 is read as 65535.
    EXPECT_EQ(Params().maxmismatch, 65535u * 5 * 4);
    EXPECT_TRUE(Models().empty());
}

TEST_F(ModelFileTest, RecordsLoadInFileOrderAndACutRecordIsDropped) {
    // A grid of 3 * 2 makes every record 24 + 6 = 30 bytes long.
    std::vector<std::uint8_t> file = TextBytes("9354 582 232 4 3 2 1 33\r\n");
    // Blue 300 does not fit in one byte and green is -1, so the colours have to be read as signed
    // numbers wider than a byte.
    Append(file, RecordBytes(20, 10, -1, 300, 0, 1, 2, Grid(6, 1)));
    Append(file, RecordBytes(-5, -1, -1, -1, 3, 255, 0, Grid(6, 100)));
    // An id of 100000 needs more than 16 bits, and the grid reaches 255, the largest cell value.
    Append(file, RecordBytes(100000, 1, 2, 3, 2, 0, 7, Grid(6, 250)));
    std::vector<std::uint8_t> cut = RecordBytes(50, 0, 0, 0, 1, 0, 0, Grid(6, 9));
    // Keeps the 24-byte head and four of the six cells. The head alone would look like a good
    // record, so the loader has to count the cells before it takes one.
    cut.resize(24 + 4);
    Append(file, cut);
    Outputs out;
    // A cut record at the end is no failure: the three whole ones before it are kept and the
    // status is still 0.
    ASSERT_EQ(Load(file, out), 0);
    ASSERT_EQ(Models().size(), 3u);

    const engine::Record* m = &Models()[0];
    EXPECT_EQ(m->id, 20);
    EXPECT_EQ(m->red, 10);
    EXPECT_EQ(m->green, -1);
    EXPECT_EQ(m->blue, 300);
    EXPECT_EQ(m->corner, 0);
    EXPECT_EQ(m->side, 1);
    EXPECT_EQ(m->orient, 2);
    EXPECT_EQ(m->grid, Grid(6, 1));
    m = &Models()[1];
    EXPECT_EQ(m->id, -5);
    EXPECT_EQ(m->corner, 3);
    EXPECT_EQ(m->side, 255);
    EXPECT_EQ(m->grid, Grid(6, 100));
    m = &Models()[2];
    EXPECT_EQ(m->id, 100000);
    EXPECT_EQ(m->orient, 7);
    EXPECT_EQ(m->grid, Grid(6, 250));
}

TEST_F(ModelFileTest, ExactlyTwoBytesFollowTheHeader) {
    // With a lone line feed the first record starts one byte late, so its head is read
    // from the wrong place: the id comes out shifted.
    std::vector<std::uint8_t> file = TextBytes("9354 582 232 4 1 1 0 33\n");
    // The four bytes of this id all differ, so reading it one byte late cannot give the same
    // number by chance.
    Append(file, RecordBytes(0x01020304, 0, 0, 0, 0, 0, 0, {7}));
    // Needed for the load to succeed at all. The two skipped bytes are the line feed and the first
    // byte of record one, which leaves 24 of its 25 bytes; only with a second record behind it is
    // there a whole record to read.
    Append(file, RecordBytes(9, 0, 0, 0, 0, 0, 0, {7}));
    Outputs out;
    ASSERT_EQ(Load(file, out), 0);
    EXPECT_NE(Models()[0].id, 0x01020304);

    // Line breaks between the numbers are white space like any other.
    FreeModels();
    // Only the final \r\n counts as the two bytes after the header; the breaks and the tab before
    // it merely separate numbers.
    file = TextBytes("9354\n582\t232 4\r\n1 1 0 33\r\n");
    Append(file, RecordBytes(20, 0, 0, 0, 0, 0, 0, {7}));
    ASSERT_EQ(Load(file, out), 0);
    EXPECT_EQ(Models()[0].id, 20);
}

TEST_F(ModelFileTest, FolderWithOrWithoutSlashGivesTheSamePath) {
    std::vector<std::uint8_t> file = TextBytes("9354 582 232 4 1 1 0 33\r\n");
    Append(file, RecordBytes(20, 0, 0, 0, 0, 0, 0, {7}));
    m_dir.Write("cur.ezm", file);
    const std::string folder = m_dir.Path().string();
    Outputs out;
    EXPECT_EQ(LoadModels(folder.c_str(), "cur.ezm", &out.colour, &out.height, &out.width), 0);
    FreeModels();
    EXPECT_EQ(LoadModels((folder + "/").c_str(), "cur.ezm", &out.colour, &out.height, &out.width), 0);
    // Without this the missing file would return 0, as the record loaded above would still be
    // held.
    FreeModels();
    EXPECT_EQ(LoadModels(folder.c_str(), "missing.ezm", &out.colour, &out.height, &out.width), -1);
    ExpectDefaults(out);
}

// Only the system's own path limit applies, through the façade as through the loader.
TEST_F(ModelFileTest, PathsBeyond260BytesLoad) {
    // The width differs from the default 582, so the output of 700 further down proves that this
    // file was read and the defaults were not used.
    std::vector<std::uint8_t> file = TextBytes("9354 -700 232 4 1 1 0 33\r\n");
    Append(file, RecordBytes(20, 0, 0, 0, 0, 0, 0, {7}));
    std::filesystem::path folder = m_dir.Path();
    while (folder.string().size() < 300) folder /= std::string(100, 'd');
    std::filesystem::create_directories(folder);
    // Single names stay at 100 and 200 characters because file systems commonly allow 255 bytes
    // per name; the length comes from nesting folders.
    const std::string name(200, 'a');
    {
        // The stream lives in its own block so that its destructor flushes and closes the file
        // before LoadModels opens it.
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    ASSERT_GE((folder / name).string().size(), 500u);
    Outputs out;
    EXPECT_EQ(LoadModels(folder.c_str(), name.c_str(), &out.colour, &out.height, &out.width), 0);
    EXPECT_EQ(out.width, 700);
    ASSERT_EQ(Models().size(), 1u);
    EXPECT_EQ(Models()[0].id, 20);
}

TEST_F(ModelFileTest, FreeThenLoadRestoresTheSameState) {
    std::vector<std::uint8_t> file = TextBytes("9354 -500 200 3 2 2 1 40\r\n");
    Append(file, RecordBytes(20, 1, 2, 3, 0, 0, 0, Grid(4, 1)));
    Append(file, RecordBytes(10, 4, 5, 6, 1, 1, 1, Grid(4, 2)));
    FreeModels();  // harmless on an empty list
    FreeModels();
    EXPECT_TRUE(Models().empty());
    Outputs out;
    ASSERT_EQ(Load(file, out), 0);
    // A copy, because the free and the second load change the currency that Params() refers to.
    const engine::Params first = Params();
    const std::size_t count = Models().size();
    FreeModels();
    EXPECT_TRUE(Models().empty());
    ASSERT_EQ(Load(file, out), 0);
    EXPECT_EQ(Params(), first);
    EXPECT_EQ(Models().size(), count);
    // The second record is checked by id, as an equal count alone would not show that the file
    // order was kept.
    EXPECT_EQ(Models()[1].id, 10);
}

TEST_F(ModelFileTest, LoadingWithoutFreeingReplacesTheRecords) {
    std::vector<std::uint8_t> a = TextBytes("9354 582 232 4 1 1 0 33\r\n");
    Append(a, RecordBytes(20, 0, 0, 0, 0, 0, 0, {7}));
    Append(a, RecordBytes(21, 0, 0, 0, 0, 0, 0, {7}));
    std::vector<std::uint8_t> b = TextBytes("9354 582 232 4 1 1 0 33\r\n");
    // One record against two in `a`: replacing leaves 1, whereas appending would leave 3.
    Append(b, RecordBytes(5, 0, 0, 0, 0, 0, 0, {7}));
    Outputs out;
    ASSERT_EQ(Load(a, out), 0);
    ASSERT_EQ(Load(b, out), 0);
    ASSERT_EQ(Models().size(), 1u);
    EXPECT_EQ(Models()[0].id, 5);
    // An unreadable file leaves what is loaded alone, with the defaults in force.
    EXPECT_EQ(Load(TextBytes("junk"), out), 0);
    // The status 0 above says that records are held, not that the last file supplied them. Id 5
    // still comes from `b`.
    EXPECT_EQ(Models()[0].id, 5);
    ExpectDefaults(out);
}

TEST_F(ModelFileTest, BitTableCountsOneBits) {
    Outputs out;
    // The load fails, yet the table has to be there afterwards, because it does not depend on the
    // file.
    Load(TextBytes(""), out);
    const engine::DarkPixelCount& table = CurrentCurrency().darkPixelCount;
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[0x80], 1);
    EXPECT_EQ(table[0xFE], 7);
    EXPECT_EQ(table[0xFF], 8);
    // 0xA5 is 1010 0101 in binary, which has four ones spread over both halves of the byte.
    EXPECT_EQ(table[0xA5], 4);
}

// The value loader reports why it gave no currency, at once and without taking the memory a
// file's size would ask for; a header alone is a currency.
TEST_F(ModelFileTest, LoadCurrencyNamesEachFailure) {
    m_dir.Write("header.ezm", TextBytes("9354 582 232 4 10 10 0 33\r\n"));
    m_dir.Write("junk.ezm", TextBytes("junk"));
    m_dir.Write("big-grid.ezm", TextBytes("9354 582 232 4 40 26 0 33\r\n"));
    const std::string base = m_dir.Path().string() + "/";
    // A million records of one cell each fit; one more does not. A sparse gigabyte holds
    // eight million records of 100 cells, and is refused before they are read.
    constexpr std::size_t kOneCellRecord = 25;
    const std::string header1 = "9354 582 232 4 1 1 0 33\r\n";
    // resize_file extends the file with zero bytes, so behind the header stand exactly
    // kMaxModelRecords records of 25 bytes, the 24-byte head and one cell, all zero. The next file
    // is 25 bytes longer and must be refused.
    std::filesystem::resize_file(m_dir.Write("most.ezm", TextBytes(header1)),
                                 header1.size() + engine::kMaxModelRecords * kOneCellRecord);
    std::filesystem::resize_file(m_dir.Write("too-many.ezm", TextBytes(header1)),
                                 header1.size() + (engine::kMaxModelRecords + 1) * kOneCellRecord);
    std::filesystem::resize_file(m_dir.Write("sparse.ezm", TextBytes("9354 582 232 4 10 10 0 33\r\n")), 1ull << 30);
    // Opening a FIFO for reading normally blocks until someone opens it for writing, so a loader
    // that opens first and checks the type later can hang here.
    ASSERT_EQ(::mkfifo((base + "fifo.ezm").c_str(), 0600), 0);
    std::filesystem::create_directory(base + "folder.ezm");
    struct Case {
        std::string path;
        engine::LoadFailure failure;
    };
    // /dev/zero never comes to an end, so it has to be refused by its type and not by its size.
    // PATH_MAX letters behind the folder exceed the limit whatever the folder's length.
    const Case cases[] = {
        {base + "header.ezm", engine::LoadFailure::None},
        {base + "junk.ezm", engine::LoadFailure::BadHeader},
        {base + "big-grid.ezm", engine::LoadFailure::BadHeader},
        {base + "missing.ezm", engine::LoadFailure::CannotOpen},
        {base + std::string(PATH_MAX, 'a'), engine::LoadFailure::PathTooLong},
        {base + "fifo.ezm", engine::LoadFailure::NotRegularFile},
        {base + "folder.ezm", engine::LoadFailure::NotRegularFile},
        {"/dev/zero", engine::LoadFailure::NotRegularFile},
        {base + "most.ezm", engine::LoadFailure::None},
        {base + "too-many.ezm", engine::LoadFailure::TooManyRecords},
        {base + "sparse.ezm", engine::LoadFailure::TooManyRecords},
    };
    for (const Case& c : cases) {
        // A loader that waited on the FIFO would hold the test; a writer then lets it go.
        auto loading = std::async(std::launch::async, [&] { return engine::LoadCurrency(c.path); });
        if (loading.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
            // A fatal assertion would return from the test here, and the destructor of a future
            // from std::async waits for its task, so the test would hang on the blocked loader.
            // ADD_FAILURE records the failure and lets the release below run.
            ADD_FAILURE() << c.path << ": still loading after 20 s";
            // With O_NONBLOCK this open fails at once when nobody is reading, instead of blocking
            // in turn. Opening and closing the write end gives a waiting reader its end of file.
            const int release = ::open(c.path.c_str(), O_WRONLY | O_NONBLOCK);
            if (release >= 0) ::close(release);
        }
        const engine::LoadedCurrency loaded = loading.get();
        EXPECT_EQ(loaded.failure, c.failure) << c.path;
        // A currency is present exactly when the failure is None, so callers may test either one.
        EXPECT_EQ(loaded.currency.has_value(), c.failure == engine::LoadFailure::None) << c.path;
        if (loaded.currency) {
            EXPECT_LE(loaded.currency->records.size(), engine::kMaxModelRecords) << c.path;
        }
        EXPECT_STRNE(engine::Describe(loaded.failure), "") << c.path;
    }
    // The sparse file is refused without its records ever being held.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss counts kilobytes, so the limit is 512 MB, half the size of the sparse
    // file. It is the peak of the whole process, so memory taken by earlier tests counts too.
    EXPECT_LT(usage.ru_maxrss, 512 * 1024) << "peak resident kilobytes";
    const engine::LoadedCurrency header = engine::LoadCurrency(base + "header.ezm");
    ASSERT_TRUE(header.currency);
    EXPECT_TRUE(header.currency->records.empty());
    // The header spells out the default values, which is why the parameters compare equal.
    EXPECT_EQ(header.currency->params, engine::DefaultParams());
    EXPECT_EQ(header.currency->darkPixelCount, engine::MakeDarkPixelCount());
}

// Each field of the header within its range, or refused by its name: every answer would
// otherwise be "Sorry", or a number too large for any field would be read as another.
TEST_F(ModelFileTest, AHeaderValueOutOfRangeIsRefusedByItsField) {
    using engine::HeaderField;
    struct Case {
        const char* header;
        HeaderField field;  // None: loaded
    };
    // Cases sit on both sides of a limit: a width of -32767 loads and -32768 does not. The numbers
    // made of many nines exceed 64 bits and must be refused, not wrapped into range. Threshold -1
    // loads, but 65535, the value it is read as, is refused when written out.
    const Case cases[] = {
        {"9354 582 232 4 10 10 0 33", HeaderField::None},
        {"9354 -32767 32767 1 1 1 -32768 -1", HeaderField::None},
        {"9354 582 232 4 40 25 1 32767", HeaderField::None},
        {"9354 99999999999999999999 232 4 10 10 0 33", HeaderField::BillWidth},
        {"9354 -32768 232 4 10 10 0 33", HeaderField::BillWidth},
        {"9354 0 232 4 10 10 0 33", HeaderField::BillWidth},
        {"9354 32768 232 4 10 10 0 33", HeaderField::BillWidth},
        {"9354 582 0 4 10 10 0 33", HeaderField::BillHeight},
        {"9354 582 -232 4 10 10 0 33", HeaderField::BillHeight},
        {"9354 582 232 0 10 10 0 33", HeaderField::Corners},
        {"9354 582 232 5 10 10 0 33", HeaderField::Corners},
        {"9354 582 232 4 1001 1 0 33", HeaderField::GridWidth},
        {"9354 582 232 4 10 -10 0 33", HeaderField::GridHeight},
        {"9354 582 232 4 10 10 65536 33", HeaderField::Colour},
        {"9354 582 232 4 10 10 0 -99999999999999999999999", HeaderField::Threshold},
        {"9354 582 232 4 10 10 0 65535", HeaderField::Threshold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        std::vector<std::uint8_t> file = TextBytes(std::string(c.header) + "\r\n");
        m_dir.Write("range.ezm", file);
        const engine::LoadedCurrency loaded = engine::LoadCurrency(m_dir.Path().string() + "/range.ezm");
        EXPECT_EQ(loaded.badField, c.field);
        EXPECT_EQ(loaded.failure, c.field == HeaderField::None ? engine::LoadFailure::None
                                                               : engine::LoadFailure::HeaderValueOutOfRange);
        EXPECT_STRNE(engine::Describe(loaded.failure), "");
        // The C-style call keeps its statuses: the defaults, and no record.
        Outputs out;
        // Even an accepted header gives -1 here, since no record follows it.
        EXPECT_EQ(Load(file, out), -1);
        if (c.field != HeaderField::None) ExpectDefaults(out);
        FreeModels();
    }
    EXPECT_STREQ(engine::Describe(HeaderField::BillWidth), "bill width");
}

// A file that ends inside a record loads the records before it and says so; one that
// ends between records does not.
TEST_F(ModelFileTest, AFileCutInsideARecordIsSaidToBe) {
    const std::string path = m_dir.Path().string() + "/cut.ezm";
    std::vector<std::uint8_t> whole = TextBytes("9354 582 232 4 2 2 0 33\r\n");
    Append(whole, RecordBytes(20, -1, -1, -1, 0, 0, 0, Grid(4, 1)));
    Append(whole, RecordBytes(50, -1, -1, -1, 1, 0, 0, Grid(4, 2)));
    const std::size_t headerBytes = 25, recordBytes = 24 + 4;
    // The cuts fall on and beside each boundary, including a head without cells (24) and one byte
    // short of a record (27). With 28-byte records, cut 31 leaves one whole record and 3 stray
    // bytes, so one record loads and cutShort is set; cut 56 leaves two and cutShort stays clear.
    for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{24}, recordBytes - 1, recordBytes,
                                  recordBytes + 3, 2 * recordBytes}) {
        SCOPED_TRACE(cut);
        m_dir.Write("cut.ezm", std::vector<std::uint8_t>(whole.begin(), whole.begin() + headerBytes + cut));
        const engine::LoadedCurrency loaded = engine::LoadCurrency(path);
        ASSERT_TRUE(loaded.currency);
        EXPECT_EQ(loaded.currency->records.size(), cut / recordBytes);
        EXPECT_EQ(loaded.cutShort, cut % recordBytes != 0);
    }
}

// The digest is of the bytes loaded, so a feature file can be tied to exactly them.
TEST_F(ModelFileTest, TheDigestIsTheFilesSha256) {
    m_dir.Write("abc.ezm", TextBytes("9354 582 232 4 1 1 0 33\r\n"));
    const engine::LoadedCurrency loaded = engine::LoadCurrency(m_dir.Path().string() + "/abc.ezm");
    ASSERT_TRUE(loaded.currency);
    // The digest covers the whole file, header text and line end included, not just the records.
    EXPECT_EQ(loaded.digest, engine::DigestOf("9354 582 232 4 1 1 0 33\r\n"));
    // The standard's own example.
    const engine::ModelDigest abc = engine::DigestOf("abc");
    const std::uint8_t expected[] = {0xba, 0x78, 0x16, 0xbf, 0x8f, 0x01, 0xcf, 0xea, 0x41, 0x41, 0x40,
                                     0xde, 0x5d, 0xae, 0x22, 0x23, 0xb0, 0x03, 0x61, 0xa3, 0x96, 0x17,
                                     0x7a, 0x9c, 0xb4, 0x10, 0xff, 0x61, 0xf2, 0x00, 0x15, 0xad};
    EXPECT_TRUE(std::equal(abc.begin(), abc.end(), std::begin(expected)));
}

using FatalExitDeathTest = ModelFileTest;

// GoogleTest runs suites whose names end in DeathTest before the others, which is why the fixture
// has an alias. EXPECT_EXIT runs the call in a child process, so the exit does not end the test
// run, and matches the pattern against the child's standard error.
TEST_F(FatalExitDeathTest, WritesTheMessageAndExitsWithTheStatus) {
    EXPECT_EXIT(FatalExit(kLoadOutOfMemory, "Sorry, there is not enough memory to load models."),
                ::testing::ExitedWithCode(80), "^Sorry, there is not enough memory to load models.\n$");
    EXPECT_EXIT(FatalExit(kPageOutOfMemory, "Sorry, there is not enough memory to process the page."),
                ::testing::ExitedWithCode(50), "^Sorry, there is not enough memory to process the page.\n$");
    // A null message prints nothing, but the process still exits with the given status.
    EXPECT_EXIT(FatalExit(3, nullptr), ::testing::ExitedWithCode(3), "^$");
}

}  // namespace
