// Lines and solids in the caller's units: diameters halved, points packed,
// and the draw-now flag of the moment.
#include <array>

#include "graphics/drawlist/replib/drawing_primitives.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

}  // namespace

void WDLINE(int32_t identifier_word, bool unit, PrimitiveMatrix matrix, PrimitivePoint start, PrimitivePoint end) {
    const Trace trace("replib/WDLINE");
    // Both points travel as one array of six reals, the start first.
    const std::array<float, 6> ends{start[0], start[1], start[2], end[0], end[1], end[2]};
    DRALIN(identifier_word, unit, matrix, ends, draw_now());
}

void WDBOX(bool unit, PrimitiveMatrix matrix, float side_x, float side_y, float side_z, bool variant) {
    const Trace trace("replib/WDBOX");
    // Sides go on at full length; only diameters are halved in these routines.
    const std::array<float, 3> sides{side_x, side_y, side_z};
    DRABOX(unit, matrix, sides, variant, draw_now());
}

void WDDUCT(PrimitiveMatrix matrix, float width, float height, float length) {
    const Trace trace("replib/WDDUCT");
    const std::array<float, 3> sides{width, height, length};
    // The flag is fixed at true because the caller's matrix alone places the duct.
    DRABOX(true, matrix, sides, false, draw_now());
}

void WDCYLI(bool unit, PrimitiveMatrix matrix, float diameter, float height, bool variant) {
    const Trace trace("replib/WDCYLI");
    // A diameter of 100 goes on as a radius of 50, while the height stays whole.
    const std::array<float, 2> radius_height{diameter / 2.0F, height};
    DRACYL(unit, matrix, radius_height, variant, draw_now());
}

void WDSSPH(bool unit, PrimitiveMatrix matrix, float radius, bool variant) {
    const Trace trace("replib/WDSSPH");
    // The negated test refuses a radius that is not a number along with zero and negative ones.
    if (!(radius > 0.0F)) return;
    DRASPH(unit, matrix, radius, variant, draw_now());
}

void WDSNOU(bool unit, PrimitiveMatrix matrix, float first_diameter, float second_diameter, float height,
            bool variant) {
    const Trace trace("replib/WDSNOU");
    // Any words after the first three start at zero. A first diameter of 0 makes the snout a cone,
    // which is how the arrow, datum, p-point and p-line heads are drawn.
    std::array<float, kSnoutWords> words{first_diameter / 2.0F, second_diameter / 2.0F, height};
    DRASNO(unit, matrix, words, variant, draw_now());
}

}  // namespace krv
