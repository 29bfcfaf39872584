#pragma once
// What the comparison keeps for the actions beside it: the schematic item
// the comparison stands on (the null reference when there is none). The
// name maps are the settings' (mglib/comparison_settings.h).
// Implemented in mglib/settings_records.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

std::array<int32_t, 2> comparison_current_item();
void set_comparison_current_item(std::span<const int32_t, 2> item);

}  // namespace krv
