// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scanner control that records every dispatch call and answers as it is told.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "scanner/dispatch/Dispatch.h"

struct DispatchCall {
    enum Kind { Get, Set, Invoke };
    Kind kind;
    DispId dispid;
    Variant value;  // the written value, or a method's first argument

    friend bool operator==(const DispatchCall&, const DispatchCall&) = default;
};

std::string Describe(const DispatchCall& call);

class FakeScannerControl : public IDispatchTarget {
public:
    Variant GetProperty(DispId dispid, VarType type) override;
    void SetProperty(DispId dispid, const Variant& value) override;
    Variant Invoke(DispId dispid, VarType resultType, std::span<const Variant> args) override;
    void ConnectEvent(DispId event, EventHandler handler) override;

    // Raises an event as the control would.
    void Fire(DispId event);
    bool Connected(DispId event) const { return m_handlers.count(event) != 0; }

    std::vector<DispatchCall> calls;
    std::vector<std::string> sources;
    std::map<DispId, Variant> answers;                 // what property reads give; unset: a zero of the type
    std::set<DispId> failing;                          // calls that throw DispatchException
    std::map<DispId, std::function<void()>> throwing;  // calls that throw what these throw
    std::function<void()> onAcquire;                   // run inside Acquire

private:
    void Refuse(DispId dispid) const;

    std::map<DispId, EventHandler> m_handlers;
};
