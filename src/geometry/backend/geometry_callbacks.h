#pragma once
// The geometry callbacks of the element scan: each caller of the back end
// (mass properties, the draw list, queries, clash detection) pushes the
// routine that decides which pieces of an element it wants and which label
// they get, and pops it when its build is done. The last pushed is current.
#include <cstdint>
#include <span>

namespace krv {

// Level range, clash class, five logicals, the element's reference, the
// piece's type code and kind; answers whether the piece is wanted and sets
// its label.
using GeometryCallback = bool (*)(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t& logical1,
                                  int32_t& logical2, int32_t& logical3, int32_t& logical4, int32_t& logical5,
                                  std::span<int32_t, 2> reference, int32_t& type, int32_t& kind, int32_t& label);

void ovx_push_geometry_callback(GeometryCallback callback);
// Popping with none pushed leaves none current.
void ovx_pop_geometry_callback();
// Null when none is pushed.
GeometryCallback ovx_current_geometry_callback();

// Calls the current callback with each logical reduced to its lowest bit
// (0 or 1). With none current nothing can be built: false, label 0 and an
// internal fault.
bool ovx_call_geometry_callback(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t& logical1,
                                int32_t& logical2, int32_t& logical3, int32_t& logical4, int32_t& logical5,
                                std::span<int32_t, 2> reference, int32_t& type, int32_t& kind, int32_t& label);

}  // namespace krv
