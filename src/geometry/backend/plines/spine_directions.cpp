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
    SpineVector out = y;
    int32_t ierr = 0;
    VECROT(out, y, to, from, y, ierr);
    return ierr == 0 ? out : y;
}

SpineVector unit_along(SpineVector v, const SpineVector& fallback) {
    if (!mathlib::normalise(v)) return fallback;
    return v;
}

struct Around {
    std::array<SpineVector, 4> y{};
    std::array<SpineVector, 4> z{};
    SpineVector start_tangent{};
    SpineVector end_tangent{};
};

int32_t walk(std::span<const int32_t, 2> element, bool flag, Around& out) {
    const DB_Ref reference(element.data());
    DB_Ref spine;
    std::vector<spine_parts::Member> members;
    if (!spine_parts::spine_members(reference, spine, members)) return kPlineDataMissing;
    std::vector<DB_Ref> points;
    for (const spine_parts::Member& m : members) {
        if (m.type == spine_parts::kSpinePoint) points.push_back(m.reference);
    }
    const auto at = std::find(points.begin(), points.end(), reference);
    if (at == points.end()) return kPlineDataMissing;
    const auto index = static_cast<std::size_t>(at - points.begin());
    if (index + 1 >= points.size()) return kPlineDataMissing;  // the last point begins no segment

    // The segments up to the one after the point's own.
    const std::size_t last = std::min(index + 1, points.size() - 2);
    std::vector<SpineSegment> segments(last + 1);
    for (std::size_t i = 0; i <= last; ++i) {
        int32_t ierr = 0;
        GSGDAT(std::span<const int32_t, 2>(points[i].asPointer(), 2), segments[i], ierr);
        if (ierr != 0) return kPlineDataMissing;
    }

    SpineVector y = spine_parts::spine_direction(spine, kYDirection);
    const SpineVector first_tangent = segments[0].start_tangent;
    y = mathlib::subtract(y, mathlib::scale(first_tangent, mathlib::dot(y, first_tangent)));
    if (!mathlib::normalise(y)) return kSpineDirectionParallel;

    SpineVector previous_end_y = y;
    SpineVector previous_end_tangent = first_tangent;
    for (std::size_t i = 0; i <= last; ++i) {
        const SpineSegment& s = segments[i];
        const SpineVector start_y = i == 0 ? y : carried(previous_end_y, previous_end_tangent, s.start_tangent);
        const SpineVector end_y = carried(start_y, s.start_tangent, s.end_tangent);
        if (i == index) {
            out.y[0] = i == 0 ? start_y : previous_end_y;
            out.z[0] = i == 0 ? s.start_tangent : previous_end_tangent;
            out.y[1] = start_y;
            out.z[1] = s.start_tangent;
            out.y[2] = end_y;
            out.z[2] = s.end_tangent;
            out.start_tangent = s.start_tangent;
            out.end_tangent = s.end_tangent;
        } else if (i == index + 1) {
            out.y[3] = start_y;
            out.z[3] = s.start_tangent;
        }
        previous_end_y = end_y;
        previous_end_tangent = s.end_tangent;
    }
    if (index + 1 > last) {
        // The point's segment is the spine's last.
        out.y[3] = out.y[2];
        out.z[3] = out.z[2];
        if (flag) {
            SpineVector end_z = unit_along(mathlib::negate(spine_parts::spine_direction(spine, kEndDirection)), out.z[2]);
            if (mathlib::dot(end_z, out.z[2]) < 0.0F) end_z = mathlib::negate(end_z);
            out.z[3] = end_z;
            out.y[3] = carried(out.y[2], out.z[2], end_z);
        }
    }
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
