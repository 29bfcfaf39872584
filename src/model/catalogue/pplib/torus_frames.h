#pragma once
// The torus that turns from one axis (a direction at a point) into another:
// its frame, centre, radius and angle, as the torus primitives need them.
// Implemented in primitive_sizes.cpp.
#include <array>

namespace krv {

struct TorusFrame {
    std::array<float, 9> orientation{};  // columns X, Y, Z
    std::array<float, 3> centre{};
    float radius = 0.0F;
    float angle = 0.0F;  // radians
};

// Directions need not be unit vectors. Parallel axes make a U-turn (angle
// pi) or a straight (0) about the point midway.
TorusFrame torus_through(std::array<float, 3> d1, const std::array<float, 3>& b1, std::array<float, 3> d2,
                         const std::array<float, 3>& b2);

}  // namespace krv
