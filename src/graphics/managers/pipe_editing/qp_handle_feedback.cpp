// The relationship feedback the quick-routing handle draws at each drag
// step into the children of its aid segment: the dimension along the
// routing line, the angle of a turn, the construction that aims the route
// at a feature, the patch of the intersection plane the route passes and
// the preview of a completed route.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/planar/d3_line.h"
#include "geometry/values/d3_limits.h"
#include "geometry/values/distance_formatter.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

using QPF = GFX_QP_Movemodes;
using namespace segment_attribute;

// World up. It is the axis of azimuth turns, the vertical along which features are dropped onto
// the route's plane, and the reference that tells upright planes from the others.
const D3_Vector kQpfUp{0.0, 0.0, 1.0};

// Each call acts on whatever part was defined last, so the attribute calls in this file follow a
// successful defineAidPart, or makeAidSegment where the segment itself is set up.
void qpf_set(int32_t attribute, int32_t value) { pelvane::VRG_set_attribute(attribute, value); }

// Inside the aid segment the handle sits at the default point, so a direction scaled by a length
// becomes a position at that distance from the handle.
D3_Point qpf_at(const D3_Vector& v) { return D3_Point() + v; }

// Angles as a text stream writes them by default.
std::string qpf_angle_text(double angle) {
    // The stream defaults give up to six significant digits and drop trailing zeros: 45.0 becomes
    // "45" and 22.5 stays "22.5".
    std::ostringstream out;
    out << angle;
    return out.str();
}

// Where the line through p along d meets the plane through q across n.
bool qpf_cross(const D3_Vector& n, const D3_Point& q, const D3_Point& p, const D3_Vector& d, D3_Point& at) {
    // Cross products of parallel directions arrive here as zero vectors, for instance when the
    // route is vertical. They define no plane, so the callers get false and leave the construction
    // out; the value of at counts only after true.
    if (n.isZero() || d.isZero()) return false;
    return D3_Plane(n, q).intersect(p, d, at);
}

// The nearer end of a segment (the first when both are equally near).
const D3_Point& qpf_nearer(const D3_Point& p, const D3_Point& a, const D3_Point& b) {
    // The result refers to one of the two arguments, so the caller's end points must outlive its
    // use.
    return p.distance(b) < p.distance(a) ? b : a;
}

}  // namespace

// Redraws the dimension for a move along the routing line. It needs an aid segment that already
// exists and leaves the drawing alone for turns. The segment is opened before the tree is cleared,
// because the clearing call names no segment and works on the open one.
void GFX_QP_Handle::drawMoveRelationship(const GFX_Movemode& mode, const D3_Point& position,
                                         const D3_Point& leg_previous, const D3_Point& leg_origin) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::drawMoveRelationship");
    if (mode.isRotationLike() || !aidSegmentExists()) return;
    removeHandlePositions();
    openAid();
    gfx_clear_segment_tree();
    drawLinearFeedback(position, leg_previous, leg_origin);
}

void GFX_QP_Handle::drawLinearFeedback(const D3_Point& position, const D3_Point& leg_previous,
                                       const D3_Point& leg_origin) {
    // The empty label makes the longer form compose its own text from the measured distance.
    drawLinearFeedback(position, leg_previous, leg_origin, std::string());
}

// Projects the dragged position and the two leg points onto the routing line, chooses one of three
// distances and draws it as a dimension. Part 14 takes the lines along the route, part 13 the
// marker, the text and the offset dimension lines. A label replaces the measured text and cuts the
// drawing short.
void GFX_QP_Handle::drawLinearFeedback(const D3_Point& position, const D3_Point& leg_previous,
                                       const D3_Point& leg_origin, const std::string& label) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::drawLinearFeedback");
    const int32_t w = aidStyle();
    D3_Vector a2;
    D3_Vector a3;
    D3_Vector a1;
    gfx_view_axes(a2, a3, a1);
    const D3_Vector b_dir = direction(false);
    const D3_Vector p = b_dir.perpendicularPart(a3).unit();
    D3_Vector side = a3.cross(p);
    // The sign is chosen so that side never points against a2. The dimension therefore stays on
    // the same side of the view whichever way the route runs.
    if (side.dot(a2) < 0.0) side = -side;

    // Without this part nothing else is drawn either, part 13 included.
    if (!defineAidPart(14)) return;
    qpf_set(COLOUR, colour());
    qpf_set(MOVING, 1);
    qpf_set(STYLE_NUMBER, w);
    qpf_set(DISPLAY_CLASS, 2);
    const D3_Point o_world = origin();
    const D3_Line line(o_world, b_dir, 0);
    // Distances are taken between feet on the routing line, so a pointer that strays sideways does
    // not lengthen the dimension.
    const D3_Point k_world = line.project(position);
    D3_Point g_world = line.project(leg_origin);
    D3_Point h_world = line.project(leg_previous);
    const D3_Point k = toLocal(k_world);
    // The handle's own origin in local coordinates, from which the construction lines start.
    const D3_Point origin_local;
    // A leg origin off the routing line (seen from the handle) says nothing
    // about the leg: both distances are then measured from the handle. The
    // test looks at the leg origin itself, since its foot on the line is on
    // the line by construction.
    const D3_Vector to_origin = (origin_local - toLocal(leg_origin)).unit();
    if (!to_origin.isParallel(b_dir, 0.1) && !to_origin.isAntiParallel(b_dir, 0.1)) {
        // With both points moved to the handle, every display type measures from the handle and
        // just the wording of the text still differs.
        g_world = o_world;
        h_world = o_world;
    }
    const D3_Point g = toLocal(g_world);
    const D3_Point h = toLocal(h_world);
    double value = 0.0;
    D3_Point anchor;
    const char* key = nullptr;
    // With the route along X, the handle at 1000, the drag at 1500, the leg origin at 200 and the
    // previous leg point at 0, type 0 shows 1300, type 1 shows 1500 and the remaining types show
    // 500. The anchor follows the choice, so the drawn dimension spans the distance it states.
    switch (display_info_type_) {
        case 0:
            value = k.distance(g);
            anchor = g_world;
            key = "ID_PRESENTATION_F_LEG_LENGTH";
            break;
        case 1:
            value = k.distance(h);
            anchor = h_world;
            key = "ID_PRESENTATION_F_FROM_ORIGIN";
            break;
        default:
            value = origin_local.distance(k);
            anchor = o_world;
            key = "ID_PRESENTATION_F_OFFSET";
            break;
    }
    const std::string text = !label.empty() ? label : gfx_resource_text(key, {DistanceFormatter().format(value)});
    const D3_Point s = toLocal(anchor);
    const double sz = size();
    if (!label.empty()) {
        // A labelled drag that has hardly left the handle draws no lines, marker or text. A foot
        // at (0.8, 0.8, 0) passes the three axis tests but lies 1.13 away, so it is drawn.
        if (std::fabs(k.x()) < 1.0 && std::fabs(k.y()) < 1.0 && std::fabs(k.z()) < 1.0 &&
            origin_local.distance(k) < 1.0) {
            return;
        }
    }
    gfx_define_line(origin_local, k, kConstructionPrimitive);
    gfx_define_line(origin_local, s, kConstructionPrimitive);
    if (!defineAidPart(13)) return;
    qpf_set(COLOUR, colour());
    qpf_set(MOVING, 1);
    qpf_set(STYLE_NUMBER, w);
    qpf_set(DISPLAY_CLASS, 1);
    gfx_define_marker(0, s, kMarkerPrimitive);
    if (!label.empty()) {
        // The label goes beside the offset point, and just when the handle positions are shown;
        // drawThroughFeatureRelationship sets that flag right before it calls this method.
        if (handle_positions_shown_) {
            gfx_segment_text(text, toLocal(gfx_text_offset_point(plane_offset_point_, 0.3 * sz)),
                             kDistanceTextPrimitive);
        }
        // Labelled feedback ends here, without the offset dimension line and its two extension
        // lines.
        return;
    }
    // The offsets are fractions of the handle size and stack outwards. For a size of 100 the
    // dimension line runs 25 to the side, the extension lines reach 30 and the text starts at 35,
    // clear of both.
    gfx_segment_text(text, toLocal(position + side * (0.35 * sz) + a1 * (0.075 * sz)), kDistanceTextPrimitive);
    gfx_define_line(toLocal(position + side * (0.25 * sz)), toLocal(anchor + side * (0.25 * sz)),
                    kConstructionPrimitive);
    gfx_define_line(toLocal(position + side * (0.3 * sz)), k, kConstructionPrimitive);
    gfx_define_line(toLocal(anchor + side * (0.3 * sz)), s, kConstructionPrimitive);
}

// Shows a turn of the handle: the angle and direction as text, the arrow, a ring with its axis,
// and arcs for the angles. The explicit direction mode is passed on to its own method. Other turns
// need an aid segment that can be opened, as none is created here. Old handle positions are
// removed whatever the mode.
void GFX_QP_Handle::drawRotationRelationship(const GFX_Movemode& mode, const GFX_Feature* feature,
                                             const D3_Vector& /*normal*/, const D3_Vector& /*from*/,
                                             const D3_Vector& /*to*/) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::drawRotationRelationship");
    removeHandlePositions();
    if (mode == QPF::QP_ExplicitDir()) {
        drawExplicitDirectionRelationship(mode);
        return;
    }
    if (!mode.isRotationLike() || !openAid()) return;
    const bool about_y = mode == GFX_Movemode::AboutY();
    const bool about_z = mode == GFX_Movemode::AboutZ();
    // The handle offers no other turn.
    if (!about_y && !about_z) return;
    const int32_t w = aidStyle();
    const double r = size() / 3.0;
    const D3_Vector dir = direction(false);
    const D3_Vector horiz = horizontalDirection(false);
    double de = 0.0;
    double da = 0.0;
    normalisedIncrements(de, da);
    // An elevation turn goes about the horizontal axis square to the route's heading: heading (1,
    // 0, 0) crossed with up gives (0, -1, 0). An azimuth turn goes about the vertical.
    const D3_Vector axis = about_y ? horiz.cross(kQpfUp) : kQpfUp;
    // The elevation increment keeps its sign, so the text can show a downward turn as negative;
    // the azimuth increment is shown by size alone.
    double angle = about_y ? de : std::fabs(da);

    if (defineAidPart(1)) {
        qpf_set(VISIBILITY, 1);
        qpf_set(MOVING, 1);
        // A turn too small to matter gets no angle text, while the direction text below is still
        // drawn.
        if (std::fabs(angle) > 0.0001) {
            // Turns past the half circle are given the short way round: 270 becomes 90. Negative
            // elevations pass unchanged.
            if (angle > 180.0) angle = 360.0 - angle;
            gfx_segment_text(qpf_angle_text(MUVO_QPR_Operations::roundToClosest(angle, 3)), D3_Point(),
                             kAngleTextPrimitive);
        }
        gfx_segment_text(DistanceFormatter().formatVector(dir), qpf_at(dir * (0.75 * size())),
                         kDirectionTextPrimitive);
    }
    if (defineAidPart(3)) {
        // In this method the arrow's colour reports can_create_bend_elbow_, so the user sees
        // during the turn whether the bend is possible. The other relationship methods draw the
        // arrow in the handle's own colour.
        qpf_set(COLOUR, can_create_bend_elbow_ ? bend_possible_colour_ : bend_impossible_colour_);
        qpf_set(VISIBILITY, 1);
        qpf_set(MOVING, 1);
        qpf_set(STYLE_NUMBER, w);
        qpf_set(DISPLAY_CLASS, 1);
        drawRoutingArrow(3, size() / 2.2, kRoutingArrowPrimitive);
    }
    if (defineAidPart(2)) {
        qpf_set(VISIBILITY, 1);
        qpf_set(COLOUR, colour());
        qpf_set(MOVING, 1);
        qpf_set(STYLE_NUMBER, w);
        qpf_set(DISPLAY_CLASS, 1);
        if (about_y) {
            drawElevationRing(kRotationRingPrimitive);
        } else {
            drawAzimuthRing(kRotationRingPrimitive);
        }
        // The line runs through the handle, r to each side, and marks the axis the ring turns
        // about.
        gfx_define_line(qpf_at(axis * r), qpf_at(-axis * r), kShapePrimitive);
    }
    // Normal of the plane in which the route is aimed at a feature. Elevation turns keep up, a
    // level plane at the feature's height; azimuth turns replace it below with the heading, an
    // upright plane across the route.
    D3_Vector j = kQpfUp;
    if (defineAidPart(4)) {
        qpf_set(VISIBILITY, 1);
        qpf_set(COLOUR, colour());
        qpf_set(MOVING, 1);
        qpf_set(STYLE_NUMBER, w);
        qpf_set(DISPLAY_CLASS, 2);
        gfx_define_line(D3_Point(), qpf_at(horiz * r), kShapePrimitive);
        // This arc spans the angle between the route and its horizontal heading, which is the
        // present elevation.
        gfx_define_arc(qpf_at(dir * r), qpf_at(horiz * r), D3_Point(), r, kShapePrimitive);
        // The second arc joins the present direction to the one returned for true. Its smaller
        // radius, 0.75 r for elevation and 0.5 r for azimuth, keeps it apart from the outer arc.
        if (about_y) {
            const D3_Vector d0 = direction(true);
            gfx_define_marker(3, qpf_at(d0 * (0.75 * r)), kShapePrimitive);
            gfx_define_line(D3_Point(), qpf_at(d0 * (0.75 * r)), kShapePrimitive);
            gfx_define_arc(qpf_at(dir * (0.75 * r)), qpf_at(d0 * (0.75 * r)), D3_Point(), 0.75 * r,
                           kShapePrimitive);
        } else {
            const D3_Vector h0 = horizontalDirection(true);
            gfx_define_marker(3, qpf_at(h0 * (0.5 * r)), kShapePrimitive);
            gfx_define_line(D3_Point(), qpf_at(h0 * (0.5 * r)), kShapePrimitive);
            gfx_define_arc(qpf_at(horiz * (0.5 * r)), qpf_at(h0 * (0.5 * r)), D3_Point(), 0.5 * r,
                           kShapePrimitive);
            j = horiz;
        }
        if (feature != nullptr && feature->isPointKind()) {
            const D3_Point m = toLocal(feature->getPosition());
            D3_Point x;
            // Extends the route from the handle until it reaches that plane. In an elevation turn
            // with direction (0.6, 0, 0.8) and the feature at local (5, 2, 4), the plane is z = 4
            // and the marker lands at (3, 0, 4). A route parallel to the plane never reaches it
            // and draws no aim.
            if (qpf_cross(j, m, D3_Point(), dir, x)) {
                gfx_define_marker(3, x, kMarkerPrimitive);
                gfx_define_line(x, D3_Point(), kConstructionPrimitive);
                gfx_define_line(x, m, kConstructionPrimitive);
            }
        }
    }
}

// Draws just the arrow and the direction text, as no angle is being dragged. It can be the first
// feedback of a drag, so it makes the aid segment itself when there is none.
void GFX_QP_Handle::drawExplicitDirectionRelationship(const GFX_Movemode& mode) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::drawExplicitDirectionRelationship");
    removeHandlePositions();
    // The mode is tested after the handle positions are removed, so a call with another mode still
    // takes them away.
    if (mode != QPF::QP_ExplicitDir()) return;
    if (!aidSegmentExists()) {
        makeAidSegment();
        // These attributes belong to the segment itself and are set once, when it is made; later
        // calls skip the block.
        qpf_set(MOVING, 1);
        qpf_set(VISIBILITY, 1);
        qpf_set(STYLE_NUMBER, aidStyle());
        qpf_set(DISPLAY_CLASS, 1);
        qpf_set(TRANSLUCENCY, 1);
        qpf_set(COLOUR, colour());
        qpf_set(TAG, -1);
    }
    openAid();
    gfx_clear_segment_tree();
    if (!defineAidPart(3)) return;
    qpf_set(COLOUR, colour());
    qpf_set(MOVING, 1);
    qpf_set(STYLE_NUMBER, aidStyle());
    qpf_set(DISPLAY_CLASS, 1);
    const D3_Vector dir = direction(false);
    gfx_segment_text(DistanceFormatter().formatVector(dir), qpf_at(dir * (0.75 * size())), kDirectionTextPrimitive);
    drawRoutingArrow(3, size() / 2.2, kRoutingArrowPrimitive);
}

// Draws the elevation of the route for both direct modes and adds the aiming lines just for
// QP_DirectToFeature. It needs an existing aid segment and replaces the whole content of that
// segment.
void GFX_QP_Handle::drawDirectWithToFeatureRelationship(const GFX_Movemode& mode, const GFX_Feature* feature) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::drawDirectWithToFeatureRelationship");
    const bool to_feature = mode == QPF::QP_DirectToFeature();
    if (!to_feature && mode != GFX_Movemode::DirectWithFeature()) return;
    if (!aidSegmentExists()) return;
    removeHandlePositions();
    openAid();
    gfx_clear_segment_tree();
    const int32_t w = aidStyle();
    const double len = size() / 2.2;
    const D3_Vector dir = direction(false);
    if (defineAidPart(4)) {
        qpf_set(COLOUR, colour());
        qpf_set(MOVING, 1);
        qpf_set(STYLE_NUMBER, w);
        qpf_set(DISPLAY_CLASS, 2);
        if (to_feature && feature != nullptr) {
            if (feature->isPointKind()) {
                gfx_define_line(toLocal(feature->getPosition()), D3_Point(), kConstructionPrimitive);
            } else if (feature->isLineKind() || feature->hasDirectedKind()) {
                const D3_Point s = origin();
                const D3_Point f = feature->getPosition();
                const D3_Vector d = feature->direction().unit();
                // The plane holds the feature's line and faces the handle: crossing twice with d
                // leaves the part of g square to the line. For a line along Y through the origin
                // and a handle at (3, 4, 0), g is (0.6, 0.8, 0), t is (0, 0, 1) and n is (1, 0,
                // 0), so the route is met with the plane x = 0.
                const D3_Vector g = (s - f).unit();
                const D3_Vector t = g.cross(d).unit();
                const D3_Vector n = d.cross(t).unit();
                D3_Point x;
                if (qpf_cross(n, f, s, dir, x)) {
                    gfx_define_marker(3, toLocal(x), kMarkerPrimitive);
                    gfx_define_line(toLocal(x), D3_Point(), kConstructionPrimitive);
                    gfx_define_line(toLocal(x), toLocal(f), kConstructionPrimitive);
                }
            }
        }
        const D3_Vector horiz = horizontalDirection(false);
        // The elevation is written at the handle, and the arc below, from the route down to its
        // heading, shows the same angle.
        gfx_segment_text(qpf_angle_text(MUVO_QPR_Operations::roundToClosest(currentElevation(), 3)), D3_Point(),
                         kAngleTextPrimitive);
        gfx_define_line(D3_Point(), qpf_at(horiz * len), kShapePrimitive);
        gfx_define_arc(qpf_at(dir * len), qpf_at(horiz * len), D3_Point(), len, kShapePrimitive);
    }
    if (defineAidPart(3)) {
        qpf_set(COLOUR, colour());
        qpf_set(MOVING, 1);
        qpf_set(STYLE_NUMBER, w);
        qpf_set(DISPLAY_CLASS, 1);
        drawRoutingArrow(3, len, kRoutingArrowPrimitive);
    }
}

// Shows how a route keeping its slope comes level with a feature. In QP_DirectNormalToFeature the
// aid segment is made if it is missing; any other mode goes on just when a segment can be opened.
void GFX_QP_Handle::drawDirectNormalToFeatureRelationship(const GFX_Movemode& mode, const GFX_Feature* feature) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::drawDirectNormalToFeatureRelationship");
    if (mode != QPF::QP_DirectNormalToFeature() && !openAid()) return;
    removeHandlePositions();
    // After the handle's makeMove the current segment is the aid segment.
    if (!openAid()) makeAidSegment();
    gfx_clear_segment_tree();
    const int32_t w = aidStyle();
    const double len = size() / 2.2;
    const D3_Vector dir = direction(false);
    const D3_Point s = origin();
    if (defineAidPart(4)) {
        qpf_set(COLOUR, colour());
        qpf_set(MOVING, 1);
        qpf_set(STYLE_NUMBER, w);
        qpf_set(DISPLAY_CLASS, 2);
        if (feature != nullptr && feature->isPointKind()) {
            // This is the part of up square to the route, so the plane contains the route and
            // slopes with it. The feature is dropped vertically onto it: with the handle at the
            // origin, direction (0.8, 0, 0.6) and a feature at (4, 2, 10), the foot is (4, 2, 3),
            // because the plane rises 3 over a run of 4.
            const D3_Vector n = dir.cross(kQpfUp).cross(dir);
            D3_Point at;
            if (qpf_cross(n, s, feature->getPosition(), kQpfUp, at)) {
                const D3_Point x = toLocal(at);
                gfx_define_line(x, D3_Point(), kConstructionPrimitive);
                gfx_define_line(x, toLocal(feature->getPosition()), kConstructionPrimitive);
                gfx_define_marker(3, x, kMarkerPrimitive);
            }
        } else if (feature != nullptr && (feature->hasDirectedKind() || feature->isLineKind())) {
            // The route's heading without its slope. As a normal it gives an upright plane through
            // the feature and across the route, and the route meets that plane abreast of the
            // feature.
            const D3_Vector h = D3_Vector(dir.x(), dir.y(), 0.0).unit();
            const D3_Point f = feature->getPosition();
            D3_Point at;
            if (qpf_cross(h, f, s, dir, at)) {
                const D3_Point x = toLocal(at);
                gfx_define_marker(3, x, kMarkerPrimitive);
                gfx_define_line(x, D3_Point(), kConstructionPrimitive);
                const D3_Vector d = feature->direction().unit();
                D3_Point meet;
                // The second plane is the upright one containing the route. A vertical feature
                // line lies in it or runs parallel to it, so there is no single meeting point and
                // the step is left out.
                if (!d.isParallel(kQpfUp, 1e-6) && !d.isAntiParallel(kQpfUp, 1e-6) &&
                    qpf_cross(h.cross(kQpfUp), s, f, d, meet)) {
                    const D3_Point y = D3_Line(f, d, 0).closestPoint(meet);
                    gfx_define_line(x, toLocal(y), kConstructionPrimitive);
                    gfx_define_marker(3, toLocal(y), kMarkerPrimitive);
                    if (feature->hasDirectedKind()) {
                        const D3_Point a = feature->getStart();
                        const D3_Point b = feature->getEnd();
                        // When the meeting point lies off the stretch between the two ends, a line
                        // ties it to the nearer end, so that the marker does not float apart from
                        // the feature.
                        if (D3_Line(a, b, 3).distance(y) > 1e-6) {
                            gfx_define_line(toLocal(y), toLocal(qpf_nearer(y, a, b)), kConstructionPrimitive);
                        }
                    } else {
                        gfx_define_line(toLocal(y), toLocal(f), kConstructionPrimitive);
                    }
                }
            }
        }
        const D3_Vector horiz = horizontalDirection(false);
        gfx_segment_text(qpf_angle_text(currentElevation()), D3_Point(), kAngleTextPrimitive);
        gfx_define_line(D3_Point(), qpf_at(horiz * len), kShapePrimitive);
        gfx_define_arc(qpf_at(dir * len), qpf_at(horiz * len), D3_Point(), len, kShapePrimitive);
    }
    if (defineAidPart(3)) {
        qpf_set(COLOUR, colour());
        qpf_set(MOVING, 1);
        qpf_set(STYLE_NUMBER, w);
        qpf_set(DISPLAY_CLASS, 1);
        drawRoutingArrow(3, len, kRoutingArrowPrimitive);
    }
}

// Draws the linear feedback first, then a rectangle of the intersection plane large enough to hold
// the handle's new place, the feature and, without an offset, the inner route points. An offset
// adds a shifted copy of the rectangle. It neither opens nor clears the aid segment, so the caller
// must have it open.
void GFX_QP_Handle::drawThroughFeatureRelationship(const GFX_Movemode& /*mode*/, const GFX_Feature* feature,
                                                   const D3_Plane& plane, const D3_Point& leg_previous,
                                                   const D3_Point& leg_origin, bool show_handle_positions,
                                                   double plane_offset, const std::string& label,
                                                   const std::vector<D3_Point>& route_points) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::drawThroughFeatureRelationship");
    if (feature == nullptr) return;
    // A PPOINT is not treated as a point here; it goes on just when it also reports a directed or
    // a line kind.
    const bool point_like = feature->isPointKind() && feature->kind() != feature_kind::PPOINT;
    const bool direction_like = feature->hasDirectedKind();
    const bool edge_like = feature->isLineKind();
    if (!point_like && !direction_like && !edge_like) return;
    const int32_t w = aidStyle();
    const int32_t light = lighterColour(colour());
    D3_Vector n = plane.normal();
    // The place the feature's transform would take the handle to. The dimension, the marker and
    // the patch are built around this point and not around the present origin.
    const D3_Point reference = feature->transform().apply(origin());
    // Must be set before the call below, which reads it to decide whether the label is drawn.
    handle_positions_shown_ = show_handle_positions;
    drawLinearFeedback(reference, leg_previous, leg_origin, label);

    const D3_Point f_pos = feature->getPosition();
    D3_Point f0 = f_pos;
    // Moving along the plane's own normal gives the foot of the perpendicular, so the box below
    // holds a point of the plane and not the feature's real position.
    plane.intersect(f_pos, n, f0);
    if (defineAidPart(12)) {
        gfx_define_marker(3, toLocal(reference), kMarkerPrimitive);
        qpf_set(DISPLAY_CLASS, 2);
        qpf_set(STYLE_NUMBER, w);
        qpf_set(COLOUR, colour());
        qpf_set(MOVING, 1);
    }
    defineAidPart(4);
    // The normal is turned to face back along the route, so a positive offset pulls the shifted
    // patch towards the side the route comes from. For a route along +X and an offset of 200 the
    // patch moves by -200 in X.
    if (n.dot(direction(false)) > 0.0) n = -n;

    D3_Limits box;
    box.add(reference);
    if (plane_offset == 0.0 && route_points.size() > 2) {
        // The first and last route points are left out: of four points, those at index 1 and 2
        // widen the box.
        for (size_t i = 1; i + 1 < route_points.size(); ++i) box.add(route_points[i]);
    }
    D3_Point c = reference;
    D3_Point e1 = feature->getStart();
    D3_Point e2 = feature->getEnd();
    if (point_like) {
        box.add(f0);
    } else {
        plane.intersect(feature->getStart(), n, e1);
        plane.intersect(feature->getEnd(), n, e2);
        // A feature square to the plane has both ends on the same foot. Two equal points give no
        // line to project on, so that foot itself serves.
        c = e1.distance(e2) > 0.0 ? D3_Line(e1, e2, 0).project(reference) : e1;
        box.add(e1);
        box.add(e2);
        box.add(c);
    }
    const D3_Plane q(n, reference);
    std::vector<D3_Point> corners;
    D3_Vector proj;
    // The box face to slide onto the plane is chosen so that the sliding direction crosses the
    // plane: X for upright planes with some X in the normal, Y for the other upright ones and Z
    // for the rest. Each list goes round its face in order, because the outline joins neighbouring
    // corners.
    if (n.isPerpendicular(kQpfUp, 1e-6)) {
        if (std::fabs(n.x()) >= 0.001) {
            corners = {{box.maxX(), box.minY(), box.minZ()},
                       {box.maxX(), box.maxY(), box.minZ()},
                       {box.maxX(), box.maxY(), box.maxZ()},
                       {box.maxX(), box.minY(), box.maxZ()}};
            proj = D3_Vector(-1.0, 0.0, 0.0);
        } else {
            corners = {{box.minX(), box.maxY(), box.minZ()},
                       {box.minX(), box.maxY(), box.maxZ()},
                       {box.maxX(), box.maxY(), box.maxZ()},
                       {box.maxX(), box.maxY(), box.minZ()}};
            proj = D3_Vector(0.0, -1.0, 0.0);
        }
    } else {
        corners = {{box.minX(), box.minY(), box.maxZ()},
                   {box.maxX(), box.minY(), box.maxZ()},
                   {box.maxX(), box.maxY(), box.maxZ()},
                   {box.minX(), box.maxY(), box.maxZ()}};
        proj = kQpfUp;
    }
    for (D3_Point& corner : corners) {
        D3_Point on = corner;
        // For the normal (0.6, 0.8, 0) through the origin, the corner (10, 3, 0) slides along X to
        // (-4, 3, 0).
        q.intersect(corner, proj, on);
        // From here on the corners are local, so the drawing calls below use them without another
        // conversion.
        corner = toLocal(on);
    }
    if (defineAidPart(9)) {
        qpf_set(COLOUR, colour());
        qpf_set(MOVING, 0);
        qpf_set(TRANSLUCENCY, 65);
        gfx_define_polyline(corners, kPlaneFacePrimitive);
    }
    if (defineAidPart(10)) {
        qpf_set(STYLE_NUMBER, 10);
        qpf_set(COLOUR, light);
        qpf_set(MOVING, 0);
        qpf_set(TRANSLUCENCY, 1);
        qpf_set(VISIBILITY, 1);
        // Features without a direction get the outline of the patch. Directed ones get a line from
        // the new place to its foot on the feature's axis, carried on to the nearer end when the
        // foot lies beyond the feature.
        if (!direction_like) {
            qpf_set(DISPLAY_CLASS, 1);
            for (size_t i = 0; i < corners.size(); ++i) {
                gfx_define_line(corners[i], corners[(i + 1) % corners.size()], kShapePrimitive);
            }
        } else {
            qpf_set(DISPLAY_CLASS, 2);
            gfx_define_marker(3, toLocal(c), kMarkerPrimitive);
            gfx_define_line(toLocal(reference), toLocal(c), kShapePrimitive);
            if (D3_Line(e1, e2, 3).distance(c) > 0.001) {
                gfx_define_line(toLocal(c), toLocal(c.distance(e1) < c.distance(e2) ? e1 : e2), kShapePrimitive);
            }
        }
    }
    // The handle at the other end of the leg gets the second patch even with no offset; it then
    // coincides with the first.
    const bool other_end = dynamic_cast<const GFX_QPR_EndHandleFeature*>(feature) != nullptr;
    if (other_end || plane_offset != 0.0) {
        // The offset is converted as a vector, which takes the rotation but not the translation;
        // the corners it is added to are already local.
        const D3_Vector shift = inverse().applyToVector(n) * plane_offset;
        std::vector<D3_Point> moved;
        for (const D3_Point& corner : corners) moved.push_back(corner + shift);
        if (defineAidPart(8)) {
            qpf_set(STYLE_NUMBER, 15);
            qpf_set(COLOUR, colour());
            qpf_set(MOVING, 0);
            qpf_set(TRANSLUCENCY, 1);
            qpf_set(VISIBILITY, 1);
            qpf_set(DISPLAY_CLASS, 3);
            for (size_t i = 0; i < moved.size(); ++i) {
                gfx_define_line(moved[i], moved[(i + 1) % moved.size()], kShapePrimitive);
            }
        }
        if (defineAidPart(7)) {
            qpf_set(COLOUR, colour());
            qpf_set(MOVING, 0);
            qpf_set(TRANSLUCENCY, 93);
            qpf_set(VISIBILITY, 1);
            gfx_define_polyline(moved, kShapePrimitive);
        }
        // Handle positions belong to the patch without an offset, so they go as soon as the
        // shifted one is drawn.
        removeHandlePositions();
    } else if (show_handle_positions) {
        drawHandlePositions(plane_offset_point_, n);
    }
}

// Previews the route as solid pipe, one cylinder for each leg and a sphere at each inner point. It
// writes to the open aid segment and must follow the relationship method of the same step, since
// several of those clear the tree.
void GFX_QP_Handle::drawCompleteRoute(const std::vector<D3_Point>& route_points) {
    if (route_points.size() < 2) return;
    if (!defineAidPart(5)) return;
    qpf_set(COLOUR, lighterColour(colour()));
    qpf_set(MOVING, 1);
    qpf_set(STYLE_NUMBER, aidStyle());
    qpf_set(TRANSLUCENCY, 25);
    qpf_set(DISPLAY_CLASS, 1);
    const double radius = pipe_bore_ / 2.0;
    for (size_t i = 1; i < route_points.size(); ++i) {
        const D3_Point a = toLocal(route_points[i - 1]);
        const D3_Point b = toLocal(route_points[i]);
        const D3_Vector along = b - a;
        gfx_define_cylinder(midpoint(a, b), along.unit(), radius, along.length(), kShapePrimitive);
        // The sphere has the pipe's radius and closes the gap where two cylinders meet at an
        // angle. Four points give three cylinders and two spheres; the route's ends stay flat.
        if (i + 1 < route_points.size()) gfx_define_sphere(b, radius, kShapePrimitive);
    }
}

}  // namespace krv
