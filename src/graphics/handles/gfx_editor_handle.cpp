/*
 * Keeps the look of a tripod handle in step with its move mode: lighting the picked part, choosing
 * the view cursor, and hiding or showing segments as a drag starts and ends. Nearly all of it
 * works on the graphics system's current segment, so a part has to be opened before its attributes
 * are set, and opening another redirects whatever follows. Prelighting reads the current mode as
 * the old one, so it has to run before the mode changes. The two concrete handles add no behaviour
 * here; they pass trace names and three flags that the shared code consults.
 */
#include "graphics/handles/gfx_editor_handle.h"

#include "graphics/handles/editor_handle_looks.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/views/v3_view.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
using namespace segment_attribute;
namespace look = editor_handle;

namespace {

// Cursor styles of the views while a part of each kind is under the pointer.
constexpr int32_t kTripodRotateCursor = 31;
constexpr int32_t kTripodLinearCursor = 27;
constexpr int32_t kTripodPlanarCursor = 28;
constexpr int32_t kTripodLockCursor = 37;

// These two modes have no part to light, so prelight neither restores nor colours anything for
// them.
bool tripod_is_special(const GFX_Movemode& mode) {
    return mode == GFX_Movemode::NoMove() || mode == GFX_Movemode::LockMove();
}

}  // namespace

// The trace name is read from variant_, which is already initialised when the body runs.
GFX_EditorHandle::GFX_EditorHandle(int32_t segment_number, int32_t colour, const Variant& variant)
    : GFX_Handle(segment_number, colour), variant_(variant) {
    const MTR_Entry trace(kGfxTraceChannel, variant_.constructor_trace);
    // The list order is the pick priority: an arrow wins over the ring or
    // corner drawn across it.
    for (const GFX_Movemode* mode :
         {&GFX_Movemode::XAxis(), &GFX_Movemode::YAxis(), &GFX_Movemode::ZAxis(), &GFX_Movemode::PlanarXY(),
          &GFX_Movemode::PlanarYZ(), &GFX_Movemode::PlanarZX(), &GFX_Movemode::YAboutX(), &GFX_Movemode::ZAboutX(),
          &GFX_Movemode::XAboutY(), &GFX_Movemode::ZAboutY(), &GFX_Movemode::XAboutZ(), &GFX_Movemode::YAboutZ(),
          &GFX_Movemode::PtToPt(), &GFX_Movemode::AxisAlign()}) {
        moveModeList().add(*mode);
    }
}

GFX_EditorHandle::~GFX_EditorHandle() { const MTR_Entry trace(kGfxTraceChannel, variant_.destructor_trace); }

// The three false flags give the move legs one shared name, put the through-feature planes in
// feature-aid parts and limit alignment feedback to rotation-like modes.
GFX_ME_Handle::GFX_ME_Handle(int32_t segment_number, int32_t colour)
    : GFX_EditorHandle(segment_number, colour,
                       Variant{"GFX_ME_Handle::GFX_ME_Handle", "GFX_ME_Handle::~GFX_ME_Handle",
                               "GFX_ME_Handle::startMove", "GFX_ME_FrameOfRef::makeGhost", false, false, false}) {}

GFX_EE_Handle::GFX_EE_Handle(int32_t segment_number, int32_t colour)
    : GFX_EditorHandle(segment_number, colour,
                       Variant{"GFX_EE_Handle::GFX_EE_Handle", "GFX_EE_Handle::~GFX_EE_Handle",
                               "GFX_EE_Handle::startMove", "GFX_EE_Handle::makeGhost", true, true, true}) {}

void GFX_EditorHandle::erase() {
    // The move segments are released before the base class erases the rest of the handle.
    quitMove();
    GFX_Handle::erase();
}

// Colours a mode's own part together with the arrows that belong to it. A part that cannot be
// opened is skipped, so a partly drawn handle is acceptable.
void GFX_EditorHandle::colourPart(const GFX_Movemode& mode, int32_t colour, int32_t head_look) const {
    const auto colour_arrow = [&](const GFX_Movemode& axis) {
        if (!openGeometryPart(axis.id())) return;
        look::set_attribute(COLOUR, colour);
        look::set_heads(look::kConeKind, look::kHeadLook, head_look);
    };
    if (mode.isPlanar()) {
        // A planar mode takes the two arrows that span its plane. PlanarXY passes the first two
        // tests and fails the third, so X and Y are coloured and Z is left alone.
        if (mode != GFX_Movemode::PlanarYZ()) colour_arrow(GFX_Movemode::XAxis());
        if (mode != GFX_Movemode::PlanarZX()) colour_arrow(GFX_Movemode::YAxis());
        if (mode != GFX_Movemode::PlanarXY()) colour_arrow(GFX_Movemode::ZAxis());
    }
    if (!openGeometryPart(mode.id())) return;
    look::set_attribute(COLOUR, colour);
    if (mode.isLinear() || mode.isRotation()) look::set_heads(look::kConeKind, look::kHeadLook, head_look);
    // A rotation also colours the arrows of the turned axis and the rotation axis, but leaves
    // their cones as they were.
    if (const auto* rotation = dynamic_cast<const GFX_Movemode_Rotation*>(&mode)) {
        for (const GFX_Movemode* axis : {&rotation->turnedAxis(), &rotation->rotationAxis()}) {
            if (!openGeometryPart(axis->id())) continue;
            look::set_attribute(COLOUR, colour);
        }
    }
}

void GFX_EditorHandle::showRotationFeedback(int32_t visibility) const {
    if (openAidPart(look::kRotationFeedbackPart)) look::set_attribute(VISIBILITY, visibility);
}

void GFX_EditorHandle::prelight(const GFX_Movemode& mode) {
    const GFX_Movemode& current = getMoveMode();
    // The old part is restored before the new one is lit because they can share arrows. Going from
    // XAxis to PlanarXY, the X arrow turns plain here and is lit again below; the reverse order
    // would leave it plain.
    if (current != mode && !tripod_is_special(current)) colourPart(current, colour(), look::kPlain);
    // Hidden first for whatever mode comes next, then shown again below for linear and rotation
    // modes.
    showRotationFeedback(look::kHidden);
    if (tripod_is_special(mode)) return;
    colourPart(mode, lightColour(), look::kStandOut);
    if (mode.isLinear() || mode.isRotation()) showRotationFeedback(look::kShown);
}

bool GFX_EditorHandle::setViewCursor(V3_View& view) const {
    const GFX_Movemode& mode = getMoveMode();
    int32_t style = 0;
    if (mode.isRotationLike()) {
        style = kTripodRotateCursor;
    } else if (mode.isLinear()) {
        style = kTripodLinearCursor;
    } else if (mode.isPlanar()) {
        style = kTripodPlanarCursor;
    } else if (mode == GFX_Movemode::LockMove()) {
        style = kTripodLockCursor;
    } else {
        return false;
    }
    view.setCursorStyle(style);
    return true;
}

void GFX_EditorHandle::startMove(int32_t mode_id, int32_t other_id) {
    const MTR_Entry trace(kGfxTraceChannel, variant_.start_move_trace);
    if (openAid()) look::set_attribute(VISIBILITY, look::kHidden);
    GFX_Handle::startMove(mode_id, other_id);
}

void GFX_EditorHandle::endMove(const D3_Transform& transform) {
    setHandleTransform(transform);
    // The transform is stored even when there is no geometry segment; the steps below merely bring
    // an existing segment to the new place and make it visible.
    if (!geometrySegmentExists()) return;
    gfx_goto_segment(geometrySegment()->name());
    gfx_set_matrix(transform);
    look::set_attribute(VISIBILITY, look::kShown);
}

void GFX_EditorHandle::quitMove() {
    releaseMoveSegments();
}

}  // namespace krv
