#pragma once
// The marker of a schematic database: the integer array on its element "/**".
// Implemented in mdblib/database_marker.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The first four words of the marker of the current database; status is the
// kernel's error of the first step that failed (0 when all went), and that
// error is cleared. The words are 0 when the marker cannot be read; the
// current element is kept.
void GTDBMK(std::span<int32_t, 4> marker, int32_t& status);

}  // namespace krv
