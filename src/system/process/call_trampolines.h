#pragma once
// Call trampolines: the routine layer calls a routine held in a cell (a plug,
// a callback, a kernel hook) through these, passing the remaining arguments on
// unchanged, by reference and in order. A cell is anything callable with them:
// a function pointer, a std::function, a lambda. A value trampoline answers the
// routine's result; a logical trampoline answers true when the low bit of the
// result is set.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace krv {

// The low bit of a routine's result, as the logical trampolines read it.
template <class Result>
constexpr bool low_bit_set(const Result& result) {
    if constexpr (std::is_same_v<Result, bool>) {
        return result;
    } else {
        return (static_cast<intmax_t>(result) & 1) != 0;
    }
}

// A routine's address kept in an integer cell, the way records keep it, and
// the routine back from the cell; Function names the routine's exact type.
template <class Function>
    requires std::is_function_v<Function>
intptr_t routine_cell(Function* routine) {
    return reinterpret_cast<intptr_t>(routine);
}

template <class Function>
    requires std::is_function_v<Function>
Function* cell_routine(intptr_t cell) {
    return reinterpret_cast<Function*>(cell);
}

// A trampoline for routines taking Count arguments.
template <std::size_t Count>
struct ValueTrampoline {
    template <class Cell, class... Args>
        requires(sizeof...(Args) == Count && std::invocable<const Cell&, Args&...>)
    decltype(auto) operator()(const Cell& cell, Args&... args) const {
        return std::invoke(cell, args...);
    }
};

template <std::size_t Count>
struct LogicalTrampoline {
    template <class Cell, class... Args>
        requires(sizeof...(Args) == Count && std::invocable<const Cell&, Args&...>)
    bool operator()(const Cell& cell, Args&... args) const {
        return low_bit_set(std::invoke(cell, args...));
    }
};

inline constexpr ValueTrampoline<0> CALLP0{};
inline constexpr ValueTrampoline<1> CALLP1{};
inline constexpr ValueTrampoline<1> CALLPA{};
inline constexpr ValueTrampoline<2> CALLP2{};
inline constexpr ValueTrampoline<2> CALLPV2{};
inline constexpr ValueTrampoline<3> CALLPV3{};
inline constexpr ValueTrampoline<3> CALLPV3B{};
inline constexpr ValueTrampoline<3> CALLPV3C{};
inline constexpr ValueTrampoline<4> CALLPV4{};
inline constexpr ValueTrampoline<5> CALLPV5{};
inline constexpr ValueTrampoline<5> CALLPV5B{};
inline constexpr ValueTrampoline<5> CALLPV5C{};
inline constexpr ValueTrampoline<8> CALLPV8{};
inline constexpr ValueTrampoline<8> CALLPV8B{};
inline constexpr ValueTrampoline<8> CALLPV8C{};
inline constexpr ValueTrampoline<9> CALLPV9{};
inline constexpr ValueTrampoline<10> CALLPV10{};

inline constexpr LogicalTrampoline<2> CALLPL2{};
inline constexpr LogicalTrampoline<3> CALLPL3{};
inline constexpr LogicalTrampoline<3> CALLPL3B{};
inline constexpr LogicalTrampoline<4> CALLPL4{};
inline constexpr LogicalTrampoline<5> CALLPL5{};
inline constexpr LogicalTrampoline<5> CALLPL5B{};
inline constexpr LogicalTrampoline<5> CALLPL5C{};
inline constexpr LogicalTrampoline<5> CALLPL5D{};
inline constexpr LogicalTrampoline<5> CALLPL5E{};
inline constexpr LogicalTrampoline<6> CALLPL6{};
inline constexpr LogicalTrampoline<6> CALLPL6B{};
inline constexpr LogicalTrampoline<6> CALLPL6C{};
inline constexpr LogicalTrampoline<7> CALLPL7{};

// The value trampolines of the terminal-input layer follow the same rule.
inline constexpr ValueTrampoline<2> CALLPB{};
inline constexpr ValueTrampoline<2> CALLPE{};
inline constexpr ValueTrampoline<2> CALLPL{};
inline constexpr ValueTrampoline<3> CALLP3{};
inline constexpr ValueTrampoline<3> CALLPC{};
inline constexpr ValueTrampoline<3> CALLPD{};
inline constexpr ValueTrampoline<3> CALLPF{};
inline constexpr ValueTrampoline<3> CALLPK{};
inline constexpr ValueTrampoline<4> CALLP4{};
inline constexpr ValueTrampoline<4> CALLPH{};
inline constexpr ValueTrampoline<5> CALLP5{};
inline constexpr ValueTrampoline<5> CALLPI{};
inline constexpr ValueTrampoline<5> CALLPJ{};
inline constexpr ValueTrampoline<6> CALLP6{};
inline constexpr ValueTrampoline<6> CALLPG{};

}  // namespace krv
