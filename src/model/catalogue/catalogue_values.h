#pragma once
// Catalogue values of the current catalogue element evaluated for the design
// element of the context (catalogue_context.h), in millimetres and degrees:
// compiled expressions (the attribute's negated code) or four-word
// dimensions (multiplier, operation, two argument words). They never fail:
// a failure gives the fallback value and sets the context's error state.
// Implemented in pplib/.
#include <cstdint>
#include <span>

namespace krv {

float YPARAM(int32_t attribute);
// A position or direction; (0, 0, 1) when the attribute has no expression
// and the element no stored value, (0, 1, 0) after a failed direction and
// (0, 0, 0) after a failed position (the attribute PTPS).
void DPARAM(int32_t attribute, std::span<float, 3> vector);
float BPARAM(int32_t attribute);  // a bolting value
float APARAM(int32_t attribute);  // an angle, in radians
float SPARAM(std::span<const int32_t, 4> dimension);
float DECARG(int32_t word);
// Whether the argument word, the dimension, names no design or parameter
// value: its value is its words alone.
bool argument_is_constant(int32_t word);
bool dimension_is_constant(std::span<const int32_t, 4> dimension);
// With false, the design element's radius, angle and height are read at
// every argument word that names them (for tests comparing the two).
void keep_design_values(bool keep);
// With false, YPARAM works every stored dimension out afresh, those of
// constant words it keeps otherwise too (for tests comparing the two).
void keep_constant_values(bool keep);

}  // namespace krv
