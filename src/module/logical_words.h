#pragma once
// Logical words as the module's routines pass them: true has every bit set
// and false none, and a routine that takes one tests only its lowest bit.
#include <cstdint>

namespace krv {

inline constexpr int32_t kRoutineTrue = -1;

// The logical word of a condition.
constexpr int32_t logical_word(bool value) { return value ? kRoutineTrue : 0; }
// Whether a logical word is true: its lowest bit.
constexpr bool is_true_word(int32_t word) { return (word & 1) != 0; }

}  // namespace krv
