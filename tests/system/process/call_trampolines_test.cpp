/*
 * Checks that the trampolines call the routine they are given with the caller's own variables and
 * hand its result back. Plain functions, stored cells, std::function objects and generic lambdas
 * are all passed, and the tests look at the answer as well as at the changed variables. The
 * logical ones take the lowest bit of a number as the truth value.
 */
#include "system/process/call_trampolines.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

int32_t add_into(int32_t& a, int32_t& b, int32_t& sum) {
    sum = a + b;
    return sum;
}

TEST(CallTrampolines, PassArgumentsOnByReferenceAndAnswerTheResult) {
    int32_t a = 2, b = 3, sum = 0;
    EXPECT_EQ(krv::CALLPV3(add_into, a, b, sum), 5);
    EXPECT_EQ(sum, 5);

    // The cell is a bare integer without a signature, so the way back has to name the routine's
    // exact one.
    intptr_t cell = krv::routine_cell(add_into);
    sum = 0;
    EXPECT_EQ(krv::CALLPV3B(krv::cell_routine<int32_t(int32_t&, int32_t&, int32_t&)>(cell), a, b, sum), 5);
    EXPECT_EQ(sum, 5);

    int calls = 0;
    std::function<void()> count = [&] { ++calls; };
    krv::CALLP0(count);
    EXPECT_EQ(calls, 1);

    double x = 1.5;
    auto twice = [](double& v) { v *= 2; return v; };
    EXPECT_EQ(krv::CALLPA(twice, x), 3.0);
    EXPECT_EQ(x, 3.0);

    int32_t n[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    auto total = [](auto&... v) { return (v + ...); };
    EXPECT_EQ(krv::CALLPV10(total, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9]), 55);
    EXPECT_EQ(krv::CALLP4(total, n[0], n[1], n[2], n[3]), 10);
}

TEST(CallTrampolines, LogicalOnesReadTheLowBit) {
    struct Case {
        int32_t result;
        bool expected;
    };
    for (Case c : {Case{2, false}, Case{3, true}, Case{-1, true}, Case{0, false}, Case{1, true}}) {
        int32_t value = c.result, unused = 0;
        EXPECT_EQ(krv::CALLPL2([](int32_t& v, int32_t&) { return v; }, value, unused), c.expected) << c.result;
    }
    int32_t value = 3;
    EXPECT_TRUE(krv::CALLPL2([](int32_t&, int32_t&) { return true; }, value, value));
    int32_t v[7] = {};
    // 4 is binary 100: its low bit is 0, so the answer is false although the number is not.
    EXPECT_FALSE(krv::CALLPL7([](auto&...) { return 4; }, v[0], v[1], v[2], v[3], v[4], v[5], v[6]));
}

}  // namespace
