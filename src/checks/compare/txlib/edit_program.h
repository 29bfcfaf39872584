#pragma once
// The slots of a compiled edit program and the area programs live in.
#include <cstdint>
#include <string_view>

namespace krv::edit_program {

// Word and string offsets within an instruction's four slots.
inline constexpr int32_t kLink = 1;      // int: matching bracket slot; string: direction, "<" or ">"
inline constexpr int32_t kCount = 2;     // int: count
inline constexpr int32_t kAction = 3;    // string: the action letter
inline constexpr int32_t kArgument = 4;  // string: the argument
inline constexpr int32_t kSlots = 4;

inline constexpr int32_t kLargeCount = 120;  // what "*" stands for
inline constexpr int32_t kMaxDepth = 7;

// The edit-string area (the comparison area until TXINIT chose one).
int32_t edit_area();

// String s of the program, empty when it holds none.
std::string_view program_string(int32_t program, int32_t s);

}  // namespace krv::edit_program
