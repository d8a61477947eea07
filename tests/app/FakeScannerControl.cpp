// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/FakeScannerControl.h"

#include <sstream>

#include "scanner/dispatch/TwainInterface.h"

namespace {

// The type goes in front of the value, so a 16-bit 5 reads "I2 5" and a 32-bit one "I4 5". A type
// without a case gives an empty string.
std::string ValueText(const Variant& v) {
    std::ostringstream out;
    switch (v.type()) {
    case VT_EMPTY: out << "-"; break;
    case VT_I2: out << "I2 " << v.i2(); break;
    case VT_I4: out << "I4 " << v.i4(); break;
    case VT_R8: out << "R8 " << v.r8(); break;
    case VT_BSTR: out << "BSTR " << v.bstr(); break;
    case VT_BOOL: out << "BOOL " << v.boolean(); break;
    case VT_DISPATCH: out << "DISPATCH"; break;
    }
    return out.str();
}

Variant ZeroOf(VarType type) {
    switch (type) {
    case VT_I2: return Variant::I2(0);
    case VT_I4: return Variant::I4(0);
    case VT_R8: return Variant::R8(0.0);
    case VT_BSTR: return Variant::Bstr("");
    case VT_BOOL: return Variant::Bool(false);
    default: return Variant();
    }
}

}  // namespace

// kinds is indexed by DispatchCall::Kind and must keep the order of that enum. Reading property 7
// gives "get 7 -", as a read carries no value.
std::string Describe(const DispatchCall& call) {
    static const char* const kinds[] = {"get", "set", "invoke"};
    return std::string(kinds[call.kind]) + " " + std::to_string(call.dispid) + " " + ValueText(call.value);
}

// Callers record the call first, so refused calls are listed too. If the function in throwing
// returns normally, the call goes on.
void FakeScannerControl::Refuse(DispId dispid) const {
    if (failing.count(dispid)) throw DispatchException(dispid, "refused by the test");
    if (auto it = throwing.find(dispid); it != throwing.end()) it->second();
}

Variant FakeScannerControl::GetProperty(DispId dispid, VarType type) {
    calls.push_back({DispatchCall::Get, dispid, Variant()});
    Refuse(dispid);
    // Looked up before the source count, so a test can make that number disagree with sources.
    if (auto it = answers.find(dispid); it != answers.end()) return it->second;
    if (dispid == TwainDispId::SourceCount) return Variant::I2(static_cast<std::int16_t>(sources.size()));
    return ZeroOf(type);
}

void FakeScannerControl::SetProperty(DispId dispid, const Variant& value) {
    calls.push_back({DispatchCall::Set, dispid, value});
    Refuse(dispid);
}

Variant FakeScannerControl::Invoke(DispId dispid, VarType, std::span<const Variant> args) {
    calls.push_back({DispatchCall::Invoke, dispid, args.empty() ? Variant() : args.front()});
    Refuse(dispid);
    if (dispid == TwainDispId::SourceName) {
        // Sources are numbered from 1: with two of them, 1 and 2 give names, while 0 and 3 throw.
        // The caller must pass the index as an I2.
        const int index = args.front().i2();
        if (index < 1 || index > static_cast<int>(sources.size())) throw DispatchException(dispid, "no such source");
        return Variant::Bstr(sources[index - 1]);
    }
    // Runs before Invoke returns, so an event fired from it reaches its handler while Acquire is
    // still in progress.
    if (dispid == TwainDispId::Acquire && onAcquire) onAcquire();
    return Variant();
}

// One handler is kept per event; connecting again replaces the earlier one.
void FakeScannerControl::ConnectEvent(DispId event, EventHandler handler) { m_handlers[event] = std::move(handler); }

void FakeScannerControl::Fire(DispId event) {
    if (auto it = m_handlers.find(event); it != m_handlers.end()) it->second();
}
