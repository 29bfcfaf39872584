#pragma once
// Structural data set in one go: a section inserted between two nodes or
// joints with a fitting on each and the references between them, one
// structural reference set from the element types, and the parameter array
// edited position by position.
// Implemented in insert_section_command.cpp, reference_command.cpp and
// parameter_command.cpp.
#include <cstdint>
#include <span>

namespace krv {

void STRIN(int32_t& step);
void SCREF(int32_t& step);
void SDESP(int32_t& step);
// The attribute of the current element as reals (at most values.size()):
// integers converted, reals as they are; anything else, or an attribute
// that cannot be read, is the code itself as one value.
void SDPATT(int32_t attribute, std::span<float> values, int32_t& count);

}  // namespace krv
