// SPDX-License-Identifier: GPL-3.0-or-later
// A machine with no scanner backend at all still gets its (empty) source list.

#include "SaneTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

TEST(NoBackend, SourceListReadyComesWithNoSources) {
    SaneTestConfig config({}, 0);
    ControlHost host;
    EXPECT_TRUE(host.waitForSources().empty());
    EXPECT_EQ(host.sourceListEvents, 1);
    EXPECT_EQ(host.wrapper().GetSourceCount(), 0);
    EXPECT_FALSE(host.ready(0));
    EXPECT_FALSE(host.ready(1));
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
