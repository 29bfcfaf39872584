// Reading one segment of a spine: the spine point it starts at, the curve
// between that point and the next, and the next point.
#include <algorithm>
#include <array>

#include "geometry/backend/access/element_access.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "geometry/backend/plines/spine_parts.h"
#include "geometry/backend/spine_segments.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

namespace ea = element_access;

namespace spine_parts {

namespace {

static_assert(kSpine == name_code("SPINE") && kSpinePoint == name_code("POINSP") && kCurve == name_code("CURVE"));

constexpr int32_t kOwner = 10206636;
constexpr int32_t kSpinePointPosition = 545713;
static_assert(kSpinePointPosition == name_code("POS"));

}  // namespace

// Starts from the element's owner, so it takes a member of the spine, not the spine itself. The
// members stand in visiting order, and member_segment relies on neighbours there being neighbours
// along the spine. False means the owner was missing, null or could not be gone to; members is
// then empty. The stack saved on entry is restored either way.
bool spine_members(const DB_Ref& element, DB_Ref& spine, std::vector<Member>& members, bool positions) {
    const int32_t saved = ea::save_stack();
    members.clear();
    bool reached = ea::go_to(element) && ea::reference_attribute(kOwner, spine) && !spine.isNull() &&
                   ea::go_to(spine);
    if (reached) {
        // Each member is current as it is visited: its type is read there,
        // and a spine point's position when asked.
        ea::for_each_member([&](const DB_Ref& member) {
            Member m{member, ea::element_type()};
            if (positions && m.type == kSpinePoint) {
                std::array<double, 3> values{};
                // A failed read leaves position_kept false, and position_of then reads the point
                // again instead of using the values stored below.
                m.position_kept = ea::real_array(values, kSpinePointPosition, 3);
                ea::pending_error();
                for (std::size_t i = 0; i < 3; ++i) m.position[i] = static_cast<float>(values[i]);
            }
            members.push_back(m);
            return true;
        });
    }
    ea::pending_error();
    ea::restore_stack(saved);
    return reached;
}

bool read_three(const DB_Ref& element, int32_t code, SpineVector& out) {
    const int32_t saved = ea::save_stack();
    std::array<double, 3> values{};
    const bool read = ea::go_to(element) && ea::real_array(values, code, 3);
    ea::pending_error();
    ea::restore_stack(saved);
    if (!read) return false;
    for (std::size_t i = 0; i < 3; ++i) out[i] = static_cast<float>(values[i]);
    return true;
}

// A direction that cannot be read comes back as 0, 0, 1, with no sign to the caller that it is the
// default.
SpineVector spine_direction(const DB_Ref& spine, int32_t code) {
    SpineVector direction{0.0F, 0.0F, 1.0F};
    if (!read_three(spine, code, direction)) direction = {0.0F, 0.0F, 1.0F};
    return direction;
}

}  // namespace spine_parts

namespace {

using spine_parts::kCurve;
using spine_parts::kSpinePoint;

constexpr int32_t kPosition = 545713;
constexpr int32_t kCurveKind = 243807330;
constexpr int32_t kConditionPoint = 916788;
constexpr int32_t kRadiusGiven = 908379;
constexpr int32_t kRadius = 711549;
constexpr int32_t kBulge = 678539;
static_assert(kPosition == name_code("POS") && kCurveKind == name_code("CURTYP") &&
              kConditionPoint == name_code("CPOS") && kRadiusGiven == name_code("RADS") &&
              kRadius == name_code("RADI") && kBulge == name_code("BULG"));
static_assert(kCurveStraight == name_code("LINE") && kCurveThrough == name_code("THRU") &&
              kCurveUnusable == name_code("NULL"));

// Three reals of the current element, as read_three reads them.
bool read_three_here(int32_t code, SpineVector& out) {
    // There is no move and no stack save here: the caller must already have made the element
    // current. A failed read leaves out as it was.
    std::array<double, 3> values{};
    const bool read = ea::real_array(values, code, 3);
    ea::pending_error();
    if (!read) return false;
    for (std::size_t i = 0; i < 3; ++i) out[i] = static_cast<float>(values[i]);
    return true;
}

// A spine point's position: as the walk read it, else read now.
bool position_of(const spine_parts::Member& point, SpineVector& out) {
    if (point.position_kept) {
        out = point.position;
        return true;
    }
    return spine_parts::read_three(point.reference, kPosition, out);
}

// The curve's own inputs, by its kind, all read while it is current.
bool read_curve(const DB_Ref& curve, SpineSegment& s) {
    const int32_t saved = ea::save_stack();
    bool read = ea::go_to(curve);
    if (read) {
        s.kind = ea::integer_attribute(kCurveKind);
        // The switch below chooses by kind, so an error in reading it fails the curve before
        // anything else is read.
        read = !ea::pending_error() && ea::global_error_code() == 0;
    }
    SpineVector position{};
    SpineVector condition{};
    // The position is required of every kind, even those whose case below does not store it;
    // without it member_segment answers kPlineDataMissing.
    if (read) read = read_three_here(kPosition, position);
    if (read) {
        // Items a kind does not use may be unset; they stay zero then.
        read_three_here(kConditionPoint, condition);
        // These are read whatever the kind, and the cases below decide which values reach the
        // segment; a bulge curve, for one, drops the radius.
        const bool given = ea::logical_attribute(kRadiusGiven);
        const auto radius = static_cast<float>(ea::real_attribute(kRadius));
        const auto bulge = static_cast<float>(ea::real_attribute(kBulge));
        const auto take_radius = [&] {
            s.radius_given = given;
            s.requested_radius = radius;
        };
        switch (s.kind) {
            case kCurveRadius:
            case kCurveRadiusOnly:
                s.condition = condition;
                take_radius();
                break;
            case kCurveBulge:
                s.condition = condition;
                s.bulge = bulge;
                break;
            case kCurveThrough:
                // The through point also serves as the condition, so the condition point read
                // above is ignored for this kind.
                s.through = position;
                s.condition = position;
                break;
            case kCurvePole:
                s.pole = position;
                s.condition = position;
                take_radius();
                break;
            case kCurveCentre:
                s.centre = position;
                s.condition = condition;
                take_radius();
                break;
            default:
                break;
        }
    }
    ea::pending_error();
    ea::restore_stack(saved);
    return read;
}

}  // namespace

namespace spine_parts {

// Finds the segment from the member's neighbours; at must be below members.size(). With point A,
// curve B, point C and point D, indexes 0 and 1 both give A to C along B, 2 gives a straight C to
// D, and 3 gives kPlineDataMissing because no point follows.
int32_t member_segment(const std::vector<Member>& members, std::size_t at, SpineSegment& segment) {
    segment = SpineSegment{};
    const auto here = members.begin() + static_cast<std::ptrdiff_t>(at);
    auto first = here;
    if (here->type == kCurve) {
        // A curve's start is the spine point immediately before it, so a curve that comes first or
        // follows another curve is refused.
        if (here == members.begin() || std::prev(here)->type != kSpinePoint) return kPlineUnsuitableElement;
        first = std::prev(here);
    }
    auto next = std::next(first);
    if (next == members.end()) return kPlineDataMissing;
    segment.kind = kCurveStraight;
    if (next->type == kCurve) {
        if (!read_curve(next->reference, segment)) return kPlineDataMissing;
        next = std::next(next);
        if (next == members.end()) return kPlineDataMissing;
    }
    // Reached when a second curve follows the first, or some other type of member stands where the
    // end point belongs. The segment is wiped so that the curve's inputs do not go out with the
    // error.
    if (next->type != kSpinePoint) {
        segment = SpineSegment{};
        return kPlineUnsuitableElement;
    }
    // The positions come last, so on this failure the segment may still hold the curve's inputs;
    // callers must go by the status.
    if (!position_of(*first, segment.start) || !position_of(*next, segment.end)) {
        return kPlineDataMissing;
    }
    return 0;
}

// Adds the conversion by ARCCNV to a good reading. Its outcome lies in the segment, not in a
// return value: kCurveUnusable in converted makes the segment's status the answer.
int32_t member_segment_data(const std::vector<Member>& members, std::size_t at, SpineSegment& segment) {
    const int32_t ierr = member_segment(members, at, segment);
    if (ierr != 0) return ierr;
    ARCCNV(segment);
    return segment.converted == kCurveUnusable ? segment.status : 0;
}

}  // namespace spine_parts

namespace {

// GSGGET's reading of the element's segment; with `converted`, and the
// spine kept by an open read scope, the kept converted segment is handed
// back instead, and true says it was.
bool get_segment(std::span<const int32_t, 2> element, SpineSegment& segment, int32_t& ierr, bool converted) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSGGET");
    segment = SpineSegment{};
    ierr = 0;
    const DB_Ref reference(element.data());
    const int32_t type = ea::type_of(reference);
    // Checked before the spine is walked, so a wrong type is told apart from missing data.
    if (type != kSpinePoint && type != kCurve) {
        ierr = kPlineUnsuitableElement;
        return false;
    }
    spine_parts::SpineReading local;
    std::size_t at = 0;
    spine_parts::SpineReading* reading = spine_parts::spine_reading(reference, local, at);
    if (reading == nullptr || at == reading->members.size()) {
        ierr = kPlineDataMissing;
        return false;
    }
    // Only a reading held by the scope gains from reading_segment_data, since a local one ends
    // with this call.
    if (converted && reading != &local) {
        ierr = spine_parts::reading_segment_data(*reading, at, segment);
        return true;
    }
    ierr = spine_parts::member_segment(reading->members, at, segment);
    return false;
}

}  // namespace

// Gives the unconverted segment even while a scope is open, though the spine's members may still
// come from the kept reading.
void GSGGET(std::span<const int32_t, 2> element, SpineSegment& segment, int32_t& ierr) {
    get_segment(element, segment, ierr, false);
}

void GSGDAT(std::span<const int32_t, 2> element, SpineSegment& segment, int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSGDAT");
    // True means the conversion and its status are already in place, so ARCCNV must not run on the
    // segment again.
    if (get_segment(element, segment, ierr, true) || ierr != 0) return;
    ARCCNV(segment);
    if (segment.converted == kCurveUnusable) ierr = segment.status;
}

// The five outputs are written only once ierr is known to be 0; on failure they keep what the
// caller put there.
void GSGNDS(std::span<const int32_t, 2> element, std::span<float, 3> start, std::span<float, 3> end,
            std::span<float, 3> start_tangent, std::span<float, 3> end_tangent, std::span<float, 3> normal,
            int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSGNDS");
    SpineSegment s;
    GSGDAT(element, s, ierr);
    if (ierr != 0) return;
    std::copy(s.start.begin(), s.start.end(), start.begin());
    std::copy(s.end.begin(), s.end.end(), end.begin());
    std::copy(s.start_tangent.begin(), s.start_tangent.end(), start_tangent.begin());
    std::copy(s.end_tangent.begin(), s.end_tangent.end(), end_tangent.begin());
    std::copy(s.normal.begin(), s.normal.end(), normal.begin());
}

}  // namespace krv
