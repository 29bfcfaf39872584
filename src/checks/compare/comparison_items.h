#pragma once
// What the comparison keeps for the actions beside it: the schematic item
// the comparison stands on (the null reference when there is none), and the
// name-mapping edit string that names are read through.
// Implemented in pending.cpp until the comparison view and the name maps
// are built: the item is the one set, the edit string is kept as given.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

std::array<int32_t, 2> comparison_current_item();
void set_comparison_current_item(std::span<const int32_t, 2> item);
// Compiles the name-mapping edit string; status 0, or not 0 when it cannot
// be compiled.
void MGPACK(std::string_view edit, int32_t& status);
// The edit string compiled last.
const std::string& comparison_name_map();

}  // namespace krv
