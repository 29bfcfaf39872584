#pragma once
// What the draw list's segment and add-list routines ask of the element
// model building and the spool drawing. ADDISO is implemented in
// drawings/spool/krv_spool/, the model building in build/.
#include <cstdint>
#include <span>

#include "graphics/drawlist/build/element_model.h"

namespace krv {

// A spool or field put on the draw list: its segments and those of the
// elements it lists, while the spooling module is current.
void ADDISO(std::span<const int32_t, 2> element, int32_t colour, int32_t translucency, bool edges);

}  // namespace krv
