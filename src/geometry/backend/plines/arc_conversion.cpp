// The conversion of a spine segment from the form its curve defines it in
// into the through-point form (an arc from start to end) or the centre form
// (a lead-in line, an arc about a centre, a lead-out line), with its
// tangents, length and box. An arc turns negatively about its normal: the
// direction of travel at a point X of it is (X - centre) x normal.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/backend/spine_segments.h"
#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_intersections.h"

namespace krv {

namespace {

using mathlib::add;
using mathlib::cross;
using mathlib::dot;
using mathlib::scale;
using mathlib::subtract;

constexpr float kTiny = 5e-6F;
constexpr float kRadiusTolerance = 0.001F;
constexpr float kSemicircleTolerance = 0.001F;
constexpr float kNoRadius = 1e10F;
constexpr float kNoBest = 1e10F;
constexpr float kShortLead = 0.001F;
constexpr float kSideTolerance = 0.001F;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

float size(const SpineVector& v) { return static_cast<float>(mathlib::length(v)); }
float distance(const SpineVector& a, const SpineVector& b) { return size(subtract(a, b)); }
bool unit(SpineVector& v) { return mathlib::normalise(v); }
SpineVector unit_or_zero(SpineVector v) { return unit(v) ? v : SpineVector{0.0F, 0.0F, 0.0F}; }
SpineVector midpoint(const SpineVector& a, const SpineVector& b) { return scale(add(a, b), 0.5F); }
bool finite(const SpineVector& v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

// The direction of travel at x on an arc about centre with this normal.
SpineVector travel(const SpineVector& x, const SpineVector& centre, const SpineVector& normal) {
    return unit_or_zero(cross(subtract(x, centre), normal));
}

// The angle swept from a to b travelling negatively about the normal, in
// [0, 2 pi).
double swept(const SpineVector& a, const SpineVector& b, const SpineVector& centre, const SpineVector& normal) {
    const SpineVector u = subtract(a, centre);
    const SpineVector v = subtract(b, centre);
    double angle = std::atan2(-static_cast<double>(dot(cross(u, v), normal)), static_cast<double>(dot(u, v)));
    if (angle < 0.0) angle += kTwoPi;
    return angle;
}

bool radius_missed(const SpineSegment& s) {
    return s.radius_given && std::abs(s.requested_radius - s.radius) > kRadiusTolerance;
}

// Through the through point, the pole, the centre or the condition point by
// kind: the normal of the plane of the chord and that point.
bool plane_normal(const SpineVector& chord, const SpineVector& start, const SpineVector& q, SpineVector& normal) {
    normal = cross(chord, subtract(q, start));
    return unit(normal);
}

void radius_kind(SpineSegment& s, const SpineVector& m, float h, const SpineVector& p) {
    float r = s.radius_given ? s.requested_radius : 0.0F;
    if (!(r >= h) || std::abs(r - h) <= kTiny) r = h;
    const float d = std::sqrt(std::max(0.0F, r * r - h * h));
    float best = kNoBest;
    // The through point lies on the positive side of p; of the two centres
    // the one whose circle passes nearest the condition point wins.
    for (const float s1 : {-1.0F, 1.0F}) {
        const float along = r + s1 * d;
        const SpineVector centre = add(m, scale(p, s1 * d));
        const float miss = std::abs(distance(centre, s.condition) - r);
        if (miss < best) {
            best = miss;
            s.centre = centre;
            s.through = add(m, scale(p, along));
            s.bulge = along / h;
        }
    }
    s.radius = r;
    s.converted = kCurveThrough;
    if (radius_missed(s)) s.status = kSegmentRadiusNotMet;
}

void through_kind(SpineSegment& s) {
    float r = 0.0F;
    float bulge = 0.0F;
    CIR3PT(s.start, s.through, s.end, s.centre, r, bulge);
    if (!(r > kTiny)) {
        s.converted = kCurveStraight;
        return;
    }
    s.radius = r;
    s.bulge = std::abs(bulge);
    s.converted = kCurveThrough;
}

void bulge_kind(SpineSegment& s, const SpineVector& m, float h, const SpineVector& p) {
    const float b = s.bulge;
    if (!(std::abs(b) > kTiny)) {
        s.converted = kCurveStraight;
        s.through = m;
        return;
    }
    const float r = std::abs((b * b + 1.0F) * h / (2.0F * b));
    s.radius = r;
    s.through = add(m, scale(p, h * b));
    s.centre = add(m, scale(p, h * b - std::copysign(r, b)));
    if (b < 0.0F) s.normal = mathlib::negate(s.normal);
    s.converted = kCurveThrough;
}

// An arc in the corner of the lines from start to the pole and on to end,
// as large as asked and as the shorter line allows.
void pole_kind(SpineSegment& s) {
    float r = s.radius_given ? s.requested_radius : kNoRadius;
    if (!(r >= 0.0F)) r = 0.0F;
    SpineVector in = subtract(s.pole, s.start);
    SpineVector out = subtract(s.end, s.pole);
    const float in_length = size(in);
    const float out_length = size(out);
    const bool usable = unit(in) && unit(out);
    SpineVector turn_axis = cross(in, out);
    if (!usable || !unit(turn_axis)) {
        if (usable) s.status = kSegmentDegenerateTangents;
        s.converted = kCurveStraight;
        s.through = s.pole;
        return;
    }
    const double turn = std::acos(std::clamp(static_cast<double>(dot(in, out)), -1.0, 1.0));
    const auto b = static_cast<float>(std::tan(turn / 4.0));
    float t = 2.0F * r * b / (1.0F - b * b);
    t = std::min({t, in_length, out_length});
    r = (1.0F - b * b) * t / (2.0F * b);
    s.arc_start = std::abs(in_length - t) <= kTiny ? s.start : subtract(s.pole, scale(in, t));
    s.arc_end = std::abs(out_length - t) <= kTiny ? s.end : add(s.pole, scale(out, t));
    const SpineVector bisector = unit_or_zero(subtract(out, in));
    s.centre = add(s.pole, scale(bisector, std::sqrt(t * t + r * r)));
    s.through = add(s.centre, scale(unit_or_zero(subtract(s.pole, s.centre)), r));
    s.start_tangent = in;
    s.end_tangent = out;
    s.radius = r;
    s.bulge = b;
    s.converted = kCurveCentre;
    if (radius_missed(s)) s.status = kSegmentRadiusNotMet;
}

// The point where a line from `from` touches the circle, on the side that
// makes the line run with the arc (lead_in) or away from it.
SpineVector touching_point(const SpineVector& from, const SpineVector& centre, const SpineVector& normal, float r, bool lead_in) {
    const SpineVector u = subtract(from, centre);
    const float d = size(u);
    if (!(d > 0.0F)) return centre;
    const float ratio = std::min(1.0F, (r * r) / (d * d));
    const SpineVector across = unit_or_zero(cross(normal, u));
    const SpineVector foot = add(centre, scale(u, ratio));
    const float offset = r * std::sqrt(1.0F - ratio);
    for (const float side : {1.0F, -1.0F}) {
        const SpineVector point = add(foot, scale(across, side * offset));
        const SpineVector lead = lead_in ? subtract(point, from) : subtract(from, point);
        if (dot(lead, travel(point, centre, normal)) >= 0.0F) return point;
    }
    return foot;
}

// The arc about the centre for one orientation: its ends, tangents and middle.
struct CentreArc {
    SpineVector arc_start{};
    SpineVector arc_end{};
    SpineVector start_tangent{};
    SpineVector end_tangent{};
    SpineVector through{};
    bool usable = false;
};

CentreArc centre_arc(const SpineSegment& s, const SpineVector& normal, float r) {
    CentreArc a;
    if (!(r > kTiny)) {
        a.arc_start = a.arc_end = a.through = s.centre;
        return a;
    }
    a.arc_start = touching_point(s.start, s.centre, normal, r, true);
    a.arc_end = touching_point(s.end, s.centre, normal, r, false);
    a.start_tangent = travel(a.arc_start, s.centre, normal);
    a.end_tangent = travel(a.arc_end, s.centre, normal);
    SpineVector middle = subtract(a.end_tangent, a.start_tangent);
    a.usable = unit(middle);
    a.through = a.usable ? subtract(s.centre, scale(middle, r)) : s.centre;
    return a;
}

void centre_kind(SpineSegment& s, const SpineVector& m) {
    float r = std::min(distance(s.start, s.centre), distance(s.end, s.centre));
    if (s.radius_given) r = std::min(r, std::max(s.requested_radius, 0.0F));
    if (!(r >= 0.0F)) r = 0.0F;
    s.radius = r;

    SpineVector chord = unit_or_zero(subtract(s.end, s.start));
    const SpineVector to_centre = subtract(s.centre, s.start);
    const float passing = size(subtract(to_centre, scale(chord, dot(to_centre, chord))));
    SpineVector normal = cross(subtract(s.centre, m), subtract(s.start, s.centre));
    if (!unit(normal)) normal = s.normal;
    CentreArc arc = centre_arc(s, normal, r);
    if (passing <= r + kRadiusTolerance) {
        // The chord runs past the centre: the arc goes round on the side of
        // the condition point.
        const SpineVector reversed = mathlib::negate(normal);
        const CentreArc other = centre_arc(s, reversed, r);
        const float mine = distance(arc.through, s.condition);
        const float theirs = distance(other.through, s.condition);
        if (!(std::abs(mine - theirs) > kSideTolerance)) {
            s.status = kSegmentSideUndecided;
        } else if (theirs < mine) {
            normal = reversed;
            arc = other;
        }
    }
    s.normal = normal;
    s.arc_start = arc.arc_start;
    s.arc_end = arc.arc_end;
    s.through = arc.through;
    if (r > kTiny && !arc.usable) {
        s.converted = kCurveStraight;
        return;
    }
    s.start_tangent = arc.start_tangent;
    s.end_tangent = arc.end_tangent;
    s.bulge = r > kTiny ? static_cast<float>(std::tan(swept(arc.arc_start, arc.arc_end, s.centre, normal) / 4.0))
                        : 0.0F;
    s.converted = kCurveCentre;
    if (radius_missed(s)) s.status = kSegmentRadiusNotMet;
}

// Straight: everything from the chord; the item that defined the kind keeps
// its value.
void finish_straight(SpineSegment& s, int32_t defined_by) {
    const SpineVector chord = unit_or_zero(subtract(s.end, s.start));
    s.normal = {0.0F, 0.0F, 0.0F};
    s.start_tangent = s.end_tangent = chord;
    s.arc_start = s.arc_end = s.through;
    s.length = distance(s.end, s.start);
    if (defined_by != kCurvePole) s.pole = s.through;
    if (defined_by != kCurveCentre) s.centre = s.through;
    if (defined_by != kCurveRadius) s.radius = 0.0F;
    if (defined_by != kCurveBulge) s.bulge = 0.0F;
    if (s.status == kSegmentNoNormal) s.status = 0;
}

void finish_through(SpineSegment& s) {
    s.start_tangent = travel(s.start, s.centre, s.normal);
    s.end_tangent = travel(s.end, s.centre, s.normal);
    s.arc_start = s.start;
    s.arc_end = s.end;
    const float turn = 4.0F * std::atan(std::abs(s.bulge));
    if (std::abs(std::abs(s.bulge) - 1.0F) <= kSemicircleTolerance) {
        s.pole = s.centre;
    } else {
        // The tangents at the ends meet on the line from the centre through
        // the through point.
        const SpineVector out = unit_or_zero(subtract(s.through, s.centre));
        s.pole = add(s.centre, scale(out, s.radius / std::cos(turn / 2.0F)));
    }
    s.length = turn * s.radius;
}

void finish_centre(SpineSegment& s) {
    const float lead_in = distance(s.arc_start, s.start);
    const float lead_out = distance(s.end, s.arc_end);
    s.length = lead_in + lead_out + 4.0F * std::atan(std::abs(s.bulge)) * s.radius;
    if (lead_in <= kShortLead && lead_out <= kShortLead) s.converted = kCurveThrough;
}

void take(std::array<float, 6>& box, const SpineVector& p) {
    for (std::size_t i = 0; i < 3; ++i) {
        box[2 * i] = std::min(box[2 * i], p[i]);
        box[2 * i + 1] = std::max(box[2 * i + 1], p[i]);
    }
}

void make_box(SpineSegment& s, bool arc) {
    std::array<float, 6> box{};
    for (std::size_t i = 0; i < 3; ++i) box[2 * i] = box[2 * i + 1] = s.start[i];
    take(box, s.end);
    take(box, s.arc_start);
    take(box, s.arc_end);
    if (arc && s.radius > kTiny) {
        const double sweep = swept(s.arc_start, s.arc_end, s.centre, s.normal);
        for (std::size_t i = 0; i < 3; ++i) {
            SpineVector axis{0.0F, 0.0F, 0.0F};
            axis[i] = 1.0F;
            SpineVector in_plane = subtract(axis, scale(s.normal, dot(axis, s.normal)));
            if (!unit(in_plane)) continue;
            for (const float side : {1.0F, -1.0F}) {
                const SpineVector extreme = add(s.centre, scale(in_plane, side * s.radius));
                if (swept(s.arc_start, extreme, s.centre, s.normal) <= sweep) take(box, extreme);
            }
        }
    }
    s.box = box;
}

}  // namespace

void VNORMX(std::span<float, 3> normal, std::span<const float, 3> chord) {
    const SpineVector c = mathlib::load(chord);
    SpineVector n = cross({0.0F, 0.0F, 1.0F}, c);
    if (!unit(n)) {
        n = cross({0.0F, 1.0F, 0.0F}, c);
        unit(n);
    }
    mathlib::store(normal, n);
}

void ARCCNV(SpineSegment& s) {
    s.status = 0;
    s.converted = s.kind;
    const SpineVector m = midpoint(s.start, s.end);
    SpineVector chord = subtract(s.end, s.start);
    const float h = size(chord) / 2.0F;
    if (!finite(s.start) || !finite(s.end) || !unit(chord)) {
        s.converted = kCurveUnusable;
        s.status = kSegmentZeroChord;
        s.through = m;
        s.normal = s.start_tangent = s.end_tangent = {0.0F, 0.0F, 0.0F};
        s.arc_start = s.arc_end = m;
        s.length = 0.0F;
        make_box(s, false);
        return;
    }

    s.normal = {0.0F, 0.0F, 0.0F};
    SpineVector p{0.0F, 0.0F, 0.0F};
    if (s.kind != kCurveStraight) {
        const SpineVector q = s.kind == kCurveThrough ? s.through
                       : s.kind == kCurvePole  ? s.pole
                       : s.kind == kCurveCentre ? s.centre
                                                : s.condition;
        if (!finite(q)) {
            // A defining point that is no point: the chord alone.
            s.converted = kCurveStraight;
            s.through = m;
            finish_straight(s, s.kind);
            make_box(s, false);
            return;
        }
        bool formed = plane_normal(chord, s.start, q, s.normal);
        if (!formed && s.kind == kCurveCentre) formed = plane_normal(chord, s.start, s.condition, s.normal);
        if (!formed) {
            VNORMX(s.normal, chord);
            if (!finite(s.normal) || size(s.normal) == 0.0F) s.status = kSegmentNoNormal;
        }
        p = unit_or_zero(cross(s.normal, chord));
    }

    switch (s.kind) {
        case kCurveStraight:
            s.through = m;
            break;
        case kCurveRadius:
            radius_kind(s, m, h, p);
            break;
        case kCurveThrough:
            through_kind(s);
            break;
        case kCurveBulge:
            bulge_kind(s, m, h, p);
            break;
        case kCurvePole:
            pole_kind(s);
            break;
        case kCurveCentre:
            centre_kind(s, m);
            break;
        case kCurveRadiusOnly:
            s.radius = s.radius_given ? s.requested_radius : kNoRadius;
            make_box(s, false);
            return;
        default:
            s.status = kSegmentUnknownKind;
            s.converted = kCurveStraight;
            s.through = m;
            break;
    }

    if (s.converted == kCurveThrough && s.kind != kCurveCentre && s.kind != kCurvePole) finish_through(s);
    if (s.converted == kCurveCentre) finish_centre(s);
    if (s.converted == kCurveThrough && (s.kind == kCurveCentre || s.kind == kCurvePole)) {
        // Both lead lines vanished: the arc runs from start to end.
        const float r = s.radius;
        const SpineVector centre = s.centre;
        finish_through(s);
        s.radius = r;
        s.centre = centre;
    }
    if (s.converted == kCurveStraight) finish_straight(s, s.kind);
    make_box(s, s.converted == kCurveThrough || s.converted == kCurveCentre);
}

}  // namespace krv
