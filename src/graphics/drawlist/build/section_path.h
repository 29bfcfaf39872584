#pragma once
// The swept section's own path through its item tree: each section drawn as
// extrusion outlines between its cut surfaces, revolutions and sections
// holding a collar faceted, lines and arcs as they are met.
// Implemented in section_path.cpp.
#include <cstdint>

namespace krv {

void draw_section_path(int32_t item, bool now);

}  // namespace krv
