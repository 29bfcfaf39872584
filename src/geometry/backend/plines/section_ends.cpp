// The ends and directions of sections, generic sections and spines.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/plines/section_frame_reads.h"
#include "geometry/backend/spine_segments.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace types = pline_reads::type;
namespace moves = pline_reads::move;

constexpr int32_t kEndsStart = name_code("POSS");
constexpr int32_t kEndsEnd = name_code("POSE");
constexpr int32_t kEndsStartDirection = name_code("DRNS");
constexpr int32_t kEndsEndDirection = name_code("DRNE");
constexpr int32_t kEndsYDirection = name_code("YDIR");
constexpr int32_t kEndsPosition = name_code("POS");
constexpr float kEndsShortSection = 0.001F;
// Largest horizontal part of the section's axis that still counts as vertical; a unit axis of
// (0.000003, 0, 1) gives 0.000003 and passes.
constexpr float kEndsVerticalPart = 5e-6F;
static_assert(kEndsStart == 919690 && kEndsEnd == 644128 && kEndsStartDirection == 916114 &&
              kEndsEndDirection == 640552);
static_assert(kEndsYDirection == 892429 && kEndsPosition == 545713);

void store3(std::span<float, 3> out, const mathlib::Vec3& v) { std::copy(v.begin(), v.end(), out.begin()); }

// On success the member found is left current, so a caller that needs its old place back must hold
// a stack guard. A failed search clears its error, so it cannot be taken for the error of a later
// read.
bool find_member_of_type(int32_t direction, int32_t type) {
    DFINDI(direction, kTypeAttribute, type, type);
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

// The position of the first or last spine point of the current spine.
bool spine_point_position(int32_t direction, mathlib::Vec3& position) {
    // Puts the spine back as the current element on return, so the first and the last point can be
    // searched for one after the other.
    const DB_StackGuard keep;
    return find_member_of_type(direction, types::kSpinePoint) &&
           section_frame_reads::finite_three_reals(kEndsPosition, position);
}

// Makes the spine of the current generic section or spine current with the
// transform into the generic section's owner; 0, 210 or 211.
int32_t go_to_spine(std::array<float, 12>& transform) {
    // Starting from a generic section, this moves the current element and does not move it back;
    // both callers hold a guard around it.
    const int32_t type = current_element_type();
    if (type == types::kGenericSection) {
        // The transform belongs to the generic section, so it is read before the step down to the
        // spine. A failed read is cleared and not reported; both callers pass in an identity
        // beforehand.
        GETRAM(transform);
        db_clear_error();
        return find_member_of_type(moves::kFirstMember, types::kSpine) ? 0 : kPlineDataMissing;
    }
    if (type == types::kSpine) {
        const DB_StackGuard keep;
        if (!go_to_reference(current_owner())) return kPlineDataMissing;
        GETRAM(transform);
        db_clear_error();
        return 0;
    }
    return kPlineUnsuitableElement;
}

// Points take the rotation and then the shift; directions, in the routine below, take the rotation
// alone.
mathlib::Vec3 through(const std::array<float, 12>& t, const mathlib::Vec3& p) {
    return mathlib::add(mathlib::multiply(mathlib::rotation_of(t), p), mathlib::shift_of(t));
}

mathlib::Vec3 turned(const std::array<float, 12>& t, const mathlib::Vec3& d) {
    return mathlib::multiply(mathlib::rotation_of(t), d);
}

// A spine direction made unit (the tangent when it is null) and pointing
// into the member: reversed when its dot product with the tangent is below
// 0, or at or above 0 for the end.
mathlib::Vec3 into_member(mathlib::Vec3 d, const mathlib::Vec3& tangent, bool end) {
    // With a tangent of (1, 0, 0), an end direction of (2, 0, 0) becomes (1, 0, 0), its dot
    // product is 1, and it is reversed to (-1, 0, 0). A null end direction takes the tangent and
    // is reversed the same way.
    if (!mathlib::normalise(d)) d = tangent;
    const float along = mathlib::dot(d, tangent);
    if (end ? along >= 0.0F : along < 0.0F) d = mathlib::negate(d);
    return d;
}

// The start and end tangents of the segment beginning at the current spine
// point.
bool segment_tangents(mathlib::Vec3& start, mathlib::Vec3& end) {
    // Both outputs keep their values when the segment cannot be read, which the fallback for the
    // last segment relies on.
    SpineSegment segment;
    int32_t status = 0;
    GSGDAT(current_reference(), segment, status);
    db_clear_error();
    if (status != 0) return false;
    start = segment.start_tangent;
    end = segment.end_tangent;
    return true;
}

int32_t spine_directions(std::span<float, 3> start, std::span<float, 3> end, std::span<float, 3> reference,
                         std::span<float, 3> axis) {
    const DB_StackGuard keep;
    std::array<float, 12> t{};
    std::copy(mathlib::kIdentity.begin(), mathlib::kIdentity.end(), t.begin());
    const int32_t status = go_to_spine(t);
    if (status != 0) return status;
    // Read while the spine is still current, before the searches below move to its points.
    const mathlib::Vec3 ds = section_frame_reads::direction_or_up(kEndsStartDirection);
    const mathlib::Vec3 de = section_frame_reads::direction_or_up(kEndsEndDirection);
    const mathlib::Vec3 dy = section_frame_reads::direction_or_up(kEndsYDirection);
    mathlib::Vec3 first_start{};
    mathlib::Vec3 first_end{};
    {
        const DB_StackGuard at_spine;
        if (!find_member_of_type(moves::kFirstMember, types::kSpinePoint) ||
            !segment_tangents(first_start, first_end)) {
            return kPlineDataMissing;
        }
    }
    // The last segment begins at the last-but-one spine point (on a spine of
    // two points, the first): from the last one, the spine's list position
    // kept, the previous spine point.
    mathlib::Vec3 last_start = first_start;
    // Starting from the first segment's tangents means that a spine whose last segment is not
    // found or not readable still gets an end tangent.
    mathlib::Vec3 last_end = first_end;
    {
        const DB_StackGuard at_spine;
        if (find_member_of_type(moves::kLastMember, types::kSpinePoint) && return_up() &&
            find_member_of_type(moves::kPreviousMember, types::kSpinePoint)) {
            segment_tangents(last_start, last_end);
        }
    }
    // The axis is the tangent at the very start, so on a curved spine it need not follow the line
    // from start to end.
    store3(axis, turned(t, first_start));
    store3(start, turned(t, into_member(ds, first_start, false)));
    store3(end, turned(t, into_member(de, last_end, true)));
    store3(reference, turned(t, dy));
    return 0;
}

}  // namespace

// A section's ends come straight from its own attributes; a generic section or spine takes its
// first and last spine points, moved through the transform. Both outputs are zeroed first and
// written only once both ends are read, so they are (0, 0, 0) whenever status is not 0.
void GTPSPE(std::span<float, 3> start, std::span<float, 3> end, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTPSPE");
    std::fill(start.begin(), start.end(), 0.0F);
    std::fill(end.begin(), end.end(), 0.0F);
    const int32_t type = current_element_type();
    if (type == types::kSection) {
        mathlib::Vec3 s{};
        mathlib::Vec3 e{};
        if (!section_frame_reads::finite_three_reals(kEndsStart, s) ||
            !section_frame_reads::finite_three_reals(kEndsEnd, e)) {
            status = kPlineDataMissing;
            return;
        }
        store3(start, s);
        store3(end, e);
        status = 0;
        return;
    }
    const DB_StackGuard keep;
    std::array<float, 12> t{};
    std::copy(mathlib::kIdentity.begin(), mathlib::kIdentity.end(), t.begin());
    status = go_to_spine(t);
    if (status != 0) return;
    mathlib::Vec3 s{};
    mathlib::Vec3 e{};
    if (!spine_point_position(moves::kFirstMember, s) || !spine_point_position(moves::kLastMember, e)) {
        status = kPlineDataMissing;
        return;
    }
    store3(start, through(t, s));
    store3(end, through(t, e));
}

// The start and end directions of a section are passed on as read, neither made unit nor reversed,
// while those of a spine are normalised and made to point into the member. A failure leaves the
// four vectors untouched.
void GTDIRS(std::span<float, 3> start, std::span<float, 3> end, std::span<float, 3> reference, std::span<float, 3> axis,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTDIRS");
    const int32_t type = current_element_type();
    if (type == types::kGenericSection || type == types::kSpine) {
        status = spine_directions(start, end, reference, axis);
        return;
    }
    if (type != types::kSection) {
        status = kPlineUnsuitableElement;
        return;
    }
    std::array<float, 3> s{};
    std::array<float, 3> e{};
    GTPSPE(s, e, status);
    if (status != 0) return;
    const mathlib::Vec3 ds = section_frame_reads::direction_or_up(kEndsStartDirection);
    const mathlib::Vec3 de = section_frame_reads::direction_or_up(kEndsEndDirection);
    mathlib::Vec3 a = mathlib::subtract(e, s);
    // A section of no length runs along its start direction.
    if (mathlib::length(a) <= kEndsShortSection || !mathlib::normalise(a)) a = ds;
    // The reference must not lie along the axis, or the two fix no frame: Z serves for any axis
    // but a vertical one, which takes Y.
    const bool vertical = std::sqrt(a[0] * a[0] + a[1] * a[1]) <= kEndsVerticalPart;
    store3(start, ds);
    store3(end, de);
    store3(axis, a);
    store3(reference, vertical ? mathlib::Vec3{0.0F, 1.0F, 0.0F} : mathlib::Vec3{0.0F, 0.0F, 1.0F});
}

// Unlike GTDIRS, which reads the current element, this goes to the named one and returns to the
// old place at the end. The axis is written only on success.
void GSCDIR(std::span<const int32_t, 2> element, std::span<float, 3> axis, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSCDIR");
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        status = kPlineDataMissing;
        return;
    }
    if (current_element_type() == types::kSecondaryNode && !go_to_reference(current_owner())) {
        status = kPlineDataMissing;
        return;
    }
    if (!pline_reads::is_member(current_element_type())) {
        status = kPlineUnsuitableElement;
        return;
    }
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    std::array<float, 3> reference{};
    std::array<float, 3> direction{};
    GTDIRS(start, end, reference, direction, status);
    if (status == 0) std::copy(direction.begin(), direction.end(), axis.begin());
}

// Reads the current element and takes no notice of the reference passed in, so the caller must
// have made the section current. An unreadable start gives the same status as a wrong type, and
// the origin is then left as it was.
void GSCORG(std::span<const int32_t, 2> /*element*/, std::span<float, 3> origin, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSCORG");
    mathlib::Vec3 start{};
    if (current_element_type() != types::kSection || !section_frame_reads::finite_three_reals(kEndsStart, start)) {
        status = kPlineUnsuitableElement;
        return;
    }
    store3(origin, start);
    status = 0;
}

}  // namespace krv
