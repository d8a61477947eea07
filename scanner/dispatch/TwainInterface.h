// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's typed view of the scanner control: every member is one dispatch call
// with the control's DISPID and value type, nothing more. The wrapper holds no state
// besides the control it talks to, and it lets every DispatchException through.

#include "scanner/dispatch/Dispatch.h"
#include "scanner/dispatch/Variant.h"

#include <cstdint>
#include <initializer_list>
#include <string>

// The control's dispatch identifiers. Properties and methods without a name here are
// the control's own business; the host only writes or reads the fixed values.
namespace TwainDispId {
// properties
inline constexpr DispId ImageFileName = 1;
inline constexpr DispId Resolution = 2;
inline constexpr DispId Property3 = 3;
inline constexpr DispId Property4 = 4;
inline constexpr DispId Property5 = 5;
inline constexpr DispId Property6 = 6;
inline constexpr DispId SourceCount = 7;
inline constexpr DispId SourceIndex = 8;
inline constexpr DispId PixelType = 9;
inline constexpr DispId Ready = 10;
inline constexpr DispId Property11 = 11;
inline constexpr DispId Property18 = 18;
inline constexpr DispId Property19 = 19;
inline constexpr DispId Property20 = 20;
inline constexpr DispId Property21 = 21;
inline constexpr DispId Property22 = 22;
inline constexpr DispId Property23 = 23;
inline constexpr DispId LeftMargin = 24;
inline constexpr DispId TopMargin = 25;
inline constexpr DispId RightMargin = 26;
inline constexpr DispId BottomMargin = 27;
inline constexpr DispId Property28 = 28;
inline constexpr DispId PageLength = 29;
inline constexpr DispId Property34 = 34;
inline constexpr DispId Property35 = 35;
inline constexpr DispId RefusedSetting = 37;
// methods
inline constexpr DispId Acquire = 12;
inline constexpr DispId Method13 = 13;
inline constexpr DispId BeginSetup = 14;
inline constexpr DispId Method15 = 15;
inline constexpr DispId EndSetup = 16;
inline constexpr DispId Method17 = 17;
inline constexpr DispId Method30 = 30;
inline constexpr DispId Method31 = 31;
inline constexpr DispId Method32 = 32;
inline constexpr DispId Method33 = 33;
inline constexpr DispId SourceName = 36;
// Looks for sources again; SourceListReadyEvent follows with the new list.
inline constexpr DispId FindSources = 38;
inline constexpr DispId AboutBox = -552;
// events
inline constexpr DispId ImageAcquiredEvent = 3;
inline constexpr DispId ScanFailedEvent = 5;
inline constexpr DispId SourceListReadyEvent = 6;
}  // namespace TwainDispId

// PixelType values: the TWAIN pixel-type codes.
inline constexpr std::int32_t TwainPixelTypeBw = 0;
inline constexpr std::int32_t TwainPixelTypeRgb = 2;

class CTWAINInterface {
public:
    // A 32-bit boolean as the host passes it: non-zero is TRUE.
    using BOOL = int;

    CTWAINInterface() = default;
    explicit CTWAINInterface(IDispatchTarget* control) : m_control(control) {}

    // Binds the wrapper to a control it does not own; nullptr unbinds it. A call on an
    // unbound wrapper throws DispatchException.
    void Attach(IDispatchTarget* control) { m_control = control; }
    IDispatchTarget* GetControl() const { return m_control; }

    // Properties the host uses.
    std::string GetImageFileName();
    void SetImageFileName(const std::string& value);
    std::int16_t GetResolution();
    void SetResolution(std::int16_t value);
    std::int16_t GetProperty5();
    void SetProperty5(std::int16_t value);
    std::int16_t GetSourceCount();
    void SetSourceCount(std::int16_t value);
    std::int16_t GetSourceIndex();
    void SetSourceIndex(std::int16_t value);
    std::int32_t GetPixelType();
    void SetPixelType(std::int32_t value);
    BOOL GetReady();
    void SetReady(BOOL value);
    // The preset option the device refused at the last Ready, or "".
    std::string GetRefusedSetting();
    std::int16_t GetProperty11();
    void SetProperty11(std::int16_t value);
    BOOL GetProperty18();
    void SetProperty18(BOOL value);
    double GetLeftMargin();
    void SetLeftMargin(double value);
    double GetTopMargin();
    void SetTopMargin(double value);
    double GetRightMargin();
    void SetRightMargin(double value);
    double GetBottomMargin();
    void SetBottomMargin(double value);
    double GetPageLength();
    void SetPageLength(double value);
    BOOL GetProperty34();
    void SetProperty34(BOOL value);
    BOOL GetProperty35();
    void SetProperty35(BOOL value);

    // Properties the host never touches.
    BOOL GetProperty3();
    void SetProperty3(BOOL value);
    std::int16_t GetProperty4();
    void SetProperty4(std::int16_t value);
    BOOL GetProperty6();
    void SetProperty6(BOOL value);
    BOOL GetProperty19();
    void SetProperty19(BOOL value);
    BOOL GetProperty20();
    void SetProperty20(BOOL value);
    BOOL GetProperty21();
    void SetProperty21(BOOL value);
    BOOL GetProperty22();
    void SetProperty22(BOOL value);
    BOOL GetProperty23();
    void SetProperty23(BOOL value);
    double GetProperty28();
    void SetProperty28(double value);

    // Methods the host uses. index is 1-based.
    std::string SourceName(std::int16_t index);
    void FindSources();
    void BeginSetup();
    void EndSetup();
    void Acquire();

    // Methods the host never calls.
    void Method13();
    void Method15(IDispatchTarget* value);
    std::string Method17(std::int16_t value);
    std::int32_t Method30(const std::string& a, const std::string& b, std::int32_t c);
    void Method31(const std::string& a, const std::string& b, std::int32_t c);
    IDispatchTarget* Method32();
    void Method33();
    void AboutBox();

private:
    IDispatchTarget& control(DispId dispid) const;

    Variant get(DispId dispid, VarType type);
    void set(DispId dispid, const Variant& value);
    Variant invoke(DispId dispid, VarType resultType, std::initializer_list<Variant> args = {});

    BOOL getBool(DispId dispid);
    void setBool(DispId dispid, BOOL value);

    IDispatchTarget* m_control = nullptr;
};
