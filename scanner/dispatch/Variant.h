// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value types that cross the scanner control's dispatch interface.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

// Carries one tagged value of a fixed set of kinds across the dispatch interface. Code outside the
// class gets a non-empty Variant from the static factories, which set the tag and the stored value
// together, and reads it through accessors that check the tag first. An object target is held as a
// bare pointer, so its type needs no definition here.
class IDispatchTarget;

// The numbers have gaps, so a tag is not an index into Value: VT_R8 is 5, while double is
// alternative 3.
enum VarType : std::uint16_t {
    VT_EMPTY = 0,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_BOOL = 11,
};

using DispId = std::int32_t;

// A failed dispatch call: unknown DISPID, wrong type, or the control refused.
class DispatchException : public std::runtime_error {
public:
    DispatchException(DispId dispid, const std::string& what) : std::runtime_error(what), m_dispid(dispid) {}
    DispId dispid() const { return m_dispid; }

private:
    DispId m_dispid;
};

class Variant {
public:
    Variant() = default;
    static Variant I2(std::int16_t v) { return Variant(VT_I2, v); }
    static Variant I4(std::int32_t v) { return Variant(VT_I4, v); }
    static Variant R8(double v) { return Variant(VT_R8, v); }
    static Variant Bstr(std::string v) { return Variant(VT_BSTR, std::move(v)); }
    static Variant Bool(bool v) { return Variant(VT_BOOL, v); }
    // Nothing here deletes the target; copies share the pointer, so it must outlive them all.
    static Variant Dispatch(IDispatchTarget* v) { return Variant(VT_DISPATCH, v); }

    VarType type() const { return m_type; }

    // Each accessor throws DispatchException when the variant holds another type.
    std::int16_t i2() const { return get<std::int16_t>(VT_I2); }
    std::int32_t i4() const { return get<std::int32_t>(VT_I4); }
    double r8() const { return get<double>(VT_R8); }
    // The reference points into this variant and ends with it or with the next assignment to it.
    const std::string& bstr() const { return get<std::string>(VT_BSTR); }
    bool boolean() const { return get<bool>(VT_BOOL); }
    IDispatchTarget* dispatch() const { return get<IDispatchTarget*>(VT_DISPATCH); }

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    using Value = std::variant<std::monostate, std::int16_t, std::int32_t, double, std::string, IDispatchTarget*, bool>;
    Variant(VarType t, Value v) : m_type(t), m_value(std::move(v)) {}

    template <typename T>
    const T& get(VarType wanted) const {
        // No DISPID is known at this level, so the exception carries 0.
        if (m_type != wanted) throw DispatchException(0, "variant type mismatch");
        return std::get<T>(m_value);
    }

    VarType m_type = VT_EMPTY;
    Value m_value;
};
