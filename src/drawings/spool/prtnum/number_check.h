#pragma once
// The check mode: stored numbers compared with PMAX and with each other.
// Implemented in number_check.cpp.
#include <array>
#include <cstdint>

namespace krv {

inline constexpr int32_t kCheckTupleWords = 5;

// A check tuple appended to the part list after the entry handles: the
// attribute, its stored number, the element and the array index (0 for a
// single value).
void add_check_tuple(int32_t attribute, int32_t number, const std::array<int32_t, 2>& element, int32_t index);
// The check over the collected tuples.
void PRTCHK();
// Whether two tuples with the same number are a duplicate.
bool PRTDUP(const std::array<int32_t, 2>& element1, const std::array<int32_t, 2>& element2, int32_t attribute1,
            int32_t attribute2);

}  // namespace krv
