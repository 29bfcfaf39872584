// The component modification frame's menus: the handle's by its move mode,
// the shorter one at the end of a drag, and the feature's, which offers
// nothing. Every label is a resource key of the toolkit, every item a
// numbered command of the command table; entries marked by the caller's
// flag grey out together when the selection cannot move.
#include <sstream>
#include <string>

#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/gfx_pcm_frame_of_ref.h"
#include "graphics/managers/views/v3_popup.h"
#include "platform/kandor/resource_texts.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// Numbers the command table is searched by. The last three are bases to which the reference 0, 1
// or 2 is added: the downstream distance from the origin is 389 + 1 = 390. The blocks touch one
// another (383 to 385, 386 to 388, 389 to 391), so a fourth reference would run into the next
// block.
constexpr int32_t kPcmMenuAlignWithFeature = 67;
constexpr int32_t kPcmMenuEnterAngle = 140;
constexpr int32_t kPcmMenuAlignWith = 167;
constexpr int32_t kPcmMenuOrientToPoint = 172;
constexpr int32_t kPcmMenuAlignWithDirection = 186;
constexpr int32_t kPcmMenuMoveComplete = 187;
constexpr int32_t kPcmMenuCancel = 190;
constexpr int32_t kPcmMenuOffsetUpstream = 204;
constexpr int32_t kPcmMenuOffsetDownstream = 205;
constexpr int32_t kPcmMenuHandleToArrive = 340;
constexpr int32_t kPcmMenuHandleToLeave = 341;
constexpr int32_t kPcmMenuFeedbackFrom = 383;        // + reference 0, 1, 2
constexpr int32_t kPcmMenuDistanceUpstream = 386;    // + reference 0, 1, 2
constexpr int32_t kPcmMenuDistanceDownstream = 389;  // + reference 0, 1, 2

// Ties each entry it adds to editCommandCallback and to the command found by its number. It keeps
// a reference to the popup, so it must not outlive it; the menu functions use it as a local.
class PcmMenuBuilder {
public:
    explicit PcmMenuBuilder(V3_Popup& popup) : popup_(popup) {}
    // Shows the text as given. This is the way in for literal and composed texts, while keyItem
    // first turns a resource key into text.
    void item(const std::string& text, int32_t command, bool enabled) {
        popup_.addItem(text, GFX_CommandTable::instance().find(command), editCommandCallback, enabled);
    }
    void keyItem(const char* key, int32_t command, bool enabled) {
        item(kandor::UI_get_resource_string(key), command, enabled);
    }
    // The returned handle names the submenu; itemTo and toggleTo need it to add their entries
    // there and not in the main menu.
    int32_t pullright(const char* key, bool enabled) {
        return popup_.addPullright(kandor::UI_get_resource_string(key), enabled);
    }
    void itemTo(int32_t submenu, const char* key, int32_t command, bool enabled) {
        popup_.addItemTo(submenu, kandor::UI_get_resource_string(key), GFX_CommandTable::instance().find(command),
                         editCommandCallback, enabled);
    }
    // The state is the tick, not the greying: the constant true in the last place means a toggle
    // does not depend on whether the selection can move.
    void toggleTo(int32_t submenu, const char* key, int32_t command, bool state) {
        popup_.addToggleTo(submenu, kandor::UI_get_resource_string(key), GFX_CommandTable::instance().find(command),
                           editCommandCallback, state, true);
    }
    void separator() { popup_.addSeparator(); }
    // Brings its own separator and passes true for enabled, so the menu can be left even when the
    // other entries are grey.
    void cancel() {
        separator();
        keyItem("ID_PRESENTATION_CANCEL", kPcmMenuCancel, true);
    }
    // The arrive and leave entries that move the handle alone: never greyed,
    // the handle can always move.
    void moveHandleSubmenu() {
        const int32_t handle = pullright("ID_PRESENTATION_MOVE_HANDLE", true);
        itemTo(handle, "ID_PRESENTATION_ARRIVE_OF_SELECTION", kPcmMenuHandleToArrive, true);
        itemTo(handle, "ID_PRESENTATION_LEAVE_OF_SELECTION", kPcmMenuHandleToLeave, true);
        popup_.noop();
    }

private:
    V3_Popup& popup_;
};

// The short form gives the mode's name, the printed form whatever the mode writes about itself.
// The handle menu uses the first, the menu at the end of a drag the second.
std::string pcm_menu_error_text(const GFX_Movemode& mode, bool printed) {
    if (!printed) return "Error: " + mode.name();
    std::ostringstream out;
    mode.print(out);
    return "Error: " + out.str();
}

// Without an interaction manager or a current manager there is nobody to ask, and the selection
// counts as movable. Otherwise the manager is asked anew for each menu that is built without an
// explicit flag.
bool pcm_menu_selection_movable() {
    const GFX_InteractionManager* interaction = GFX_InteractionManager::instance();
    GFX_GraphicsManager* manager = interaction != nullptr ? interaction->currentManager() : nullptr;
    return manager == nullptr || manager->updateMovable();
}

}  // namespace

void GFX_PCM_FrameOfRef::makeHandleMenu(V3_Popup& popup) { makeHandleMenu(popup, pcm_menu_selection_movable()); }

void GFX_PCM_FrameOfRef::makeHandleMenuEndDrag(V3_Popup& popup) {
    makeHandleMenuEndDrag(popup, pcm_menu_selection_movable());
}

void GFX_PCM_FrameOfRef::makeHandleMenu(V3_Popup& popup, bool enabled) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::makeHandleMenu");
    // The menu follows the mode of the handle, not the move mode the frame holds.
    const GFX_Movemode& m = handle_.getMoveMode();
    PcmMenuBuilder menu(popup);
    // Both directions along the pipe share one branch; this flag alone picks the upstream or
    // downstream commands and labels.
    const bool upstream = m == GFX_Movemode::XAxis();
    if (upstream || m == GFX_Movemode::XAxisNeg()) {
        // Only changes the wording of the third reference, to branch end or direction change; its
        // command number is the same in both cases.
        const bool branch_end = isBranchEndReference(m);
        menu.keyItem("ID_PRESENTATION_ENTER_OFFSET_", upstream ? kPcmMenuOffsetUpstream : kPcmMenuOffsetDownstream, enabled);
        const int32_t distance = menu.pullright("ID_PRESENTATION_ENTER_DISTANCE_FROM", enabled);
        // Upstream gives 386 for the arrive, 387 for the origin and 388 for the third entry;
        // downstream gives 389, 390 and 391. The order of the entries must therefore stay that of
        // the references.
        const int32_t first = upstream ? kPcmMenuDistanceUpstream : kPcmMenuDistanceDownstream;
        menu.itemTo(distance, upstream ? "ID_PRESENTATION_ARRIVE_" : "ID_PRESENTATION_LEAVE_", first, enabled);
        menu.itemTo(distance, "ID_PRESENTATION_ORIGIN_", first + 1, enabled);
        const char* end_key = upstream ? "ID_PRESENTATION_BRANCH_HEAD_" : "ID_PRESENTATION_BRANCH_TAIL_";
        menu.itemTo(distance, branch_end ? end_key : "ID_PRESENTATION_DIRECTION_CHANGE_", first + 2, enabled);
        popup.noop();
        menu.separator();
        menu.keyItem("ID_PRESENTATION_ALIGN_WITH_FEATURE_", kPcmMenuAlignWithFeature, enabled);
        menu.separator();
        menu.moveHandleSubmenu();
        // Passed true and not the caller's flag, so the feedback reference can be changed even
        // while the selection cannot move.
        const int32_t feedback = menu.pullright("ID_PRESENTATION_DISTANCE_FEEDBACK", true);
        // Read once so that the three ticks agree. Unlike the distance entries, the toggles use
        // the same commands 383 to 385 for both directions, because the reference is one setting
        // of the frame.
        const int32_t reference = distanceReference();
        menu.toggleTo(feedback, upstream ? "ID_PRESENTATION_FROM_ARRIVE" : "ID_PRESENTATION_FROM_LEAVE",
                      kPcmMenuFeedbackFrom, reference == kFromArriveLeave);
        menu.toggleTo(feedback, "ID_PRESENTATION_FROM_ORIGIN", kPcmMenuFeedbackFrom + 1, reference == kFromOrigin);
        // The third toggle says "branch tail" for both directions.
        menu.toggleTo(feedback,
                      branch_end ? "ID_PRESENTATION_FROM_BRANCH_TAIL" : "ID_PRESENTATION_FROM_DIRECTION_CHANGE",
                      kPcmMenuFeedbackFrom + 2, reference == kFromDirectionChange);
        popup.noop();
    } else if (m == GFX_Movemode::AboutX()) {
        // Turning about the pipe has no upstream or downstream side, so these entries use single
        // commands with no reference added.
        menu.keyItem("ID_PRESENTATION_ENTER_VALUE_", kPcmMenuEnterAngle, enabled);
        menu.separator();
        menu.keyItem("ID_PRESENTATION_ORIENT_TO_POINT_", kPcmMenuOrientToPoint, enabled);
        menu.keyItem("ID_PRESENTATION_ALIGN_WITH_DIRECTION_", kPcmMenuAlignWithDirection, enabled);
        menu.separator();
        menu.keyItem("ID_PRESENTATION_ALIGN_WITH_", kPcmMenuAlignWith, enabled);
        menu.separator();
        menu.moveHandleSubmenu();
    } else if (m == GFX_PCM_Movemodes::PCM_Arrive()) {
        // The same command as the arrive entry of the handle submenu, but with a literal text,
        // hence item and not keyItem. Here it follows the caller's flag.
        menu.item("Move Handle Here", kPcmMenuHandleToArrive, enabled);
    } else if (m == GFX_PCM_Movemodes::PCM_Leave()) {
        menu.item("Move Handle Here", kPcmMenuHandleToLeave, enabled);
    } else {
        // A mode without a menu of its own shows its name on an entry that runs the cancel
        // command, so choosing it starts no move.
        menu.item(pcm_menu_error_text(m, false), kPcmMenuCancel, enabled);
    }
    // Reached from all the branches above, so the popup has a way out whatever the mode is.
    menu.cancel();
}

void GFX_PCM_FrameOfRef::makeHandleMenuEndDrag(V3_Popup& popup, bool enabled) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::makeHandleMenuEndDrag");
    const GFX_Movemode& m = handle_.getMoveMode();
    PcmMenuBuilder menu(popup);
    // Moving and rotating finish with the same command, 187; only the label differs, so the
    // command itself has to tell the two kinds of move apart.
    if (m == GFX_Movemode::XAxis() || m == GFX_Movemode::XAxisNeg()) {
        menu.keyItem("ID_PRESENTATION_MOVE", kPcmMenuMoveComplete, enabled);
    } else if (m == GFX_Movemode::AboutX()) {
        menu.keyItem("ID_PRESENTATION_ROTATE", kPcmMenuMoveComplete, enabled);
    } else {
        menu.item(pcm_menu_error_text(m, true), kPcmMenuCancel, enabled);
    }
    menu.cancel();
}

void GFX_PCM_FrameOfRef::makeFeatureMenu(V3_Popup& /*popup*/, int32_t /*enabled*/) {}

}  // namespace krv
