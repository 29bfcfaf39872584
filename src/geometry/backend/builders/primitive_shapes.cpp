/*
 * Turns sizes and angles into modelling-library items: three axes with an arrowhead, a primitive
 * with a knuckle radius derived from its radius and height, a ring-sector profile and a solid of
 * revolution. The results are item ids, returned or written through a reference. The revolution
 * takes its profile from ovx_profile_item and so depends on the current element, while the other
 * shapes are sized by their arguments.
 */
#include <array>
#include <cmath>
#include <vector>

#include "database/project/files/db_module_table.h"
#include "geometry/backend/builders/primitive_builders.h"
#include "geometry/backend/builders/profile_shapes.h"
#include "geometry/backend/shared_items.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_forms_items.h"
#include "geometry/modeller/gm_forms_profiles.h"
#include "geometry/values/d3_transform.h"

namespace krv {

namespace {

// This module's code: its large revolutions are made of two halves.
inline constexpr int32_t kSplittingModule = 'N';
inline constexpr float kFullTurn = 360.0F;
inline constexpr float kAngleTolerance = 1e-6F;

}  // namespace

void CRDATM(float size, int32_t& id) {
    id = gm_CreateCombination(5);
    if (id == 0) return;
    // The three lines are drawn from the origin along their own axes, so one transform serves them
    // all; the cone has to be turned and moved and gets its own.
    const int32_t shared = ovx_shared_transform();
    const std::array<float, 3> origin{0.0F, 0.0F, 0.0F};
    for (int axis = 0; axis < 3; ++axis) {
        std::array<float, 3> end{0.0F, 0.0F, 0.0F};
        end[static_cast<std::size_t>(axis)] = size;
        gm_AddMember(GMCSTR(origin, end), shared, id);
    }
    // The arrowhead on the second axis: its point at the axis's end.
    const int32_t cone = GMCSNT(0.0F, 0.1F * size, 0.2F * size, 0.0F, 0.0F);
    const int32_t placed = gm_CreateTransform();
    const D3_Matrix quarter_about_x(std::vector<double>{1, 0, 0, 0, 0, 1, 0, -1, 0});
    // For size 100 the cone is 20 high and placed at 90, so that its point comes to 100, the end
    // of the axis.
    gm_SetTransform(placed, D3_Transform(quarter_about_x, D3_Vector(0.0, 0.9 * size, 0.0)));
    gm_AddMember(cone, placed, id);
}

int32_t CREDSH(float radius, float height) {
    const double r = radius;
    const double h = height;
    // With r = 4 and h = 3 the root is 5 and the knuckle 3 / (1 + 1/5) = 2.5; with r = h it equals
    // h.
    const double knuckle = h / (1.0 + (r - h) / std::sqrt(r * r + h * h));
    return GMCEDS(radius, height, static_cast<float>(knuckle));
}

void CRAPRO(float radius, float width, float angle, float x_offset, float y_offset, int32_t& profile) {
    const double r = radius;
    const double ri = static_cast<double>(radius) - width;
    const double a = angle;
    // The bulge of an arc is the tangent of a quarter of its angle, about 0.414 for a quarter
    // turn. The inner arc is run backwards, hence its negative sign below.
    const double bulge = std::tan(a / 4.0);
    const std::array<std::array<double, 3>, 4> points{{
        {r + x_offset, y_offset, bulge},
        {r * std::cos(a) + x_offset, r * std::sin(a) + y_offset, 0.0},
        {ri * std::cos(a) + x_offset, ri * std::sin(a) + y_offset, -bulge},
        {ri + x_offset, y_offset, 0.0},
    }};
    // Rows of x, y and the bulge of the span from the point; the last span
    // closes back to the first point.
    std::vector<float> rows;
    for (const auto& p : points) {
        for (const double v : p) rows.push_back(static_cast<float>(v));
    }
    // The count is of points, 4, not of the 12 floats in the rows.
    profile = GMCPRO(rows, static_cast<int32_t>(points.size()));
}

int32_t ovx_revolution(float angle) {
    const int32_t profile = ovx_profile_item();
    if (profile == 0) return 0;
    // An angle within 1e-6 of 0 stands for a full turn. A negative angle keeps its size and turns
    // the axis instead: -90 gives a sweep of 90 with the axis at 180.
    const float turn = std::fabs(angle) < kAngleTolerance ? kFullTurn : angle;
    const float sweep = std::fabs(turn);
    const float axis_angle = turn >= 0.0F ? 0.0F : 180.0F;
    std::vector<std::array<float, 2>> parts;
    // A sweep of 270 becomes 0 to 135 and 135 to 270, both from the same profile; exactly 180
    // stays in one part.
    if (sweep > 180.0F && current_module_code() == kSplittingModule) {
        parts = {{0.0F, sweep / 2.0F}, {sweep / 2.0F, sweep}};
    } else {
        parts = {{0.0F, sweep}};
    }
    const int32_t combination = gm_CreateCombination(1);
    const int32_t transform = gm_CreateTransform();
    for (const auto& [from, to] : parts) {
        const int32_t revolution = GMCREV(from, to, 0.0F, 0.0F, axis_angle, profile);
        if (revolution > 0) gm_AddMember(revolution, transform, combination);
    }
    if (gm_QueryNumberOfMembers(combination) == 0) {
        // Nothing turned: leave no objects behind.
        gm_RemoveObject(combination);
        gm_RemoveObject(transform);
        gm_RemoveObject(profile);
        return 0;
    }
    // The profile is removed only when no part was made; here it is left in place with the
    // revolutions made from it.
    return combination;
}

}  // namespace krv
