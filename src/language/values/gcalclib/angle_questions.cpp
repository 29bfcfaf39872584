// The angle questions: at the middle one of three positions, between two
// directions, between lines and planes.
#include "language/values/gcalclib/calc_reading.h"

namespace krv {

using namespace calc;

void ANG3PT(std::span<const int32_t> copy, int32_t& position, float& angle, int32_t& status, const CalcWorld& world) {
    const CalcTrace trace("gcalclib/ANG3PT");
    CalcVector p1{}, p2{}, p3{};
    GETPSN(copy, position, p1, status, world);
    if (status == 0) GETPSN(copy, position, p2, status, world);
    if (status == 0) GETPSN(copy, position, p3, status, world);
    if (status != 0) return;
    CalcVector u = minus(p1, p2);
    CalcVector v = minus(p3, p2);
    // A position on top of the vertex leaves no arm to measure from.
    if (!normalised(u) || !normalised(v)) {
        angle = 0.0F;
        status = 1;
        return;
    }
    angle = degrees_between(u, v);
}

void ANG2DR(std::span<const int32_t> copy, int32_t& position, float& angle, int32_t& status, const CalcWorld& world) {
    const CalcTrace trace("gcalclib/ANG2DR");
    CalcVector d1{}, d2{};
    for (CalcVector* d : {&d1, &d2}) {
        int32_t tag = 0;
        IFRMST(copy, position, tag, status);
        if (status != 0) return;
        if (tag != calc_tag::kCode) {
            status = 1;
            return;
        }
        --position;
        GETDRN(copy, position, *d, status, world);
        if (status != 0) return;
    }
    // The directions are taken as evaluated; the arc cosine clamps a cosine
    // that rounding (or a direction longer than one) carried past 1.
    angle = degrees_between(d1, d2);
}

void ANG2LP(std::span<const int32_t> copy, int32_t& position, float& angle, int32_t& status, const CalcWorld& world) {
    const CalcTrace trace("gcalclib/ANG2LP");
    int32_t tags[2] = {0, 0};
    CalcVector directions[2]{};
    for (int i = 0; i < 2; ++i) {
        IFRMST(copy, position, tags[i], status);
        if (status != 0) return;
        if (tags[i] != calc_tag::kLine && tags[i] != calc_tag::kPlane) {
            status = 1;
            return;
        }
        CalcVector point{};
        GETLP(copy, position, point, directions[i], status, world);
        if (status != 0) return;
    }
    angle = degrees_between(directions[0], directions[1]);
    // A line against a plane: the angle to the plane, not to its normal.
    if (tags[0] != tags[1]) angle = 90.0F - angle;
}

}  // namespace krv
