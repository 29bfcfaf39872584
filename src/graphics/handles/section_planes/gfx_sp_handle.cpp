/*
 * Draws the handle of a section plane and the ghost that goes with one of its move modes. The
 * constructor fills the list of modes; drawGeometry() turns the part switches and the edit mode
 * into one geometry part per mode id, and makeGhost() looks a mode id up in the same list and
 * draws its ghost parts. Both go through drawArmOf() and drawRingOf(), which draw into whichever
 * part was opened last, so a part has to be defined before its lines. The switches are plain
 * flags: setting one changes nothing on screen until the geometry is drawn again.
 */
#include "graphics/handles/section_planes/gfx_sp_handle.h"

#include <cmath>

#include "graphics/handles/editor_handle_looks.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
using namespace segment_attribute;
namespace look = editor_handle;

namespace {

// Fraction of the arm's length at which a label sits: on an arm of 30 it stands at about 20.
constexpr double kSPLabelAt = 0.66666;
// Largest component, in a unit view direction, that still counts as zero; it allows a tilt of
// roughly 0.006 degrees off the axis.
constexpr double kSPEdgeOn = 0.0001;
constexpr int32_t kSPConeHead = 3;
constexpr int32_t kSPBallHead = 6;
constexpr int32_t kSPNoHead = 0;
constexpr int32_t kSPLabelName = 100;
// Primitive names of the parts and of the ghosts.
constexpr int32_t kSPXArmName = 181;
constexpr int32_t kSPYArmName = 182;
constexpr int32_t kSPZArmName = 183;
constexpr int32_t kSPGhostCorner = 171;
constexpr int32_t kSPGhostFirstArm = 172;
constexpr int32_t kSPGhostSecondArm = 173;
// Marker and ring can share a number because they belong to different branches of makeGhost() and
// are not drawn in the same ghost.
constexpr int32_t kSPGhostMarker = 180;
constexpr int32_t kSPGhostRing = 180;

// Which rings the current view sees edge on; none without a view.
struct SPRingsLeftOut {
    bool x = false, y = false, z = false;
};

SPRingsLeftOut sp_rings_left_out() {
    SPRingsLeftOut out;
    const V3_View* view = V3_ViewRegistry::instance().currentView();
    if (view == nullptr) return out;
    // Taking absolute values makes looking along an axis and against it the same. For a view
    // direction of (0, 0, -1), az is 1 and the others 0, so the X and Y rings go and the Z ring,
    // which faces the viewer, stays. Tilt that view by one degree and a component grows to about
    // 0.017, so no ring is left out.
    const D3_Vector eye = view->viewDirection().unit();
    const double ax = std::abs(eye.x());
    const double ay = std::abs(eye.y());
    const double az = std::abs(eye.z());
    if (ax < kSPEdgeOn && ay < kSPEdgeOn && std::abs(az - 1.0) < kSPEdgeOn) {
        out.x = out.y = true;
    } else if (ax < kSPEdgeOn && az < kSPEdgeOn && std::abs(ay - 1.0) < kSPEdgeOn) {
        out.x = out.z = true;
    } else if (ay < kSPEdgeOn && az < kSPEdgeOn && std::abs(ax - 1.0) < kSPEdgeOn) {
        out.z = out.y = true;
    }
    return out;
}

}  // namespace

GFX_SP_Handle::GFX_SP_Handle(int32_t segment_number, int32_t colour)
    : GFX_EditorHandle(segment_number, colour,
                       Variant{"GFX_SP_Handle::GFX_SP_Handle", "GFX_SP_Handle::~GFX_SP_Handle",
                               "GFX_SP_Handle::startMove", "GFX_SP_FrameOfRef::makeGhost", true, false, false}) {
    // The list order is the pick priority: a corner or ring wins over the
    // arm it is drawn across.
    GFX_MovemodeList& modes = moveModeList();
    // Modes already in the list are dropped, so the order below is the whole order.
    modes.clear();
    for (const GFX_Movemode* mode :
         {&GFX_Movemode::NoMove(), &GFX_Movemode::LockMove(), &GFX_Movemode::PlanarXY(), &GFX_Movemode::PlanarYZ(),
          &GFX_Movemode::PlanarZX(), &GFX_Movemode::AboutX(), &GFX_Movemode::AboutY(), &GFX_Movemode::AboutZ(),
          &GFX_Movemode::XAxis(), &GFX_Movemode::YAxis(), &GFX_Movemode::ZAxis(), &GFX_Movemode::PtToPt(),
          &GFX_Movemode::AxisAlign()}) {
        modes.add(*mode);
    }
}

GFX_SP_Handle::~GFX_SP_Handle() = default;

void GFX_SP_Handle::create(const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_SP_Handle::create");
    // The old drawing goes first, so calling create() again replaces the handle instead of adding
    // a second one.
    erase();
    draw(transform);
}

void GFX_SP_Handle::startMove(int32_t mode_id, int32_t other_id) { GFX_EditorHandle::startMove(mode_id, other_id); }

// A mode that is not one of the three axes draws nothing.
void GFX_SP_Handle::drawArmOf(const GFX_Movemode& axis, int32_t head, int32_t name) const {
    if (axis == GFX_Movemode::XAxis()) drawXArrow(head, name);
    if (axis == GFX_Movemode::YAxis()) drawYArrow(head, name);
    if (axis == GFX_Movemode::ZAxis()) drawZArrow(head, name);
}

void GFX_SP_Handle::drawRingOf(const GFX_Movemode& ring, int32_t name) const {
    if (ring == GFX_Movemode::AboutX()) drawAboutXArc(name);
    if (ring == GFX_Movemode::AboutY()) drawAboutYArc(name);
    if (ring == GFX_Movemode::AboutZ()) drawAboutZArc(name);
}

// Moves to the geometry segment first, so the colour is set there and not on the part opened by
// the previous call. The caller must have checked that geometrySegment() is not null, and may draw
// only if this returns true.
bool GFX_SP_Handle::activePart(const GFX_Movemode& mode) {
    gfx_goto_segment(geometrySegment()->name());
    look::set_attribute(COLOUR, colour());
    return defineGeometryPart(mode.id());
}

void GFX_SP_Handle::drawArm(const GFX_Movemode& axis, bool active, int32_t active_name) {
    if (active) {
        if (activePart(axis)) drawArmOf(axis, kSPConeHead, active_name);
        return;
    }
    // An inactive arm still gets a part of its own, so its axis stays visible as a line. The
    // attributes after the drawing apply to this part alone; active_name is not used on this path.
    if (!defineGeometryPart(axis.id())) return;
    drawArmOf(axis, kSPNoHead, kSPXArmName);
    look::set_attribute(COLOUR, colour());
    look::set_attribute(STYLE_NUMBER, aidStyle());
    look::set_attribute(PICKABLE, 2);
    look::set_attribute(VISIBILITY, look::kShown);
}

void GFX_SP_Handle::drawGeometry() {
    // Any edit mode other than 0 and 1 leaves the handle without geometry, whatever the switches
    // say.
    if (edit_mode_ != 0 && edit_mode_ != 1) return;
    if (geometrySegment() == nullptr) return;
    if (x_arm_) {
        gfx_goto_segment(geometrySegment()->name());
        look::set_attribute(MOVING, 1);
    }
    drawArm(GFX_Movemode::XAxis(), x_arm_, kSPXArmName);
    // drawArm() leaves the X arm's part open, so the label has to be written now, before the Y arm
    // opens another part.
    if (x_arm_) gfx_segment_text("Normal", D3_Point(kSPLabelAt * size(), 0, 0), kSPLabelName);
    drawArm(GFX_Movemode::YAxis(), y_arm_, kSPYArmName);
    drawArm(GFX_Movemode::ZAxis(), z_arm_, kSPZArmName);
    // The view is sampled once per drawing. Turning the view afterwards neither hides nor brings
    // back a ring until the geometry is drawn again.
    const SPRingsLeftOut edge_on = sp_rings_left_out();
    const struct {
        const GFX_Movemode& mode;
        bool shown;
    } rings[] = {{GFX_Movemode::AboutX(), about_x_ && !edge_on.x},
                 {GFX_Movemode::AboutY(), about_y_ && !edge_on.y},
                 {GFX_Movemode::AboutZ(), about_z_ && !edge_on.z}};
    for (const auto& ring : rings) {
        if (ring.shown && activePart(ring.mode)) drawRingOf(ring.mode, ring.mode.id());
    }
    if (planar_xy_ && activePart(GFX_Movemode::PlanarXY())) drawXYPlane(GFX_Movemode::PlanarXY().id());
    if (planar_yz_ && activePart(GFX_Movemode::PlanarYZ())) drawYZPlane(GFX_Movemode::PlanarYZ().id());
    if (planar_zx_ && activePart(GFX_Movemode::PlanarZX())) drawZXPlane(GFX_Movemode::PlanarZX().id());
    // Every head starts plain; the highlight makes the picked one stand out.
    moveModes().forEach([&](const GFX_Movemode& mode, int32_t) {
        // The list also holds modes whose part was not drawn; those fail to open and are passed
        // over. This sweep comes last because it needs the parts to exist.
        if (!openGeometryPart(mode.id())) return;
        for (const int32_t kind : {look::kConeKind, look::kBallKind}) {
            look::set_heads(kind, look::kHeadShade, look::kPlain);
            look::set_heads(kind, look::kHeadLook, look::kPlain);
        }
    });
}

void GFX_SP_Handle::makeGhost(int32_t mode_id, int32_t other_id) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_SP_FrameOfRef::makeGhost");
    const GFX_Movemode* found = moveModes().find(mode_id);
    // An unknown mode or a part that cannot be defined gives no ghost, yet the rotation emphasis
    // is still switched off, just as on the normal way out.
    if (found == nullptr || !defineGhostPart(mode_id)) {
        setRotationEmphasis(false);
        return;
    }
    const GFX_Movemode& mode = *found;
    const GFX_Movemode& x = GFX_Movemode::XAxis();
    const GFX_Movemode& y = GFX_Movemode::YAxis();
    const GFX_Movemode& z = GFX_Movemode::ZAxis();
    // Another ghost part of an axis with its arm.
    const auto ghost_arm = [&](const GFX_Movemode& axis, int32_t head, int32_t name) {
        if (defineGhostPart(axis.id())) drawArmOf(axis, head, name);
    };
    // The corner goes into the mode's own part, so it is drawn before ghost_arm() opens others.
    // The two arms are those that span the plane: XY gives x and y, YZ gives y and z, ZX gives x
    // and z.
    if (mode.isPlanar()) {
        const bool yz = mode == GFX_Movemode::PlanarYZ();
        const bool xy = mode == GFX_Movemode::PlanarXY();
        if (xy) drawXYPlane(kSPGhostCorner);
        if (yz) drawYZPlane(kSPGhostCorner);
        if (mode == GFX_Movemode::PlanarZX()) drawZXPlane(kSPGhostCorner);
        ghost_arm(yz ? y : x, kSPConeHead, kSPGhostFirstArm);
        ghost_arm(xy ? y : z, kSPConeHead, kSPGhostSecondArm);
    } else if (mode.isLinear()) {
        gfx_define_marker(look::kCrossMarker, look::kOrigin, kSPGhostMarker);
        drawArmOf(mode, kSPConeHead, kSPXArmName);
    } else if (const auto* ring = dynamic_cast<const GFX_Movemode_Rotation*>(&mode)) {
        // The ring, then its part made anew with plain cones; the axis arm
        // gets a ball, the arm it turns a cone, the third a bare line.
        drawRingOf(mode, kSPGhostRing);
        if (defineGhostPart(mode_id)) look::set_heads(look::kConeKind, look::kHeadLook, look::kPlain);
        const GFX_Movemode& axis = ring->rotationAxis();
        const struct {
            const GFX_Movemode& arm;
            int32_t name;
        } arms[] = {{x, kSPXArmName}, {y, kSPYArmName}, {z, kSPZArmName}};
        // The turned arm first, the bare one next, the axis last.
        const GFX_Movemode& turned = axis == x ? y : x;
        const GFX_Movemode& bare = axis == z ? y : z;
        for (const auto& a : arms) {
            if (a.arm == turned) ghost_arm(a.arm, kSPConeHead, a.name);
        }
        for (const auto& a : arms) {
            if (a.arm == bare) ghost_arm(a.arm, kSPNoHead, a.name);
        }
        for (const auto& a : arms) {
            if (a.arm == axis) ghost_arm(a.arm, kSPBallHead, a.name);
        }
    } else if (mode == GFX_Movemode::AxisAlign()) {
        // The one branch that uses other_id: the arm with that id gets the cone, and if none
        // matches, all three are bare lines. They share the part defined at the top.
        for (const GFX_Movemode* arm : {&x, &y, &z}) {
            drawArmOf(*arm, arm->id() == other_id ? kSPConeHead : kSPNoHead, kSPXArmName);
        }
    } else if (mode == GFX_Movemode::PtToPt()) {
        drawArmOf(x, kSPConeHead, kSPXArmName);
        drawArmOf(y, kSPConeHead, kSPYArmName);
        drawArmOf(z, kSPConeHead, kSPZArmName);
        gfx_segment_text("X", D3_Point(kSPLabelAt * size(), 0, 0), kSPLabelName);
        gfx_segment_text("Y", D3_Point(0, kSPLabelAt * size(), 0), kSPLabelName);
    }
    setRotationEmphasis(false);
}

}  // namespace krv
