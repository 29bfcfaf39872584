// The equipment editor's handle menu: per move mode the items that enter a
// value or align the move, and the pull-right that does the same to the
// handle alone.
#include <array>

#include "graphics/handles/gfx_ee_frame_of_ref.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/views/v3_popup.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

constexpr int32_t kEEMenuCancel = 190;
constexpr std::string_view kEEMenuEnterValue = "ID_PRESENTATION_ENTER_VALUE_";
constexpr std::string_view kEEMenuAlignWithFeature = "ID_PRESENTATION_ALIGN_WITH_FEATURE_";
constexpr std::string_view kEEMenuSnapToPoint = "ID_PRESENTATION_SNAP_TO_POINT_";
constexpr std::string_view kEEMenuOrientToPoint = "ID_PRESENTATION_ORIENT_TO_POINT_";
constexpr std::string_view kEEMenuAlignWithDirection = "ID_PRESENTATION_ALIGN_WITH_DIRECTION_";
constexpr std::string_view kEEMenuAlignWith = "ID_PRESENTATION_ALIGN_WITH_";
constexpr GFX_HandleMenuEntry kEEMenuSeparator{};

// The commands of a move along an axis or in a plane: enter value, align
// with feature, then the same on the handle alone.
struct EEMoveCommands {
    const GFX_Movemode& mode;
    int32_t enter, align, handle_enter, handle_align;
};

// The commands of a turn: enter value, orient to point, align with
// direction, align with, then enter value, orient, align with direction
// and align with on the handle alone.
struct EETurnCommands {
    const GFX_Movemode& mode;
    int32_t enter, orient, direction, align, handle_enter, handle_orient, handle_direction, handle_align;
};

GFX_HandleMenuRows ee_move_rows(const EEMoveCommands& c) {
    constexpr int32_t kSnapToPointCommand = 158;
    constexpr int32_t kHandleSnapToPointCommand = 296;
    return {{{kEEMenuEnterValue, c.enter},
             {kEEMenuAlignWithFeature, c.align},
             kEEMenuSeparator,
             {kEEMenuSnapToPoint, kSnapToPointCommand},
             kEEMenuSeparator},
            "ID_PRESENTATION_MOVE_HANDLE",
            {{kEEMenuEnterValue, c.handle_enter},
             {kEEMenuAlignWithFeature, c.handle_align},
             kEEMenuSeparator,
             {kEEMenuSnapToPoint, kHandleSnapToPointCommand}}};
}

GFX_HandleMenuRows ee_turn_rows(const EETurnCommands& c) {
    constexpr int32_t kToWorldCommand = 292;
    return {{{kEEMenuEnterValue, c.enter},
             kEEMenuSeparator,
             {kEEMenuOrientToPoint, c.orient},
             {kEEMenuAlignWithDirection, c.direction},
             kEEMenuSeparator,
             {kEEMenuAlignWith, c.align},
             kEEMenuSeparator},
            "ID_PRESENTATION_ROTATE_HANDLE",
            {{kEEMenuEnterValue, c.handle_enter},
             kEEMenuSeparator,
             {kEEMenuOrientToPoint, c.handle_orient},
             {kEEMenuAlignWithDirection, c.handle_direction},
             kEEMenuSeparator,
             {kEEMenuAlignWith, c.handle_align},
             kEEMenuSeparator,
             {"ID_PRESENTATION_TO_WORLD", kToWorldCommand}}};
}

}  // namespace

GFX_HandleMenuRows gfx_ee_handle_menu_rows(const GFX_Movemode& mode) {
    const std::array<EEMoveCommands, 6> moves{{{GFX_Movemode::XAxis(), 74, 67, 230, 223},
                                             {GFX_Movemode::YAxis(), 94, 87, 249, 242},
                                             {GFX_Movemode::ZAxis(), 113, 106, 268, 261},
                                             {GFX_Movemode::PlanarXY(), 129, 125, 282, 279},
                                             {GFX_Movemode::PlanarYZ(), 139, 135, 290, 287},
                                             {GFX_Movemode::PlanarZX(), 134, 130, 286, 283}}};
    const std::array<EETurnCommands, 6> turns{{{GFX_Movemode::YAboutX(), 140, 173, 179, 165, 291, 327, 333, 303},
                                             {GFX_Movemode::ZAboutX(), 140, 174, 180, 166, 291, 328, 334, 307},
                                             {GFX_Movemode::XAboutY(), 142, 175, 181, 168, 293, 329, 335, 311},
                                             {GFX_Movemode::ZAboutY(), 142, 176, 182, 169, 293, 330, 336, 315},
                                             {GFX_Movemode::XAboutZ(), 143, 177, 183, 170, 294, 331, 337, 319},
                                             {GFX_Movemode::YAboutZ(), 143, 178, 184, 171, 294, 332, 338, 323}}};
    for (const EEMoveCommands& c : moves) {
        if (c.mode == mode) return ee_move_rows(c);
    }
    for (const EETurnCommands& c : turns) {
        if (c.mode == mode) return ee_turn_rows(c);
    }
    return {};
}

void GFX_EE_FrameOfRef::makeHandleMenu(V3_Popup& popup, bool enabled) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_EE_FrameOfRef::makeHandleMenu");
    const GFX_HandleMenuRows rows = gfx_ee_handle_menu_rows(handle_.getMoveMode());
    const GFX_CommandTable& table = GFX_CommandTable::instance();
    for (const GFX_HandleMenuEntry& entry : rows.items) {
        if (entry.key.empty()) {
            popup.addSeparator();
        } else {
            popup.addItem(gfx_resource_text(entry.key, {}), table.find(entry.command), editCommandCallback, enabled);
        }
    }
    if (!rows.pullright.empty()) {
        const int32_t submenu = popup.addPullright(gfx_resource_text(rows.pullright, {}), true);
        for (const GFX_HandleMenuEntry& entry : rows.pullright_items) {
            if (entry.key.empty()) {
                popup.addSeparatorTo(submenu);
            } else {
                popup.addItemTo(submenu, gfx_resource_text(entry.key, {}), table.find(entry.command),
                                editCommandCallback, true);
            }
        }
    }
    popup.addSeparator();
    popup.addItem(gfx_resource_text("ID_PRESENTATION_CANCEL", {}), table.find(kEEMenuCancel), editCommandCallback,
                  true);
}

}  // namespace krv
