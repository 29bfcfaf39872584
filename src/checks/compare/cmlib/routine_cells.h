#pragma once
// A routine's address kept in two int words of a record (driver tables,
// chunker seed tests), and the call of the routine such a cell holds.
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "system/process/call_trampolines.h"

namespace krv {

// The address takes both words whatever the pointer's width; the words hold
// its bytes in memory order.
template <class Function>
    requires std::is_function_v<Function>
void put_routine_cell(std::span<int32_t, 2> cell, Function* routine) {
    static_assert(sizeof(intptr_t) <= 2 * sizeof(int32_t), "a routine address fits two words");
    const intptr_t address = routine_cell(routine);
    std::array<int32_t, 2> words{};
    std::memcpy(words.data(), &address, sizeof address);
    cell[0] = words[0];
    cell[1] = words[1];
}

template <class Function>
    requires std::is_function_v<Function>
Function* routine_in_cell(std::span<const int32_t, 2> cell) {
    intptr_t address = 0;
    const std::array<int32_t, 2> words{cell[0], cell[1]};
    std::memcpy(&address, words.data(), sizeof address);
    return cell_routine<Function>(address);
}

// Calls the routine of type Function held in the cell with the three
// arguments and answers its result; a cell of 0 is no routine, and its
// callers never pass one.
template <class Function, class A, class B, class C>
    requires std::is_function_v<Function> && std::is_invocable_v<Function*, A&, B&, C&>
decltype(auto) CALLBK(std::span<const int32_t, 2> cell, A& a, B& b, C& c) {
    return CALLPV3(routine_in_cell<Function>(cell), a, b, c);
}

}  // namespace krv
