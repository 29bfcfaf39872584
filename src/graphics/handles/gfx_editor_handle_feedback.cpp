// The feedback of a drag step: the legs of a move, the arc of a turn and
// the planes and lines that relate the move to a feature.
#include <array>
#include <utility>
#include <cmath>
#include <sstream>
#include <vector>

#include "geometry/planar/d3_line.h"
#include "geometry/values/d3_limits.h"
#include "geometry/values/distance_formatter.h"
#include "graphics/handles/editor_handle_looks.h"
#include "graphics/handles/gfx_editor_handle.h"
#include "graphics/handles/gfx_feature.h"

namespace krv {
using namespace segment_attribute;
namespace look = editor_handle;

namespace {

constexpr double kAidHalfTurn = 3.14159265358979323846;
// Compared with local co-ordinates: a component of 1.0 or less in size gets no leg, marker or
// text.
constexpr double kAidLegThreshold = 1.0;
// An edge shorter than this gives too little to draw from, so aid_edge_ends replaces its end. With
// a feature size of 50 and a unit direction, the new end lies 0.4 * 50 = 20 from the base
// position.
constexpr double kAidShortEdge = 10.0;
constexpr double kAidShortEdgeShare = 0.4;
constexpr int32_t kAidPlaneShade = 65;
constexpr int32_t kAidOffsetPlaneShade = 93;
constexpr int32_t kAidOutlineWidth = 10;
// Aid and feature-aid parts of the feature feedback.
constexpr int32_t kAidPlanePart = 9;
constexpr int32_t kAidOutlinePart = 10;
constexpr int32_t kAidOffsetPlanePart = 7;
constexpr int32_t kAidOffsetOutlinePart = 8;
constexpr int32_t kAidStripPart = 1;
constexpr int32_t kAidEdgePart = 2;
constexpr int32_t kAidEquipmentEdgeWidth = 30;

D3_Point aid_halfway(const D3_Point& a, const D3_Point& b) { return a + (b - a) * 0.5; }

// The point moved along the direction aid_onto the plane; unchanged when the
// direction runs along the plane.
D3_Point aid_onto(const D3_Plane& plane, const D3_Point& point, const D3_Vector& direction) {
    D3_Point moved = point;
    plane.intersect(point, direction, moved);
    return moved;
}

// The point of the line nearest to the given point. A zero direction defines no line, so the point
// on it is returned before a D3_Line is built.
D3_Point aid_foot(const D3_Point& point, const D3_Point& on_line, const D3_Vector& direction) {
    if (direction.isZero()) return on_line;
    return D3_Line(on_line, direction, 0).closestPoint(point);
}

// Separates features that have a direction to project from those that are related by plain lines
// between points.
bool aid_is_edge_or_direction(const GFX_Feature& feature) { return feature.isLineKind() || feature.hasDirectedKind(); }

// The end points of the feature's edge, a short one replaced by a piece of
// its direction.
void aid_edge_ends(const GFX_Feature& feature, D3_Point& a, D3_Point& b) {
    a = feature.getStart();
    b = feature.getEnd();
    if (a.distance(b) < kAidShortEdge)
        b = feature.basePosition() + feature.direction() * (kAidShortEdgeShare * feature.size());
}

void aid_outline(const std::array<D3_Point, 4>& corners, int32_t name) {
    // The modulo closes the outline: the last of the four lines runs from corner 3 back to corner
    // 0.
    for (std::size_t i = 0; i < corners.size(); ++i)
        gfx_define_line(corners[i], corners[(i + 1) % corners.size()], name);
}

}  // namespace

// Splits the move into legs along the handle's own X, Y and Z, walked in that order from the
// origin to the target. The target is made local first, so its co-ordinates are the signed leg
// lengths.
void GFX_EditorHandle::drawMoveRelationship(const GFX_Movemode& mode, const D3_Point& target) {
    if (mode.isRotationLike()) return;
    if (!openAid()) return;
    const bool named = variant_.named_legs;
    const D3_Point p = toLocal(target);
    const double x = p.x();
    const double y = p.y();
    const double z = p.z();
    const DistanceFormatter distance;
    gfx_define_marker(look::kCrossMarker, look::kOrigin, named ? 181 : 200);
    gfx_define_line(p, look::kOrigin, 200);
    if (std::abs(x) > kAidLegThreshold) {
        const D3_Point end(x, 0, 0);
        gfx_define_line(look::kOrigin, end, named ? 201 : 200);
        gfx_define_marker(look::kCrossMarker, end, named ? 211 : 200);
        gfx_segment_text("X " + distance.format(x), aid_halfway(look::kOrigin, end), 0);
    }
    if (std::abs(y) > kAidLegThreshold) {
        // The leg starts where the X leg would end, even if that one was too short to draw. For a
        // local target of (0.5, 30, 0) there is no X leg, and the Y leg runs from (0.5, 0, 0) to
        // (0.5, 30, 0).
        const D3_Point from(x, 0, 0);
        const D3_Point end(x, y, 0);
        gfx_define_line(from, end, named ? 203 : 200);
        gfx_define_marker(look::kCrossMarker, end, named ? 213 : 200);
        gfx_segment_text("Y " + distance.format(y), aid_halfway(from, end), 0);
    }
    if (std::abs(z) > kAidLegThreshold) {
        const D3_Point from(x, y, 0);
        gfx_define_line(from, p, named ? 205 : 200);
        gfx_segment_text("Z " + distance.format(z), aid_halfway(from, p), 0);
    }
}

// Works on unit directions in the handle's axes: d is where the turn starts, a where it ends and g
// the axis.
void GFX_EditorHandle::drawRotationRelationship(const GFX_Movemode& mode, const D3_Vector& axis,
                                                const D3_Vector& from, const D3_Vector& to) {
    if (!mode.isRotationLike()) return;
    const D3_Vector a = inverse().applyToVector(to.unit()).unit();
    const D3_Vector d = inverse().applyToVector(from.unit()).unit();
    D3_Vector g = inverse().applyToVector(axis.unit()).unit();
    double angle = d.angle(a) * 180.0 / kAidHalfTurn;
    // The angle between two directions has no sign, so the axis supplies it. With axis Z, a turn
    // from X to -Y has the cross product -Z, so the angle becomes -90. Flipping g as well lets the
    // arc below run from d to a the short way in either case.
    if (g.dot(d.cross(a)) < 0.0) {
        angle = -angle;
        g = -g;
    }
    // The part is defined again only after it could be opened, so a handle without this part gets
    // no rotation feedback.
    if (!openAidPart(look::kRotationFeedbackPart)) return;
    defineAidSeg(look::kRotationFeedbackPart);
    const double r = 0.75 * size();
    const D3_Point l = look::kOrigin + d * r;
    const D3_Point o = look::kOrigin + a * r;
    if (std::abs(angle) > 0.0001) {
        gfx_define_marker(look::kCrossMarker, l, 200);
        // The cross product is the direction a quarter turn on from the start: for g = Z and d = X
        // it is Y. This tells the arc which way round to go.
        gfx_define_arc_prim(l, o, look::kOrigin + g.cross(d), look::kOrigin, r, 200);
        std::ostringstream text;
        text << angle;
        const D3_Vector middle = (d + a).unit();
        // The angle is written on the bisector of the arc. At a half turn d and a cancel out,
        // leaving no bisector, so the start direction is used when the middle is zero.
        gfx_segment_text(text.str(), look::kOrigin + (middle.isZero() ? d : middle) * r, 0);
    }
    // An arrow for the axis is drawn when it is more than about 5.7 degrees (cosine 0.995) from
    // its nearest axis; closer than that, the handle's own arrow already shows it.
    if (g.dot(g.nearestAxis()) < 0.995) gfx_define_arrow(3, look::kOrigin, look::kOrigin + g * size(), 200, 0.2);
    // The text gives the world direction, while its place uses the local one. For a size of 100 it
    // stands at 115, outside the arc of radius 75.
    gfx_segment_text(DistanceFormatter().formatVector(to.unit()), look::kOrigin + a * (1.15 * size()), 0);
}

// For an edge or directed feature, builds a rectangle in the plane through the handle, large
// enough to span the handle and the projected edge, and repeats it at the offset. Other features
// get a single line. The corners start in world co-ordinates and are made local before drawing.
void GFX_EditorHandle::drawThroughFeatureRelationship(const GFX_Movemode& /*mode*/, const GFX_Feature& feature,
                                                      const D3_Plane& plane, const D3_Vector& drag_direction,
                                                      double offset, const std::string& text) {
    if (!feature.isSnappable() || !featureAidSegmentExists()) return;
    if (aidSegmentExists()) defineAidSeg();
    const D3_Point position = feature.basePosition();
    const D3_Point snap = feature.pointA();
    if (aid_is_edge_or_direction(feature)) {
        D3_Point a;
        D3_Point b;
        aid_edge_ends(feature, a, b);
        const D3_Point here = currentPosition();
        D3_Vector n = plane.normal();
        // The normal is turned to face against the drag. Dragging along +X onto a plane with
        // normal +X gives n = -X, so a positive offset later shifts the rectangle back towards -X.
        if (n.dot(-drag_direction) < 0.0) n = -n;
        const D3_Point a1 = aid_onto(plane, a, n);
        const D3_Point b1 = aid_onto(plane, b, n);
        // The point of the projected edge's line nearest to the handle. If the edge runs along the
        // normal, both ends project to one point and e becomes a1.
        const D3_Point e = aid_foot(here, a1, b1 - a1);
        D3_Limits box;
        for (const D3_Point& p : {here, a1, b1, e}) box.add(p);
        std::array<D3_Point, 4> corners;
        D3_Vector along;
        // One face of the world-aligned box is chosen and later slid onto the plane along a world
        // axis, which must not run along that plane. A vertical plane uses the X face unless its
        // normal has almost no X part: (0.6, 0.8, 0) takes this case, (0, 1, 0) the next. Level
        // and sloping planes use the top face.
        if (n.isPerpendicular(D3_Vector(0, 0, 1), 1e-06) && std::abs(n.x()) >= 0.001) {
            corners = {D3_Point(box.maxX(), box.minY(), box.minZ()), D3_Point(box.maxX(), box.maxY(), box.minZ()),
                       D3_Point(box.maxX(), box.maxY(), box.maxZ()), D3_Point(box.maxX(), box.minY(), box.maxZ())};
            along = D3_Vector(-1, 0, 0);
        } else if (n.isPerpendicular(D3_Vector(0, 0, 1), 1e-06)) {
            corners = {D3_Point(box.minX(), box.maxY(), box.minZ()), D3_Point(box.minX(), box.maxY(), box.maxZ()),
                       D3_Point(box.maxX(), box.maxY(), box.maxZ()), D3_Point(box.maxX(), box.maxY(), box.minZ())};
            along = D3_Vector(0, -1, 0);
        } else {
            corners = {D3_Point(box.minX(), box.minY(), box.maxZ()), D3_Point(box.maxX(), box.minY(), box.maxZ()),
                       D3_Point(box.maxX(), box.maxY(), box.maxZ()), D3_Point(box.minX(), box.maxY(), box.maxZ())};
            along = D3_Vector(0, 0, 1);
        }
        const D3_Plane through_handle(n, here);
        // Sliding along one axis keeps the other two co-ordinates. With n = (0.6, 0.8, 0) and the
        // handle at the world origin, a corner at (10, 5, 0) moves along X to about (-6.67, 5, 0).
        // From here on the corners are local.
        for (D3_Point& corner : corners) corner = toLocal(aid_onto(through_handle, corner, along));
        // The part numbers are the same for both editors; only the segment that holds the parts
        // differs.
        const auto open_part = [&](int32_t part) {
            if (variant_.planes_in_aid) {
                defineAidSeg(part);
            } else {
                defineFeatureAidSeg(part);
            }
        };
        open_part(kAidPlanePart);
        // Attributes go to the part just opened, so they have to be set again after each change of
        // part.
        look::set_attribute(COLOUR, ghostColour());
        look::set_attribute(MOVING, 0);
        look::set_attribute(TRANSLUCENCY, kAidPlaneShade);
        gfx_define_polyline({corners.begin(), corners.end()}, 305);
        open_part(kAidOutlinePart);
        look::set_attribute(STYLE_NUMBER, kAidOutlineWidth);
        look::set_attribute(COLOUR, lighterColour(ghostColour()));
        look::set_attribute(MOVING, 0);
        look::set_attribute(TRANSLUCENCY, 1);
        look::set_attribute(VISIBILITY, look::kShown);
        // A directed feature gets the full outline. An edge instead shows the route from the
        // handle to the foot e, and on to the edge if needed.
        if (feature.hasDirectedKind()) {
            look::set_attribute(DISPLAY_CLASS, 1);
            aid_outline(corners, 203);
        } else {
            look::set_attribute(DISPLAY_CLASS, 2);
            const D3_Point e_local = toLocal(e);
            const D3_Point here_local = toLocal(here);
            gfx_define_marker(look::kCrossMarker, e_local, 181);
            gfx_define_line(e_local, here_local, 203);
            const double span = a1.distance(b1);
            // When e lies between the ends, its two distances add up to the span. With a span of
            // 10 and e 4 beyond b1 they give 14 + 4, which exceeds it by 8, so the gap from b1 to
            // e is bridged by a line.
            if (std::abs(e.distance(a1) + e.distance(b1) - span) > 0.001) {
                const D3_Point& nearer = e.distance(a1) <= e.distance(b1) ? a1 : b1;
                gfx_define_line(toLocal(nearer), e_local, 203);
            }
        }
        if (offset != 0.0) {
            // n is a world direction but the corners are already local, so the shift is turned
            // into the handle's axes first. The corners are moved in place and serve both the
            // outline and the plane below.
            const D3_Vector shift = inverse().applyToVector(n) * offset;
            for (D3_Point& corner : corners) corner += shift;
            // The offset outline goes into an aid part for both editors, while the offset plane
            // follows open_part.
            defineAidSeg(kAidOffsetOutlinePart);
            look::set_attribute(STYLE_NUMBER, aidStyle());
            look::set_attribute(COLOUR, ghostColour());
            look::set_attribute(MOVING, 0);
            look::set_attribute(TRANSLUCENCY, 1);
            look::set_attribute(VISIBILITY, look::kShown);
            look::set_attribute(DISPLAY_CLASS, 3);
            aid_outline(corners, 203);
            open_part(kAidOffsetPlanePart);
            look::set_attribute(COLOUR, ghostColour());
            look::set_attribute(MOVING, 0);
            look::set_attribute(TRANSLUCENCY, kAidOffsetPlaneShade);
            look::set_attribute(VISIBILITY, look::kShown);
            gfx_define_polyline({corners.begin(), corners.end()}, 203);
        }
    } else if (openFeatureAid()) {
        gfx_define_line(toLocal(position), toLocal(snap), 301);
    }
    // The drawing above may have left another segment open, so the aid segment is opened again
    // before the text is added. The text stands halfway between the feature's base position and
    // its snap point.
    if (openAid()) {
        look::set_attribute(COLOUR, lighterColour(ghostColour()));
        look::set_attribute(MOVING, 1);
        if (!text.empty()) gfx_segment_text(text, toLocal(aid_halfway(position, snap)), 0);
    }
}

// Nothing is drawn for a feature that cannot be snapped to or while the feature-aid segment is
// absent. The equipment variant accepts any mode; the other one passes over modes that are not
// rotation-like.
void GFX_EditorHandle::drawAlignWithFeatureRelationship(const GFX_Movemode& mode, const GFX_Feature& feature,
                                                        const D3_Vector& normal) {
    if (!feature.isSnappable() || !featureAidSegmentExists()) return;
    if (variant_.equipment_alignment) {
        drawEquipmentAlignment(mode, feature, normal);
    } else if (mode.isRotationLike()) {
        drawEditorAlignment(mode, feature, normal);
    }
}

// The nearer end A and the far end B of the edge projected aid_onto the plane
// through the snap point, the strip between edge and projection, and two
// ticks that show the projection runs parallel to the snap direction.
struct GFX_EditorHandle::AlignmentLook {
    // These values are all that differs between the two editors' projected edges, so the geometry
    // itself is written once.
    int32_t strip_part;
    int32_t strip_name;
    int32_t edge_part;
    int32_t edge_name;
    int32_t edge_width;
};

// From the feature to the aid_foot of its position on the line from the handle
// through the snap point, and on to the snap point.
void GFX_EditorHandle::drawFootRelationship(const GFX_Feature& feature, int32_t marker_name, int32_t second_name) {
    const D3_Point position = feature.basePosition();
    const D3_Point snap = feature.pointA();
    // If the snap point coincides with the handle there is no line to drop onto; aid_foot then
    // returns the snap point and the second line has no length.
    const D3_Point p2 = aid_foot(position, snap, snap - currentPosition());
    openFeatureAid();
    gfx_define_line(toLocal(position), toLocal(p2), 301);
    gfx_define_marker(look::kCrossMarker, toLocal(p2), marker_name);
    gfx_define_line(toLocal(p2), toLocal(snap), second_name);
}

void GFX_EditorHandle::drawEditorAlignment(const GFX_Movemode& /*mode*/, const GFX_Feature& feature,
                                           const D3_Vector& normal) {
    if (!aid_is_edge_or_direction(feature)) {
        drawFootRelationship(feature, 301, 301);
        return;
    }
    drawProjectedEdge(feature, normal, {kAidPlanePart, 302, kAidOutlinePart, 303, aidStyle()});
}

void GFX_EditorHandle::drawEquipmentAlignment(const GFX_Movemode& mode, const GFX_Feature& feature,
                                              const D3_Vector& normal) {
    // Without a rotation there is no edge to bring parallel, so one line from the feature to its
    // snap point is enough.
    if (!mode.isRotationLike()) {
        openFeatureAid();
        gfx_define_line(toLocal(feature.basePosition()), toLocal(feature.pointA()), 301);
        return;
    }
    if (!aid_is_edge_or_direction(feature)) {
        drawFootRelationship(feature, 311, 302);
        return;
    }
    drawProjectedEdge(feature, normal, {kAidStripPart, 305, kAidEdgePart, 306, kAidEquipmentEdgeWidth});
}

// Projects the feature's edge at right angles onto the plane through the snap point and draws the
// strip between the two. Two ticks along the snap direction follow, one near the projected edge
// and one near the line from the handle to the snap point.
void GFX_EditorHandle::drawProjectedEdge(const GFX_Feature& feature, const D3_Vector& normal,
                                         const AlignmentLook& look) {
    const D3_Point snap = feature.pointA();
    const D3_Point here = currentPosition();
    D3_Point a;
    D3_Point b;
    aid_edge_ends(feature, a, b);
    // Afterwards a is the end nearer the handle. The foot p3 and the direction l below are both
    // taken from the far end b, so the swap has to come first.
    if (b.distance(here) < a.distance(here)) std::swap(a, b);
    const D3_Plane through_snap(normal, snap);
    const D3_Point a1 = aid_onto(through_snap, a, normal);
    const D3_Point b1 = aid_onto(through_snap, b, normal);
    // The foot of the far end on the line from the handle through the snap point; it gives the
    // ticks their sideways direction.
    const D3_Point p3 = aid_foot(b, snap, (snap - here).unit());
    openFeatureAid();
    gfx_define_line(toLocal(b), toLocal(b1), 301);
    gfx_define_line(toLocal(a), toLocal(a1), 301);
    defineFeatureAidSeg(look.strip_part);
    look::set_attribute(MOVING, 0);
    look::set_attribute(TRANSLUCENCY, kAidPlaneShade);
    // The corners go round the strip, down one end and back up the other; listing them as b1, b,
    // a1, a would make the sides cross.
    gfx_define_polyline({toLocal(b1), toLocal(b), toLocal(a), toLocal(a1)}, look.strip_name);
    defineFeatureAidSeg(look.edge_part);
    look::set_attribute(MOVING, 1);
    look::set_attribute(TRANSLUCENCY, 1);
    look::set_attribute(STYLE_NUMBER, look.edge_width);
    look::set_attribute(DISPLAY_CLASS, 1);
    const D3_Point a1_local = toLocal(a1);
    const D3_Point b1_local = toLocal(b1);
    gfx_define_line(a1_local, b1_local, look.edge_name);
    const double s = size();
    // The handle is the origin of the local axes, so the local snap point is itself the direction
    // from the handle to it.
    const D3_Vector e = (toLocal(snap) - look::kOrigin).unit();
    const D3_Vector l = (toLocal(p3) - b1_local).unit();
    const D3_Vector half_tick = e * (0.15 * s);
    // For a size of 100 the ticks are 30 long. The first is centred 5 from the middle of the
    // projected edge, towards the snap line.
    const D3_Point first = aid_halfway(a1_local, b1_local) + l * (0.05 * s);
    // The second is centred 50 out along the snap direction and 5 back towards the projected edge,
    // so the two ticks sit just inside the lines they compare.
    const D3_Point second = look::kOrigin + (e * 0.5 - l * 0.05) * s;
    gfx_define_line(first - half_tick, first + half_tick, look.edge_name);
    gfx_define_line(second - half_tick, second + half_tick, look.edge_name);
}

}  // namespace krv
