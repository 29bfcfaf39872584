// Stand-ins of the geometry back end until it is built: the box accumulation
// routines already follow their full rules, as every primitive box rests on
// them.
#include <algorithm>
#include <cmath>

#include "geometry/backend/box_accumulation.h"
#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_transforms.h"

namespace krv {

namespace {

bool is_first(int32_t first) { return (first & 1) != 0; }

// Takes the interval low .. high on axis i into box.
void merge_interval(std::span<float, 6> box, std::size_t i, float low, float high, bool replace) {
    if (replace) {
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
    const mathlib::Vec3 p =
        mathlib::add(mathlib::multiply(mathlib::rotation_of(t), mathlib::Vec3{x, y, z}), mathlib::shift_of(t));
    const bool replace = is_first(first);
    for (std::size_t i = 0; i < 3; ++i) merge_interval(box, i, p[i], p[i], replace);
    first = 0;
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

}  // namespace krv

// ---- Spatial map --------------------------------------------------------
// The spatial map is not built: it holds no element, so every query finds
// nothing.
#include "geometry/backend/spatial_map_query.h"

namespace krv {

void MAPVO2(std::span<const float, 6> /*box*/, int32_t& list, std::span<const int32_t> /*types*/,
            int32_t /*count*/, bool /*inside*/) {
    list = 0;
}

}  // namespace krv

// ---- Loops ---------------------------------------------------------------------
// Loops have no shapes yet: no loop holds a vertex.
#include "geometry/backend/loop_vertices.h"

namespace krv {

void LOOPVP(int32_t /*number*/, std::span<float, 3> position, int32_t& status) {
    std::fill(position.begin(), position.end(), 0.0F);
    status = 1;
}

int32_t NLOOPT() { return 0; }

}  // namespace krv

// ---- Boxes below elements ------------------------------------------------------
// Nothing below an element has a box yet.
#include <algorithm>

#include "geometry/backend/element_boxes.h"

namespace krv {

void BOXALL(std::span<const int32_t, 2> /*reference*/, std::span<float, 6> box, int32_t& status) {
    std::fill(box.begin(), box.end(), 0.0F);
    status = 1;
}

}  // namespace krv

// ---- Section data of the boxes -------------------------------------------------
// No section has box data yet: the routine answers that its data are
// missing and leaves its outputs as they were.
#include "geometry/backend/pline_routines.h"

namespace krv {

void GTSTDT(int32_t /*type*/, std::span<float, 12> /*frame*/, std::span<float, 3> /*start*/,
            std::span<float, 3> /*start_direction*/, std::span<float, 3> /*end*/,
            std::span<float, 3> /*end_direction*/, std::span<int32_t, 2> /*catalogue*/, int32_t& status) {
    status = kPlineDataMissing;
}

}  // namespace krv

// ---- Values the computed attributes read -------------------------------------------
// No element has a box yet: the world box reaches the end of the data at
// once and the other boxes find no geometry.
#include <algorithm>

#include "geometry/backend/computed_values.h"

namespace krv {

void BOXWOR(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, std::span<float, 6> box, int32_t& status) {
    std::fill(box.begin(), box.end(), 0.0F);
    status = -1;
}

void BOXAL2(int32_t /*type*/, std::span<const float, 12> /*transform*/, int32_t /*level*/, std::span<float, 6> box,
            int32_t& status) {
    std::fill(box.begin(), box.end(), 0.0F);
    status = 1;
}

void BOXELE(int32_t /*type*/, std::span<const float, 12> /*transform*/, std::span<float, 6> box,
            int32_t /*flags*/, int32_t& status) {
    std::fill(box.begin(), box.end(), 0.0F);
    status = 1;
}

}  // namespace krv
