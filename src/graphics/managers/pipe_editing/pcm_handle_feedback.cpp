// The feedback the component modification handle draws while the run is
// moved or turned: the distance from the reference as a dimension, the
// plane a snapped feature defines, the projection of a snapped edge, the
// right angle to a snapped point, and the arc of a turn. Geometry is made
// in world co-ordinates and taken into the handle's before it is drawn.
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "geometry/values/d3_limits.h"
#include "geometry/values/distance_formatter.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_pcm_handle.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

using namespace segment_attribute;

constexpr double kPcfDegreesPerRadian = 180.0 / 3.141592653589793;

void pcf_set(int32_t attribute, int32_t value) { pelvane::VRG_set_attribute(attribute, value); }

D3_Point pcf_at(const D3_Vector& v) { return D3_Point() + v; }

// p projected along n onto the plane.
D3_Point pcf_along_onto(const D3_Plane& plane, const D3_Point& p, const D3_Vector& n) {
    D3_Point at = p;
    // If the line meets the plane nowhere, as when n runs parallel to it, the point comes back
    // unmoved and callers need no failure case.
    if (!plane.intersect(p, n, at)) return p;
    return at;
}

std::string pcf_plain_number(double value) {
    // A stream's default format keeps six significant digits and drops trailing zeros: 45.123456
    // becomes 45.1235 and 90.0 becomes 90.
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// ---- Distance -------------------------------------------------------------------------

double gfx_pcm_shown_distance(double measured, const GFX_SetIncrement& increment) {
    // The rounded value is shown only when it is within 0.1 of the real one. With an increment of
    // 1, 249.96 shows as 250, but 249.6 stays 249.6 because 250 would be 0.4 off. The cast limits
    // the rounded value to float precision.
    const double rounded = static_cast<float>(increment.roundToIncrement(measured));
    return std::fabs(rounded - measured) < 0.1 ? rounded : measured;
}

// Draws the distance like a dimension on a drawing, laid out in the plane of the view so that it
// can be read from the current direction.
void GFX_PCM_Handle::drawLinearFeedback(const D3_Point& point, const D3_Point& reference, const std::string& text,
                                        int32_t reference_kind, const GFX_SetIncrement& increment,
                                        const GFX_Movemode& mode, bool branch_end) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::drawLinearFeedback");
    D3_Vector up;
    D3_Vector out;
    D3_Vector right;
    gfx_view_axes(up, out, right);
    up = up.unit();
    out = out.unit();
    right = right.unit();
    const D3_Vector b = point - reference;
    // Taking away the part of b along the view direction leaves what is visible on the screen. The
    // cross product with that direction is then at right angles to the measured line as the user
    // sees it.
    D3_Vector side = out.cross((b - b.projectOnto(out)).unit());
    // Puts the dimension on the upper side of the line. The limit is slightly over 90 degrees so
    // that rounding does not flip a side that lies level: 90.05 stays, 120 is turned round.
    if (up.angle(side) * kPcfDegreesPerRadian > 90.1) side = -side;

    const int32_t part = GFX_PCM_Movemodes::PCM_DistanceFeedback().id();
    if (!defineAidPart(part)) return;
    // The distance is the full one in space, although the layout uses only its visible part.
    const std::string value = DistanceFormatter().format(gfx_pcm_shown_distance(point.distance(reference), increment));
    std::string label = text;
    // A text from the caller is used as it stands and replaces the measured value too; only the
    // looked-up labels have the value put into them.
    if (label.empty()) {
        std::string_view key = "ID_PRESENTATION_F_FROM_DIRECTION_CHANGE";
        // Kind 0 is measured from the arrive or leave end and kind 1 from the origin. For other
        // kinds branch_end decides between head or tail and a change of direction. Moving along
        // negative X picks the leave and tail wording.
        if (reference_kind == 0) {
            key = mode == GFX_Movemode::XAxisNeg() ? "ID_PRESENTATION_F_FROM_LEAVE" : "ID_PRESENTATION_F_FROM_ARRIVE";
        } else if (reference_kind == 1) {
            key = "ID_PRESENTATION_F_FROM_ORIGIN";
        } else if (branch_end) {
            key = mode == GFX_Movemode::XAxis() ? "ID_PRESENTATION_F_FROM_BRANCH_HEAD"
                                                : "ID_PRESENTATION_F_FROM_BRANCH_TAIL";
        }
        label = gfx_resource_text(key, {value});
    }
    const double s = size();
    pcf_set(COLOUR, ghostColour());
    pcf_set(MOVING, 1);
    pcf_set(STYLE_NUMBER, routeLineAttribute());
    pcf_set(DISPLAY_CLASS, 1);
    gfx_define_marker(0, toLocal(reference), 181);
    // At size 100 the dimension line lies 25 to the side, the two witness lines run on to 30, and
    // the text stands at 35, moved 7.5 to the right.
    gfx_segment_text(label, toLocal(point + side * (0.35 * s) + right * (0.075 * s)), 202);
    gfx_define_line(toLocal(point + side * (0.25 * s)), toLocal(reference + side * (0.25 * s)), 200);
    gfx_define_line(toLocal(point + side * (0.3 * s)), toLocal(point), 200);
    gfx_define_line(toLocal(reference + side * (0.3 * s)), toLocal(reference), 200);
}

// ---- Derived plane --------------------------------------------------------------------

void GFX_PCM_Handle::drawPlaneFeedback(const GFX_Feature& feature, const D3_Plane& offset_plane,
                                       const D3_Vector& drag_direction, double offset, const std::string& text) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::drawPlaneFeedback");
    const bool point_like = feature.isPointKind();
    const bool direction_like = feature.hasDirectedKind();
    if (!point_like && !direction_like) return;
    // The text of the last call is cleared before the later returns, so it cannot remain when no
    // plane is drawn.
    if (openAid()) gfx_clear_segment_tree();
    const D3_Point h = origin();
    D3_Vector n = offset_plane.normal().unit();
    if (n.isZero()) return;
    // Turns the normal against the drag. With both along positive X the product is -1 and the
    // normal becomes (-1, 0, 0). The offset further down is laid off along this direction.
    if (n.dot(-drag_direction) < 0.0) n = -n;
    const D3_Point f0 = pcf_along_onto(offset_plane, feature.getPosition(), n);
    D3_Limits box;
    // The box spans the handle's origin and the feature's points on the offset plane, along the
    // world axes. Its extent sets how large the drawn face is.
    box.add(h);
    if (point_like) {
        box.add(f0);
    } else {
        box.add(pcf_along_onto(offset_plane, feature.getStart(), n));
        box.add(pcf_along_onto(offset_plane, feature.getEnd(), n));
    }
    if (!featureAidSegmentExists()) makeFeatureAidSegment();
    const D3_Point lo = box.minCorner();
    const D3_Point hi = box.maxCorner();
    D3_Vector a;
    D3_Point corners[4];
    // A level normal means an upright plane. The three cases choose a box face and an axis to
    // slide its corners along, and that axis must not lie in the plane or the corners would never
    // reach it. A normal of (0.6, 0.8, 0) uses X, (0, 1, 0) uses Y and a sloping one uses Z. The
    // corners are listed in order round the face, as the outlines below need.
    const bool level = n.isPerpendicular(D3_Vector(0.0, 0.0, 1.0), 1e-6);
    if (level && std::fabs(n.x()) >= 0.001) {
        a = D3_Vector(-1.0, 0.0, 0.0);
        corners[0] = D3_Point(hi.x(), lo.y(), lo.z());
        corners[1] = D3_Point(hi.x(), hi.y(), lo.z());
        corners[2] = D3_Point(hi.x(), hi.y(), hi.z());
        corners[3] = D3_Point(hi.x(), lo.y(), hi.z());
    } else if (level) {
        a = D3_Vector(0.0, -1.0, 0.0);
        corners[0] = D3_Point(lo.x(), hi.y(), lo.z());
        corners[1] = D3_Point(lo.x(), hi.y(), hi.z());
        corners[2] = D3_Point(hi.x(), hi.y(), hi.z());
        corners[3] = D3_Point(hi.x(), hi.y(), lo.z());
    } else {
        a = D3_Vector(0.0, 0.0, 1.0);
        corners[0] = D3_Point(lo.x(), lo.y(), hi.z());
        corners[1] = D3_Point(hi.x(), lo.y(), hi.z());
        corners[2] = D3_Point(hi.x(), hi.y(), hi.z());
        corners[3] = D3_Point(lo.x(), hi.y(), hi.z());
    }
    const D3_Plane through_h(n, h);
    // Sliding the corners along the chosen axis tilts the box face onto the plane through the
    // handle's origin, so the four points are level with each other.
    for (D3_Point& corner : corners) corner = pcf_along_onto(through_h, corner, a);
    // The face passes through the origin, so without an offset it can stand for the given plane
    // only if that plane comes within 0.5 of the origin.
    if (offset == 0.0 && std::fabs(offset_plane.distance(h)) > 0.5) return;
    std::vector<D3_Point> face;
    // The world corners are kept as they are, because the offset copy below is worked out from
    // them.
    for (const D3_Point& corner : corners) face.push_back(toLocal(corner));
    if (defineFeatureAidPart(1)) {
        pcf_set(COLOUR, ghostColour());
        pcf_set(MOVING, 0);
        pcf_set(TRANSLUCENCY, 65);
        gfx_define_polyline(face, 303);
    }
    if (defineFeatureAidPart(2)) {
        pcf_set(COLOUR, lighterColour(ghostColour()));
        pcf_set(MOVING, 0);
        pcf_set(TRANSLUCENCY, 1);
        if (point_like) {
            pcf_set(DISPLAY_CLASS, 1);
            for (int i = 0; i < 4; ++i) gfx_define_line(face[i], face[(i + 1) % 4], 203);
        } else {
            pcf_set(DISPLAY_CLASS, 2);
            const D3_Point p = feature.getPosition();
            const D3_Vector d = feature.direction().unit();
            const D3_Point m = feature.pointA();
            // The foot of the perpendicular from m on the feature's line. With p at the origin, d
            // along X and m at (30, 40, 0) it is (30, 0, 0), so the two lines are 30 and 40 long
            // and meet at a right angle there. Without a direction the foot is p itself.
            const D3_Point q = d.isZero() ? p : p + d * (m - p).dot(d);
            gfx_define_line(toLocal(p), toLocal(q), 203);
            gfx_define_line(toLocal(q), toLocal(m), 203);
            gfx_define_marker(3, toLocal(q), 203);
        }
    }
    // An offset adds a second face, shifted along the turned normal, so a positive offset lies
    // back against the drag.
    if (offset != 0.0) {
        std::vector<D3_Point> moved;
        for (const D3_Point& corner : corners) moved.push_back(toLocal(corner + n * offset));
        if (defineFeatureAidPart(8)) {
            pcf_set(STYLE_NUMBER, routeLineAttribute());
            pcf_set(COLOUR, ghostColour());
            pcf_set(MOVING, 0);
            pcf_set(TRANSLUCENCY, 1);
            pcf_set(VISIBILITY, 1);
            pcf_set(DISPLAY_CLASS, 3);
            for (int i = 0; i < 4; ++i) gfx_define_line(moved[i], moved[(i + 1) % 4], 203);
        }
        if (defineFeatureAidPart(7)) {
            pcf_set(COLOUR, ghostColour());
            pcf_set(MOVING, 0);
            pcf_set(TRANSLUCENCY, 93);
            pcf_set(VISIBILITY, 1);
            gfx_define_polyline(moved, 203);
        }
    }
    if (aidSegmentExists() && !text.empty() && openAid()) {
        pcf_set(COLOUR, lighterColour(ghostColour()));
        pcf_set(MOVING, 1);
        // The text stands halfway between the feature and the handle's origin.
        gfx_segment_text(text, toLocal(feature.getPosition() + (h - feature.getPosition()) * 0.5), 204);
    }
}

// ---- Direction and rotation onto a feature --------------------------------------------

void GFX_PCM_Handle::drawDirectionFeedback(const GFX_Feature& feature, const D3_Vector& normal) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::drawDirectionFeedback");
    // The feature aid segment is not made here, so without one nothing is drawn.
    if (!feature.isSnappable() || !feature.isLineOrDirectedKind() || !featureAidSegmentExists()) return;
    const D3_Point h = origin();
    D3_Point s = feature.getStart();
    D3_Point e = feature.getEnd();
    // Ends closer than 10 give no dependable direction, so the far end is taken from the feature's
    // position and direction instead, 0.4 of its size away.
    if (s.distance(e) < 10.0) e = feature.getPosition() + feature.direction().unit() * (0.4 * feature.size());
    // From here on s is the end nearer to the handle and e the farther one.
    if (h.distance(e) < h.distance(s)) std::swap(s, e);
    const D3_Point moved = feature.pointA();
    const D3_Vector p = (moved - h).unit();
    const D3_Plane plane(normal, moved);
    // The snapped edge is projected along the normal onto the plane through the feature's moved
    // point. e2 and s2 are the ends of that projection.
    const D3_Point e2 = pcf_along_onto(plane, e, normal);
    const D3_Point s2 = pcf_along_onto(plane, s, normal);
    // The foot of e on the line from the handle's origin through the moved point. It is used only
    // to find the direction across from the projected edge.
    const D3_Point f = moved + p * (e - moved).dot(p);
    if (!openFeatureAid()) return;
    gfx_define_line(toLocal(e), toLocal(e2), 204);
    gfx_define_line(toLocal(s), toLocal(s2), 204);
    if (defineFeatureAidPart(1)) {
        pcf_set(MOVING, 0);
        pcf_set(TRANSLUCENCY, 65);
        // The order of the corners goes round the strip between edge and projection; another order
        // would make the outline cross itself.
        gfx_define_polyline({toLocal(e2), toLocal(e), toLocal(s), toLocal(s2)}, 202);
    }
    if (defineFeatureAidPart(2)) {
        pcf_set(MOVING, 1);
        pcf_set(TRANSLUCENCY, 1);
        pcf_set(DISPLAY_CLASS, 1);
        gfx_define_line(toLocal(s2), toLocal(e2), 203);
        const double sz = size();
        const D3_Vector across = (f - e2).unit();
        const D3_Vector q = (toLocal(moved) - D3_Point()).unit();
        // Directions go through applyToVector() and points through toLocal(), since the handle's
        // shift has no place in a direction.
        const D3_Vector local_along = inverse().applyToVector(e2 - s2).unit();
        const D3_Vector local_across = inverse().applyToVector(across).unit();
        const D3_Point mid = toLocal(s2 + (e2 - s2) * 0.5) + local_across * (0.05 * sz);
        const D3_Point near_origin = pcf_at(q * (0.5 * sz)) - local_across * (0.05 * sz);
        // Two short strokes with the same direction mark what is parallel: one at the middle of
        // the projected edge, the other half a handle size along the line to the moved point. At
        // size 100 each is 30 long.
        gfx_define_line(mid - local_along * (0.15 * sz), mid + local_along * (0.15 * sz), 203);
        gfx_define_line(near_origin - local_along * (0.15 * sz), near_origin + local_along * (0.15 * sz), 203);
    }
}

void GFX_PCM_Handle::drawRotationFeatureFeedback(const GFX_Feature& feature, const D3_Vector& /*normal*/) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::drawRotationFeatureFeedback");
    if ((!feature.isPointKind() && !feature.hasDirectedKind()) || !openFeatureAid()) return;
    const D3_Point p = feature.getPosition();
    const D3_Point m = feature.pointA();
    const D3_Vector d = (m - origin()).unit();
    // The foot of the feature's position on the line from the origin through m. With the origin at
    // 0, m at (100, 0, 0) and p at (60, 30, 0) the product is -40 and the foot is (60, 0, 0). If m
    // is at the origin there is no line and m itself is used.
    const D3_Point k = d.isZero() ? m : m + d * (p - m).dot(d);
    gfx_define_line(toLocal(p), toLocal(k), 202);
    gfx_define_line(toLocal(k), toLocal(m), 202);
    gfx_define_marker(3, toLocal(k), 202);
}

// ---- Rotation arc ---------------------------------------------------------------------

void GFX_PCM_Handle::drawRotationRelationship(const D3_Vector& axis, const D3_Vector& from, const D3_Vector& to) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::drawRotationRelationship");
    D3_Vector e = inverse().applyToVector(axis).unit();
    const D3_Vector b = inverse().applyToVector(from).unit();
    const D3_Vector a = inverse().applyToVector(to).unit();
    double angle = b.angle(a) * kPcfDegreesPerRadian;
    // The angle between two vectors has no sign, so it is taken from the axis. About Z, from X to
    // Y gives 90 and from Y to X gives -90. The axis is turned round as well, so that the turn is
    // positive about e.
    if (e.dot(b.cross(a)) < 0.0) {
        angle = -angle;
        e = -e;
    }
    const double s = size();
    const double rho = 0.75 * s;
    const D3_Point g = pcf_at(b * rho);
    const D3_Point l = pcf_at(a * rho);
    // The rotation part is only opened, not defined, so without it no arc appears.
    if (!openAidPart(kRotationAidPart)) return;
    // Turns of less than about a degree get no start marker and no number, but the arc is still
    // drawn.
    if (std::fabs(angle) > 0.995) gfx_define_marker(3, g, 201);
    gfx_define_arc(g, l, D3_Point(), rho, 201);
    if (std::fabs(angle) > 0.995) {
        // The number belongs at the middle of the arc. In a half turn the two directions cancel
        // out, so the one a quarter turn on from b is used: with the axis on Z and b on X that is
        // Y.
        const D3_Vector middle = (b + a).isZero() ? e.cross(b) : (b + a).unit();
        gfx_segment_text(pcf_plain_number(angle), pcf_at(middle * rho), 201);
    }
    // The axis gets an arrow only when it is more than about 5.7 degrees off the nearest axis,
    // which is where the cosine falls below 0.995.
    if (e.dot(e.nearestAxis()) < 0.995) gfx_define_arrow(3, D3_Point(), pcf_at(e * s), 201, 0.2);
    // The end direction is taken back to world co-ordinates for the text, which stands at 1.15 of
    // the size, clear of the arc at 0.75.
    gfx_segment_text(DistanceFormatter().formatVector(transform().applyToVector(a)), pcf_at(a * (1.15 * s)), 201);
}

}  // namespace krv
