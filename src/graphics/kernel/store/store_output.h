#pragma once
// Records put at the current position of the open segment: instances and the
// primitives of class 5.
// Implemented in store_output.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Puts the record right after the current element of the current group and
// makes it current; false with error 21 when the group would grow beyond
// 16383 words (nothing changes then).
bool insert_at_current(std::span<const int32_t> record);

// Class 5, functions 61 to 68; true when the call goes on to the workstations.
bool output_primitive(int32_t function, std::span<int32_t> ints, std::span<float> reals);

}  // namespace krv
