#include <cmath>

#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_iterators.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "graphics/drawlist/build/item_kinds.h"
#include "graphics/drawlist/build/item_primitives.h"

namespace krv {

CutPlanesRecord& cut_planes() {
    static CutPlanesRecord record;
    return record;
}

void clear_cut_planes() {
    for (CutPlane& plane : cut_planes().planes) plane.known = false;
}

std::span<const float, 3> cut_plane_1_point() { return cut_planes().planes[0].point; }
std::span<const float, 3> cut_plane_1_normal() { return cut_planes().planes[0].normal; }
std::span<const float, 3> cut_plane_2_point() { return cut_planes().planes[1].point; }
std::span<const float, 3> cut_plane_2_normal() { return cut_planes().planes[1].normal; }

CutPlane cut_plane_of(std::span<const float, 12> transform) {
    // A cut surface without points of its own, as the geometry back end
    // makes them, cuts away the side x >= 0 of its own frame: its plane is
    // x = 0 with the outward normal along its X axis, the rotation's first
    // column. (Its Z axis lies in that plane: the prism the library cuts
    // with runs along it.)
    return CutPlane{{transform[9], transform[10], transform[11]}, {transform[0], transform[1], transform[2]}, true};
}

CutPlane plane_in_frame(const CutPlane& plane, std::span<const float, 12> t) {
    CutPlane moved = plane;
    const std::array<float, 3> shifted{plane.point[0] - t[9], plane.point[1] - t[10], plane.point[2] - t[11]};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const std::span<const float, 3> column = t.subspan(3 * axis).first<3>();
        moved.point[axis] = column[0] * shifted[0] + column[1] * shifted[1] + column[2] * shifted[2];
        moved.normal[axis] = column[0] * plane.normal[0] + column[1] * plane.normal[1] + column[2] * plane.normal[2];
    }
    return moved;
}

namespace {

void store_cut_plane(const CutPlane& plane, std::array<CutPlane, 2>& planes) {
    planes[plane.normal[2] >= 0.0F ? 1 : 0] = plane;
}

}  // namespace

void collect_cut_planes(int32_t item, bool& collar_found) {
    collar_found = false;
    const int32_t iterator = GMCITR(item);
    if (iterator == 0) return;
    int32_t level = 0;
    while (GMINXT(iterator, level)) {
        const int32_t member = GMIITM(iterator);
        const int32_t kind = GMQTYP(member);
        if (kind == item_kind::kCollar) collar_found = true;
        if (kind != item_kind::kCutSurface) continue;
        std::array<float, 12> transform{};
        GMIRTN(iterator, transform);
        store_cut_plane(cut_plane_of(transform), cut_planes().planes);
    }
    GMIRST(iterator);
    GMROBJ(iterator);
}

namespace {

using Vec3 = std::array<float, 3>;

float dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Moves the point along the direction onto the plane; a direction nearly
// parallel to the plane leaves it.
void move_onto(std::span<float, 3> point, const Vec3& direction, const CutPlane& plane) {
    const float along = dot(direction, plane.normal);
    if (std::fabs(along) < 0.0001F) return;
    const Vec3 p{point[0], point[1], point[2]};
    Vec3 offset{};
    for (int i = 0; i < 3; ++i) offset[i] = plane.point[i] - p[i];
    const float distance = dot(offset, plane.normal);
    const float step = distance / along;
    for (int i = 0; i < 3; ++i) point[i] = p[i] + step * direction[i];
}

}  // namespace

void cut_pyramid_edge(std::span<float, 3> bottom, std::span<float, 3> top, const std::array<CutPlane, 2>& planes) {
    Vec3 u{top[0] - bottom[0], top[1] - bottom[1], top[2] - bottom[2]};
    const float length = std::sqrt(dot(u, u));
    if (length <= 0.0F) return;
    for (float& c : u) c /= length;
    if (planes[0].known) move_onto(bottom, u, planes[0]);
    if (planes[1].known) move_onto(top, Vec3{-u[0], -u[1], -u[2]}, planes[1]);
}

}  // namespace krv
