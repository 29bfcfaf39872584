#pragma once
// The members of positions and directions, and of orientations, in order.
#include <array>
#include <string_view>

namespace krv {

inline constexpr std::array<std::string_view, 3> kGeoAxes{"EAST", "NORTH", "UP"};
inline constexpr std::array<std::string_view, 3> kGeoAngles{"ALPHA", "BETA", "GAMMA"};

}  // namespace krv
