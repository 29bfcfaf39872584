// The quick-routing frame's handle and feature menus and its feedback
// texts. Every label is a resource key of the toolkit, every item a
// numbered command of the command table.
#include <string>
#include <string_view>

#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "graphics/managers/views/v3_popup.h"
#include "geometry/values/distance_formatter.h"
#include "platform/kandor/resource_texts.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

using QP = GFX_QP_Movemodes;

// Builds the two popup menus of the quick-routing frame and the texts that describe a
// through-feature or rotation move. Both menus first choose their entries by move mode, then ask
// the current graphics manager about free ends, connections and completion. Each entry pairs a
// label key with a number looked up in the command table, and editCommandCallback is handed over
// with it. Without a current manager both menus leave the popup as it was passed in. The text
// functions read the plane, clearance and angle state of the frame and return an empty string when
// there is nothing to describe.
constexpr int32_t kQpCancel = 190;
constexpr int32_t kQpOffsetAlongRoute = 216;
constexpr int32_t kQpLegLength = 379;
constexpr int32_t kQpDistanceFromOrigin = 380;
constexpr int32_t kQpThroughFeature = 365;
constexpr int32_t kQpAngleFromHorizontal = 347;
constexpr int32_t kQpRotationAboutVertical = 348;
constexpr int32_t kQpIntersectWithLine = 363;
constexpr int32_t kQpConnectTo = 373;
constexpr int32_t kQpOrientToPoint = 362;
constexpr int32_t kQpAlignWithDirection = 360;
constexpr int32_t kQpExplicitDirection = 370;
constexpr int32_t kQpUseElbows = 356;
constexpr int32_t kQpUseBends = 355;
constexpr int32_t kQpShowOffset = 351;
constexpr int32_t kQpShowLegLength = 349;
constexpr int32_t kQpShowFromOrigin = 350;
constexpr int32_t kQpRotationRings = 357;
constexpr int32_t kQpCarryOut = 376;
constexpr int32_t kQpConnect = 372;
constexpr int32_t kQpConnectComplete = 374;
constexpr int32_t kQpComplete = 375;

// The offset command of a linear part; 0 for any other part.
int32_t qp_offset_command(const GFX_Movemode& m) {
    // The routing vector counts as a linear part although it is not an axis, so it needs its own
    // test ahead of the axis pairs.
    if (m == QP::QP_RoutingVector()) return kQpOffsetAlongRoute;
    // Each axis direction has its own number, with the negative one directly after the positive:
    // YAxis gives 206 and YAxisNeg 207.
    if (m == GFX_Movemode::XAxis()) return 204;
    if (m == GFX_Movemode::XAxisNeg()) return 205;
    if (m == GFX_Movemode::YAxis()) return 206;
    if (m == GFX_Movemode::YAxisNeg()) return 207;
    if (m == GFX_Movemode::ZAxis()) return 208;
    if (m == GFX_Movemode::ZAxisNeg()) return 209;
    // Both menus use 0 as the sign for "not linear", so no offset command may ever be numbered 0.
    return 0;
}

// Joins label lookup, command lookup and callback for one popup, so the menu functions deal only
// in keys and numbers. It keeps a reference to the popup and must not outlive it.
class QpMenu {
public:
    explicit QpMenu(V3_Popup& popup) : popup_(popup) {}
    void item(const char* key, int32_t command, bool enabled = true) {
        popup_.addItem(kandor::UI_get_resource_string(key), GFX_CommandTable::instance().find(command),
                       editCommandCallback, enabled);
    }
    // The submenu number has to come from an earlier pullright() on the same popup.
    void toggleTo(int32_t submenu, const char* key, int32_t command, bool state) {
        popup_.addToggleTo(submenu, kandor::UI_get_resource_string(key), GFX_CommandTable::instance().find(command),
                           editCommandCallback, state, true);
    }
    void toggle(const char* key, int32_t command, bool state) {
        popup_.addToggle(kandor::UI_get_resource_string(key), GFX_CommandTable::instance().find(command),
                         editCommandCallback, state, true);
    }
    int32_t pullright(const char* key) { return popup_.addPullright(kandor::UI_get_resource_string(key), true); }
    void separator() { popup_.addSeparator(); }

private:
    V3_Popup& popup_;
};

}  // namespace

// Offers the entries that fit the handle part. With ZAxis, for example, the offset is 208, so the
// linear block and the shared direction block both appear. A mode that is neither linear nor a
// rotation about Y or Z gets only the connect entry, if the manager has a free end, and the cancel
// entry.
void GFX_QP_FrameOfRef::makeHandleMenu(V3_Popup& popup) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::makeHandleMenu");
    GFX_QP_GraphicsManager* manager = gfx_qp_current_manager();
    if (manager == nullptr) return;
    // The mode is read from the handle itself, whereas makeFeatureMenu() uses the mode of the
    // frame.
    const GFX_Movemode& m = handle_.getMoveMode();
    const int32_t offset = qp_offset_command(m);
    const bool linear = offset != 0;
    const bool about_y = m == GFX_Movemode::AboutY();
    const bool about_z = m == GFX_Movemode::AboutZ();
    QpMenu menu(popup);
    if (linear) {
        menu.item("ID_PRESENTATION_ENTER_OFFSET_", offset);
        menu.item("ID_PRESENTATION_ENTER_LEG_LENGTH_", kQpLegLength);
        // This entry stays in the menu when the origin distance cannot be set, but is added as
        // disabled.
        menu.item("ID_PRESENTATION_DISTANCE_FROM_ORIGIN_", kQpDistanceFromOrigin, manager->canSetDistanceFromOrigin());
        menu.separator();
        menu.item("ID_PRESENTATION_EXTEND_THROUGH_FEATURE_", kQpThroughFeature);
    }
    // Y and Z rotations share one label key; only the command number tells which angle is to be
    // entered.
    if (about_y) menu.item("ID_PRESENTATION_ENTER_VALUE_", kQpAngleFromHorizontal);
    if (about_z) {
        menu.item("ID_PRESENTATION_ENTER_VALUE_", kQpRotationAboutVertical);
        menu.item("ID_PRESENTATION_INTERSECT_WITH_LINE", kQpIntersectWithLine);
    }
    if (manager->hasFreeEnd()) {
        menu.separator();
        menu.item("ID_PRESENTATION_CONNECT_TO_", kQpConnectTo);
    }
    if (linear || about_y || about_z) {
        menu.separator();
        menu.item("ID_PRESENTATION_ORIENT_TO_POINT_", kQpOrientToPoint);
        menu.item("ID_PRESENTATION_ALIGN_WITH_DIRECTION_", kQpAlignWithDirection);
        menu.separator();
        menu.item("ID_PRESENTATION_EXPLICIT_DIRECTION_", kQpExplicitDirection);
        menu.separator();
        // One value drives both component toggles: 0 ticks elbows, 1 ticks bends, and any other
        // value leaves both off.
        const int32_t type = manager->getRequiredElementType();
        const int32_t components = menu.pullright("ID_PRESENTATION_COMPONENT_CHOICE");
        menu.toggleTo(components, "ID_PRESENTATION_USE_ELBOWS", kQpUseElbows, type == 0);
        menu.toggleTo(components, "ID_PRESENTATION_USE_BENDS", kQpUseBends, type == 1);
        // The numbers are those that switchDisplayInfoType() steps through: 0 leg length, 1 from
        // origin, 2 offset. The menu lists them in another order, so match by number and not by
        // position.
        const int32_t shown = manager->getDisplayInfoType();
        const int32_t distances = menu.pullright("ID_PRESENTATION_DISTANCE_FEEDBACK");
        menu.toggleTo(distances, "ID_PRESENTATION_OFFSET", kQpShowOffset, shown == 2);
        menu.toggleTo(distances, "ID_PRESENTATION_LEG_LENGTH", kQpShowLegLength, shown == 0);
        menu.toggleTo(distances, "ID_PRESENTATION_FROM_ORIGIN", kQpShowFromOrigin, shown == 1);
        menu.toggle("ID_PRESENTATION_SHOW_ROTATION_HANDLES", kQpRotationRings, manager->getFreeRotate());
    }
    menu.separator();
    menu.item("ID_PRESENTATION_CANCEL", kQpCancel);
}

// Offers what can be done with the feature in the current mode. The main entry of every mode
// carries kQpCarryOut and only its label changes, so the command itself must find out the mode.
// Any nonzero enabled_word counts as enabled.
void GFX_QP_FrameOfRef::makeFeatureMenu(V3_Popup& popup, int32_t enabled_word) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::makeFeatureMenu");
    GFX_QP_GraphicsManager* manager = gfx_qp_current_manager();
    if (manager == nullptr) return;
    const GFX_FeatureManager& features = GFX_FeatureManager::instance();
    const bool enabled = enabled_word != 0;
    // Connecting and orienting need a feature to work on, so their entries are enabled only when
    // the manager also holds one. Extend and rotate depend on the caller's flag alone.
    const bool e2 = enabled && features.hasFeature();
    const GFX_Movemode* current = getMoveMode();
    if (current == nullptr) return;
    const GFX_Movemode& m = *current;
    QpMenu menu(popup);
    // Through-feature mode has no offset command, so qp_offset_command() returns 0 for it and it
    // must be named here to get the linear entries.
    if (qp_offset_command(m) != 0 || m == QP::QP_ThroughFeature()) {
        menu.item("ID_PRESENTATION_EXTEND", kQpCarryOut, enabled);
        // Connect needs a highlighted feature, a free end and a route that can be joined.
        // Connect-and-complete is nested inside, so it never appears without plain connect.
        if (features.isHighlighted() && manager->hasFreeEnd() && manager->canConnectRoute()) {
            menu.separator();
            menu.item("ID_PRESENTATION_CONNECT", kQpConnect, enabled);
            if (manager->canConnectAndCompleteRoute()) {
                menu.item("ID_PRESENTATION_CONNECT_AND_COMPLETE", kQpConnectComplete, enabled);
            }
        }
        // Completion is tested apart from connecting, so one menu can hold both groups.
        if (manager->inactiveHandlePicked() && manager->canCompleteRoute()) {
            menu.separator();
            menu.item("ID_PRESENTATION_COMPLETE", kQpComplete, enabled);
        }
    } else if (m == GFX_Movemode::AboutY() || m == GFX_Movemode::AboutZ()) {
        menu.item("ID_PRESENTATION_ROTATE", kQpCarryOut, enabled);
    } else if (m == QP::QP_ConnectTo()) {
        menu.item("ID_PRESENTATION_CONNECT", kQpCarryOut, e2);
    } else if (m == GFX_Movemode::DirectWithFeature()) {
        menu.item("ID_PRESENTATION_ALIGN_WITH_DIRECTION", kQpCarryOut, e2);
    } else if (m == QP::QP_DirectToFeature()) {
        // The feature manager's mode selects only the wording: 1 names a point, 2 a line, and any
        // other value a feature in general.
        const int32_t mode = features.getMode();
        const char* key = mode == 1   ? "ID_PRESENTATION_ORIENT_TO_POINT"
                          : mode == 2 ? "ID_PRESENTATION_INTERSECT_WITH_LINE"
                                      : "ID_PRESENTATION_ORIENT_TO_FEATURE";
        menu.item(key, kQpCarryOut, e2);
    } else if (m == QP::QP_DirectNormalToFeature()) {
        menu.item("ID_PRESENTATION_DIRECT_NORMAL_TO_FEATURE", kQpCarryOut, e2);
    } else {
        // Nothing can be done with the feature in this mode: no cancel either.
        return;
    }
    menu.separator();
    menu.item("ID_PRESENTATION_CANCEL", kQpCancel);
}

// Describes the feature a through-feature move refers to, with the clearance when there is one.
// The side may be swapped for the wording, but only in a local copy; the stored choice is left
// alone.
std::string GFX_QP_FrameOfRef::getThroughFeatureText() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getThroughFeatureText");
    const GFX_Feature* feature = GFX_FeatureManager::instance().currentFeature();
    if (feature == nullptr) return {};
    std::string name;
    // An end handle is named by its role in the route, not by a description. From the "Head"
    // handle the feature is called "Tail" if the manager confirms that, otherwise "End"; without a
    // manager it is also "End".
    if (dynamic_cast<const GFX_QPR_EndHandleFeature*>(feature) != nullptr) {
        const GFX_QP_GraphicsManager* manager = gfx_qp_current_manager();
        if (handle_.getEndName() == "Head") {
            name = manager != nullptr && manager->isEndHandleTail() ? "Tail" : "End";
        } else {
            name = manager != nullptr && manager->isStartHandleHead() ? "Head" : "End";
        }
    } else {
        name = feature->getDescription();
    }
    // The words follow the route, not the plane's normal.
    int32_t side = plane_offset_from_feature_;
    // A positive product means that the normal points against the route, so front and behind
    // change places: 3 - 1 gives 2 and 3 - 2 gives 1. Side 0 has no counterpart and stays.
    if (derived_plane_.normal().dot(-getRoutingVector()) > 0.0 && (side == 1 || side == 2)) side = 3 - side;
    const double clearance = feature_offset_;
    const std::string_view key = gfx_through_feature_key(side, clearance != 0.0, intersection_plane_type_);
    // The key was picked with the same exact comparison with zero, so key and argument list stay
    // matched: the name alone here, distance and name below.
    if (clearance == 0.0) return gfx_resource_text(key, {name});
    // On side 1 the sign is turned for display, so a clearance of -50 is shown as 50. The side
    // meant is the one after the swap above.
    const double shown = side == 1 ? -clearance : clearance;
    return gfx_resource_text(key, {DistanceFormatter().format(shown), name});
}

// Only the rotations about Y and Z have a text. The angle shown is the one that resetFeature()
// stores and quitMove() sets back to zero.
std::string GFX_QP_FrameOfRef::getRotationText() const {
    const GFX_Movemode* mode = getMoveMode();
    if (mode == nullptr) return {};
    if (*mode == GFX_Movemode::AboutY()) return gfx_resource_text("ID_PRESENTATION_F_ROTATION_ABOUT_Y", {rotationAngle()});
    if (*mode == GFX_Movemode::AboutZ()) return gfx_resource_text("ID_PRESENTATION_F_ROTATION_ABOUT_Z", {rotationAngle()});
    return {};
}

}  // namespace krv
