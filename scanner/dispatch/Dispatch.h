// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control reached only by DISPID: get or set a property, invoke a method, and
// events by DISPID that the host connects to its handlers.

#include "scanner/dispatch/Variant.h"

#include <functional>
#include <span>

class IDispatchTarget {
public:
    virtual ~IDispatchTarget() = default;

    // Each call throws DispatchException when the control fails it.
    virtual Variant GetProperty(DispId dispid, VarType type) = 0;
    virtual void SetProperty(DispId dispid, const Variant& value) = 0;
    virtual Variant Invoke(DispId dispid, VarType resultType, std::span<const Variant> args) = 0;

    // The control calls the handler on the thread that created the control, never
    // from inside another thread. Connecting again for the same event replaces it.
    using EventHandler = std::function<void()>;
    virtual void ConnectEvent(DispId event, EventHandler handler) = 0;
};
