#pragma once
// The spatial map's transform stack and the keys of its rows: a key packs an
// axis word a and a value as a x 100000000 + value, the level (a - 1) / 6 + 1
// and the axis slot (a - 1) mod 6.
// MAPINI is implemented in pending.cpp, MAPKY3 in spatial_map_keys.cpp.
#include <cstdint>

namespace krv {

void MAPINI();
// A key of 0 or below, or one whose axis word is 0, gives level, slot and
// value 0.
void MAPKY3(int32_t key, int32_t& level, int32_t& slot, int32_t& value);

}  // namespace krv
