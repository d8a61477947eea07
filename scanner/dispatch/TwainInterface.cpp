// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/dispatch/TwainInterface.h"

namespace D = TwainDispId;

// Turns typed member calls into dispatch calls on the attached control. Each getter, setter and
// method picks an id and a value type and goes through get, set or invoke, which all fetch the
// control here, so an unbound wrapper throws in one place and names the id that was asked for.
// Values are not checked or cached on the way, so a refusal by the control reaches the caller as
// its exception.
IDispatchTarget& CTWAINInterface::control(DispId dispid) const {
    if (m_control == nullptr) throw DispatchException(dispid, "no scanner control attached");
    return *m_control;
}

// The type passed here must be the one the control holds for that id, and the accessor called on
// the result must match it too.
Variant CTWAINInterface::get(DispId dispid, VarType type) { return control(dispid).GetProperty(dispid, type); }

void CTWAINInterface::set(DispId dispid, const Variant& value) { control(dispid).SetProperty(dispid, value); }

// The span only borrows the argument list, which lives until the call returns, so a control must
// copy any argument it wants to keep.
Variant CTWAINInterface::invoke(DispId dispid, VarType resultType, std::initializer_list<Variant> args) {
    return control(dispid).Invoke(dispid, resultType, std::span(args.begin(), args.size()));
}

// Narrows to exactly 1 or 0, so callers may compare the result with 1.
CTWAINInterface::BOOL CTWAINInterface::getBool(DispId dispid) { return get(dispid, VT_BOOL).boolean() ? 1 : 0; }

// Any non-zero value counts as true: setting 5 stores true, and it reads back as 1.
void CTWAINInterface::setBool(DispId dispid, BOOL value) { set(dispid, Variant::Bool(value != 0)); }

std::string CTWAINInterface::GetImageFileName() { return get(D::ImageFileName, VT_BSTR).bstr(); }
// SaneScannerControl marks this property read-only, so with that control the setter throws. The
// same holds for SetSourceCount, SetReady and SetPageLength.
void CTWAINInterface::SetImageFileName(const std::string& v) { set(D::ImageFileName, Variant::Bstr(v)); }
// After a successful scan this gives the resolution reported for that scan, which may differ from
// the one set before.
std::int16_t CTWAINInterface::GetResolution() { return get(D::Resolution, VT_I2).i2(); }
void CTWAINInterface::SetResolution(std::int16_t v) { set(D::Resolution, Variant::I2(v)); }
std::int16_t CTWAINInterface::GetProperty5() { return get(D::Property5, VT_I2).i2(); }
void CTWAINInterface::SetProperty5(std::int16_t v) { set(D::Property5, Variant::I2(v)); }
// Zero until a discovery has finished, since the list is filled by a queued result.
std::int16_t CTWAINInterface::GetSourceCount() { return get(D::SourceCount, VT_I2).i2(); }
void CTWAINInterface::SetSourceCount(std::int16_t v) { set(D::SourceCount, Variant::I2(v)); }
std::int16_t CTWAINInterface::GetSourceIndex() { return get(D::SourceIndex, VT_I2).i2(); }
// With SaneScannerControl this does more than store a number: it starts opening the chosen device
// in the background. An index outside the list is accepted here and shows up later, when Ready
// answers false.
void CTWAINInterface::SetSourceIndex(std::int16_t v) { set(D::SourceIndex, Variant::I2(v)); }
std::int32_t CTWAINInterface::GetPixelType() { return get(D::PixelType, VT_I4).i4(); }
void CTWAINInterface::SetPixelType(std::int32_t v) { set(D::PixelType, Variant::I4(v)); }
// May take as long as the control's ready timeout, and the thread's timers and queued calls can
// run meanwhile, so callers must expect their own handlers to be entered before it returns.
CTWAINInterface::BOOL CTWAINInterface::GetReady() { return getBool(D::Ready); }
void CTWAINInterface::SetReady(BOOL v) { setBool(D::Ready, v); }
// Meaningful after GetReady, which clears the value first and fills it again from the device's
// reply.
std::string CTWAINInterface::GetRefusedSetting() { return get(D::RefusedSetting, VT_BSTR).bstr(); }
std::int16_t CTWAINInterface::GetProperty11() { return get(D::Property11, VT_I2).i2(); }
void CTWAINInterface::SetProperty11(std::int16_t v) { set(D::Property11, Variant::I2(v)); }
CTWAINInterface::BOOL CTWAINInterface::GetProperty18() { return getBool(D::Property18); }
void CTWAINInterface::SetProperty18(BOOL v) { setBool(D::Property18, v); }
// The four margins are only stored when set; SaneScannerControl reads them together when Acquire
// is called.
double CTWAINInterface::GetLeftMargin() { return get(D::LeftMargin, VT_R8).r8(); }
void CTWAINInterface::SetLeftMargin(double v) { set(D::LeftMargin, Variant::R8(v)); }
double CTWAINInterface::GetTopMargin() { return get(D::TopMargin, VT_R8).r8(); }
void CTWAINInterface::SetTopMargin(double v) { set(D::TopMargin, Variant::R8(v)); }
double CTWAINInterface::GetRightMargin() { return get(D::RightMargin, VT_R8).r8(); }
void CTWAINInterface::SetRightMargin(double v) { set(D::RightMargin, Variant::R8(v)); }
double CTWAINInterface::GetBottomMargin() { return get(D::BottomMargin, VT_R8).r8(); }
void CTWAINInterface::SetBottomMargin(double v) { set(D::BottomMargin, Variant::R8(v)); }
// Refreshed when Ready gets as far as the device's reply. Before that it is 0, and a Ready refused
// earlier leaves the previous value in place.
double CTWAINInterface::GetPageLength() { return get(D::PageLength, VT_R8).r8(); }
void CTWAINInterface::SetPageLength(double v) { set(D::PageLength, Variant::R8(v)); }
CTWAINInterface::BOOL CTWAINInterface::GetProperty34() { return getBool(D::Property34); }
void CTWAINInterface::SetProperty34(BOOL v) { setBool(D::Property34, v); }
CTWAINInterface::BOOL CTWAINInterface::GetProperty35() { return getBool(D::Property35); }
void CTWAINInterface::SetProperty35(BOOL v) { setBool(D::Property35, v); }

// SaneScannerControl stores the numbered properties and hands them back, but none of them changes
// how it opens or scans.
CTWAINInterface::BOOL CTWAINInterface::GetProperty3() { return getBool(D::Property3); }
void CTWAINInterface::SetProperty3(BOOL v) { setBool(D::Property3, v); }
std::int16_t CTWAINInterface::GetProperty4() { return get(D::Property4, VT_I2).i2(); }
void CTWAINInterface::SetProperty4(std::int16_t v) { set(D::Property4, Variant::I2(v)); }
CTWAINInterface::BOOL CTWAINInterface::GetProperty6() { return getBool(D::Property6); }
void CTWAINInterface::SetProperty6(BOOL v) { setBool(D::Property6, v); }
CTWAINInterface::BOOL CTWAINInterface::GetProperty19() { return getBool(D::Property19); }
void CTWAINInterface::SetProperty19(BOOL v) { setBool(D::Property19, v); }
CTWAINInterface::BOOL CTWAINInterface::GetProperty20() { return getBool(D::Property20); }
void CTWAINInterface::SetProperty20(BOOL v) { setBool(D::Property20, v); }
CTWAINInterface::BOOL CTWAINInterface::GetProperty21() { return getBool(D::Property21); }
void CTWAINInterface::SetProperty21(BOOL v) { setBool(D::Property21, v); }
CTWAINInterface::BOOL CTWAINInterface::GetProperty22() { return getBool(D::Property22); }
void CTWAINInterface::SetProperty22(BOOL v) { setBool(D::Property22, v); }
CTWAINInterface::BOOL CTWAINInterface::GetProperty23() { return getBool(D::Property23); }
void CTWAINInterface::SetProperty23(BOOL v) { setBool(D::Property23, v); }
double CTWAINInterface::GetProperty28() { return get(D::Property28, VT_R8).r8(); }
void CTWAINInterface::SetProperty28(double v) { set(D::Property28, Variant::R8(v)); }

// Throws for an index below 1 or above the source count, so callers should loop from 1 up to and
// including GetSourceCount.
std::string CTWAINInterface::SourceName(std::int16_t index) {
    return invoke(D::SourceName, VT_BSTR, {Variant::I2(index)}).bstr();
}
// Returns before the search is done. The old list stays in use until the source-list event
// announces the new one.
void CTWAINInterface::FindSources() { invoke(D::FindSources, VT_EMPTY); }
// SaneScannerControl accepts this and EndSetup but does nothing for them, so settings made outside
// the pair count just the same.
void CTWAINInterface::BeginSetup() { invoke(D::BeginSetup, VT_EMPTY); }
void CTWAINInterface::EndSetup() { invoke(D::EndSetup, VT_EMPTY); }
// Only queues the scan: the outcome arrives as the image-acquired or the scan-failed event, and
// the file name is empty until a scan succeeds.
void CTWAINInterface::Acquire() { invoke(D::Acquire, VT_EMPTY); }

// SaneScannerControl has no case for this id or for those of the methods below, so with that
// control each of them throws DispatchException.
void CTWAINInterface::Method13() { invoke(D::Method13, VT_EMPTY); }
void CTWAINInterface::Method15(IDispatchTarget* v) { invoke(D::Method15, VT_EMPTY, {Variant::Dispatch(v)}); }
std::string CTWAINInterface::Method17(std::int16_t v) { return invoke(D::Method17, VT_BSTR, {Variant::I2(v)}).bstr(); }
std::int32_t CTWAINInterface::Method30(const std::string& a, const std::string& b, std::int32_t c) {
    return invoke(D::Method30, VT_I4, {Variant::Bstr(a), Variant::Bstr(b), Variant::I4(c)}).i4();
}
void CTWAINInterface::Method31(const std::string& a, const std::string& b, std::int32_t c) {
    invoke(D::Method31, VT_EMPTY, {Variant::Bstr(a), Variant::Bstr(b), Variant::I4(c)});
}
IDispatchTarget* CTWAINInterface::Method32() { return invoke(D::Method32, VT_DISPATCH).dispatch(); }
void CTWAINInterface::Method33() { invoke(D::Method33, VT_EMPTY); }
void CTWAINInterface::AboutBox() { invoke(D::AboutBox, VT_EMPTY); }
