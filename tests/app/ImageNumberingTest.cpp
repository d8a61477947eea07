#include <climits>
#include <fstream>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/ImageNumbering.h"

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
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.name), c.number) << c.name;
}

TEST(NextImageNumber, FollowsTheLargestNumberAndNeverFillsGaps) {
    const struct {
        std::vector<const char*> existing;
        std::int64_t next;
    } cases[] = {
        {{}, 1},
        {{"1.tif", "2.tif", "7.tif"}, 8},
        {{"scan.tif"}, 1},
        {{"-20.tif"}, 1},
        {{"3.tif", "9.TIF", "12.tiff", "40.png"}, 4},  // only names ending exactly in .tif count
        {{"2147483647.tif"}, std::int64_t{INT_MAX} + 1},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        for (const char* name : c.existing) std::ofstream((dir.path() + "/" + name).toStdString());
        EXPECT_EQ(NextImageNumber(dir.path()), c.next) << c.existing.size() << " files";
    }
}
