// The distance questions: between two positions, from a position to a line
// or a plane, between two lines; the shortest, or measured along a direction.
#include <cmath>

#include "language/values/gcalclib/calc_reading.h"

namespace krv {

using namespace calc;

namespace {

// The mode word, and for a distance along a direction that direction.
bool read_mode(std::span<const int32_t> copy, int32_t& position, bool& along, CalcVector& direction, int32_t& status,
               const CalcWorld& world) {
    int32_t mode = 0;
    IFRMST(copy, position, mode, status);
    if (status != 0) return false;
    // Only kDistanceAlong is followed by a direction in the copy. Any other mode word means the
    // shortest distance and leaves the direction as it was.
    along = mode == kDistanceAlong;
    if (along) GETDRN(copy, position, direction, status, world);
    return status == 0;
}

// The tag of a construction that must be a line or, where allowed, a plane.
bool read_construction_tag(std::span<const int32_t> copy, int32_t& position, bool plane_allowed, bool& plane,
                           int32_t& status) {
    int32_t tag = 0;
    IFRMST(copy, position, tag, status);
    if (status != 0) return false;
    // Set before the tag is judged, so the caller's flag changes even when the tag is refused.
    plane = tag == calc_tag::kPlane;
    if (tag == calc_tag::kLine || (plane && plane_allowed)) return true;
    status = 1;
    return false;
}

}  // namespace

void DIS2P(std::span<const int32_t> copy, int32_t& position, float& distance, int32_t& status, const CalcWorld& world) {
    const CalcTrace trace("gcalclib/DIS2P");
    CalcVector p1{}, p2{}, along_direction{};
    bool along = false;
    GETPSN(copy, position, p1, status, world);
    if (status == 0) GETPSN(copy, position, p2, status, world);
    if (status != 0 || !read_mode(copy, position, along, along_direction, status, world)) return;
    const CalcVector v = minus(p1, p2);
    // The sign is dropped because the direction may point either way along the gap. Positions
    // (3,4,0) and (0,0,0) are 5 apart, but 3 along (1,0,0) and also 3 along (-1,0,0).
    distance = along ? std::fabs(dot(v, along_direction)) : length(v);
}

void DISPL(std::span<const int32_t> copy, int32_t& position, float& distance, int32_t& status, const CalcWorld& world) {
    const CalcTrace trace("gcalclib/DISPL");
    CalcVector p{}, q{}, d{}, along_direction{};
    bool plane = false;
    bool along = false;
    GETPSN(copy, position, p, status, world);
    if (status != 0 || !read_construction_tag(copy, position, true, plane, status)) return;
    GETLP(copy, position, q, d, status, world);
    if (status != 0 || !read_mode(copy, position, along, along_direction, status, world)) return;
    if (!along) {
        const CalcVector w = minus(q, p);
        // For a plane d is the normal and the dot product is the height above it; for a line the
        // cross product's length is the perpendicular distance. Both need d of length one. With p
        // (0,3,4) and the X axis as the line, the cross product has length 5.
        distance = plane ? std::fabs(dot(w, d)) : length(cross(w, d));
        return;
    }
    if (plane) {
        const float t = dot(minus(q, p), d);
        // t times d is the perpendicular from the position to the plane, and its share along the
        // direction is measured. With t 10, d (0,0,1) and a direction (0,0.6,0.8) the answer is 8.
        distance = std::fabs(dot(times(t, d), along_direction));
        return;
    }
    const CalcVector foot = plus(q, times(dot(minus(p, q), d), d));
    distance = std::fabs(dot(minus(p, foot), along_direction));
}

void DIS2L(std::span<const int32_t> copy, int32_t& position, float& distance, int32_t& status, const CalcWorld& world) {
    const CalcTrace trace("gcalclib/DIS2L");
    CalcVector p1{}, d1{}, p2{}, d2{}, along_direction{};
    bool plane = false;
    bool along = false;
    if (!read_construction_tag(copy, position, false, plane, status)) return;
    GETLP(copy, position, p1, d1, status, world);
    if (status != 0 || !read_construction_tag(copy, position, false, plane, status)) return;
    GETLP(copy, position, p2, d2, status, world);
    if (status != 0 || !read_mode(copy, position, along, along_direction, status, world)) return;
    CalcVector f1{}, f2{};
    bool crossing = false;
    // The distance put out here is already the shortest one, for crossing and parallel lines
    // alike, so without a direction nothing is left to do.
    GCLINE(p1, d1, p2, d2, f1, f2, distance, crossing);
    if (!along) return;
    if (crossing) {
        distance = std::fabs(dot(minus(f1, f2), along_direction));
        return;
    }
    // For parallel lines GCLINE hands back p1 and p2, which need not lie opposite each other, so a
    // true foot on the second line is found first. For lines along X through (0,0,0) and (7,3,0)
    // the foot is (0,3,0), giving 0 along X where p1 and p2 would give 7.
    const CalcVector foot = plus(p2, times(dot(minus(p1, p2), d2), d2));
    distance = std::fabs(dot(minus(p1, foot), along_direction));
}

}  // namespace krv
