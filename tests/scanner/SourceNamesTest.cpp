// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/control/SourceNames.h"

#include <gtest/gtest.h>

namespace scanner {
namespace {

// Checks how MakeScanSources turns raw SANE device descriptions into the list of sources a user
// picks from. Each test builds device records by hand, passes them through that function and
// compares the shown names in order, so one comparison covers both naming and sorting. The helper
// here drops the other fields, and the test with twin devices reads those fields directly.
std::vector<std::string> shown(const std::vector<ScanSource>& sources) {
    std::vector<std::string> names;
    for (const ScanSource& s : sources) names.push_back(s.displayName);
    return names;
}

TEST(SourceNames, FlatbedsFirstCamerasAndVirtualDevicesLast) {
    const std::vector<SaneDeviceInfo> devices = {
        {"v4l:/dev/video0", "Noname", "USB Camera", "video camera"},
        {"test:0", "Noname", "frontend-tester", "virtual device"},
        {"fujitsu:libusb:002:003", "FUJITSU", "fi-7160", "sheetfed scanner"},
        {"genesys:libusb:001:004", "Canon", "LiDE 220", "flatbed scanner"},
        {"escl:https://10.0.0.5:443", "HP", "HP OfficeJet 250", "flatbed scanner"},
    };
    // The input runs almost backwards, so the order must come from sorting. The two flatbeds lead
    // in name order, the sheetfed follows, then the virtual device and the camera.
    EXPECT_EQ(shown(MakeScanSources(devices)),
              (std::vector<std::string>{"Canon LiDE 220", "HP OfficeJet 250", "FUJITSU fi-7160",
                                        "Noname frontend-tester", "Noname USB Camera"}));
}

TEST(SourceNames, NamesSurviveReplugAndAlikeDevicesAreNumbered) {
    // The same two scanners, seen before and after a replug moved them to other ports.
    const std::vector<SaneDeviceInfo> before = {
        {"genesys:libusb:001:007", "Canon", "LiDE 220", "flatbed scanner"},
        {"plustek:libusb:001:005", "Epson", "Perfection 1250", "flatbed scanner"},
    };
    const std::vector<SaneDeviceInfo> after = {
        {"plustek:libusb:003:002", "Epson", "Perfection 1250", "flatbed scanner"},
        {"genesys:libusb:002:009", "Canon", "LiDE 220", "flatbed scanner"},
    };
    // The second list has new ports and also the opposite order, so neither may influence a name
    // or its place.
    EXPECT_EQ(shown(MakeScanSources(before)), shown(MakeScanSources(after)));

    const std::vector<SaneDeviceInfo> twins = {
        {"genesys:libusb:001:007", "Canon", "LiDE 220", "flatbed scanner"},
        {"genesys:libusb:001:004", "Canon", "LiDE 220", "flatbed scanner"},
    };
    const std::vector<ScanSource> sources = MakeScanSources(twins);
    ASSERT_EQ(sources.size(), 2u);
    // Port 007 is listed first, yet 004 gets number 1: twins are numbered by device name, not by
    // arrival. The human name stays without a number.
    EXPECT_EQ(sources[0].displayName, "Canon LiDE 220 (1)");
    EXPECT_EQ(sources[0].deviceName, "genesys:libusb:001:004");
    EXPECT_EQ(sources[1].displayName, "Canon LiDE 220 (2)");
    EXPECT_EQ(sources[1].humanName, "Canon LiDE 220");
}

TEST(SourceNames, VendorIsNotRepeatedAndMissingPartsFallBack) {
    const std::vector<SaneDeviceInfo> devices = {
        {"a:1", "Brother", "Brother MFC-L2710DW", "flatbed scanner"},
        {"b:1", "", "  Mystery  ", "flatbed scanner"},
        {"c:1", "", "", "flatbed scanner"},
    };
    // With no vendor or model the device name stands in. It sorts between Brother and Mystery, so
    // case is ignored: by byte value a small c would follow a capital M.
    EXPECT_EQ(shown(MakeScanSources(devices)), (std::vector<std::string>{"Brother MFC-L2710DW", "c:1", "Mystery"}));
}

}  // namespace
}  // namespace scanner
