#pragma once
// The ADD and REMOVE commands: identified elements and selections put on
// the draw list with a colour, a translucency and edges, or taken off.
// Implemented in add_command.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

// What one ADD or REMOVE command gathers from step to step; the colour
// keeps its last value between commands.
struct AddCommandState {
    int32_t colour = 194;
    int32_t translucency = 0;
    bool append = false;
};
AddCommandState& add_command_state();

// The action of the command graph ADREM.
void ADREM(int32_t& step);
// Walks the element with ADDELE when it is of the type ADD SPCOMPONENT
// takes; (61, 357) naming it otherwise.
void ADDSIT(std::span<const int32_t, 2> element, int32_t type, int32_t colour, int32_t translucency, bool edges);

}  // namespace krv
