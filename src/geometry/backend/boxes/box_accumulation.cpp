// The routines every box of the back end grows through.
#include "geometry/backend/box_accumulation.h"
#include "geometry/backend/boxes/box_reads.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {

namespace {

// The points of a box are far too many to trace below this level.
constexpr int32_t kPointTraceLevel = 5;

bool is_first(int32_t first) { return (first & 1) != 0; }

// Takes the interval low .. high on axis i into box. A contribution that is
// not a number makes the axis none, where a comparison would drop it and
// leave a box that looks whole.
void merge_interval(std::span<float, 6> box, std::size_t i, float low, float high, bool replace) {
    if (std::isnan(low) || std::isnan(high)) [[unlikely]] {
        box[i] = box[i + 3] = std::numeric_limits<float>::quiet_NaN();
    } else if (replace) {
        box[i] = low;
        box[i + 3] = high;
    } else {
        box[i] = std::min(box[i], low);
        box[i + 3] = std::max(box[i + 3], high);
    }
}

}  // namespace

void MBXADD(std::span<float, 6> box, std::span<const float, 6> add, int32_t& first) {
    const bool replace = is_first(first);
    for (std::size_t i = 0; i < 3; ++i) merge_interval(box, i, add[i], add[i + 3], replace);
    first = 0;
}

void MBXPOI(std::span<const float, 12> t, float x, float y, float z, std::span<float, 6> box, int32_t& first) {
    if (trace_flag<kClashDetectionFlag>() > kPointTraceLevel) [[unlikely]] {
        MTRREL(" X=", x, false);
        MTRREL(" Y=", y, false);
        MTRREL(" Z=", z, true);
    }
    const mathlib::Vec3 p =
        mathlib::add(mathlib::multiply(mathlib::rotation_of(t), mathlib::Vec3{x, y, z}), mathlib::shift_of(t));
    const bool replace = is_first(first);
    for (std::size_t i = 0; i < 3; ++i) merge_interval(box, i, p[i], p[i], replace);
    first = 0;
}

void MBXBOX(std::span<const float, 12> t, float xlen, float ylen, float zlen, std::span<float, 6> box) {
    const RoutineTrace<kClashDetectionFlag> trace("boxlib/MBXBOX");
    for (std::size_t i = 0; i < 3; ++i) {
        const float extent = std::abs(t[i]) * xlen / 2.0F + std::abs(t[3 + i]) * ylen / 2.0F +
                             std::abs(t[6 + i]) * zlen / 2.0F;
        box[i] = t[9 + i] - extent;
        box[i + 3] = t[9 + i] + extent;
    }
}

void MBXCIR(std::span<const float, 12> t, float radius, std::span<float, 6> box, int32_t& first) {
    const bool replace = is_first(first);
    for (std::size_t i = 0; i < 3; ++i) {
        const float z = t[6 + i];
        const float across = 1.0F - z * z;
        const float extent = across < 0.0F ? 0.0F : radius * std::sqrt(across);
        const float centre = t[9 + i];
        merge_interval(box, i, centre - extent, centre + extent, replace);
    }
    first = 0;
}

void MBXVER(std::span<const float, 12> t, std::span<const float, 2> vertex, float bottom, float top,
            std::span<float, 6> box, int32_t& first, int32_t kind) {
    const float x = vertex[0];
    const float y = vertex[1];
    if (kind == kExtrusionSweep) {
        MBXPOI(t, x, y, bottom, box, first);
        MBXPOI(t, x, y, top, box, first);
    } else if (kind == kRevolutionSweep) {
        // The extreme points of the vertex's circle about X that the sweep
        // passes: the quadrant points at 90, 180 and 270 degrees either way.
        const float a = top / mathlib::kDegreesPerRadian;
        MBXPOI(t, x, y, 0.0F, box, first);
        MBXPOI(t, x, y * std::cos(a), y * std::sin(a), box, first);
        if (top > 90.0F || top < -270.0F) MBXPOI(t, x, 0.0F, y, box, first);
        if (top > 180.0F || top < -180.0F) MBXPOI(t, x, -y, 0.0F, box, first);
        if (top > 270.0F || top < -90.0F) MBXPOI(t, x, 0.0F, -y, box, first);
    }
}

namespace boxes {

void add_axis_pairs(std::span<const float, 12> t, std::span<const float, 6> pairs, std::span<float, 6> box,
                    int32_t& first) {
    for (const float x : {pairs[0], pairs[1]}) {
        for (const float y : {pairs[2], pairs[3]}) {
            for (const float z : {pairs[4], pairs[5]}) MBXPOI(t, x, y, z, box, first);
        }
    }
}

}  // namespace boxes

}  // namespace krv
