#pragma once
// Positions and directions given in a command, converted into the
// co-ordinate-system frame; the marked point; the direction flags and the
// small settings of the p-line axes and the two-dimensional origin.
// Implemented in given_values.cpp, point_marks.cpp and direction_flags.cpp.
#include <cstdint>

namespace krv {

// Actions of their graphs (BPOS serves BPOS and THPOS, DL serves DL and ICDL).
void BPOS(int32_t& step);
void BDIR(int32_t& step);
void DEMARK(int32_t& step);
void DL(int32_t& step);
void DLTWO(int32_t& step);
void TWODP(int32_t& step);

// The three direction flags (X, Y, Z), each +1, -1 or 0.
void DLGET(int32_t& x, int32_t& y, int32_t& z);

}  // namespace krv
