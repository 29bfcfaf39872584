#include "geometry/values/router_angles.h"

#include <array>
#include <bit>
#include <cstdint>
#include <numbers>

#include "module/krvmain/router_state.h"

namespace krv {

void qromto_degrees(double& angle, double& value) {
    float first = 0.0F;
    std::array<int32_t, 2> words{};
    QROMTO(first, words);
    // The second setting is a single-precision real held in a word.
    angle = double{first} * 180.0 / std::numbers::pi;
    value = double{std::bit_cast<float>(words[0])};
}

double router_minimum_tube_length(double bore) {
    float value = 0.0F;
    QROMTL(static_cast<float>(bore), value);
    return double{value};
}

}  // namespace krv
