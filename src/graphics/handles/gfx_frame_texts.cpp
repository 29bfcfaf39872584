// The feedback texts of a frame's drag: the angle turned, the handle's
// position in its own axes and in the world, and the move's relation to the
// feature it goes through or keeps clear of.
#include <string>

#include "geometry/values/distance_formatter.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/gfx_trace.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

// The views returned point at string literals in a static table, so they stay valid after the
// call. Offset mode 2 with a clearance and plane kind 4 reads kKeys[2][1][1],
// "ID_PRESENTATION_F_CLEARANCE_BEHIND_SLOPPED".
std::string_view gfx_through_feature_key(int32_t offset_mode, bool clearance, int32_t plane_kind) {
    // Rows by offset mode and clearance; columns normal, sloped, plain.
    static constexpr std::string_view kKeys[3][2][3] = {
        {{"ID_PRESENTATION_F_THROUGH_NORMAL", "ID_PRESENTATION_F_THROUGH_SLOPPED", "ID_PRESENTATION_F_THROUGH"},
         {"ID_PRESENTATION_F_OFFSET_FROM_NORMAL", "ID_PRESENTATION_F_OFFSET_FROM_SLOPPED",
          "ID_PRESENTATION_F_OFFSET_FROM"}},
        {{"ID_PRESENTATION_F_HALF_IN_FRONT_OF_NORMAL", "ID_PRESENTATION_F_HALF_IN_FRONT_OF_SLOPPED",
          "ID_PRESENTATION_F_HALF_IN_FRONT_OF"},
         {"ID_PRESENTATION_F_CLEARANCE_IN_FRONT_OF_NORMAL", "ID_PRESENTATION_F_CLEARANCE_IN_FRONT_OF_SLOPPED",
          "ID_PRESENTATION_F_CLEARANCE_IN_FRONT_OF"}},
        {{"ID_PRESENTATION_F_HALF_BEHIND_NORMAL", "ID_PRESENTATION_F_HALF_BEHIND_SLOPPED",
          "ID_PRESENTATION_F_HALF_BEHIND"},
         {"ID_PRESENTATION_F_CLEARANCE_BEHIND_NORMAL", "ID_PRESENTATION_F_CLEARANCE_BEHIND_SLOPPED",
          "ID_PRESENTATION_F_CLEARANCE_BEHIND"}},
    };
    // An offset mode outside 1 and 2 falls back to row 0, the plain through or offset texts, so
    // the index can't leave the table.
    const int32_t row = (offset_mode == 1 || offset_mode == 2) ? offset_mode : 0;
    // Kinds 3 and 4 have columns of their own; any other value takes the plain column, whose text
    // names no plane kind.
    const int32_t column = plane_kind == 3 ? 0 : plane_kind == 4 ? 1 : 2;
    return kKeys[row][clearance ? 1 : 0][column];
}

// Gives an empty string when there is no move mode or the mode turns about none of the listed
// axes, so callers must be ready for empty text.
std::string GFX_FrameOfRef::getRotationText() const {
    const GFX_Movemode* mode = getMoveMode();
    if (mode == nullptr) return {};
    std::string_view key;
    // Two modes share each axis because either of the other two axes can be the one dragged: Y and
    // Z both turn about X.
    if (*mode == GFX_Movemode::YAboutX() || *mode == GFX_Movemode::ZAboutX()) {
        key = "ID_PRESENTATION_F_ROTATION_ABOUT_X";
    } else if (*mode == GFX_Movemode::XAboutY() || *mode == GFX_Movemode::ZAboutY()) {
        key = "ID_PRESENTATION_F_ROTATION_ABOUT_Y";
    } else if (*mode == GFX_Movemode::XAboutZ() || *mode == GFX_Movemode::YAboutZ()) {
        key = "ID_PRESENTATION_F_ROTATION_ABOUT_Z";
    } else if (*mode == GFX_Movemode::AxisAlign()) {
        key = "ID_PRESENTATION_F_ROTATION_ABOUT_GENERAL_AXIS";
    } else {
        return {};
    }
    // The angle goes to the text as the frame stores it, without the distance formatter used for
    // positions.
    return gfx_resource_text(key, {rotationAngle()});
}

std::string GFX_FrameOfRef::getLocalCoordinatesText() const {
    // While the frame turns, all three coordinate texts give way to the angle, so a caller can ask
    // for a position text without checking the mode first.
    if (isRotationMode()) return getRotationText();
    const DistanceFormatter distance;
    const D3_Point p = localDragOffset();
    return gfx_resource_text("ID_PRESENTATION_F_LOCAL_COORDINATES_XYZ",
                             {distance.format(p.x()), distance.format(p.y()), distance.format(p.z())});
}

std::string GFX_FrameOfRef::getWorldCoordinatesXYZText() const {
    if (isRotationMode()) return getRotationText();
    const DistanceFormatter distance;
    // Same layout as the local text, but with the drag position in world axes instead of the
    // offset in the handle's own.
    const D3_Point p = worldDragPosition();
    return gfx_resource_text("ID_PRESENTATION_F_WORLD_COORDINATES_XYZ",
                             {distance.format(p.x()), distance.format(p.y()), distance.format(p.z())});
}

std::string GFX_FrameOfRef::getWorldCoordinatesText() const {
    if (isRotationMode()) return getRotationText();
    // The formatter writes the whole point as one argument here, where the XYZ variant passes
    // three separate ones.
    return gfx_resource_text("ID_PRESENTATION_F_WORLD_COORDINATES",
                             {DistanceFormatter().formatPoint(worldDragPosition())});
}

std::string GFX_FrameOfRef::getThroughFeatureText() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_FrameOfRef::getThroughFeatureText");
    const GFX_Feature* feature = GFX_FeatureManager::instance().currentFeature();
    // Without a current feature there is nothing to relate the move to, and the text stays empty.
    if (feature == nullptr) return {};
    const std::string name = feature->getDescription();
    // An exact comparison: any nonzero clearance, negative ones included, selects the clearance
    // column of the key table.
    const bool kept_clear = clearance() != 0.0;
    const std::string_view key = gfx_through_feature_key(offsetMode(), kept_clear, planeKind());
    // The keys without clearance take the name alone; those with one take the distance first and
    // then the name, so the argument list must match the key chosen.
    if (!kept_clear) return gfx_resource_text(key, {name});
    // In front of the feature the clearance is shown as the distance back.
    const double shown = offsetMode() == 1 ? -clearance() : clearance();
    // With offset mode 1 a clearance of -5 is shown as 5; in the other modes the sign is kept.
    return gfx_resource_text(key, {DistanceFormatter().format(shown), name});
}

}  // namespace krv
