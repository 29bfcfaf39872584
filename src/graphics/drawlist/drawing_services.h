#pragma once
// What the draw list's segment and add-list routines ask of the element
// model building and the spool drawing. Implemented in pending.cpp but for
// the model building (build/): until the spool drawing is built, it does
// nothing.
#include <cstdint>
#include <span>

#include "graphics/drawlist/build/element_model.h"

namespace krv {

// An element of a spool database into the spool drawing.
void ADDISO(std::span<const int32_t, 2> element, int32_t colour, int32_t translucency, bool edges);

}  // namespace krv
