// What the quick-routing handle draws of itself: the parts of its three
// states, the highlight of the part under the pointer, the ghost, the
// direction labels and the plane-offset positions. Everything is drawn in
// handle-local co-ordinates (the world's axes about the handle origin).
#include <cmath>
#include <cstdio>
#include <string>

#include "geometry/values/distance_formatter.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

using QPD = GFX_QP_Movemodes;
using namespace segment_attribute;

// Passed to every arrow drawn below, so the routing, axis and inactive arrows keep the same
// proportions.
constexpr double kQpdHeadFraction = 0.4;
constexpr int32_t kQpdConeKind = 3;
constexpr int32_t kQpdSphereKind = 6;

void qpd_set(int32_t attribute, int32_t value) { pelvane::VRG_set_attribute(attribute, value); }
// Sets the cones of the current segment. highlightMoveMode uses 1 for a highlighted linear or
// rotation part and 2 to return it to the plain look.
void qpd_cones(int32_t value) { pelvane::VRG_set_prim_attribute(kQpdConeKind, {0, 0}, 2, value); }

bool qpd_is_axis(const GFX_Movemode& m) {
    return m == GFX_Movemode::XAxis() || m == GFX_Movemode::YAxis() || m == GFX_Movemode::ZAxis() ||
           m == GFX_Movemode::XAxisNeg() || m == GFX_Movemode::YAxisNeg() || m == GFX_Movemode::ZAxisNeg();
}

D3_Point qpd_at(const D3_Vector& v) { return D3_Point() + v; }

}  // namespace

// Draws the parts for the current handle_state_: 0 not instigated, 1 active, 2 inactive. Any other
// value draws nothing. The base's redraw calls this once the main segment is ready.
void GFX_QP_Handle::drawGeometry() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::drawGeometry");
    switch (handle_state_) {
        case 0: drawNoInstigatedHandle(); break;
        case 1: drawActiveHandle(); break;
        case 2: drawInactiveHandle(); break;
        default: break;
    }
}

// Follows direction(false), so pending rotation shows before it is committed. The small sphere
// marks the handle origin; with size 100 its radius is 2.5. The part to draw into must already be
// current.
void GFX_QP_Handle::drawRoutingArrow(int32_t type, double length, int32_t number) {
    gfx_define_arrow(type, D3_Point(), qpd_at(direction(false) * length), number, kQpdHeadFraction);
    gfx_define_sphere(D3_Point(), 0.025 * size(), number);
}

void GFX_QP_Handle::drawAxisArrow(const GFX_Movemode& axis, int32_t number, double length) const {
    gfx_define_arrow(3, D3_Point(), qpd_at(axisVector(axis) * length), number, kQpdHeadFraction);
}

// Draws half a circle in the vertical plane through the current azimuth, as two quarter arcs from
// top and bottom that meet at the horizontal direction. With size 300 the radius is 100, and the
// cones are 40 long with radius 12.
void GFX_QP_Handle::drawElevationRing(int32_t number) {
    const double r = size() / 3.0;
    const double l = 0.4 * r;
    const D3_Vector horiz = horizontalDirection(false);
    const D3_Point top(0.0, 0.0, r);
    const D3_Point bottom(0.0, 0.0, -r);
    gfx_define_arc(top, qpd_at(horiz * r), D3_Point(), r, number);
    gfx_define_arc(bottom, qpd_at(horiz * r), D3_Point(), r, number);
    // The cones are set back by half their length from the arc ends and point away from the
    // handle's horizontal direction, continuing the curve past its ends.
    gfx_define_cone(top - horiz * (l / 2.0), -horiz, 0.12 * r, l, number);
    gfx_define_cone(bottom - horiz * (l / 2.0), -horiz, 0.12 * r, l, number);
}

// Draws a horizontal half circle on the side the handle faces. Its middle q snaps to the nearest
// of +X, +Y, -X and -Y, while s and p are its two ends.
void GFX_QP_Handle::drawAzimuthRing(int32_t number) {
    const double r = size() / 3.0;
    const double l = 0.4 * r;
    const double a = currentAzimuth();
    const D3_Vector px(1.0, 0.0, 0.0);
    const D3_Vector py(0.0, 1.0, 0.0);
    D3_Vector s;
    D3_Vector p;
    D3_Vector q;
    // An azimuth of 100 takes the second branch: the ring runs from +X over +Y to -X. The last
    // branch takes what is above 135 or below -135, where the angle wraps around -X.
    if (a > -45.0 && a <= 45.0) {
        s = -py, p = py, q = px;
    } else if (a > 45.0 && a <= 135.0) {
        s = px, p = -px, q = py;
    } else if (a >= -135.0 && a <= -45.0) {
        s = -px, p = px, q = -py;
    } else {
        s = py, p = -py, q = -px;
    }
    gfx_define_arc(qpd_at(s * r), qpd_at(q * r), D3_Point(), r, number);
    gfx_define_arc(qpd_at(p * r), qpd_at(q * r), D3_Point(), r, number);
    gfx_define_cone(qpd_at(s * r - q * (l / 2.0)), -q, 0.12 * r, l, number);
    gfx_define_cone(qpd_at(p * r - q * (l / 2.0)), -q, 0.12 * r, l, number);
}

void GFX_QP_Handle::drawNoInstigatedHandle() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::drawNoInstigatedHandle");
    // The attribute calls act on the current segment, so they run only if the part could be
    // defined; otherwise they would change whichever part was open before.
    if (defineGeometryPart(QPD::QP_NoInstigated().id())) {
        gfx_define_marker(5, D3_Point(), kMarkerPrimitive);
        qpd_set(COLOUR, no_instigated_colour_);
        qpd_set(MOVING, 1);
        qpd_set(TAG, -1);
        qpd_set(VISIBILITY, 1);
        qpd_set(PICKABLE, 1);
    }
    if (defineGeometryPart(QPD::QP_NoInstigatedBox().id())) {
        gfx_define_marker(7, D3_Point(), kMarkerPrimitive);
        qpd_set(MOVING, 1);
        // The box is always white, so setColour affects only the marker above.
        qpd_set(COLOUR, kGfxWhite);
        qpd_set(TAG, -1);
        qpd_set(VISIBILITY, 1);
        qpd_set(PICKABLE, 1);
    }
}

void GFX_QP_Handle::drawInactiveHandle() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::drawInactiveHandle");
    if (!defineGeometryPart(QPD::QP_Inactive().id())) return;
    const D3_Vector dir = direction(false);
    // The arrow starts slightly away from the origin: with size 100 it runs from 2.5 to 25 along
    // the live direction.
    gfx_define_arrow(3, qpd_at(dir * (0.025 * size())), qpd_at(dir * (0.25 * size())), kInactiveArrowPrimitive,
                     kQpdHeadFraction);
    qpd_set(COLOUR, colour());
    qpd_set(VISIBILITY, 1);
    qpd_set(PICKABLE, 1);
}

void GFX_QP_Handle::drawActiveHandle() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::drawActiveHandle");
    const double length = size() / 2.2;
    const int32_t w = aidStyle();
    // Defined without content here; drawDirectionLabel later opens this part, writes the text into
    // it and sets its visibility to 1.
    if (defineGeometryPart(QPD::QP_Direction().id())) {
        qpd_set(COLOUR, colour());
        qpd_set(STYLE_NUMBER, w);
        qpd_set(PICKABLE, 2);
        qpd_set(VISIBILITY, 2);
    }
    const GFX_Movemode* axes[] = {&GFX_Movemode::XAxis(),    &GFX_Movemode::YAxis(),    &GFX_Movemode::ZAxis(),
                                  &GFX_Movemode::XAxisNeg(), &GFX_Movemode::YAxisNeg(), &GFX_Movemode::ZAxisNeg()};
    int32_t number = kAxisArrowPrimitive;
    for (const GFX_Movemode* axis : axes) {
        if (defineGeometryPart(axis->id())) {
            drawAxisArrow(*axis, number, length);
            qpd_set(COLOUR, partColour(*axis));
            qpd_set(STYLE_NUMBER, w);
        }
        // Advances even if a part could not be defined, so each axis keeps its primitive number: X
        // gets kAxisArrowPrimitive and negative Z gets that plus 5.
        ++number;
    }
    // The rotation rings exist only when free rotation is allowed. Code that opens their parts, as
    // startMove does, therefore has to check the result.
    if (free_rotate_) {
        if (defineGeometryPart(GFX_Movemode::AboutY().id())) {
            drawElevationRing(kElevationRingPrimitive);
            qpd_set(COLOUR, rotation_colour_);
            qpd_set(STYLE_NUMBER, w);
        }
        if (defineGeometryPart(GFX_Movemode::AboutZ().id())) {
            drawAzimuthRing(kAzimuthRingPrimitive);
            qpd_set(COLOUR, rotation_colour_);
            qpd_set(STYLE_NUMBER, w);
        }
    }
    // The cones and spheres of every part drawn so far take the plain look.
    gfx_goto_segment(partName(kGeometryPart, 0));
    GFX_SegmentName child{};
    for (int32_t code = 300; pelvane::VRG_goto_segment(code, child) != 0; code = 301) {
        for (int32_t kind : {kQpdConeKind, kQpdSphereKind}) {
            pelvane::VRG_set_prim_attribute(kind, {0, 0}, 3, 2);
            pelvane::VRG_set_prim_attribute(kind, {0, 0}, 2, 2);
        }
    }
    // Drawn after the loop, so the routing arrow's cones and sphere are not given the plain look
    // set there. Moving this block up would change that.
    if (defineGeometryPart(QPD::QP_RoutingVector().id())) {
        drawRoutingArrow(3, length, kActiveArrowPrimitive);
        qpd_set(COLOUR, colour());
        qpd_set(STYLE_NUMBER, w);
        qpd_set(VISIBILITY, 1);
    }
}

// Takes the highlight off the current mode's part and puts it on the new one. It does not store
// the new mode; pick does so afterwards, because the old one is still needed here.
void GFX_QP_Handle::highlightMoveMode(const GFX_Movemode& mode) {
    const GFX_Movemode& current = getMoveMode();
    if (current == mode) return;
    // NoMove and LockMove are treated as having no part to restore or light up; switching to
    // either just removes the label.
    const bool plain_current = current == GFX_Movemode::NoMove() || current == GFX_Movemode::LockMove();
    if (!plain_current && openModePart(current)) {
        if (qpd_is_axis(current) || current.isRotationLike() || current == QPD::QP_RoutingVector() ||
            current == QPD::QP_Inactive() || current == QPD::QP_NoInstigated()) {
            qpd_set(COLOUR, partColour(current));
        }
        if (current != QPD::QP_RoutingVector() && current != QPD::QP_Inactive()) qpd_cones(2);
    }
    if (mode == GFX_Movemode::NoMove() || mode == GFX_Movemode::LockMove()) {
        removeDirectionLabel();
    } else if (openModePart(mode)) {
        if (mode == QPD::QP_Inactive()) {
            // The inactive handle reacts to the pointer only if this is enabled. Its label then
            // names the pipe end as well as the direction.
            if (inactive_mode_highlighting_) {
                qpd_set(COLOUR, lighterColour(colour()));
                drawDirectionLabel(direction(false), true);
            }
        } else {
            qpd_set(COLOUR, lighterColour(partColour(mode)));
        }
        if (mode.isLinear() || mode.isRotationLike()) {
            // The cones are set before the label is drawn, because drawDirectionLabel makes the
            // label's part current.
            if (openModePart(mode)) qpd_cones(1);
            drawDirectionLabel(axisVector(mode), false);
        }
    }
    // Reached only when the mode really changes, so moving the pointer within one part causes no
    // update.
    pelvane::VRG_update(0);
}

void GFX_QP_Handle::makeGhostSeg() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::makeGhostSeg");
    // The base makes the ghost under the parent with the handle's colour
    // and look, following the origin transform, and starts its move.
    GFX_Handle::makeGhostSeg();
}

void GFX_QP_Handle::makeGhost(int32_t mode_id, int32_t argument) { makeGhost(listedMode(mode_id), argument); }

// Axis, point-to-point, routing-vector and through-feature modes get the routing arrow; other
// modes get a part without an arrow.
void GFX_QP_Handle::makeGhost(const GFX_Movemode& mode, int32_t /*argument*/) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::makeGhost");
    if (defineGhostPart(mode.id())) {
        if (qpd_is_axis(mode) || mode == GFX_Movemode::PtToPt() || mode == QPD::QP_RoutingVector() ||
            isThroughFeatureMode(mode)) {
            // The same length as the active handle's arrows, so the ghost matches the handle it
            // stands for.
            drawRoutingArrow(3, size() / 2.2, kGhostArrowPrimitive);
        }
    }
    setGhostToFeature(false);
}

// During a rotation, shifts the cone emphasis between two ghost parts: off a feature the mode's
// own part gets 1 and its turned axis 2, on a feature the reverse. It looks at getMoveMode, not at
// a mode passed in, and does nothing unless that is a rotation.
void GFX_QP_Handle::setGhostToFeature(bool on_feature) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::setGhostToFeature");
    const GFX_Movemode& current = getMoveMode();
    if (!current.isRotation()) return;
    const auto* rotation = dynamic_cast<const GFX_Movemode_Rotation*>(&current);
    if (openGhostPart(current.id())) qpd_cones(on_feature ? 2 : 1);
    if (rotation != nullptr && openGhostPart(rotation->turnedAxis().id())) qpd_cones(on_feature ? 1 : 2);
}

void GFX_QP_Handle::drawDirectionLabel(const D3_Vector& dir, bool with_end_name) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::drawDirectionLabel");
    const int32_t part = QPD::QP_Direction().id();
    // An existing label part is reused and emptied, so one label at most is shown.
    if (!openGeometryPart(part) && !defineGeometryPart(part)) return;
    gfx_clear_segment_tree();
    qpd_set(MOVING, 1);
    qpd_set(TAG, -1);
    qpd_set(VISIBILITY, 1);
    const D3_Vector u = dir.unit();
    const std::string text = DistanceFormatter().formatVector(u);
    std::string label;
    D3_Point at;
    if (!with_end_name) {
        label = text;
        // With size 100 the text sits 75 out along the direction, clear of the active arrows,
        // which end at about 45.
        at = qpd_at(u * (0.75 * size()));
    } else {
        const GFX_QP_GraphicsManager* manager = gfx_qp_current_manager();
        // The stored end name is used only if the manager confirms it: "Head" against the start
        // handle, any other name against the end handle. If that fails, or no quick-routing
        // manager is current, the label says "End".
        const bool named = manager != nullptr &&
                           (end_name_ == "Head" ? manager->isStartHandleHead() : manager->isEndHandleTail());
        label = named ? end_name_ + " (" + text + ")" : "End (" + text + ")";
        // The offset is worked out from the world origin of the handle, so the point is converted
        // back to local co-ordinates before drawing.
        at = toLocal(gfx_view_offset_point(origin(), 0.2 * size()));
    }
    // The label goes into the part again: the view offset may have moved
    // the current segment.
    openGeometryPart(part);
    gfx_segment_text(label, at, kDirectionTextPrimitive);
}

void GFX_QP_Handle::removeDirectionLabel() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::removeDirectionLabel");
    // Only the content is cleared. The part remains for the next label, and if it was never
    // defined nothing happens.
    if (openGeometryPart(QPD::QP_Direction().id())) gfx_clear_segment_tree();
}

// Takes the point and normal in world co-ordinates. With size 100 and a unit normal the two
// spheres lie 10 to either side of the point, the one in front against the normal.
void GFX_QP_Handle::drawHandlePositions(const D3_Point& point, const D3_Vector& normal) {
    const double d = 0.1 * size();
    const D3_Point in_front = toLocal(point - normal * d);
    const D3_Point behind = toLocal(point + normal * d);
    const int32_t w = aidStyle();
    const int32_t light = lighterColour(colour());
    auto sphere = [&](const GFX_Movemode& mode, const D3_Point& at, bool chosen) {
        if (!defineGeometryPart(mode.id())) return;
        // The chosen position stands out by size as well as colour: radius 3.5 against 3 for a
        // handle of size 100.
        gfx_define_sphere(at, (chosen ? 0.035 : 0.03) * size(), kShapePrimitive);
        qpd_set(STYLE_NUMBER, w);
        qpd_set(COLOUR, chosen ? light : colour());
        qpd_set(MOVING, 1);
        qpd_set(TRANSLUCENCY, 1);
        qpd_set(VISIBILITY, 1);
        qpd_set(DISPLAY_CLASS, 1);
    };
    sphere(QPD::QP_HandleInFront(), in_front, plane_offset_choice_ == 1);
    sphere(QPD::QP_HandleBehind(), behind, plane_offset_choice_ == 2);
    // The bar joins the two spheres and stands for the original position, choice 0. It is centred
    // on the given point and, with size 100 and a unit normal, is 20 long. pick tests this part
    // separately.
    if (defineGeometryPart(QPD::QP_HandleOriginal().id())) {
        const D3_Vector along = behind - in_front;
        gfx_define_cylinder(midpoint(in_front, behind), along.unit(), 0.008 * size(), along.length(),
                            kShapePrimitive);
        qpd_set(STYLE_NUMBER, w);
        qpd_set(COLOUR, plane_offset_choice_ == 0 ? light : colour());
        qpd_set(MOVING, 1);
        qpd_set(TRANSLUCENCY, 1);
        qpd_set(VISIBILITY, 1);
        qpd_set(DISPLAY_CLASS, 1);
    }
    handle_positions_shown_ = true;
}

void GFX_QP_Handle::removeHandlePositions() {
    // Parts that were never defined are skipped, so makeMove can call this on each step whether or
    // not positions are shown.
    for (const GFX_Movemode* mode : {&QPD::QP_HandleOriginal(), &QPD::QP_HandleInFront(), &QPD::QP_HandleBehind()}) {
        if (openModePart(*mode)) gfx_clear_segment_tree();
    }
    handle_positions_shown_ = false;
}

// Draws into the current segment, so the caller must open a part first. With size 150 the radius
// is 10.
void GFX_QP_Handle::drawOriginSphere() { gfx_define_sphere(D3_Point(), size() / 15.0, kMarkerPrimitive); }

}  // namespace krv
