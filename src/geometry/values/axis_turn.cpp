#include "geometry/values/axis_turn.h"

#include <cmath>

#include "geometry/values/geometry_numbers.h"

AxisTurn axis_turn(int axis, double degrees) {
    // About Y the pair is (z, x): x' = c x + s z and z' = c z - s x.
    static constexpr int kPairs[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    const int k = vec3_index(axis);
    const double a = degrees * degrees_to_radians;
    return {kPairs[k][0], kPairs[k][1], std::cos(a), std::sin(a)};
}
