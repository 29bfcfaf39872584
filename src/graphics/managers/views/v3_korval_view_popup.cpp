// The module's view context menu: what it offers, the view command of each
// item and the item codes whose toggles and sensitivity follow the view.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_commands.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/kandor/resource_texts.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"

namespace krv {
namespace {

// The item codes; those of the mouse modes and the restore slots are the
// menu fields' state codes too.
namespace item_code {
// Builds the view context menu and keeps its marks in step with a view. build() creates the items
// through the helpers below and registers those that change later under an item code;
// updateItems() then reaches them by code alone. The numbers therefore matter: the mouse modes,
// the restore slots and the display toggles are each addressed by adding an offset to a first
// code. Renumbering or reordering a code inside such a run moves its toggle or sensitivity to
// another item.
enum ItemCode : int32_t {
    RESTORE_1 = 10,
    ZOOM_RECT = 28,
    ZOOM = 29,
    PAN = 30,
    ROTATE = 31,
    WALK = 32,
    CLIPPING = 33,
    ANTIALIAS = 44,
    ZOOM_SELECTION = 45,
    ZOOM_ELEMENT = 46,
    ZOOM_DRAWLIST = 47,
    WALK_SELECTION = 48,
    WALK_ELEMENT = 49,
    WALK_DRAWLIST = 50,
    CENTRE_SELECTION = 51,
    CENTRE_ELEMENT = 52,
    CENTRE_PICK = 53,
    NONE = 0,
};
}

std::string text(std::string_view key) { return kandor::UI_get_resource_string(key); }

V3_ViewCommands* command(int32_t code) { return V3_ViewRegistry::instance().command(code); }

// One menu item: the resource key of its label, the view command it runs and the code it is
// registered under. With code NONE the item is added but not registered, so updateItems() cannot
// address it.
struct Entry {
    std::string_view key;
    int32_t command;
    int32_t code;
};

// The command object is looked up while the menu is being built and handed to the item together
// with viewCommandCallback. The number addItemTo() returns is what setItem() ties to the code.
void add_items(V3_Popup& builder, int32_t submenu, std::span<const Entry> entries) {
    for (const Entry& e : entries) {
        const int32_t item = builder.addItemTo(submenu, text(e.key), command(e.command), viewCommandCallback, true);
        if (e.code != item_code::NONE) builder.setItem(e.code, item);
    }
}

// The targets of zoom, walk and centre: the selection, an element to be
// picked and the draw list (or a point to be picked).
void add_targets(V3_Popup& builder, std::string_view key, const std::array<Entry, 3>& entries) {
    add_items(builder, builder.addPullright(text(key), true), entries);
}

// The order here is only the order in the menu: Rotate stands before Pan although its code, 31,
// comes after Pan's 30. The toggles follow the codes, so rows may be moved freely.
constexpr std::array<Entry, 5> kMouseModes{{
    {"ID_PRESENTATION_ZOOM_RECTANGLE", view_command::ZOOM_RECT, item_code::ZOOM_RECT},
    {"ID_PRESENTATION_ZOOM_INOUT", view_command::ZOOM, item_code::ZOOM},
    {"ID_PRESENTATION_ROTATE", view_command::ROTATE, item_code::ROTATE},
    {"ID_PRESENTATION_PAN", view_command::PAN, item_code::PAN},
    {"ID_PRESENTATION_WALK", view_command::WALK, item_code::WALK},
}};
constexpr std::array<std::string_view, 4> kSlots{"ID_PRESENTATION_VIEW_1", "ID_PRESENTATION_VIEW_2",
                                                 "ID_PRESENTATION_VIEW_3", "ID_PRESENTATION_VIEW_4"};
// The order is bound to the command numbers, since add_run() adds the index to the first command:
// South is LOOK_NORTH + 1. The four compass points must stay in front because the plan submenu
// uses just those.
constexpr std::array<std::string_view, 6> kLooks{"ID_PRESENTATION_NORTH", "ID_PRESENTATION_SOUTH",
                                                 "ID_PRESENTATION_EAST",  "ID_PRESENTATION_WEST",
                                                 "ID_PRESENTATION_UP",    "ID_PRESENTATION_DOWN"};
constexpr std::array<std::string_view, 4> kIsometrics{"ID_PRESENTATION_ISOMETRIC_1", "ID_PRESENTATION_ISOMETRIC_2",
                                                      "ID_PRESENTATION_ISOMETRIC_3", "ID_PRESENTATION_ISOMETRIC_4"};

// Items numbered from a first command, without codes unless given.
template <std::size_t N>
void add_run(V3_Popup& builder, std::string_view key, const std::array<std::string_view, N>& keys, std::size_t count,
             int32_t first_command, int32_t first_code = item_code::NONE) {
    // count may be smaller than the array but must not exceed it, as keys[i] is read without a
    // check.
    const int32_t submenu = builder.addPullright(text(key), true);
    for (std::size_t i = 0; i < count; ++i) {
        const int32_t n = static_cast<int32_t>(i);
        // For the third restore slot i is 2, which gives command RESTORE_VIEW_1 + 2 and code 10 +
        // 2 = 12. Without a first code the item gets NONE rather than NONE + i, which would
        // register it under a wrong code.
        add_items(builder, submenu,
                  std::array<Entry, 1>{{{keys[i], first_command + n,
                                         first_code == item_code::NONE ? item_code::NONE : first_code + n}}});
    }
}

}  // namespace

void V3_KorvalViewPopup::build() {
    V3_Popup& b = builder();
    const int32_t modes = b.addPullright(text("ID_PRESENTATION_MIDDLE_BUTTON_DRAG"), true);
    for (const Entry& e : kMouseModes) {
        // These are toggles, not plain items, so they bypass add_items() and are registered here
        // directly.
        b.setItem(e.code, b.addToggleTo(modes, text(e.key), command(e.command), viewCommandCallback, false, true));
    }
    b.addSeparator();
    add_targets(b, "ID_PRESENTATION_ZOOM_TO",
                {{{"ID_PRESENTATION_SELECTION", view_command::ZOOM_SELECTION, item_code::ZOOM_SELECTION},
                  {"ID_PRESENTATION_IDENTIFY_ELEMENT_", view_command::ZOOM_ELEMENT, item_code::ZOOM_ELEMENT},
                  {"ID_PRESENTATION_ENTIRE_DRAW_LIST", view_command::ZOOM_DRAWLIST, item_code::ZOOM_DRAWLIST}}});
    add_targets(b, "ID_PRESENTATION_WALK_TO",
                {{{"ID_PRESENTATION_SELECTION", view_command::WALK_SELECTION, item_code::WALK_SELECTION},
                  {"ID_PRESENTATION_IDENTIFY_ELEMENT_", view_command::WALK_ELEMENT, item_code::WALK_ELEMENT},
                  {"ID_PRESENTATION_ENTIRE_DRAW_LIST", view_command::WALK_DRAWLIST, item_code::WALK_DRAWLIST}}});
    b.addSeparator();
    add_run(b, "ID_PRESENTATION_SAVE_VIEW", kSlots, kSlots.size(), view_command::SAVE_VIEW_1);
    // Only the restore items get codes, 10 to 13, because updateItems() changes their sensitivity.
    // The save items stay as built.
    add_run(b, "ID_PRESENTATION_RESTORE_VIEW", kSlots, kSlots.size(), view_command::RESTORE_VIEW_1,
            item_code::RESTORE_1);
    b.addSeparator();
    add_run(b, "ID_PRESENTATION_LOOK", kLooks, kLooks.size(), view_command::LOOK_NORTH);
    // The count of 4 stops before Up and Down, so the commands run from PLAN_NORTH to PLAN_NORTH +
    // 3.
    add_run(b, "ID_PRESENTATION_PLAN", kLooks, 4, view_command::PLAN_NORTH);
    add_run(b, "ID_PRESENTATION_ISOMETRIC", kIsometrics, kIsometrics.size(), view_command::ISO_1);
    b.addSeparator();
    add_targets(b, "ID_PRESENTATION_SET_CENTRE_OF_VIEW",
                {{{"ID_PRESENTATION_SELECTION", view_command::CENTRE_SELECTION, item_code::CENTRE_SELECTION},
                  {"ID_PRESENTATION_IDENTIFY_ELEMENT_", view_command::CENTRE_ELEMENT, item_code::CENTRE_ELEMENT},
                  {"ID_PRESENTATION_SCREEN_PICK_", view_command::CENTRE_PICK, item_code::CENTRE_PICK}}});
    b.addSeparator();
    b.addItem(text("ID_PRESENTATION_CANCEL"), command(view_command::NOTHING), viewCommandCallback, true);
}

// Without a view nothing is touched, and the items keep the marks of the last update.
void V3_KorvalViewPopup::updateItems(V3_View* view) {
    if (view == nullptr) return;
    V3_Popup& b = builder();
    const int32_t mode = view->getMouseMode();
    // The codes 28 to 31 stand for the mouse modes 0 to 3 in the same order. In mode 2 only code
    // 30, Pan, is set and the other three are cleared, so at most one is marked.
    for (int32_t code = item_code::ZOOM_RECT; code <= item_code::ROTATE; ++code) {
        b.setItemToggle(code, mode == code - item_code::ZOOM_RECT);
    }
    // Walk can be chosen only in a perspective view. Its toggle is compared with its own mode
    // constant, outside the loop above.
    b.setItemSensitive(item_code::WALK, view->projection() == kPerspective);
    b.setItemToggle(item_code::WALK, mode == mouse_mode::WALK);
    // The picks cannot start while a command waits for cursor input.
    const bool no_cursor_input = QCURIN() == 0;
    for (const int32_t code : {item_code::ZOOM_ELEMENT, item_code::WALK_ELEMENT, item_code::CENTRE_ELEMENT,
                               item_code::CENTRE_PICK}) {
        b.setItemSensitive(code, no_cursor_input);
    }
    // Slots count from 1 and codes from 10, hence the - 1: slot 1 is code 10 and slot 4 is code
    // 13.
    for (int32_t slot = 1; slot <= 4; ++slot) b.setItemSensitive(item_code::RESTORE_1 + slot - 1, view->slotSaved(slot));
    // The display toggles, for popups that carry them.
    const std::array<bool, item_code::ANTIALIAS - item_code::CLIPPING + 1> display{
        view->clipping(),
        view->clipPlaneDisplay(),
        view->eyeMode(),
        view->drawingStyle() == kShaded,
        view->borders(),
        view->projection() == kPerspective,
        view->background() == 15,
        view->background() == 10,
        view->tooltips(),
        view->animated(),
        view->quality(),
        view->antialias(),
    };
    // The array has 44 - 33 + 1 = 12 entries in code order, so index 3, the shaded style, goes to
    // code 36. A new code between CLIPPING and ANTIALIAS needs its value at the same position; a
    // value left out at the end would silently read as false.
    for (std::size_t i = 0; i < display.size(); ++i) {
        b.setItemToggle(item_code::CLIPPING + static_cast<int32_t>(i), display[i]);
    }
}

}  // namespace krv
