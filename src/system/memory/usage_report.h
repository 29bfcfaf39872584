#pragma once
// The memory-area usage report for debugging, written on the channel "DEBUG",
// and the crash test of the memory-area manager's error path.
#include <cstdint>

namespace krv {

// area 0: every live area with its figures and the totals. area > 0: that
// area's figures and its elements as trees, each with its words and strings
// when elmnt > 0. area < 0: the one element elmnt with its words and strings.
void SYSUSE(int32_t area, int32_t elmnt);

// Reads the first word of random handles from -1000 to 1000 until one reads
// -42; in practice a handle soon names no element and the memory-area error
// path ends the program through the plugged handler.
void KILKST();

}  // namespace krv
