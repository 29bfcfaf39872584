// The y-direction of a spine carried along it: made perpendicular to the
// first segment's start tangent, then turned by the least rotation that
// takes each tangent onto the next, within a segment and across each kink.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "geometry/backend/plines/spine_parts.h"
#include "geometry/backend/spine_segments.h"
#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_lines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/tracer.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {


constexpr int32_t kStartDirection = name_code("DRNS");
constexpr int32_t kEndDirection = name_code("DRNE");
constexpr int32_t kYDirection = name_code("YDIR");
constexpr int32_t kDetailLevel = 2;

// y turned with the tangent from `from` to `to`; unchanged when they agree.
SpineVector carried(const SpineVector& y, const SpineVector& from, const SpineVector& to) {
    // A failed rotation hands back y as it came in, so the carry goes on.
    SpineVector out = y;
    int32_t ierr = 0;
    VECROT(out, y, to, from, y, ierr);
    return ierr == 0 ? out : y;
}

SpineVector unit_along(SpineVector v, const SpineVector& fallback) {
    if (!mathlib::normalise(v)) return fallback;
    return v;
}

// What surrounds a spine point, as four pairs of y-direction and tangent in order along the spine:
// 0 at the end of the segment before the point, 1 at the start of the point's own segment, 2 at
// that segment's end, 3 at the start of the next segment. At a kink, pairs 0 and 1 differ.
struct Around {
    std::array<SpineVector, 4> y{};
    std::array<SpineVector, 4> z{};
    SpineVector start_tangent{};
    SpineVector end_tangent{};
};

// Carries the y-direction on to the end of segment `last`, from where the
// carry ended; 0, or the error of the walk.
int32_t carry_to(spine_parts::SpineReading& reading, const std::vector<std::size_t>& points, std::size_t last) {
    spine_parts::SpineCarry& carry = reading.carry;
    // An unreadable segment outweighs a y-direction along the first tangent.
    SpineSegment s;
    // Every segment still missing is read before the carry changes. With two segments carried and
    // last at 3, points 2 and 3 are tried; if last is already carried, neither loop runs.
    for (std::size_t i = carry.segments.size(); i <= last; ++i)
        if (spine_parts::reading_segment_data(reading, points[i], s) != 0) return kPlineDataMissing;
    while (carry.segments.size() <= last) {
        const std::size_t i = carry.segments.size();
        spine_parts::reading_segment_data(reading, points[i], s);
        if (!carry.started) {
            SpineVector y = spine_parts::spine_direction(reading.spine, kYDirection);
            // Takes out the part of the y-direction along the tangent. For (0, 0, 1) and a tangent
            // of (0.6, 0, 0.8) the dot product is 0.8, which leaves (-0.48, 0, 0.36), or (-0.8, 0,
            // 0.6) once normalised.
            y = mathlib::subtract(y, mathlib::scale(s.start_tangent, mathlib::dot(y, s.start_tangent)));
            // Nothing is left of a y-direction along the tangent. The carry is not marked as
            // started, so a later call tries again instead of going on without a y.
            if (!mathlib::normalise(y)) return kSpineDirectionParallel;
            carry.y = y;
            carry.started = true;
        }
        // Two turns for each segment: first across the kink from the previous end tangent, then
        // along the segment itself. The first segment has no kink before it.
        const SpineVector start_y =
            i == 0 ? carry.y : carried(carry.end_y[i - 1], carry.segments[i - 1].end_tangent, s.start_tangent);
        const SpineVector end_y = carried(start_y, s.start_tangent, s.end_tangent);
        carry.segments.push_back(s);
        carry.start_y.push_back(start_y);
        carry.end_y.push_back(end_y);
    }
    return 0;
}

int32_t walk(std::span<const int32_t, 2> element, bool flag, Around& out) {
    const DB_Ref reference(element.data());
    spine_parts::SpineReading local;
    std::size_t at = 0;
    spine_parts::SpineReading* reading = spine_parts::spine_reading(reference, local, at);
    if (reading == nullptr) return kPlineDataMissing;
    const DB_Ref& spine = reading->spine;
    const std::vector<std::size_t>& points = spine_parts::spine_points(*reading);
    // The search needs the points in ascending order; a reference that is not among the spine's
    // points fails here.
    const auto found = std::lower_bound(points.begin(), points.end(), at);
    if (found == points.end() || *found != at) return kPlineDataMissing;
    const auto index = static_cast<std::size_t>(found - points.begin());
    if (index + 1 >= points.size()) return kPlineDataMissing;  // the last point begins no segment

    // The segments up to the one after the point's own; an open read scope
    // keeps the carry, so a spine's points together walk it once.
    const std::size_t last = std::min(index + 1, points.size() - 2);
    if (const int32_t error = carry_to(*reading, points, last); error != 0) return error;
    const spine_parts::SpineCarry& carry = reading->carry;

    for (std::size_t i = index; i <= last; ++i) {
        const SpineSegment& s = carry.segments[i];
        const SpineVector& start_y = carry.start_y[i];
        const SpineVector& end_y = carry.end_y[i];
        if (i == index) {
            out.y[0] = i == 0 ? start_y : carry.end_y[i - 1];
            out.z[0] = i == 0 ? s.start_tangent : carry.segments[i - 1].end_tangent;
            out.y[1] = start_y;
            out.z[1] = s.start_tangent;
            out.y[2] = end_y;
            out.z[2] = s.end_tangent;
            out.start_tangent = s.start_tangent;
            out.end_tangent = s.end_tangent;
        } else {
            out.y[3] = start_y;
            out.z[3] = s.start_tangent;
        }
    }
    if (index + 1 > last) {
        // The point's segment is the spine's last.
        out.y[3] = out.y[2];
        out.z[3] = out.z[2];
        if (flag) {
            // The end direction is reversed and then, if need be, flipped to run with the tangent.
            // The first reversal still decides the sign when the two are perpendicular, as a dot
            // product of 0 causes no flip. A null direction falls back to the tangent.
            SpineVector end_z = unit_along(mathlib::negate(spine_parts::spine_direction(spine, kEndDirection)), out.z[2]);
            if (mathlib::dot(end_z, out.z[2]) < 0.0F) end_z = mathlib::negate(end_z);
            out.z[3] = end_z;
            out.y[3] = carried(out.y[2], out.z[2], end_z);
        }
    }
    // Comes after the loop because it turns pair 1 back onto the spine's start direction to
    // replace pair 0.
    if (index == 0 && flag) {
        SpineVector start_z = unit_along(spine_parts::spine_direction(spine, kStartDirection), out.z[1]);
        if (mathlib::dot(start_z, out.z[1]) < 0.0F) start_z = mathlib::negate(start_z);
        out.z[0] = start_z;
        out.y[0] = carried(out.y[1], out.z[1], start_z);
    }
    return 0;
}

void trace_vector(std::string_view label, const SpineVector& v) {
    trace_pad_to_depth();
    trace_append(std::string(label) + std::to_string(v[0]) + " " + std::to_string(v[1]) + " " +
                 std::to_string(v[2]));
    trace_end_value_line();
}

void trace_directions(std::span<const int32_t, 2> element, const Around& a, int32_t ierr) {
    // The vectors go to the trace only at level 2 or above, and pair 3 is left out.
    if (trace_flag<kLibrariesFlag>() < kDetailLevel || !trace_values_active()) return;
    trace_pad_to_depth();
    trace_append("Spine point at: =" + std::to_string(element[0]) + "/" + std::to_string(element[1]));
    trace_end_value_line();
    constexpr std::array<std::string_view, 3> kY = {"Y vector 0: ", "Y vector 1: ", "Y vector 2: "};
    constexpr std::array<std::string_view, 3> kZ = {"z vector 0: ", "z vector 1: ", "z vector 2: "};
    for (std::size_t i = 0; i < 3; ++i) trace_vector(kY[i], a.y[i]);
    for (std::size_t i = 0; i < 3; ++i) trace_vector(kZ[i], a.z[i]);
    trace_pad_to_depth();
    trace_append("Error code: " + std::to_string(ierr));
    trace_end_value_line();
}

}  // namespace

// Failure still fills y and z, with (0, 0, 1) in each of the four places, but leaves both tangents
// as the caller had them. With flag set, the spine's own start and end directions replace the
// tangents at its two ends.
void GSPNY4(std::span<const int32_t, 2> element, bool flag, std::span<float, 12> y, std::span<float, 12> z,
            std::span<float, 3> start_tangent, std::span<float, 3> end_tangent, int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSPNY4");
    Around around;
    ierr = walk(element, flag, around);
    if (ierr != 0) {
        around.y.fill({0.0F, 0.0F, 1.0F});
        around.z.fill({0.0F, 0.0F, 1.0F});
    }
    for (std::size_t i = 0; i < 4; ++i) {
        std::copy(around.y[i].begin(), around.y[i].end(), y.begin() + static_cast<std::ptrdiff_t>(3 * i));
        std::copy(around.z[i].begin(), around.z[i].end(), z.begin() + static_cast<std::ptrdiff_t>(3 * i));
    }
    if (ierr == 0) {
        std::copy(around.start_tangent.begin(), around.start_tangent.end(), start_tangent.begin());
        std::copy(around.end_tangent.begin(), around.end_tangent.end(), end_tangent.begin());
    }
    trace_directions(element, around, ierr);
}

// Gives the first three pairs of GSPNY4, without the one for the next segment. With flag false,
// the spine's start and end directions are not used.
void GSPINY(std::span<const int32_t, 2> element, std::span<float, 9> y, std::span<float, 9> z,
            std::span<float, 3> start_tangent, std::span<float, 3> end_tangent, int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSPINY");
    std::array<float, 12> y4{};
    std::array<float, 12> z4{};
    GSPNY4(element, false, y4, z4, start_tangent, end_tangent, ierr);
    std::copy_n(y4.begin(), 9, y.begin());
    std::copy_n(z4.begin(), 9, z.begin());
}

}  // namespace krv
