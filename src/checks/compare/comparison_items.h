#pragma once
// What the comparison keeps for the actions beside it: the schematic item
// the comparison stands on, which PGOTO makes the view's current item too
// (the null reference when there is none; leaving the MDB clears it). The
// name maps are the settings' (mglib/comparison_settings.h).
// Implemented in mglib/settings_records.cpp.
#include <array>
#include <cstdint>

namespace krv {

std::array<int32_t, 2> comparison_current_item();

}  // namespace krv
