#pragma once
// The right-handed turn about a world axis, shared by matrices and transforms
// so that a transform's shift turns exactly as its rotation's rows do.

// The turn about axis (0 x, 1 y, 2 z): the components first and second change
// as first' = c first - s second, second' = s first + c second.
struct AxisTurn {
    int first;
    int second;
    double c;
    double s;
};

AxisTurn axis_turn(int axis, double degrees);

// Both new values come from the old pair.
inline void turn_pair(double& a, double& b, const AxisTurn& turn) {
    const double old_a = a;
    const double old_b = b;
    a = turn.c * old_a - turn.s * old_b;
    b = turn.s * old_a + turn.c * old_b;
}
