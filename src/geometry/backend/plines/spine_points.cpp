/*
 * Places a point on a p-line of a generic section, giving its position, orientation and axis
 * directions from a proportion and distance along the spine, or from the profile when the element
 * is a p-line datum. GPLDOP takes the full request, GPLDAP and PIPLDP reach it with values filled
 * in, and spine_point and datum_point do the work. Those two call each other, because a datum's
 * taper depends on where another element lies, and they share the list of datums already visited.
 * Many reads go to the current element, so the order of moves and climbs matters. GPLDAT applies a
 * datum's taper and mirroring.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_points.h"
#include "geometry/backend/pline_statuses.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/section_frames.h"
#include "geometry/backend/spine_segments.h"
#include "geometry/values/mathlib_lines.h"
#include "geometry/values/mathlib_orientations.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace rd = pline_reads;

namespace {

inline constexpr int32_t kMirrored = name_code("LMIRR");
// Serves as the floor for the size of the taper and, in GPLDAT, for the two distances whose ratio
// scales it.
inline constexpr float kDatumNoTaper = 0.01F;
inline constexpr float kExactSpineEnd = 0.001F;
// Scaled by one plus the segment length where it is used, so the slack grows with the segment.
inline constexpr float kBoundaryTolerance = 1e-5F;
inline constexpr int32_t kDatumKey = name_code("PKEY");
inline constexpr int32_t kDatumReference = name_code("CREF");
inline constexpr int32_t kDatumY = name_code("YDIR");

// A null p-line is replaced in spine_point by the one GTJLID finds. Proportion and distance add
// up, and from_end measures their sum back from the far end.
struct SpineRequest {
    rd::Ref pline{};
    bool from_end = false;
    bool mode_flag = false;
    float proportion = 0.0F;
    float distance = 0.0F;
};

// `along` counts from the start of the segment that begins at `used`, not from the start of the
// spine. A datum leaves `used` null and `along` zero.
struct SpinePoint {
    rd::Vec3 position{};
    rd::Mat3 orientation = mathlib::kIdentity;
    rd::Vec3 y{};
    rd::Vec3 z{};
    rd::Ref used{};
    float along = 0.0F;
};

// The spine points of a spine in member order.
std::vector<rd::Ref> spine_points_of(const rd::Ref& spine) {
    std::vector<rd::Ref> points;
    for (const rd::Ref& member : rd::members_of(spine)) {
        if (rd::type_of(member) == rd::type::kSpinePoint) points.push_back(member);
    }
    return points;
}

// The generic section at or above the current element, made current.
bool to_generic_section() {
    // The climb moves the current element and nothing here moves it back, so callers rely on a
    // stack guard held further out.
    int32_t climbed = 0;
    CLIMB(rd::type::kGenericSection, climbed);
    db_clear_error();
    return climbed == 0;
}

rd::Ref first_spine(const rd::Ref& section) {
    for (const rd::Ref& member : rd::members_of(section)) {
        if (rd::type_of(member) == rd::type::kSpine) return member;
    }
    return {};
}

// The index of the spine point a member of the spine belongs to: itself,
// or for a curve the spine point before it.
bool segment_index(const rd::Ref& spine, const rd::Ref& element, const std::vector<rd::Ref>& points, std::size_t& index) {
    const std::vector<rd::Ref> members = rd::members_of(spine);
    // Counts the points passed so far, so at a curve it stands one beyond the point before it. In
    // point, curve, point the curve gives 1 - 1 = 0 and the second point gives 1.
    std::size_t point = 0;
    bool seen = false;
    for (const rd::Ref& member : members) {
        const bool is_point = rd::type_of(member) == rd::type::kSpinePoint;
        if (member == element) {
            // A curve ahead of the first point belongs to no segment, and subtracting one from
            // zero would wrap the unsigned index.
            if (!is_point && !seen) return false;
            index = is_point ? point : point - 1;
            return index < points.size();
        }
        if (is_point) {
            ++point;
            seen = true;
        }
    }
    return false;
}

// Declared ahead because spine_point and datum_point call each other.
int32_t datum_point(const rd::Ref& datum, const SpineRequest& request, std::vector<rd::Ref>& datums, SpinePoint& point);

// The first and last spine points' positions, in the generic section's own
// system as the spine points hold them.
bool spine_ends(const rd::Ref& section, rd::Vec3& first, rd::Vec3& last) {
    const std::vector<rd::Ref> points = spine_points_of(first_spine(section));
    if (points.empty()) return false;
    const DB_StackGuard keep;
    return rd::go_to(points.front()) && rd::three(rd::code::kPosition, first) && rd::go_to(points.back()) &&
           rd::three(rd::code::kPosition, last);
}

// Handles spine elements by measuring the p-line's own offset segments, so proportions refer to
// the p-line's length and not the spine's. A section or spine covers the whole run of points,
// while a spine point or curve covers one segment.
int32_t spine_point(const rd::Ref& element, const SpineRequest& given, std::vector<rd::Ref>& datums, SpinePoint& point) {
    const DB_StackGuard keep;
    if (!rd::go_to(element)) return kPlineDataMissing;
    const int32_t type = rd::current_type();
    if (type == rd::type::kPlineDatum) return datum_point(element, given, datums, point);
    if (type != rd::type::kGenericSection && type != rd::type::kSpine && type != rd::type::kSpinePoint &&
        type != rd::type::kCurve) {
        return type == rd::type::kJointLineDatum ? kPlineDataMissing : kPlineUnsuitableElement;
    }
    if (!to_generic_section()) return kPlineDataMissing;
    const rd::Ref section = rd::current_reference();
    // Beta is read here while the section is current.
    const float beta = rd::beta_radians();
    SpineRequest request = given;
    if (rd::is_null(request.pline)) {
        int32_t key = 0;
        rd::Ref set{};
        GTJLID(key, request.pline, set);
    }
    const rd::Ref spine = type == rd::type::kGenericSection ? first_spine(section)
                      : type == rd::type::kSpine        ? element
                                                        : rd::Ref{};
    rd::Ref owner_spine = spine;
    if (rd::is_null(owner_spine)) {
        // The guard's scope ends before the segments are read, so the section is current again
        // when GSGPLD looks up the p-line's place in the profile.
        const DB_StackGuard at_part;
        rd::go_to(element);
        int32_t climbed = 0;
        CLIMB(rd::type::kSpine, climbed);
        db_clear_error();
        if (climbed == 0) owner_spine = rd::current_reference();
    }
    if (rd::is_null(owner_spine)) return kPlineDataMissing;
    const std::vector<rd::Ref> points = spine_points_of(owner_spine);
    if (points.size() < 2) return kPlineDataMissing;
    std::size_t first = 0;
    std::size_t last = points.size() - 1;
    if (type == rd::type::kSpinePoint || type == rd::type::kCurve) {
        if (!segment_index(owner_spine, element, points, first)) return kPlineDataMissing;
        // With four points, index 1 gives the range 1 to 2. The last point, index 3, gives min(4,
        // 3) = 3, an empty range that the test below refuses, since no segment starts there.
        last = std::min(first + 1, points.size() - 1);
    }
    if (first == last) return kPlineDataMissing;
    // The p-line's segments over the range and the length of each.
    std::vector<SpineSegment> segments(last - first);
    float total = 0.0F;
    for (std::size_t k = first; k < last; ++k) {
        int32_t failed = 0;
        GSGPLD(points[k], request.pline, request.mode_flag, segments[k - first], failed);
        if (failed != 0) return failed;
        total += segments[k - first].length;
    }
    // A request for an end itself takes the stored end of the segment, which avoids rounding from
    // summed lengths. A distance beyond the tolerance rules this out even at proportion 0 or 1.
    const bool exact = std::abs(request.distance) <= kExactSpineEnd &&
                       (std::abs(request.proportion) <= kExactSpineEnd ||
                        std::abs(request.proportion - 1.0F) <= kExactSpineEnd);
    // With total 4000, proportion 0.25 and distance 100, s is 1100, or 2900 from the end. It is
    // not clamped: a negative s stays with the first segment and one beyond the total with the
    // last.
    float s = request.proportion * total + request.distance;
    if (request.from_end) s = total - s;
    std::array<float, 9> ys{};
    std::array<float, 9> zs{};
    std::array<float, 3> ts{};
    std::array<float, 3> te{};
    int32_t failed = 0;
    rd::Vec3 tangent{};
    rd::Vec3 across{};
    if (exact) {
        // Proportion 0 means the start, and from_end swaps the ends, so proportion 1 from the end
        // is the start again.
        const bool at_start = (request.proportion <= 0.5F) != request.from_end;
        const std::size_t k = at_start ? first : last - 1;
        GSPINY(points[k], ys, zs, ts, te, failed);
        if (failed != 0) return failed;
        // The arrays hold three vectors in a row; the segment's start directions begin at 3 and
        // its end directions at 6.
        const std::size_t i = at_start ? 3 : 6;
        across = {ys[i], ys[i + 1], ys[i + 2]};
        tangent = {zs[i], zs[i + 1], zs[i + 2]};
        const SpineSegment& segment = segments[k - first];
        point.position = at_start ? segment.start : segment.end;
        point.used = points[k];
        point.along = at_start ? 0.0F : segment.length;
    } else {
        std::size_t k = first;
        float before = 0.0F;
        // Stops at the last segment at the latest. With lengths 1000 and 500, s = 1200 passes the
        // first and leaves 200 along the second, while s = 1000.005 stays on the first because the
        // slack there is about 0.01.
        while (k + 1 < last) {
            const float length = segments[k - first].length;
            if (s <= before + length + kBoundaryTolerance * (1.0F + length)) break;
            before += length;
            ++k;
        }
        std::array<float, 3> at{};
        std::array<float, 3> along{};
        std::array<float, 3> normal{};
        GSGPOS(points[k], request.pline, request.mode_flag, 0.0F, s - before, at, along, normal, failed);
        if (failed != 0) return failed;
        GSPINY(points[k], ys, zs, ts, te, failed);
        if (failed != 0) return failed;
        std::array<float, 3> turned{};
        const std::array<float, 3> y1{ys[3], ys[4], ys[5]};
        const std::array<float, 3> z1{zs[3], zs[4], zs[5]};
        // Carries the y-direction from the segment's start to the tangent at the point, so on an
        // arc it follows the bend.
        VECROT(turned, y1, along, z1, y1, failed);
        tangent = along;
        across = turned;
        point.position = at;
        point.used = points[k];
        point.along = s - before;
    }
    std::array<float, 9> frame{};
    ORNMAT(tangent, across, frame, failed);
    if (failed != 0) return failed;
    // Beta turns the orientation alone here; the y returned below is the direction before that
    // turn. The position already includes beta through GSGPLD.
    point.orientation = rd::turned_about_z(mathlib::load(std::span<const float, 9>(frame)), beta);
    point.y = across;
    point.z = tangent;
    return 0;
}

// A p-line datum: the profile offset of its p-line, tapered by where the
// element it refers to lies along the spine. The element referred to is
// followed once: a datum met again in the same evaluation ends it.
int32_t datum_point(const rd::Ref& datum, const SpineRequest& request, std::vector<rd::Ref>& datums, SpinePoint& point) {
    if (std::find(datums.begin(), datums.end(), datum) != datums.end()) return kPlineDataMissing;
    // Recorded before the referred element is followed, so a datum that leads back to itself is
    // caught on the second entry.
    datums.push_back(datum);
    int32_t key = 0;
    // The key, direction and reference belong to the datum and must be read before the climb makes
    // the section current.
    rd::integer(kDatumKey, key);
    const rd::Vec3 y = rd::direction_or(kDatumY, {0.0F, 0.0F, 1.0F});
    rd::Ref referred{};
    rd::reference(kDatumReference, referred);
    if (!to_generic_section()) return kPlineDataMissing;
    const rd::Ref section = rd::current_reference();
    rd::Ref pline{};
    rd::Ref set{};
    if (key != 0) GTPLID(key, pline, set);
    std::array<float, 2> offset{};
    std::array<float, 2> change{};
    float angle = 0.0F;
    int32_t status = 0;
    GPLPOS(pline, offset, change, angle, status);
    if (status != 0) return status;
    float fraction = 0.0F;
    float length = 0.0F;
    // Without a taper the reference is not followed, so a datum with a constant offset does not
    // depend on it.
    if (std::hypot(change[0], change[1]) > kDatumNoTaper) {
        SpinePoint at;
        // The null p-line makes spine_point use the one from GTJLID, and the zeros ask for the
        // exact start of the referred element.
        const SpineRequest start{{}, false, request.mode_flag, 0.0F, 0.0F};
        status = spine_point(referred, start, datums, at);
        if (status != 0) return status;
        rd::Vec3 first{};
        rd::Vec3 last{};
        if (!spine_ends(section, first, last)) return kPlineDataMissing;
        // Despite its name this is a distance; GPLDAT divides it by the length. Both are
        // straight-line distances from the first spine point, not lengths along a curved spine.
        fraction = static_cast<float>(mathlib::length(mathlib::subtract(at.position, first)));
        length = static_cast<float>(mathlib::length(mathlib::subtract(last, first)));
    }
    std::array<float, 9> rotation{};
    std::array<float, 3> direction{};
    // The offset goes in as the profile's value and comes back tapered and mirrored.
    GPLDAT(section, pline, fraction, length, y, offset, change, angle, rotation, direction, status);
    if (status != 0) return status;
    point.position = {offset[0], offset[1], 0.0F};
    point.orientation = mathlib::load(std::span<const float, 9>(rotation));
    point.y = y;
    point.z = direction;
    point.used = {};
    point.along = 0.0F;
    return 0;
}

}  // namespace

// On failure only the status is written, and the other outputs keep what the caller had in them.
void GPLDOP(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool from_end, bool mode_flag,
            float proportion, float distance, std::span<float, 3> position, std::span<float, 9> orientation,
            std::span<float, 3> y, std::span<float, 3> z, std::span<int32_t, 2> element_used, float& along,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLDOP");
    std::vector<rd::Ref> datums;
    const SpineRequest request{{pline[0], pline[1]}, from_end, mode_flag, proportion, distance};
    SpinePoint point;
    status = spine_point({element[0], element[1]}, request, datums, point);
    if (status != 0) return;
    mathlib::store(position, point.position);
    mathlib::store(orientation, point.orientation);
    mathlib::store(y, point.y);
    mathlib::store(z, point.z);
    std::copy(point.used.begin(), point.used.end(), element_used.begin());
    along = point.along;
}

void GPLDAP(std::span<const int32_t, 2> element, bool from_end, float proportion, float distance,
            std::span<float, 3> position, std::span<float, 9> orientation, std::span<float, 3> y,
            std::span<float, 3> z, std::span<int32_t, 2> element_used, float& along, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLDAP");
    // A null reference leaves the choice of p-line to spine_point.
    const rd::Ref joint_line{};
    GPLDOP(element, joint_line, from_end, false, proportion, distance, position, orientation, y, z, element_used,
           along, status);
}

void PIPLDP(std::span<const int32_t, 2> element, std::span<float, 3> position, std::span<float, 9> orientation,
            std::span<float, 3> y, std::span<float, 3> z, std::span<int32_t, 2> element_used, float& along,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PIPLDP");
    GPLDAP(element, false, 0.0F, 0.0F, position, orientation, y, z, element_used, along, status);
}

// `proportion` is a distance, on the same scale as `length`, and `angle` is in radians. The offset
// is changed in place, so a second call on the same array would taper it again.
void GPLDAT(std::span<const int32_t, 2> element, std::span<const int32_t, 2> /*pline*/, float proportion,
            float length, std::span<const float, 3> y, std::span<float, 2> offset, std::span<const float, 2> change,
            float angle, std::span<float, 9> rotation, std::span<float, 3> direction, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLDAT");
    const DB_StackGuard keep;
    status = 0;
    int32_t climbed = 0;
    if (rd::go_to(element)) CLIMB(rd::type::kGenericSection, climbed);
    db_clear_error();
    if (climbed != 0 || rd::current_type() != rd::type::kGenericSection) {
        status = kPlineDataMissing;
        return;
    }
    const double taper = std::hypot(static_cast<double>(change[0]), static_cast<double>(change[1]));
    if (taper > kDatumNoTaper && proportion > kDatumNoTaper && length > kDatumNoTaper) {
        // With proportion 2500, length 10000, offset (50, 100) and change (0, -40), a quarter of
        // the change applies and the offset becomes (50, 90).
        offset[0] += proportion / length * change[0];
        offset[1] += proportion / length * change[1];
    }
    rd::Vec3 d{std::cos(angle), std::sin(angle), 0.0F};
    bool mirrored = false;
    // Read from the section made current above. Mirroring follows the taper so that both parts of
    // the x offset change sign: (50, 90) becomes (-50, 90).
    if (rd::logical(kMirrored, mirrored) && mirrored) {
        offset[0] = -offset[0];
        d[0] = -d[0];
    }
    const rd::Vec3 given = mathlib::load(y);
    // Removes the part of y that lies along d, leaving it square to d. When y is parallel to d
    // nothing remains, and z serves instead, being square to any d in the profile plane.
    rd::Vec3 across = mathlib::subtract(given, mathlib::scale(d, mathlib::dot(given, d)));
    if (!mathlib::normalise(across)) across = {0.0F, 0.0F, 1.0F};
    mathlib::store(direction, d);
    ORNMAT(d, across, rotation, status);
}

}  // namespace krv
