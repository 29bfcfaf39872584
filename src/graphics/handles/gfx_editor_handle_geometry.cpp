// The tripod's parts and the ghosts of a drag.
#include "graphics/handles/editor_handle_looks.h"
#include "graphics/handles/gfx_editor_handle.h"
#include "graphics/managers/gfx_trace.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
using namespace segment_attribute;
namespace look = editor_handle;

namespace {

// Cosine and sine of 10 degrees, and of 45: each ring overlaps its arm by
// 10 degrees and ends half way to the next arm.
constexpr double kCos10 = 0.98480775;
constexpr double kSin10 = 0.17364818;
constexpr double kCos45 = 0.7071;
// The letters stand between the plane corners, at a third of the size, and the arrow ends, at the
// full size: with size 90 these fall at 30, 60 and 90.
constexpr double kAxisLabelAt = 0.66666;
constexpr double kTripodArrowScale = 0.2;
// Both cone measures are fractions that drawRotationArc multiplies by the size, so a tripod of
// size 100 gets cones of radius 6 and length 20.
constexpr double kRingConeRadius = 0.06;
constexpr double kRingConeLength = 0.2;
constexpr int32_t kTripodConeHead = 3;
constexpr int32_t kTripodBallHead = 6;
constexpr int32_t kTripodNoHead = 0;

// Primitive names of the ghosts.
constexpr int32_t kGhostCorner = 171;
constexpr int32_t kGhostFirstArrow = 172;
constexpr int32_t kGhostSecondArrow = 173;
constexpr int32_t kGhostOwnRing = 180;
constexpr int32_t kGhostNeighbourRing = 184;
// The marker shares 180 with the turning ring. They belong to different branches of makeGhost, so
// one ghost does not hold both.
constexpr int32_t kGhostMarker = 180;
// The Y and Z arrows take 182 and 183 by adding the axis index to this, so those names must stay
// free below the neighbour ring's 184.
constexpr int32_t kGhostXArrow = 181;

// The other ring about the same axis.
const GFX_Movemode& tripod_neighbour_ring(const GFX_Movemode& mode) {
    if (mode == GFX_Movemode::YAboutX()) return GFX_Movemode::ZAboutX();
    if (mode == GFX_Movemode::ZAboutX()) return GFX_Movemode::YAboutX();
    if (mode == GFX_Movemode::XAboutY()) return GFX_Movemode::ZAboutY();
    if (mode == GFX_Movemode::ZAboutY()) return GFX_Movemode::XAboutY();
    if (mode == GFX_Movemode::XAboutZ()) return GFX_Movemode::YAboutZ();
    // YAboutZ ends here, and so would a mode that is no ring at all, so the caller has to pass one
    // of the six rings. makeGhost does so after its cast to a rotation.
    return GFX_Movemode::XAboutZ();
}

// The order X, Y, Z matters because makeGhost adds the index to a primitive name. The array keeps
// addresses, so the accessors must return objects that outlive it.
const GFX_Movemode* const kTripodAxes[3] = {&GFX_Movemode::XAxis(), &GFX_Movemode::YAxis(), &GFX_Movemode::ZAxis()};

}  // namespace

void GFX_EditorHandle::drawXArrow(int32_t head, int32_t name) const {
    gfx_define_arrow(head, look::kOrigin, D3_Point(size(), 0, 0), name, kTripodArrowScale);
}
void GFX_EditorHandle::drawYArrow(int32_t head, int32_t name) const {
    gfx_define_arrow(head, look::kOrigin, D3_Point(0, size(), 0), name, kTripodArrowScale);
}
void GFX_EditorHandle::drawZArrow(int32_t head, int32_t name) const {
    gfx_define_arrow(head, look::kOrigin, D3_Point(0, 0, size()), name, kTripodArrowScale);
}

// Two lines that close a square with the X and Y axes. With size 90 they run from (30,0,0) to
// (30,30,0) and on to (0,30,0); the sides along the axes are left to the arrows.
void GFX_EditorHandle::drawXYPlane(int32_t name) const {
    const double c = size() / 3.0;
    gfx_define_line(D3_Point(c, 0, 0), D3_Point(c, c, 0), name);
    gfx_define_line(D3_Point(c, c, 0), D3_Point(0, c, 0), name);
}
void GFX_EditorHandle::drawYZPlane(int32_t name) const {
    const double c = size() / 3.0;
    gfx_define_line(D3_Point(0, c, 0), D3_Point(0, c, c), name);
    gfx_define_line(D3_Point(0, c, c), D3_Point(0, 0, c), name);
}
void GFX_EditorHandle::drawZXPlane(int32_t name) const {
    const double c = size() / 3.0;
    gfx_define_line(D3_Point(0, 0, c), D3_Point(c, 0, c), name);
    gfx_define_line(D3_Point(c, 0, c), D3_Point(c, 0, 0), name);
}

// p1 and p2 are unit directions from the origin to the arc's ends; d1 and d2 are unit tangents
// pointing out of the arc there. Each cone is placed a tenth of the size beyond its end along the
// tangent. A tangent with the wrong sign would put the cone back over the arc.
void GFX_EditorHandle::drawRotationArc(const D3_Vector& p1, const D3_Vector& d1, const D3_Vector& p2,
                                       const D3_Vector& d2, int32_t name) const {
    const double s = size();
    gfx_define_arc(look::kOrigin + p1 * s, look::kOrigin + p2 * s, look::kOrigin, s, name);
    gfx_define_cone(look::kOrigin + p1 * s + d1 * (0.1 * s), d1, kRingConeRadius * s, kRingConeLength * s, name);
    gfx_define_cone(look::kOrigin + p2 * s + d2 * (0.1 * s), d2, kRingConeRadius * s, kRingConeLength * s, name);
}

// Measured from Y towards Z this arc runs from -10 to 45 degrees, and drawZAboutXArc goes on from
// 45 to 100. The two rings about X therefore meet at the diagonal, each passing its own arm by 10
// degrees.
void GFX_EditorHandle::drawYAboutXArc(int32_t name) const {
    drawRotationArc({0, kCos10, -kSin10}, {0, -kSin10, -kCos10}, {0, kCos45, kCos45}, {0, -kCos45, kCos45}, name);
}
void GFX_EditorHandle::drawZAboutXArc(int32_t name) const {
    drawRotationArc({0, kCos45, kCos45}, {0, kCos45, -kCos45}, {0, -kSin10, kCos10}, {0, -kCos10, -kSin10}, name);
}
// About Y the angle is counted from Z towards X, which keeps the same sense of turning as the
// other axes. The Z ring is thus the first half here, -10 to 45 degrees, and the X ring the
// second.
void GFX_EditorHandle::drawZAboutYArc(int32_t name) const {
    drawRotationArc({-kSin10, 0, kCos10}, {-kCos10, 0, -kSin10}, {kCos45, 0, kCos45}, {kCos45, 0, -kCos45}, name);
}
void GFX_EditorHandle::drawXAboutYArc(int32_t name) const {
    drawRotationArc({kCos45, 0, kCos45}, {-kCos45, 0, kCos45}, {kCos10, 0, -kSin10}, {-kSin10, 0, -kCos10}, name);
}
void GFX_EditorHandle::drawXAboutZArc(int32_t name) const {
    drawRotationArc({kCos10, -kSin10, 0}, {-kSin10, -kCos10, 0}, {kCos45, kCos45, 0}, {-kCos45, kCos45, 0}, name);
}
void GFX_EditorHandle::drawYAboutZArc(int32_t name) const {
    drawRotationArc({kCos45, kCos45, 0}, {kCos45, -kCos45, 0}, {-kSin10, kCos10, 0}, {-kCos10, -kSin10, 0}, name);
}
// Both halves in one arc, from -10 to 100 degrees, with cones at the outer ends and none at the
// diagonal.
void GFX_EditorHandle::drawAboutXArc(int32_t name) const {
    drawRotationArc({0, kCos10, -kSin10}, {0, -kSin10, -kCos10}, {0, -kSin10, kCos10}, {0, -kCos10, -kSin10}, name);
}
void GFX_EditorHandle::drawAboutYArc(int32_t name) const {
    drawRotationArc({-kSin10, 0, kCos10}, {-kCos10, 0, -kSin10}, {kCos10, 0, -kSin10}, {-kSin10, 0, -kCos10}, name);
}
void GFX_EditorHandle::drawAboutZArc(int32_t name) const {
    drawRotationArc({kCos10, -kSin10, 0}, {-kSin10, -kCos10, 0}, {-kSin10, kCos10, 0}, {-kCos10, -kSin10, 0}, name);
}

// A mode that is none of the three axes draws nothing, which leaves the part just defined empty.
void GFX_EditorHandle::drawArrowOf(const GFX_Movemode& axis, int32_t head, int32_t name) const {
    if (axis == GFX_Movemode::XAxis()) {
        drawXArrow(head, name);
    } else if (axis == GFX_Movemode::YAxis()) {
        drawYArrow(head, name);
    } else if (axis == GFX_Movemode::ZAxis()) {
        drawZArrow(head, name);
    }
}

// The modes tested are distinct, so at most one arc is drawn. A mode that is not one of the six
// rings falls through without drawing.
void GFX_EditorHandle::drawModeArc(const GFX_Movemode& mode, int32_t name) const {
    if (mode == GFX_Movemode::YAboutX()) drawYAboutXArc(name);
    if (mode == GFX_Movemode::ZAboutX()) drawZAboutXArc(name);
    if (mode == GFX_Movemode::XAboutY()) drawXAboutYArc(name);
    if (mode == GFX_Movemode::ZAboutY()) drawZAboutYArc(name);
    if (mode == GFX_Movemode::XAboutZ()) drawXAboutZArc(name);
    if (mode == GFX_Movemode::YAboutZ()) drawYAboutZArc(name);
}

// The mode's id serves as the primitive name as well as the part's id in drawGeometry, so the part
// and the primitives inside it carry the same number.
void GFX_EditorHandle::drawModePart(const GFX_Movemode& mode) const {
    const int32_t name = mode.id();
    if (mode.isLinear()) {
        drawArrowOf(mode, kTripodConeHead, name);
    } else if (mode == GFX_Movemode::PlanarXY()) {
        drawXYPlane(name);
    } else if (mode == GFX_Movemode::PlanarYZ()) {
        drawYZPlane(name);
    } else if (mode == GFX_Movemode::PlanarZX()) {
        drawZXPlane(name);
    } else {
        drawModeArc(mode, name);
    }
}

void GFX_EditorHandle::drawGeometry() {
    // The axis letters go into what openAid opens, so they have to be written before the loop
    // below defines the first mode part.
    if (!openAid()) return;
    const double at = kAxisLabelAt * size();
    gfx_segment_text("X", D3_Point(at, 0, 0), 0);
    gfx_segment_text("Y", D3_Point(0, at, 0), 0);
    gfx_segment_text("Z", D3_Point(0, 0, at), 0);
    const GFX_Movemode* const drawn[] = {
        &GFX_Movemode::XAxis(),    &GFX_Movemode::YAxis(),    &GFX_Movemode::ZAxis(),   &GFX_Movemode::YAboutX(),
        &GFX_Movemode::ZAboutX(),  &GFX_Movemode::XAboutY(),  &GFX_Movemode::ZAboutY(), &GFX_Movemode::YAboutZ(),
        &GFX_Movemode::XAboutZ(),  &GFX_Movemode::PlanarXY(), &GFX_Movemode::PlanarYZ(), &GFX_Movemode::PlanarZX()};
    // Each mode gets a part of its own, so one arrow, corner or ring can be opened and changed
    // without redrawing the rest. A part that cannot be defined is skipped and the others are
    // still drawn.
    for (const GFX_Movemode* mode : drawn) {
        if (defineGeometryPart(mode->id())) drawModePart(*mode);
    }
    // A second pass reopens every part and puts its cone and ball heads into the plain look, so no
    // head starts out emphasised.
    for (const GFX_Movemode* mode : drawn) {
        if (!openGeometryPart(mode->id())) continue;
        for (const int32_t kind : {look::kConeKind, look::kBallKind}) {
            look::set_heads(kind, look::kHeadShade, look::kPlain);
            look::set_heads(kind, look::kHeadLook, look::kPlain);
        }
    }
}

// Builds what is shown while mode_id is dragged. Primitives go into the ghost part defined last,
// so each defineGhostPart below must come just before the drawing meant for it. other_id matters
// for AxisAlign alone, where it selects the axis that gets a cone.
void GFX_EditorHandle::makeGhost(int32_t mode_id, int32_t other_id) {
    const MTR_Entry trace(kGfxTraceChannel, variant_.make_ghost_trace);
    if (!defineGhostPart(mode_id)) return;
    const GFX_Movemode* found = moveModes().find(mode_id);
    // An id that moveModes does not know leaves the part defined but empty, and the emphasis at
    // the end is still set.
    if (found != nullptr) {
        const GFX_Movemode& mode = *found;
        if (mode.isPlanar()) {
            // The corner, then the two arrows of its plane in their own ghost parts.
            const bool yz = mode == GFX_Movemode::PlanarYZ();
            // The pair is X and Y for PlanarXY, Y and Z for PlanarYZ, and X and Z for PlanarZX.
            const GFX_Movemode& first = yz ? GFX_Movemode::YAxis() : GFX_Movemode::XAxis();
            const GFX_Movemode& second =
                mode == GFX_Movemode::PlanarXY() ? GFX_Movemode::YAxis() : GFX_Movemode::ZAxis();
            if (mode == GFX_Movemode::PlanarXY()) drawXYPlane(kGhostCorner);
            if (yz) drawYZPlane(kGhostCorner);
            if (mode == GFX_Movemode::PlanarZX()) drawZXPlane(kGhostCorner);
            if (defineGhostPart(first.id())) drawArrowOf(first, kTripodConeHead, kGhostFirstArrow);
            if (defineGhostPart(second.id())) drawArrowOf(second, kTripodConeHead, kGhostSecondArrow);
        } else if (mode.isLinear()) {
            gfx_define_marker(look::kCrossMarker, look::kOrigin, kGhostMarker);
            drawArrowOf(mode, kTripodConeHead, kGhostXArrow);
        } else if (const auto* rotation = dynamic_cast<const GFX_Movemode_Rotation*>(&mode)) {
            // The turning ring, its neighbour dimmed, a cone on the arm, a
            // ball on the axis and a bare line on the third axis. The two
            // rings about Y are named the other way round.
            const bool about_y_reversed = mode == GFX_Movemode::ZAboutY();
            // About X and Z the ring being turned is named 180 and its neighbour 184. About Y the
            // names stay with the rings: XAboutY is 180 and ZAboutY is 184 whichever of them
            // turns.
            drawModeArc(mode, about_y_reversed ? kGhostNeighbourRing : kGhostOwnRing);
            const GFX_Movemode& neighbour = tripod_neighbour_ring(mode);
            if (defineGhostPart(neighbour.id())) {
                drawModeArc(neighbour, about_y_reversed ? kGhostOwnRing : kGhostNeighbourRing);
                look::set_heads(look::kConeKind, look::kHeadLook, look::kPlain);
            }
            for (int i = 0; i < 3; ++i) {
                const GFX_Movemode& axis = *kTripodAxes[i];
                // When the turned axis is Y and the rotation axis X, Y gets a cone, X a ball and Z
                // a bare line.
                const int32_t head = axis == rotation->turnedAxis()    ? kTripodConeHead
                                     : axis == rotation->rotationAxis() ? kTripodBallHead
                                                                        : kTripodNoHead;
                if (defineGhostPart(axis.id())) drawArrowOf(axis, head, kGhostXArrow + i);
            }
        } else if (mode == GFX_Movemode::AxisAlign()) {
            // No further part is defined here, so the three arrows land in the mode's own ghost
            // part and share one name. If other_id is none of the axes, all three are bare lines.
            for (const GFX_Movemode* axis : kTripodAxes) {
                drawArrowOf(*axis, axis->id() == other_id ? kTripodConeHead : kTripodNoHead, kGhostXArrow);
            }
        } else if (mode == GFX_Movemode::PtToPt()) {
            for (int i = 0; i < 3; ++i) drawArrowOf(*kTripodAxes[i], kTripodConeHead, kGhostXArrow + i);
            const double at = kAxisLabelAt * size();
            gfx_segment_text("X", D3_Point(at, 0, 0), 0);
            gfx_segment_text("Y", D3_Point(0, at, 0), 0);
            gfx_segment_text("Z", D3_Point(0, 0, at), 0);
        }
    }
    // A fresh ghost starts with no feature found, so the emphasis begins on the ring. The call
    // goes by getMoveMode(), not mode_id, and does nothing unless the current mode is a rotation.
    setRotationEmphasis(false);
}

// Moves the stand-out look between two sets of cones: on the ring while the turn is free, on the
// turned arm once a feature guides it. The two settings are opposites, so one of them is plain
// whenever the other stands out.
void GFX_EditorHandle::setRotationEmphasis(bool feature_active) {
    const auto* rotation = dynamic_cast<const GFX_Movemode_Rotation*>(&getMoveMode());
    if (rotation == nullptr) return;
    if (openGhostPart(rotation->id()))
        look::set_heads(look::kConeKind, look::kHeadLook, feature_active ? look::kPlain : look::kStandOut);
    if (openGhostPart(rotation->turnedAxis().id())) {
        look::set_heads(look::kConeKind, look::kHeadLook, feature_active ? look::kStandOut : look::kPlain);
    }
}

}  // namespace krv
