// SPDX-License-Identifier: GPL-3.0-or-later
// Each wrapper member is exactly one dispatch call with its DISPID and types.

#include "scanner/dispatch/TwainInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Checks that CTWAINInterface is a thin layer over IDispatchTarget, with one dispatch call for
// each member call. A table pairs a call on the wrapper with the record it should leave and the
// answer the target should give. The main test plays each entry against a fresh RecordingTarget
// and compares the recorded kind, DISPID, type and arguments with this struct. Separate tests
// cover a false BOOL, a target that throws, an answer of the wrong type and a wrapper with no
// target.
struct Call {
    enum Kind { Get, Set, Invoke } kind;
    DispId dispid;
    VarType type;               // the type asked for, written, or the result type
    std::vector<Variant> args;  // the written value, or the method's arguments
};

// Records calls and answers each with a fixed value of the asked type.
class RecordingTarget : public IDispatchTarget {
public:
    std::vector<Call> calls;
    Variant answer;

    // Returns the prepared answer without looking at the type asked for, which lets a test hand
    // the wrapper a value of the wrong type.
    Variant GetProperty(DispId dispid, VarType type) override {
        calls.push_back({Call::Get, dispid, type, {}});
        return answer;
    }
    // A write has no separate type argument, so the recorded type comes from the value. This is
    // how the table catches a setter that packs its number in the wrong variant type.
    void SetProperty(DispId dispid, const Variant& value) override {
        calls.push_back({Call::Set, dispid, value.type(), {value}});
    }
    Variant Invoke(DispId dispid, VarType resultType, std::span<const Variant> args) override {
        // The span only borrows the caller's arguments, so they are copied to outlive the call.
        calls.push_back({Call::Invoke, dispid, resultType, {args.begin(), args.end()}});
        return answer;
    }
    // Events are outside these tests, so handlers are dropped and no event is ever raised.
    void ConnectEvent(DispId, EventHandler) override {}
};

// One table entry. The function both makes the call and, for members that return something, checks
// the returned value, so the answer must suit the type the member expects.
struct Member {
    const char* name;
    std::function<void(CTWAINInterface&)> call;
    Call expected;
    // Left empty for members that return nothing.
    Variant answer = {};
};

using W = CTWAINInterface;
// Values chosen to expose a wrong conversion: -7 needs its sign kept, 70000 does not fit in 16
// bits, and 2.5 is exact in binary, so it can be compared with plain equality.
const Variant I2 = Variant::I2(-7), I4 = Variant::I4(70000), R8 = Variant::R8(2.5), T = Variant::Bool(true),
              S = Variant::Bstr("x");

// Builds the table on the first call and returns the same one afterwards. To cover a new wrapper
// member, add its entry here; nothing detects a member that is absent from the table.
const std::vector<Member>& members() {
    static const std::vector<Member> all = [] {
        // clang-format off
        std::vector<Member> m = {
            {"GetImageFileName", [](W& w) { EXPECT_EQ(w.GetImageFileName(), "x"); }, {Call::Get, 1, VT_BSTR, {}}, S},
            {"SetImageFileName", [](W& w) { w.SetImageFileName("x"); }, {Call::Set, 1, VT_BSTR, {S}}},
            {"GetResolution", [](W& w) { EXPECT_EQ(w.GetResolution(), -7); }, {Call::Get, 2, VT_I2, {}}, I2},
            {"SetResolution", [](W& w) { w.SetResolution(-7); }, {Call::Set, 2, VT_I2, {I2}}},
            {"GetProperty4", [](W& w) { EXPECT_EQ(w.GetProperty4(), -7); }, {Call::Get, 4, VT_I2, {}}, I2},
            {"SetProperty4", [](W& w) { w.SetProperty4(-7); }, {Call::Set, 4, VT_I2, {I2}}},
            {"GetProperty5", [](W& w) { EXPECT_EQ(w.GetProperty5(), -7); }, {Call::Get, 5, VT_I2, {}}, I2},
            {"SetProperty5", [](W& w) { w.SetProperty5(-7); }, {Call::Set, 5, VT_I2, {I2}}},
            {"GetSourceCount", [](W& w) { EXPECT_EQ(w.GetSourceCount(), -7); }, {Call::Get, 7, VT_I2, {}}, I2},
            {"SetSourceCount", [](W& w) { w.SetSourceCount(-7); }, {Call::Set, 7, VT_I2, {I2}}},
            {"GetSourceIndex", [](W& w) { EXPECT_EQ(w.GetSourceIndex(), -7); }, {Call::Get, 8, VT_I2, {}}, I2},
            {"SetSourceIndex", [](W& w) { w.SetSourceIndex(-7); }, {Call::Set, 8, VT_I2, {I2}}},
            {"GetPixelType", [](W& w) { EXPECT_EQ(w.GetPixelType(), 70000); }, {Call::Get, 9, VT_I4, {}}, I4},
            {"SetPixelType", [](W& w) { w.SetPixelType(70000); }, {Call::Set, 9, VT_I4, {I4}}},
            {"GetProperty11", [](W& w) { EXPECT_EQ(w.GetProperty11(), -7); }, {Call::Get, 11, VT_I2, {}}, I2},
            {"SetProperty11", [](W& w) { w.SetProperty11(-7); }, {Call::Set, 11, VT_I2, {I2}}},
            {"GetProperty28", [](W& w) { EXPECT_EQ(w.GetProperty28(), 2.5); }, {Call::Get, 28, VT_R8, {}}, R8},
            {"SetProperty28", [](W& w) { w.SetProperty28(2.5); }, {Call::Set, 28, VT_R8, {R8}}},
            {"GetLeftMargin", [](W& w) { EXPECT_EQ(w.GetLeftMargin(), 2.5); }, {Call::Get, 24, VT_R8, {}}, R8},
            {"SetLeftMargin", [](W& w) { w.SetLeftMargin(2.5); }, {Call::Set, 24, VT_R8, {R8}}},
            {"GetTopMargin", [](W& w) { EXPECT_EQ(w.GetTopMargin(), 2.5); }, {Call::Get, 25, VT_R8, {}}, R8},
            {"SetTopMargin", [](W& w) { w.SetTopMargin(2.5); }, {Call::Set, 25, VT_R8, {R8}}},
            {"GetRightMargin", [](W& w) { EXPECT_EQ(w.GetRightMargin(), 2.5); }, {Call::Get, 26, VT_R8, {}}, R8},
            {"SetRightMargin", [](W& w) { w.SetRightMargin(2.5); }, {Call::Set, 26, VT_R8, {R8}}},
            {"GetBottomMargin", [](W& w) { EXPECT_EQ(w.GetBottomMargin(), 2.5); }, {Call::Get, 27, VT_R8, {}}, R8},
            {"SetBottomMargin", [](W& w) { w.SetBottomMargin(-0.25); }, {Call::Set, 27, VT_R8, {Variant::R8(-0.25)}}},
            {"GetPageLength", [](W& w) { EXPECT_EQ(w.GetPageLength(), 2.5); }, {Call::Get, 29, VT_R8, {}}, R8},
            {"SetPageLength", [](W& w) { w.SetPageLength(2.5); }, {Call::Set, 29, VT_R8, {R8}}},
            {"GetRefusedSetting", [](W& w) { EXPECT_EQ(w.GetRefusedSetting(), "x"); }, {Call::Get, 37, VT_BSTR, {}}, S},
            {"SourceName", [](W& w) { EXPECT_EQ(w.SourceName(3), "x"); }, {Call::Invoke, 36, VT_BSTR, {Variant::I2(3)}}, S},
            {"BeginSetup", [](W& w) { w.BeginSetup(); }, {Call::Invoke, 14, VT_EMPTY, {}}},
            {"EndSetup", [](W& w) { w.EndSetup(); }, {Call::Invoke, 16, VT_EMPTY, {}}},
            {"Acquire", [](W& w) { w.Acquire(); }, {Call::Invoke, 12, VT_EMPTY, {}}},
            {"Method13", [](W& w) { w.Method13(); }, {Call::Invoke, 13, VT_EMPTY, {}}},
            {"Method15", [](W& w) { w.Method15(nullptr); }, {Call::Invoke, 15, VT_EMPTY, {Variant::Dispatch(nullptr)}}},
            {"Method17", [](W& w) { EXPECT_EQ(w.Method17(-7), "x"); }, {Call::Invoke, 17, VT_BSTR, {I2}}, S},
            {"Method30", [](W& w) { EXPECT_EQ(w.Method30("x", "y", 70000), 70000); },
             {Call::Invoke, 30, VT_I4, {S, Variant::Bstr("y"), I4}}, I4},
            {"Method31", [](W& w) { w.Method31("x", "y", 70000); },
             {Call::Invoke, 31, VT_EMPTY, {S, Variant::Bstr("y"), I4}}},
            {"Method32", [](W& w) { EXPECT_EQ(w.Method32(), nullptr); }, {Call::Invoke, 32, VT_DISPATCH, {}},
             Variant::Dispatch(nullptr)},
            {"Method33", [](W& w) { w.Method33(); }, {Call::Invoke, 33, VT_EMPTY, {}}},
            {"AboutBox", [](W& w) { w.AboutBox(); }, {Call::Invoke, -552, VT_EMPTY, {}}},
        };
        // clang-format on
        // The BOOL properties: any non-zero BOOL is written as TRUE, read back as 1.
        using Getter = CTWAINInterface::BOOL (W::*)();
        using Setter = void (W::*)(CTWAINInterface::BOOL);
        // Member function pointers let one loop make the entries for properties that differ only
        // in DISPID and name.
        const struct {
            DispId id;
            const char* name;
            Getter get;
            Setter set;
        } bools[] = {
            {3, "Property3", &W::GetProperty3, &W::SetProperty3},
            {6, "Property6", &W::GetProperty6, &W::SetProperty6},
            {10, "Ready", &W::GetReady, &W::SetReady},
            {18, "Property18", &W::GetProperty18, &W::SetProperty18},
            {19, "Property19", &W::GetProperty19, &W::SetProperty19},
            {20, "Property20", &W::GetProperty20, &W::SetProperty20},
            {21, "Property21", &W::GetProperty21, &W::SetProperty21},
            {22, "Property22", &W::GetProperty22, &W::SetProperty22},
            {23, "Property23", &W::GetProperty23, &W::SetProperty23},
            {34, "Property34", &W::GetProperty34, &W::SetProperty34},
            {35, "Property35", &W::GetProperty35, &W::SetProperty35},
        };
        // Three entries for each property: a read of TRUE gives 1, a write of -2 is sent as TRUE,
        // and a write of 0 is sent as FALSE. All three carry the same name, so the trace alone
        // does not tell which one failed; the kind and the value do.
        for (const auto& b : bools) {
            // The pointer is captured by value because the entry outlives the local array it was
            // taken from.
            m.push_back({b.name, [g = b.get](W& w) { EXPECT_EQ((w.*g)(), 1); }, {Call::Get, b.id, VT_BOOL, {}}, T});
            m.push_back({b.name, [s = b.set](W& w) { (w.*s)(-2); }, {Call::Set, b.id, VT_BOOL, {T}}});
            m.push_back({b.name, [s = b.set](W& w) { (w.*s)(0); }, {Call::Set, b.id, VT_BOOL, {Variant::Bool(false)}}});
        }
        return m;
    }();
    return all;
}

// Proves the count as well as the content: a wrapper that read a property before writing it would
// leave two records and fail.
TEST(Wrapper, EachMemberIsOneDispatchCallWithItsDispidAndTypes) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        // A fresh target for each entry keeps earlier calls out of the count.
        RecordingTarget target;
        // Set before the call, since getters use the answer while the entry's function runs.
        target.answer = m.answer;
        CTWAINInterface wrapper;
        wrapper.Attach(&target);
        m.call(wrapper);
        // Has to stop the test on failure, because the next line takes the first record.
        ASSERT_EQ(target.calls.size(), 1u);
        const Call& c = target.calls[0];
        EXPECT_EQ(c.kind, m.expected.kind);
        EXPECT_EQ(c.dispid, m.expected.dispid);
        EXPECT_EQ(c.type, m.expected.type);
        EXPECT_EQ(c.args, m.expected.args);
    }
}

// Complements the table, where BOOL properties are read only with a TRUE answer.
TEST(Wrapper, FalseBoolReadsAsZero) {
    RecordingTarget target;
    target.answer = Variant::Bool(false);
    CTWAINInterface wrapper(&target);
    EXPECT_EQ(wrapper.GetReady(), 0);
    EXPECT_EQ(wrapper.GetProperty34(), 0);
}

// A failed call reaches the caller unchanged; so does an answer of the wrong type.
class RefusingTarget : public RecordingTarget {
public:
    // Throws before anything is recorded. Only property reads are refused; writes and method calls
    // still behave as in the base class.
    Variant GetProperty(DispId dispid, VarType) override { throw DispatchException(dispid, "refused"); }
};

// Goes through three failures on one wrapper, attaching a new target between them: the target
// throws, the answer has the wrong type, and there is no target at all.
TEST(Wrapper, FailuresReachTheCaller) {
    RefusingTarget refusing;
    CTWAINInterface wrapper(&refusing);
    try {
        wrapper.GetReady();
        FAIL() << "no exception";
    } catch (const DispatchException& e) {
        // 10 is the DISPID of Ready, so the exception must arrive with the identity of the
        // property that failed.
        EXPECT_EQ(e.dispid(), 10);
    }
    RecordingTarget wrongType;
    // GetSourceCount asks for a 16-bit integer. The value 1 would fit, but the wrapper must reject
    // the 32-bit type instead of converting it.
    wrongType.answer = Variant::I4(1);
    wrapper.Attach(&wrongType);
    EXPECT_THROW(wrapper.GetSourceCount(), DispatchException);

    // With no target attached, a call must raise the same exception type, so callers need only one
    // handler.
    wrapper.Attach(nullptr);
    EXPECT_THROW(wrapper.Acquire(), DispatchException);
}

}  // namespace
