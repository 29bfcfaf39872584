#pragma once
// The default limits a new 3D view gadget receives, in the order east
// minimum, east maximum, north minimum, north maximum, up minimum, up maximum.
// Implemented in view_limits.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The default view limits: unset until the first automatic-limits command
// stores a box; kept for the life of the process.
struct LimitDefaults {
    bool set = false;
    std::array<float, 6> limits{};
};
LimitDefaults& LIMDEF();

// Stores the set flag and the six limits as the defaults.
void PUTLIM(bool set, std::span<const float, 6> limits);
// Reads them back.
void QLIM(bool& set, std::span<float, 6> limits);

}  // namespace krv
