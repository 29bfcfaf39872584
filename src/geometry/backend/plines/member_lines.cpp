/*
 * Wraps the span-based p-line and intersection routines in Vec3 terms, so that callers get values
 * with a status or a flag. pline_line, pline_or_neutral_axis, point_along and arrive_point depend
 * on the current element, while meet_plane and foot_on are plain geometry on their arguments.
 */
#include "geometry/backend/plines/member_lines.h"

#include <array>

#include "database/changes/catalogue_ppoints.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_lines.h"

namespace krv::member_lines {

int32_t pline_line(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, SpaceLine& line) {
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    std::array<float, 3> ys{};
    std::array<float, 3> zs{};
    std::array<float, 3> ye{};
    std::array<float, 3> ze{};
    int32_t status = 0;
    GSPLNU(element, pline, start, end, ys, zs, ye, ze, status);
    if (status != 0) return status;
    line = {start, end, mathlib::subtract(end, start), ys, zs, ye, ze};
    if (!mathlib::normalise(line.direction)) line.direction = zs;
    return 0;
}

std::array<int32_t, 2> pline_or_neutral_axis(int32_t key) {
    std::array<int32_t, 2> pline{};
    std::array<int32_t, 2> set{};
    if (key != 0) GTPLID(key, pline, set);
    if (pline[0] == 0 && pline[1] == 0) {
        int32_t found = 0;
        GTNAID(found, pline, set);
    }
    return pline;
}

bool meet_plane(const Vec3& p, const Vec3& d, const Vec3& q, const Vec3& n, Vec3& out) {
    float s = 0.0F;
    int32_t status = 0;
    // The plane is passed as its normal and the offset n.q. For p (0, 0, 0), d (0, 0, 1), q (5, 0,
    // 100) and n (0.6, 0, 0.8) the offset is 83 and s is 83 / 0.8 = 103.75, so out is (0, 0,
    // 103.75).
    ISPLLN(p, d, n, mathlib::dot(n, q), s, status);
    if (status != 0) return false;
    out = mathlib::add(p, mathlib::scale(d, s));
    return true;
}

int32_t point_along(float distance, Vec3& point) {
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    int32_t status = 0;
    GTPSPE(start, end, status);
    if (status != 0) return status;
    std::array<float, 3> start_direction{};
    std::array<float, 3> end_direction{};
    std::array<float, 3> reference{};
    std::array<float, 3> axis{};
    GTDIRS(start_direction, end_direction, reference, axis, status);
    // The distance is not held to the section's length, so a negative or overlong one gives a
    // point on the axis beyond the ends.
    if (status == 0) point = mathlib::add(start, mathlib::scale(axis, distance));
    return status;
}

bool arrive_point(Vec3& position, Vec3& direction) {
    std::array<float, 3> at{};
    std::array<float, 3> along{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    PARRIV(at, along, bore, connection, number, found);
    // Both outputs are overwritten even when nothing is found, so earlier values in them do not
    // survive the call.
    position = at;
    direction = along;
    return found;
}

Vec3 foot_on(const Vec3& point, const Vec3& direction, const Vec3& p) {
    std::array<float, 3> v{};
    std::array<float, 3> foot{};
    float distance = 0.0F;
    PONLNP(point, direction, p, v, distance, foot);
    return foot;
}

}  // namespace krv::member_lines
