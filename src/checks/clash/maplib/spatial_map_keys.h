#pragma once
// The keys of the spatial map's rows. A key packs an axis (1 X, 2 Y, 3 Z), a
// size level (0 to 5) and the box minimum on that axis as
// (6 x (axis - 1) + level + 1) x 100000000 + minimum, so that the kernel's
// key order lists the entries band by band (axis, then level), each band by
// ascending minimum. Boxes are integers in tenths of a millimetre.
// Implemented in spatial_map_keys.cpp; MAPINI in map_mode.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The upper bounds of the smallest extent of levels 0 to 4; a box at least
// the last one across is of level 5.
inline constexpr int32_t kMapLevelBounds[5] = {600, 2000, 6000, 20000, 200000};
// Level-5 keys and every full scan of a band keep their value within these.
inline constexpr int32_t kMapBandLow = -50000000;
inline constexpr int32_t kMapBandHigh = 50000000;
inline constexpr int32_t kMapTopLevel = 5;

// Resets the map's walks for start-up: an empty transform stack and check
// mode off.
void MAPINI();
// The key of an integer box (xmin, ymin, zmin, xmax, ymax, zmax).
void MAPKEY(std::span<const int32_t, 6> box, int32_t& key);
// The key of an axis, a level and a value.
void MAPKY2(int32_t axis, int32_t level, int32_t value, int32_t& key);
// The split of a key into its axis ("level": (a - 1) / 6 + 1 for the key's
// band a), its level ("slot": (a - 1) mod 6) and its value; exact for values
// 0 to 99999999. A key of 0 or below, or one whose band is 0, gives 0, 0, 0.
void MAPKY3(int32_t key, int32_t& level, int32_t& slot, int32_t& value);

}  // namespace krv
