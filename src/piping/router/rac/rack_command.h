#pragma once
// The rack router's command: the rack, the elements whose branches are laid
// on it, the shift and bottom-of-pipe directions, the clearances and the
// switches, and the execution that collects the pipes crossing the rack and
// moves them.
// Implemented in rack_command.cpp and rack_execution.cpp.
#include <cstdint>
#include <span>

#include "piping/router/rac/rack_records.h"

namespace krv {

// The action routine of graph RACKO.
void RACKO(int32_t& step);
// Reads the rack's sizes and chooses the default shift and bottom axes.
void PVOLX();
// The axis (1 to 3) of the largest component of v, Z first, then Y; sense
// -1 when that component is not positive, else left as it was.
void RACAXS(std::span<const float, 3> v, int32_t& axis, float& sense);
// Collects the pipes crossing the rack from the listed elements and moves
// them (steps 6, 8 and 9).
void rack_execute();

}  // namespace krv
