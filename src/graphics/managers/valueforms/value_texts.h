#pragma once
// The readers of the texts typed into the value forms. Each answers false,
// and sets nothing, for a text it does not take whole.
// Implemented in value_texts.cpp.
#include <string_view>

#include "geometry/values/d3_point_vector.h"

namespace krv {

// A distance in the units in force: a number, with blanks about it, that
// the distance reader takes.
bool gfx_read_distance(std::string_view text, double& millimetres);
// One number and nothing after it but blanks ("%f%s" reading one item).
bool gfx_read_lone_number(std::string_view text, double& value);
// A slope in degrees: one number from -90 to 90, both taken.
bool gfx_read_slope_angle(std::string_view text, double& degrees);
// A direction typed as one expression: no control character, and no
// bracket that would close the expression before the text ends.
bool gfx_is_one_expression(std::string_view text);
// The direction the expression gives on the current element; false, with
// (147, 308) shown, when it is not one expression or gives no direction.
bool gfx_read_direction(std::string_view text, D3_Vector& direction);

}  // namespace krv
