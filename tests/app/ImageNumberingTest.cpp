// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>
#include <climits>
#include <fstream>
#include <vector>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/scanning/ImageNumbering.h"
#include "tests/QtPrinters.h"

// The cases pin down the parsing: leading white space is skipped, one sign at most is taken, and
// decimal digits are read up to the first other character, so "1e5.tif" gives 1 and "0x10.tif"
// gives 0. A name without a number gives 0, and a value beyond int stops at INT_MAX or INT_MIN
// instead of wrapping.
TEST(LeadingNumber, ReadsNamesAsTheCLibraryDoes) {
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"7.tif", 7},
        {"12scan.tif", 12},
        {"scan.tif", 0},
        {"  42.tif", 42},
        {"+5.tif", 5},
        {"-3.tif", -3},
        {"0009.tif", 9},
        {".tif", 0},
        {"- 4.tif", 0},
        {"2147483647.tif", INT_MAX},
        {"99999999999.tif", INT_MAX},
        {"-99999999999.tif", INT_MIN},
        {"2147483648.tif", INT_MAX},
        {"-2147483648.tif", INT_MIN},
        {"123456789012345678901234567890.tif", INT_MAX},
        {"\t\n\v\f\r 8.tif", 8},
        {"+-3.tif", 0},
        {"-+3.tif", 0},
        {"++3.tif", 0},
        {"+", 0},
        {"-", 0},
        {"", 0},
        {"-0.tif", 0},
        {"1e5.tif", 1},
        {"0x10.tif", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.name), c.number) << c.name;
}

// The normal choice is one more than the largest used number. Once last is used, the search goes
// downwards: with 5, 4 and 2 taken up to 5, the answer is 3. The input may be unsorted, repeat
// numbers or hold negative ones.
TEST(ChooseImageNumber, FollowsTheLargestAndOnceTheLastIsTakenTheLargestFreeBelowIt) {
    const struct {
        std::vector<int> used;
        // The highest number that may be given out; small values here let the cases reach the end
        // of the range.
        int last;
        // 0 means that no number from 1 to last is free.
        int next;
    } cases[] = {
        {{}, 5, 1},
        {{2, 4}, 5, 5},
        {{5}, 5, 4},
        {{9}, 5, 4},  // past the last counts as the last
        {{5, 4, 2}, 5, 3},
        {{5, 4, 3, 2, 1, 0, -7}, 5, 0},  // every number taken
        {{1, 1, 3, 5, 5}, 5, 4},
        {{-3, 0}, 5, 1},
        {{INT_MAX - 1}, INT_MAX, INT_MAX},
        {{INT_MAX, INT_MAX - 1, 7}, INT_MAX, INT_MAX - 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseImageNumber(c.used, c.last), c.next) << ::testing::PrintToString(c.used) << " up to " << c.last;
    }
}

// Runs the same rule on real folders, with INT_MAX as the last number. A name without a number
// counts as 0 and negative ones are passed over, so both lead to 1.
TEST(NextImageNumber, FollowsTheLargestNumberAndNeverFillsGaps) {
    const struct {
        std::vector<const char*> existing;
        int next;
    } cases[] = {
        {{}, 1},
        {{"1.tif", "2.tif", "7.tif"}, 8},
        {{"scan.tif"}, 1},
        {{"-20.tif"}, 1},
        {{"3.tif", "9.TIF", "12.tiff", "40.png"}, 4},  // only names ending exactly in .tif count
        {{"2147483646.tif"}, INT_MAX},
        // Past the last number, saving goes on below it.
        {{"2147483647.tif"}, INT_MAX - 1},
        {{"3.tif", "99999999999999999999.tif"}, INT_MAX - 1},
        {{"2147483646.tif", "2147483647.tif"}, INT_MAX - 2},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        // The unnamed stream creates an empty file and closes it at once.
        for (const char* name : c.existing) std::ofstream((dir.path() + "/" + name).toStdString());
        EXPECT_EQ(NextImageNumber(dir.path()), c.next) << c.existing.size() << " files";
    }
}

TEST(CreateNextImageFile, MakesTheFileExclusivelyAndPassesOverANameTakenMeanwhile) {
    struct Case {
        const char* what;
        std::vector<const char*> existing;
        // Counted in calls of the hook, which gets each chosen path just before the file is
        // created.
        int takenMeanwhile;  // how many chosen names someone else creates first
        const char* made;    // the file's name, or the one refused
        int error;
    };
    // In the third case 4.tif leads to 5.tif, which the hook takes, so 6.tif is made. In the last
    // the hook takes every name from 1.tif on, and the call gives up at the eighth with EEXIST.
    const Case cases[] = {
        {"a free folder", {}, 0, "1.tif", 0},
        {"past the last number", {"2147483647.tif"}, 0, "2147483646.tif", 0},
        {"a name taken between choosing and creating", {"4.tif"}, 1, "6.tif", 0},
        {"names taken every time", {}, 100, "8.tif", EEXIST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        for (const char* name : c.existing) std::ofstream((dir.path() + "/" + name).toStdString());
        int taken = 0;
        const NewImageFile made = CreateNextImageFile(dir.path(), [&](const QString& path) {
            // The text marks the file as someone else's, so the checks below can tell it from the
            // new, empty one.
            if (taken++ < c.takenMeanwhile) std::ofstream(path.toStdString()) << "theirs";
        });
        EXPECT_EQ(made.path, dir.path() + "/" + c.made);
        EXPECT_EQ(made.error, c.error);
        // Holds for the EEXIST case as well: giving up after repeated collisions is not the same
        // as having no number left.
        EXPECT_FALSE(made.exhausted);
        QFile file(made.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Ours is new and empty; one that was there is never opened for writing.
        EXPECT_EQ(file.readAll(), c.error == 0 ? "" : "theirs");
        // Only a file made by the call is checked; in the refused case the path belongs to the
        // file that was in the way.
        if (c.error == 0) {
            EXPECT_EQ(file.permissions() & QFile::WriteOther, 0);
        }
        // Every name someone else took keeps what they wrote.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
            QFile other(dir.path() + "/" + name);
            ASSERT_TRUE(other.open(QIODevice::ReadOnly));
            // Leaves out our own file and the empty ones the case started with, such as 4.tif,
            // which never held the text.
            if (dir.path() + "/" + name != made.path && other.size() > 0) {
                EXPECT_EQ(other.readAll(), "theirs");
            }
        }
    }
}

// The link takes 1.tif, so the file must come out as 2.tif.
TEST(CreateNextImageFile, ADanglingLinkAtTheChosenNameIsNotFollowed) {
    QTemporaryDir dir;
    const QString target = dir.path() + "/elsewhere";
    bool planted = false;
    // Planted after the choice, where a check before creating would have missed it.
    const NewImageFile made = CreateNextImageFile(dir.path(), [&](const QString& path) {
        // Plants one link only; without the flag the next name would be taken as well and 2.tif
        // could not be made.
        if (!planted) planted = QFile::link(target, path);
    });
    EXPECT_TRUE(planted);
    EXPECT_EQ(made.error, 0);
    EXPECT_EQ(made.path, dir.path() + "/2.tif");
    // Creating through the link would have made its target, so the target's absence shows that the
    // link was not followed.
    EXPECT_FALSE(QFile::exists(target));
}

TEST(ImagesFolder, BesideTheProgramWhenItCanBeWrittenThereElseInThePictures) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Only named, never created: the expected paths below it are returned although the folder does
    // not exist.
    const QString pictures = root.path() + "/Pictures";
    // Creates the folder and returns its path with a closing slash, the form in which the
    // program's folder is passed, so that "Images" can be appended directly.
    const auto folder = [&](const char* name) {
        const QString path = root.path() + "/" + name;
        QDir().mkpath(path);
        return path + "/";
    };
    const QString plain = folder("plain");
    const QString withImages = folder("with-images");
    QDir().mkpath(withImages + "Images");
    const QString fileInTheWay = folder("file-in-the-way");
    std::ofstream((fileInTheWay + "Images").toStdString()) << "keep me";
    std::ofstream((root.path() + "/a-file").toStdString()) << "x";
    // a-file is a regular file, so no folder can exist or be made beneath this path.
    const QString throughAFile = root.path() + "/a-file/";
    const QString missing = root.path() + "/missing/";
    // Writable, but a prefix that things are installed into.
    const QString installed = folder("prefix/bin");
    // This folder next to bin is what sets the case apart from the plain one: both program folders
    // are writable, yet here the pictures are expected.
    QDir().mkpath(root.path() + "/prefix/share/notaro");
    const QString readOnly = folder("read-only");
    // The owner may list and enter the folder but not create anything in it.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    const bool modesBind = ::geteuid() != 0;  // the superuser writes whatever the modes say

    const struct {
        const char* what;
        QString program;
        QString pictures;
        QString expected;
    } cases[] = {
        {"writable program folder", plain, pictures, plain + "Images"},
        {"an Images folder already there", withImages, pictures, withImages + "Images"},
        {"a file in the way is reported when saving", fileInTheWay, pictures, fileInTheWay + "Images"},
        {"program folder gone", missing, pictures, pictures + "/Notaro"},
        {"program path through a file", throughAFile, pictures, pictures + "/Notaro"},
        {"no pictures folder known", missing, QString(), QString()},
        {"an installed program's folder", installed, pictures, pictures + "/Notaro"},
        {"the system's programs", "/usr/bin/", pictures, pictures + "/Notaro"},
        {"read-only program folder", readOnly, pictures, modesBind ? pictures + "/Notaro" : readOnly + "Images"},
    };
    for (const auto& c : cases) EXPECT_EQ(ImagesFolder(c.program, c.pictures), c.expected) << c.what;
    // Gives the write permission back before the temporary folder is removed.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
