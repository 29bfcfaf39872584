#pragma once
// The working grid onto which cursor positions are snapped: the element
// whose frame carries it, the type of element it follows when active, and
// its spacing in millimetres. One record, set up by ATSINI.
// Implemented in working_grid.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

struct WorkingGrid {
    std::array<int32_t, 2> origin{};  // the frame's element
    int32_t origin_type = 0;          // followed by SETGRD while active
    float spacing = 25.0F;
    bool active = false;
};

WorkingGrid& working_grid();

// ATSINI (forms_start.h) sets up the grid on the current element.
// Follows the current element while active: the nearest element of the
// origin type at or above it becomes the origin.
void SETGRD();
// The grid settings into the query output: what 1 the spacing, 2 the
// origin, 0 both.
void QPTGRD(int32_t what);
// Snaps a world position onto the grid in the origin's frame, halves away
// from zero.
void GRDPOS(std::span<float, 3> position);

}  // namespace krv
