// The model editor's handle menu: by the part picked last, value entry,
// alignment with a feature and snapping for the selection, and the same for
// the handle alone in a pull-right; cancel in every case.
#include <array>
#include <string>

#include "graphics/handles/gfx_me_frame_of_ref.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/views/v3_popup.h"
#include "platform/kandor/resource_texts.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

constexpr int32_t kCancelHandle = 190;
constexpr int32_t kSnapToPoint = 158;
constexpr int32_t kHandleSnapToPoint = 296;
constexpr int32_t kHandleToWorld = 292;

// A line or plane part: the value key and the commands of the value and
// alignment items, for the selection and for the handle alone.
struct MoveRow {
    const GFX_Movemode& mode;
    const char* value_key;
    int32_t value, align, handle_value, handle_align;
};

// A rotation part: value, orient, direction and align, for the selection
// and for the handle alone.
struct RotationRow {
    const GFX_Movemode& mode;
    std::array<int32_t, 4> main, handle;
};

// Adds items to the menu itself, or to a pull-right of it (none when the
// toolkit made none).
class MenuFiller {
public:
    explicit MenuFiller(V3_Popup& popup) : popup_(popup), submenu_(0) {}
    // In submenu_ a 0 stands for the menu itself, so a pull-right that came back as 0 is turned
    // into kNone. Without this its items would land in the main menu, mixed with those for the
    // selection.
    MenuFiller(V3_Popup& popup, int32_t submenu) : popup_(popup), submenu_(submenu == 0 ? kNone : submenu) {}
    void item(const char* key, int32_t command, bool enabled) {
        if (submenu_ == kNone) return;
        Command* run = GFX_CommandTable::instance().find(command);
        const std::string text = kandor::UI_get_resource_string(key);
        if (submenu_ == 0) {
            popup_.addItem(text, run, editCommandCallback, enabled);
        } else {
            popup_.addItemTo(submenu_, text, run, editCommandCallback, enabled);
        }
    }
    void separator() {
        if (submenu_ == kNone) return;
        if (submenu_ == 0) {
            popup_.addSeparator();
        } else {
            popup_.addSeparatorTo(submenu_);
        }
    }

private:
    static constexpr int32_t kNone = -1;
    V3_Popup& popup_;
    int32_t submenu_;
};

// Serves both the selection and the handle alone; only the command numbers and the flag differ.
// For the X axis the selection gets 74, 67 and 158, the handle 230, 223 and 296.
void fill_move(MenuFiller& menu, const char* value_key, int32_t value, int32_t align, int32_t snap, bool enabled) {
    menu.item(value_key, value, enabled);
    menu.item("ID_PRESENTATION_ALIGN_WITH_FEATURE_", align, enabled);
    menu.separator();
    menu.item("ID_PRESENTATION_SNAP_TO_POINT_", snap, enabled);
}

// The order of the array is fixed by the indices here: value, orient, direction, align. For
// YAboutX that is 140, 173, 179 and 165, so numbers swapped in a table row would put a command
// under the wrong text.
void fill_rotation(MenuFiller& menu, const std::array<int32_t, 4>& commands, bool enabled) {
    menu.item("ID_PRESENTATION_ENTER_VALUE_", commands[0], enabled);
    menu.separator();
    menu.item("ID_PRESENTATION_ORIENT_TO_POINT_", commands[1], enabled);
    menu.item("ID_PRESENTATION_ALIGN_WITH_DIRECTION_", commands[2], enabled);
    menu.separator();
    menu.item("ID_PRESENTATION_ALIGN_WITH_", commands[3], enabled);
}

}  // namespace

void GFX_ME_FrameOfRef::makeHandleMenu(V3_Popup& popup) {
    const GFX_InteractionManager* interaction = GFX_InteractionManager::instance();
    GFX_GraphicsManager* manager = interaction != nullptr ? interaction->currentManager() : nullptr;
    // Without an interaction manager or a current graphics manager the items are enabled;
    // updateMovable is asked only when there is a manager to ask.
    makeHandleMenu(popup, manager == nullptr || manager->updateMovable());
}

void GFX_ME_FrameOfRef::makeHandleMenu(V3_Popup& popup, bool enabled) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_ME_FrameOfRef::makeHandleMenu");
    // The numbers in each row are value and align for the selection, then value and align for the
    // handle.
    const MoveRow moves[] = {
        {GFX_Movemode::XAxis(), "ID_PRESENTATION_ENTER_VALUE_", 74, 67, 230, 223},
        {GFX_Movemode::YAxis(), "ID_PRESENTATION_ENTER_VALUE_", 94, 87, 249, 242},
        {GFX_Movemode::ZAxis(), "ID_PRESENTATION_ENTER_VALUE_", 113, 106, 268, 261},
        {GFX_Movemode::PlanarXY(), "ID_PRESENTATION_ENTER_VALUES_", 129, 125, 282, 279},
        {GFX_Movemode::PlanarYZ(), "ID_PRESENTATION_ENTER_VALUES_", 139, 135, 290, 287},
        {GFX_Movemode::PlanarZX(), "ID_PRESENTATION_ENTER_VALUES_", 134, 130, 286, 283},
    };
    // The two modes about one axis share their value command, 140 for both YAboutX and ZAboutX,
    // since an angle about X is the same entry for either. Their other three commands differ.
    const RotationRow rotations[] = {
        {GFX_Movemode::YAboutX(), {140, 173, 179, 165}, {291, 327, 333, 303}},
        {GFX_Movemode::ZAboutX(), {140, 174, 180, 166}, {291, 328, 334, 307}},
        {GFX_Movemode::XAboutY(), {142, 175, 181, 168}, {293, 329, 335, 311}},
        {GFX_Movemode::ZAboutY(), {142, 176, 182, 169}, {293, 330, 336, 315}},
        {GFX_Movemode::XAboutZ(), {143, 177, 183, 170}, {294, 331, 337, 319}},
        {GFX_Movemode::YAboutZ(), {143, 178, 184, 171}, {294, 332, 338, 323}},
    };
    MenuFiller main(popup);
    // The mode comes from the handle, not from the frame's own getMoveMode.
    const GFX_Movemode& m = handle_.getMoveMode();
    // Shared by both loops, so at most one row fills the menu. A mode found in neither table gets
    // just the separator and the cancel item.
    bool done = false;
    for (const MoveRow& row : moves) {
        if (done || row.mode != m) continue;
        fill_move(main, row.value_key, row.value, row.align, kSnapToPoint, enabled);
        main.separator();
        // Created after the selection's items and their separator, so that it comes below them in
        // the menu.
        MenuFiller handle(popup,
                          popup.addPullright(kandor::UI_get_resource_string("ID_PRESENTATION_MOVE_HANDLE"), true));
        // Passes true instead of the flag: the handle can be moved alone even when the selection
        // cannot.
        fill_move(handle, row.value_key, row.handle_value, row.handle_align, kHandleSnapToPoint, true);
        popup.noop();
        done = true;
    }
    for (const RotationRow& row : rotations) {
        if (done || row.mode != m) continue;
        fill_rotation(main, row.main, enabled);
        main.separator();
        MenuFiller handle(popup,
                          popup.addPullright(kandor::UI_get_resource_string("ID_PRESENTATION_ROTATE_HANDLE"), true));
        fill_rotation(handle, row.handle, true);
        handle.separator();
        // Offered only in the handle's pull-right for rotations; fill_rotation is shared with the
        // selection, so the item is added here and not there.
        handle.item("ID_PRESENTATION_TO_WORLD", kHandleToWorld, true);
        popup.noop();
        done = true;
    }
    // Outside both loops, so that cancel is there and enabled whatever part was picked and whether
    // or not the selection can move.
    main.separator();
    main.item("ID_PRESENTATION_CANCEL", kCancelHandle, true);
}

}  // namespace krv
