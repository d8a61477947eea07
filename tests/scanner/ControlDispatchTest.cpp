// SPDX-License-Identifier: GPL-3.0-or-later
// The control's dispatch table, without any scanning.

#include "scanner/control/SaneScannerControl.h"
#include "scanner/dispatch/TwainInterface.h"
#include "tests/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace scanner {
namespace {

namespace D = TwainDispId;

TEST(ControlDispatch, RefusesUnknownMembersWrongTypesAndWritesToReadOnlyProperties) {
    SaneScannerControl control;
    const Variant none[1] = {};
    // Each row holds a call that must throw. Nothing runs until the loop below, and the lambdas
    // capture by reference, so control and none have to outlive the table. All rows share one
    // control, so a row must not depend on what an earlier one did. Wrong types are expected to be
    // refused, not converted.
    const struct {
        const char* what;
        std::function<void()> call;
    } refused[] = {
        {"unknown property", [&] { control.GetProperty(99, VT_I2); }},
        {"wrong type read", [&] { control.GetProperty(D::Resolution, VT_I4); }},
        {"wrong type write", [&] { control.SetProperty(D::PixelType, Variant::I2(2)); }},
        {"SourceCount written", [&] { control.SetProperty(D::SourceCount, Variant::I2(3)); }},
        {"Ready written", [&] { control.SetProperty(D::Ready, Variant::Bool(true)); }},
        {"PageLength written", [&] { control.SetProperty(D::PageLength, Variant::R8(3)); }},
        {"RefusedSetting written", [&] { control.SetProperty(D::RefusedSetting, Variant::Bstr("mode")); }},
        {"unknown method", [&] { control.Invoke(99, VT_EMPTY, {}); }},
        {"AboutBox", [&] { control.Invoke(D::AboutBox, VT_EMPTY, {}); }},
        {"Acquire with an argument", [&] { control.Invoke(D::Acquire, VT_EMPTY, none); }},
        {"SourceName without index", [&] { control.Invoke(D::SourceName, VT_BSTR, {}); }},
        {"SourceName out of range",
         [&] {
             // No source list has been fetched, and the next test shows the count is 0 then, so
             // index 1 lies past the end.
             const Variant index[1] = {Variant::I2(1)};
             control.Invoke(D::SourceName, VT_BSTR, index);
         }},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_THROW(r.call(), DispatchException);
    }
}

TEST(ControlDispatch, WrittenValuesReadBackAndNothingIsReadyBeforeTheSourceList) {
    SaneScannerControl control;
    // Values go in and come out through the wrapper, so each check covers the wrapper's call as
    // well as the control's table.
    CTWAINInterface w(&control);
    w.SetResolution(100);
    w.SetPixelType(2);
    // -1.25 is exact in binary, so reading it back can be checked for equality without a
    // tolerance.
    w.SetBottomMargin(-1.25);
    w.SetProperty35(1);
    EXPECT_EQ(w.GetResolution(), 100);
    EXPECT_EQ(w.GetPixelType(), 2);
    EXPECT_EQ(w.GetBottomMargin(), -1.25);
    EXPECT_EQ(w.GetProperty35(), 1);
    EXPECT_EQ(w.GetProperty34(), 0);
    EXPECT_EQ(w.GetSourceCount(), 0);
    EXPECT_EQ(w.GetRefusedSetting(), "");
    // Choosing a source while the count is 0 does not throw; it neither makes the control ready
    // nor records a refused setting.
    w.SetSourceIndex(1);
    EXPECT_EQ(w.GetReady(), 0);
    EXPECT_EQ(w.GetRefusedSetting(), "");
}

}  // namespace
}  // namespace scanner

int main(int argc, char** argv) {
    // Created before any test and alive until they have all run. Qt keeps referring to argc and
    // argv, so both must stay valid that long, as main's own parameters do.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
