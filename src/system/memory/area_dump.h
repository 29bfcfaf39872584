#pragma once
// Dump and restore of a whole memory area on an open sequential binary file
// token. The dump block keeps slot numbers, so handles stored inside the area
// stay valid when it is restored under the same area number; after a restore
// under another number, HMODNM rewrites the area part of stored handles.
// Failures go to the area's error handler like every other memory-area
// failure (ARE, FHE, NDF, MEM).
#include <cstdint>

namespace krv {

// The dump block's first word.
inline constexpr int32_t kKestroDumpMagic = 233961;

// Writes the dump block of the area to the token; the area is unchanged. On a
// transfer failure (FHE) the block on the token is incomplete.
void HDMPAR(int32_t area, int32_t token);

// Empties the area and rebuilds it from the next dump block on the token,
// which is left just after the block. The area keeps its number, tag and
// handler and takes the tree flag of the dump. A block that cannot be read or
// that is not consistent leaves the area empty.
void HRTVAR(int32_t area, int32_t token);

}  // namespace krv
