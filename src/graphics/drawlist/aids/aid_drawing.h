#pragma once
// The aid command's drawers of the kinds that only it makes (lines and arcs
// have ALINDR and AARCDR), and the arc's middle point from the intersection
// of its end tangents. Each draws into the segment of its kind's aids with
// that number and records the aid.
// Implemented in aid_drawers.cpp and tangent_arc.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "graphics/drawlist/aids/construction_aids.h"

namespace krv {

// The text expression's value as a marker text at the position; an
// evaluation error prints its message and records nothing.
void add_text_aid(int32_t aid_number, AidPoint position, std::span<const int32_t> expression);
void add_arrow_aid(int32_t aid_number, AidPoint position, AidPoint direction, float length, float proportion);
void add_sphere_aid(int32_t aid_number, AidPoint centre, float diameter);
// Orientation angles in degrees; a wire shape unless solid.
void add_box_aid(int32_t aid_number, bool solid, AidPoint centre, AidPoint angles, AidPoint sides);
void add_cylinder_aid(int32_t aid_number, bool solid, AidPoint centre, AidPoint angles, float diameter, float height);

// The middle point of the arc from first to second whose end tangents meet
// at the tangent point; false when the arc would be a straight line (the
// points collinear, the chord too short or the bulge too small).
bool tangent_arc_middle(AidPoint first, AidPoint second, AidPoint tangent_point, std::array<float, 3>& middle);

}  // namespace krv
