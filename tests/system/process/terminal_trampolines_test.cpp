#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "system/process/call_trampolines.h"

namespace krv {
namespace {

// A routine of any number of arguments that answers their sum and doubles
// each argument in place, so that passing by reference shows.
struct Doubler {
    template <class... Args>
    int32_t operator()(Args&... args) const {
        const int32_t sum = (0 + ... + args);
        ((args *= 2), ...);
        return sum;
    }
};

template <class Trampoline, std::size_t... I>
void check_count(const Trampoline& trampoline, std::index_sequence<I...>) {
    int32_t values[] = {static_cast<int32_t>(I + 1)...};
    EXPECT_EQ(trampoline(Doubler{}, values[I]...), static_cast<int32_t>((0 + ... + (I + 1))));
    for (std::size_t i = 0; i < sizeof...(I); ++i) EXPECT_EQ(values[i], static_cast<int32_t>(2 * (i + 1)));
}

template <std::size_t Count, class... Trampolines>
void check_family(const Trampolines&... trampolines) {
    (check_count(trampolines, std::make_index_sequence<Count>{}), ...);
    // One argument more or fewer is refused when the call is compiled.
    static_assert((... && !std::is_invocable_v<const Trampolines&, Doubler, int32_t&>));
}

TEST(TerminalTrampolines, PassOnTheirCountOfArgumentsAndTheResult) {
    check_family<2>(CALLPB, CALLPE, CALLPL);
    check_family<3>(CALLP3, CALLPC, CALLPD, CALLPF, CALLPK);
    check_family<4>(CALLP4, CALLPH);
    check_family<5>(CALLP5, CALLPI, CALLPJ);
    check_family<6>(CALLP6, CALLPG);

    // A routine held in an integer cell, the way records keep one.
    using Routine = int32_t(int32_t&, int32_t&);
    Routine* held = [](int32_t& a, int32_t& b) { return a - b; };
    const intptr_t cell = routine_cell(held);
    int32_t a = 9, b = 4;
    EXPECT_EQ(CALLPB(cell_routine<Routine>(cell), a, b), 5);
}

}  // namespace
}  // namespace krv
