// What the component modification handle draws of itself: the two arrows
// along the pipe, the arc for turning about it, the arrive and leave
// markers, the ghost of a drag and the highlight of the part under the
// pointer. Everything is in handle co-ordinates, X along the pipe.
#include <cmath>
#include <string>

#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_pcm_handle.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

using namespace segment_attribute;

// Besides choosing the shape in drawLinearPart(), the cone kind is what VRG_set_prim_attribute()
// is given to address the cones in a segment.
constexpr int32_t kPcdConeKind = 3;
constexpr int32_t kPcdSphereKind = 6;
constexpr double kPcdCos20 = 0.93969262;
constexpr double kPcdTan20 = 0.36397023;
// Sine is cosine times tangent, about 0.34202. With the cosine it puts the ends of the arc 20
// degrees to either side of Z, at exactly the distance they are scaled by.
constexpr double kPcdSin20 = kPcdCos20 * kPcdTan20;

void pcd_set(int32_t attribute, int32_t value) { pelvane::VRG_set_attribute(attribute, value); }

D3_Point pcd_at(const D3_Vector& v) { return D3_Point() + v; }

}  // namespace

// Any mode other than XAxisNeg points along positive X. All measures scale with the handle: at
// size 100 the end lies at 50, and a cone is 10 long with radius 3, or 20 and 6 when large.
void GFX_PCM_Handle::drawLinearPart(int32_t kind, const GFX_Movemode& mode, int32_t primitive_name, bool large,
                                    bool with_shaft) const {
    const double s = size();
    const double l = large ? 0.2 * s : 0.1 * s;
    const double r = large ? 0.06 * s : 0.03 * s;
    const D3_Vector t = mode == GFX_Movemode::XAxisNeg() ? D3_Vector(-s / 2.0, 0.0, 0.0) : D3_Vector(s / 2.0, 0.0, 0.0);
    if (kind == kPcdConeKind) {
        const D3_Vector along = t.unit();
        // One cone sits next to the origin and one at the end, both pointing outwards. At size 100
        // and large they are placed at 10 and 50.
        gfx_define_cone(pcd_at(along * (l / 2.0)), along, r, l, primitive_name);
        gfx_define_cone(pcd_at(t), along, r, l, primitive_name);
    } else {
        gfx_define_sphere(pcd_at(t), r, primitive_name);
    }
    if (with_shaft) gfx_define_line(D3_Point(), pcd_at(t), primitive_name);
}

void GFX_PCM_Handle::drawRotationArrows(int32_t primitive_name, double radius, double length) const {
    const double s = size();
    const D3_Vector x = x_direction_;
    const D3_Vector y(0.0, 1.0, 0.0);
    const D3_Vector z = z_direction_;
    const D3_Point first = pcd_at((z * kPcdCos20 + y * kPcdSin20) * s);
    const D3_Point second = pcd_at((z * kPcdCos20 - y * kPcdSin20) * s);
    // The sum in brackets runs along the radius to the arc's end, and its cross product with X is
    // the tangent there. With X and Z along their axes this gives (0, 0.94, -0.34) at the +Y end.
    // The other tangent is negated to point towards -Y, so the two heads lead away from each
    // other.
    const D3_Vector first_tangent = (z + y * kPcdTan20).cross(x).unit();
    const D3_Vector second_tangent = -(z - y * kPcdTan20).cross(x).unit();
    gfx_define_cone(first + first_tangent * (length / 2.0), first_tangent, radius, length, primitive_name);
    gfx_define_cone(second + second_tangent * (length / 2.0), second_tangent, radius, length, primitive_name);
}

void GFX_PCM_Handle::drawRotationPart(int32_t primitive_name, bool large, bool with_arc) const {
    const double s = size();
    const double l = large ? 0.2 * s : 0.1 * s;
    const double r = large ? 0.06 * s : 0.03 * s;
    drawRotationArrows(primitive_name, r, l);
    if (!with_arc) return;
    const D3_Vector y(0.0, 1.0, 0.0);
    // These are the same two points drawRotationArrows() works out. Change both places together,
    // or the heads come away from the arc.
    const D3_Point first = pcd_at((z_direction_ * kPcdCos20 + y * kPcdSin20) * s);
    const D3_Point second = pcd_at((z_direction_ * kPcdCos20 - y * kPcdSin20) * s);
    gfx_define_arc(first, second, D3_Point(), s, primitive_name);
    // A spoke from the origin to the middle of the arc.
    gfx_define_line(D3_Point(), pcd_at(z_direction_ * s), primitive_name);
}

// Draws the marker twice, once in the mode's own part and once in a child segment with its own
// colour and MOVING setting. On return the child or the label part is current, not the segment the
// caller had open.
void GFX_PCM_Handle::drawArriveLeavePart(const GFX_Movemode& mode, int32_t primitive_name, bool highlighted) {
    const bool arrive = mode == GFX_PCM_Movemodes::PCM_Arrive();
    // The stored points are in world co-ordinates and are converted only now, so a marker drawn
    // before the handle's transform changed has to be drawn again.
    const D3_Point point = toLocal(arrive ? arrive_point_ : leave_point_);
    const char* label = arrive ? "Arrive" : "Leave";
    const int32_t sub = arrive ? kArriveSubSegment : kLeaveSubSegment;
    gfx_define_marker(6, point, primitive_name);
    // The mode's part is remembered here so that it can be made current again as the parent when
    // the child has to be defined.
    GFX_SegmentName current_name{};
    pelvane::VRG_get_segment(segment_navigation::CURRENT, current_name);
    // Numbered clear of the handle's aid, geometry and ghost parts.
    const GFX_SegmentName child{mainName()[0], kArriveLeaveParts + sub};
    if (pelvane::VRG_query_exist(child) != 0) {
        pelvane::VRG_goto(child);
    } else {
        gfx_goto_segment(current_name);
        pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, child);
    }
    pcd_set(MOVING, 1);
    pcd_set(COLOUR, kGfxWhite);
    gfx_define_marker(7, point, primitive_name);
    // The label goes into an aid part of its own, which highlightMoveMode() clears when the
    // pointer leaves this mode. It stands a tenth of the handle's size off the point along Z.
    if (highlighted && defineAidPart(kLabelAidPart)) {
        gfx_segment_text(label, point + z_direction_ * (size() / 10.0), primitive_name);
    }
}

// The mode's id is both the part number and the primitive name. highlightMoveMode() relies on this
// to open a part again from the mode alone.
void GFX_PCM_Handle::drawGeometry() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::drawGeometry");
    if (defineGeometryPart(GFX_Movemode::XAxis().id())) {
        drawLinearPart(kPcdConeKind, GFX_Movemode::XAxis(), GFX_Movemode::XAxis().id(), false, true);
    }
    if (defineGeometryPart(GFX_Movemode::XAxisNeg().id())) {
        drawLinearPart(kPcdConeKind, GFX_Movemode::XAxisNeg(), GFX_Movemode::XAxisNeg().id(), false, true);
    }
    if (defineGeometryPart(GFX_Movemode::AboutX().id())) drawRotationPart(GFX_Movemode::AboutX().id(), false, true);
}

void GFX_PCM_Handle::makeGhost(int32_t mode_id, int32_t argument) { makeGhost(listedMode(mode_id), argument); }

void GFX_PCM_Handle::makeGhost(const GFX_Movemode& mode, int32_t /*argument*/) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::makeGhost");
    if (!defineGhostPart(mode.id())) return;
    const int32_t name = mode.id();
    // A point to point move shows the same ghost as a move along X, but its part and primitives
    // carry its own id.
    if (mode == GFX_Movemode::XAxis() || mode == GFX_Movemode::PtToPt()) {
        gfx_define_marker(3, D3_Point(), 180);
        drawLinearPart(kPcdConeKind, GFX_Movemode::XAxis(), name, true, true);
    } else if (mode == GFX_Movemode::XAxisNeg()) {
        gfx_define_marker(3, D3_Point(), 180);
        drawLinearPart(kPcdConeKind, GFX_Movemode::XAxisNeg(), name, true, true);
    } else if (mode == GFX_Movemode::AboutX() || mode == GFX_Movemode::DirectWithFeature()) {
        drawRotationPart(name, true, true);
        // At this point the rotation arrows are the only cones drawn here, and the spheres that
        // follow are of another kind, so the setting reaches just the arrows.
        pelvane::VRG_set_prim_attribute(kPcdConeKind, {0, 0}, 2, 2);
        drawLinearPart(kPcdSphereKind, GFX_Movemode::XAxis(), name, true, true);
        drawLinearPart(kPcdSphereKind, GFX_Movemode::XAxisNeg(), name, true, true);
    } else if (mode == GFX_Movemode::ZAboutX()) {
        drawRotationPart(name, true, true);
        drawLinearPart(kPcdSphereKind, GFX_Movemode::XAxis(), name, true, true);
        drawLinearPart(kPcdSphereKind, GFX_Movemode::XAxisNeg(), name, true, true);
    }
    // This goes by getMoveMode(), not by the mode passed in, so the current mode has to be set
    // before the ghost is made for the right parts to be switched.
    highlightRotationParts(false);
}

// Redraws only the heads, without shaft or arc. Modes not named here draw nothing.
void GFX_PCM_Handle::drawModePart(const GFX_Movemode& mode, bool large, bool highlighted) {
    const int32_t name = mode.id();
    if (mode == GFX_Movemode::XAxis() || mode == GFX_Movemode::XAxisNeg()) {
        drawLinearPart(kPcdConeKind, mode, name, large, false);
    } else if (mode == GFX_Movemode::AboutX()) {
        drawRotationPart(name, large, false);
    } else if (mode == GFX_PCM_Movemodes::PCM_Arrive() || mode == GFX_PCM_Movemodes::PCM_Leave()) {
        drawArriveLeavePart(mode, name, highlighted);
    }
}

// Has to be called while getMoveMode() still returns the old mode: that one is put back to its
// small size and normal colour before the new one is lit. The current mode itself is not changed
// here.
void GFX_PCM_Handle::highlightMoveMode(const GFX_Movemode& mode) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::highlightMoveMode");
    const GFX_Movemode& current = getMoveMode();
    const auto idle = [](const GFX_Movemode& m) {
        return m == GFX_Movemode::NoMove() || m == GFX_Movemode::LockMove();
    };
    if (current != mode && !idle(current)) {
        if (openGeometryPart(current.id())) {
            pelvane::VRG_delete_primitive(0, {0, 0});
            pcd_set(COLOUR, colour());
            drawModePart(current, false, false);
        }
        // The direction and rotation aids are only hidden, as they are shown again below. The
        // label and the distance are cleared because their content is drawn anew each time.
        if (openAid()) pcd_set(VISIBILITY, 2);
        if (openAidPart(kRotationAidPart)) pcd_set(VISIBILITY, 2);
        if (openAidPart(kLabelAidPart)) gfx_clear_segment_tree();
        if (openAidPart(GFX_PCM_Movemodes::PCM_DistanceFeedback().id())) gfx_clear_segment_tree();
    }
    // By now the old mode has been put back, so going to NoMove or LockMove leaves nothing lit.
    if (idle(mode)) return;
    // The arrive and leave markers have no part until they are first lit.
    const bool end_marker = mode == GFX_PCM_Movemodes::PCM_Arrive() || mode == GFX_PCM_Movemodes::PCM_Leave();
    if (openGeometryPart(mode.id()) || (end_marker && defineGeometryPart(mode.id()))) {
        // The small shape is removed first, otherwise it would stay inside the large one.
        pelvane::VRG_delete_primitive(0, {0, 0});
        pcd_set(COLOUR, lightColour());
        drawModePart(mode, true, true);
    }
    if (mode == GFX_Movemode::XAxis() || mode == GFX_Movemode::XAxisNeg()) {
        if (openAid()) pcd_set(VISIBILITY, 1);
    } else if (mode == GFX_Movemode::AboutX()) {
        if (openAidPart(kRotationAidPart)) pcd_set(VISIBILITY, 1);
    }
}

void GFX_PCM_Handle::highlightRotationParts(bool snapped) const {
    // Only a rotation mode has a turned axis, so for others the cast gives null and nothing is
    // switched.
    const auto* rotation = dynamic_cast<const GFX_Movemode_Rotation*>(&getMoveMode());
    if (rotation == nullptr) return;
    // The two ghost parts always get opposite values: 1 and 2 while unsnapped, 2 and 1 once
    // snapped. A part that cannot be opened is passed over without affecting the other.
    if (openGhostPart(rotation->id())) {
        pelvane::VRG_set_prim_attribute(kPcdConeKind, {0, 0}, 2, snapped ? 2 : 1);
    }
    if (openGhostPart(rotation->turnedAxis().id())) {
        pelvane::VRG_set_prim_attribute(kPcdConeKind, {0, 0}, 2, snapped ? 1 : 2);
    }
}

}  // namespace krv
