// A p-line's segments along a generic section: the spine's segment offset
// by the p-line's place in the profile, in the frame the spine's carried
// y-direction gives at each end, and points along such a segment.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/backend/access/element_access.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/plines/spine_parts.h"
#include "geometry/backend/section_frames.h"
#include "geometry/backend/spine_segments.h"
#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_lines.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/tracer.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

namespace ea = element_access;
using mathlib::add;
using mathlib::cross;
using mathlib::dot;
using mathlib::scale;
using mathlib::subtract;

constexpr float kOffsetNone = 0.01F;
constexpr float kMitreKink = 0.99F;
// How far a lead line may run against the spine's tangent at its end before
// the end is put on the arc instead.
constexpr float kStartLeadsBack = -0.1F;
constexpr float kEndLeadsBack = -0.01F;
constexpr float kLeadTiny = 1.0e-5F;
constexpr int32_t kSpineOwner = 10206636;
// The two generic section types: a free one and the part of a compound.
constexpr std::array<int32_t, 2> kOwningSections{46619692, name_code("GSEC")};
constexpr int32_t kSectionBeta = 679457;  // hundredths of a degree
constexpr int32_t kSectionMirror = 10458597;
constexpr int32_t kPointPosition = 545713;
constexpr int32_t kOffsetTraceLevel = 2;
constexpr float kBetaRadians = 0.017453292F;
static_assert(kSectionBeta == name_code("BANG") && kSectionMirror == name_code("LMIRR") &&
              kOwningSections[0] == name_code("GENSEC"));

bool is_generic_section(int32_t type) { return std::ranges::find(kOwningSections, type) != kOwningSections.end(); }

SpineVector around(std::span<const float, 12> v, std::size_t i) { return {v[3 * i], v[3 * i + 1], v[3 * i + 2]}; }
SpineVector offset_unit(SpineVector v) { return mathlib::normalise(v) ? v : SpineVector{0.0F, 0.0F, 0.0F}; }
bool offset_is_arc(const SpineSegment& s) { return s.converted == kCurveThrough || s.converted == kCurveCentre; }

// The turn by beta about the point's own z.
std::array<float, 12> beta_turn(const SpineVector& point, const SpineVector& z, float beta) {
    std::array<float, 12> t{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    int32_t ierr = 0;
    ROTRAM(point, z, beta * kBetaRadians, t, ierr);
    return t;
}

SpineVector offset_point(const SpineVector& point, std::span<const float, 2> offset, float beta, const SpineVector& y, const SpineVector& z,
                  const SpineVector& other) {
    const std::array<float, 12> turn = beta_turn(point, z, beta);
    SpineVector out{};
    GPLPNT(point, offset, turn, y, z, other, out);
    return out;
}

// The generic section above a spine point, and its spine's first and last
// point positions, in the spine's frame.
bool section_of(const DB_Ref& point, DB_Ref& section, SpineVector& first, SpineVector& last) {
    DB_Ref spine;
    std::vector<spine_parts::Member> members;
    if (!spine_parts::spine_members(point, spine, members)) return false;
    const int32_t saved = ea::save_stack();
    const bool found = ea::go_to(spine) && ea::reference_attribute(kSpineOwner, section) && !section.isNull() &&
                       is_generic_section(ea::type_of(section));
    ea::pending_error();
    ea::restore_stack(saved);
    if (!found) return false;
    bool any = false;
    for (const spine_parts::Member& m : members) {
        if (m.type != spine_parts::kSpinePoint) continue;
        SpineVector p{};
        if (!spine_parts::read_three(m.reference, kPointPosition, p)) return false;
        if (!any) first = p;
        last = p;
        any = true;
    }
    return any;
}

// Whether the line from `from` to `to` runs back along the tangent by more
// than the limit allows.
bool leads_back(const SpineVector& from, const SpineVector& to, const SpineVector& tangent, float limit) {
    SpineVector lead = subtract(to, from);
    if (!(mathlib::length(lead) > kLeadTiny) || !mathlib::normalise(lead)) return false;
    return dot(lead, tangent) < limit;
}

// The point nearer the end where the arc's circle meets the plane through
// the end that bisects the two tangents meeting there; false when the
// plane misses the circle.
bool onto_arc(const SpineSegment& s, const SpineVector& end, const SpineVector& before, const SpineVector& after,
              SpineVector& point) {
    SpineVector bisector = add(before, after);
    if (!mathlib::normalise(bisector)) return false;
    SpineVector first{};
    SpineVector second{};
    int32_t ierr = 0;
    ISPLCI(bisector, end, s.normal, s.centre, s.requested_radius, first, second, ierr);
    if (ierr != 0) return false;
    point = mathlib::length(subtract(first, end)) <= mathlib::length(subtract(second, end)) ? first : second;
    return true;
}

void offset_trace(const std::string& text) {
    trace_pad_to_depth();
    trace_append(text);
    trace_end_value_line();
}

std::string offset_text(const SpineVector& v) {
    return std::to_string(v[0]) + " " + std::to_string(v[1]) + " " + std::to_string(v[2]);
}

}  // namespace

void GPLPNT(std::span<const float, 3> point, std::span<const float, 2> offset, std::span<const float, 12> rotation,
            std::span<const float, 3> y, std::span<const float, 3> z, std::span<const float, 3> other_tangent,
            std::span<float, 3> out) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLPNT");
    const SpineVector p = mathlib::load(point);
    const SpineVector along = mathlib::load(z);
    const SpineVector up = mathlib::load(y);
    const SpineVector across = cross(up, along);
    const SpineVector local = add(scale(across, offset[0]), scale(up, offset[1]));
    SpineVector moved = add(p, mathlib::multiply(mathlib::rotation_of(rotation), local));
    const SpineVector other = mathlib::load(other_tangent);
    if (dot(along, other) < kMitreKink) {
        SpineVector bisector = add(along, other);
        if (mathlib::normalise(bisector)) {
            SpineVector onto{};
            bool done = false;
            POSCAL(moved, along, p, bisector, 0.0F, onto, done);
            if (done) moved = onto;
        }
    }
    mathlib::store(out, moved);
}

void GSGPLX(std::span<const float, 2> start_offset, std::span<const float, 2> end_offset, float beta,
            std::span<const float, 12> y, std::span<const float, 12> z, SpineSegment& s, int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSGPLX");
    ierr = 0;
    const float size = std::abs(start_offset[0]) + std::abs(start_offset[1]) + std::abs(end_offset[0]) +
                       std::abs(end_offset[1]);
    if (!(size > kOffsetNone)) return;
    const SpineVector start = offset_point(s.start, start_offset, beta, around(y, 1), around(z, 1), around(z, 0));
    const SpineVector end = offset_point(s.end, end_offset, beta, around(y, 2), around(z, 2), around(z, 3));
    if (offset_is_arc(s)) {
        // Every offset arc takes the centre form: the test of the y
        // directions against the z directions at the two ends never passes,
        // the carried y being perpendicular to z. The arc's middle is offset
        // in the frame carried there from the start; the centre is moved
        // along the normal into its plane.
        const SpineVector middle_tangent = offset_unit(cross(subtract(s.through, s.centre), s.normal));
        SpineVector middle_y{};
        int32_t turned = 0;
        VECROT(middle_y, around(y, 1), middle_tangent, around(z, 1), around(y, 1), turned);
        std::array<float, 2> middle_offset{(start_offset[0] + end_offset[0]) / 2.0F,
                                           (start_offset[1] + end_offset[1]) / 2.0F};
        const SpineVector through = offset_point(s.through, middle_offset, beta, middle_y, middle_tangent, middle_tangent);
        const SpineVector centre = add(s.centre, scale(s.normal, dot(subtract(through, s.centre), s.normal)));
        s.kind = kCurveCentre;
        s.centre = centre;
        s.condition = through;
        s.requested_radius = static_cast<float>(mathlib::length(subtract(through, centre)));
        s.radius_given = true;
    } else {
        s.kind = kCurveStraight;
    }
    s.start = start;
    s.end = end;
    ARCCNV(s);
    if (s.converted == kCurveCentre) {
        // An offset end that the arc's lead line would reach only by going
        // back along the spine is put where the end's mitre plane meets the
        // arc: the offset segments still meet, and the arc runs on from it.
        bool moved = false;
        SpineVector onto{};
        if (leads_back(s.start, s.arc_start, around(z, 1), kStartLeadsBack) &&
            onto_arc(s, s.start, around(z, 0), around(z, 1), onto)) {
            s.start = onto;
            moved = true;
        }
        if (leads_back(s.arc_end, s.end, around(z, 2), kEndLeadsBack) &&
            onto_arc(s, s.end, around(z, 2), around(z, 3), onto)) {
            s.end = onto;
            moved = true;
        }
        if (moved) ARCCNV(s);
    }
    if (s.converted == kCurveUnusable) ierr = s.status;
}

void GSGPLD(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool flag, SpineSegment& segment,
            int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSGPLD");
    const DB_Ref point(element.data());
    DB_Ref section;
    SpineVector first{};
    SpineVector last{};
    if (!section_of(point, section, first, last)) {
        ierr = kPlineDataMissing;
        return;
    }
    int32_t beta = 0;
    bool mirror = false;
    {
        const int32_t saved = ea::save_stack();
        if (ea::go_to(section)) {
            beta = ea::integer_attribute(kSectionBeta);
            mirror = ea::logical_attribute(kSectionMirror);
        }
        ea::pending_error();
        ea::restore_stack(saved);
    }
    GSGDAT(element, segment, ierr);
    if (ierr != 0) return;
    std::array<float, kPlineRecordSize> data{};
    std::array<float, kPlineRecordSize> neutral_axis{};
    std::array<float, kPlineRecordSize> joint_line{};
    GPDATA(pline, data, neutral_axis, joint_line, ierr);
    if (ierr != 0) return;
    std::array<float, 3> start_offset{};
    std::array<float, 3> end_offset{};
    const std::array<int32_t, 2> section_words{section[0], section[1]};
    GPLOFF(section_words, joint_line, pline, start_offset, end_offset, mirror, first, last, segment.start,
           segment.end);
    std::array<float, 12> y{};
    std::array<float, 12> z{};
    std::array<float, 3> start_tangent{};
    std::array<float, 3> end_tangent{};
    GSPNY4(element, flag, y, z, start_tangent, end_tangent, ierr);
    if (ierr != 0) return;
    GSGPLX(std::span<const float, 2>(start_offset.data(), 2), std::span<const float, 2>(end_offset.data(), 2),
           static_cast<float>(beta) / 100.0F, y, z, segment, ierr);
}

void generic_pline_length(std::span<const int32_t, 2> section, std::span<const int32_t, 2> pline, float& length,
                          int32_t& ierr) {
    length = 0.0F;
    ierr = kPlineDataMissing;
    // The segments read the p-line's place in the profile of the current
    // element: the section stays current while they are summed.
    const int32_t saved = ea::save_stack();
    std::vector<DB_Ref> points;
    const DB_Ref own(section.data());
    DB_Ref spine;
    if (ea::go_to(own) && is_generic_section(ea::element_type()) && ea::find_by_type(spine, spine_parts::kSpine)) {
        ea::for_each_member([&](const DB_Ref& member) {
            if (ea::type_of(member) == spine_parts::kSpinePoint) points.push_back(member);
            return true;
        });
    }
    if (!ea::go_to(own)) points.clear();
    ea::pending_error();
    float sum = 0.0F;
    // The last point begins no segment.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        SpineSegment segment;
        const std::array<int32_t, 2> point{points[k][0], points[k][1]};
        GSGPLD(point, pline, false, segment, ierr);
        if (ierr != 0) break;
        sum += segment.length;
    }
    ea::pending_error();
    ea::restore_stack(saved);
    if (ierr == 0) length = sum;
}

void GSGPOS(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool flag, float fraction,
            float distance, std::span<float, 3> position, std::span<float, 3> tangent, std::span<float, 3> normal,
            int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSGPOS");
    SpineSegment s;
    GSGPLD(element, pline, flag, s, ierr);
    SpineVector p{};
    SpineVector t{};
    if (ierr == 0) {
        const float length = s.length * fraction + distance;
        if (offset_is_arc(s) && s.radius > 0.0F) {
            const float lead_in = static_cast<float>(mathlib::length(subtract(s.arc_start, s.start)));
            const float lead_out = static_cast<float>(mathlib::length(subtract(s.end, s.arc_end)));
            if (length < lead_in) {
                t = offset_unit(subtract(s.arc_start, s.start));
                p = add(s.start, scale(t, length));
            } else if (length >= s.length - lead_out && lead_out > 0.0F) {
                t = offset_unit(subtract(s.end, s.arc_end));
                p = add(s.arc_end, scale(t, length - (s.length - lead_out)));
            } else {
                const float angle = (length - lead_in) / s.radius;
                const SpineVector inward = offset_unit(subtract(s.centre, s.arc_start));
                const SpineVector ahead = offset_unit(cross(subtract(s.arc_start, s.centre), s.normal));
                p = add(s.arc_start, add(scale(inward, (1.0F - std::cos(angle)) * s.radius),
                                         scale(ahead, std::sin(angle) * s.radius)));
                int32_t turned = 0;
                VECROT(t, ahead, offset_unit(cross(subtract(p, s.centre), s.normal)), ahead, s.normal, turned);
            }
        } else {
            t = s.start_tangent;
            p = add(s.start, scale(t, length));
        }
        mathlib::store(position, p);
        mathlib::store(tangent, t);
        mathlib::store(normal, s.normal);
    }
    if (trace_flag<kLibrariesFlag>() >= kOffsetTraceLevel && trace_values_active()) {
        offset_trace("Spine point at: =" + std::to_string(element[0]) + "/" + std::to_string(element[1]));
        offset_trace("Position: " + offset_text(p));
        offset_trace("Tangent : " + offset_text(t));
        offset_trace("Error code: " + std::to_string(ierr));
    }
}

}  // namespace krv
