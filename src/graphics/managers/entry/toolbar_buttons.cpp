// The core toolbar buttons that have no callback text of their own: undo,
// redo, the modify toggle and the buttons that drive the form's 3D view.
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "database/objects/undo/undo_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/graphics_objects.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/state/gfx_core_buttons.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmutils/forms_walks.h"

namespace krv {
namespace {

// The longest name in the tables below, COREZOOMTOSELECTIONBUTTON, has exactly 25 characters. A
// longer button name added later needs a larger value here, or it would be cut and never match.
constexpr std::size_t kNameLength = 25;
// One more than TRUE needs, so a longer value such as TRUEX is read with five characters and fails
// the length test instead of being cut to a match.
constexpr std::size_t kValueLength = 5;
constexpr std::string_view kModifyButton = "COREMODIFYBUTTON";

// At most capacity characters of the string, never more than it holds.
template <std::size_t Capacity>
std::string_view read_string(int32_t element, int32_t index, std::array<char, Capacity>& text) {
    int32_t length = 0;
    HGETS1(element, index, text, length);
    // The clamp keeps a negative length from turning into a huge size and a long one from running
    // past the array. The view points into the caller's array, which must outlive it.
    return std::string_view(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, Capacity)));
}

bool is_true(std::string_view value) {
    constexpr std::string_view kTrue = "TRUE";
    // The length test must come first: std::equal reads as many characters of kTrue as the value
    // has. The cast to unsigned char is needed because toupper is undefined for negative values
    // other than EOF.
    return value.size() == kTrue.size() && std::equal(value.begin(), value.end(), kTrue.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}

// Takes the toggle's new value from the gadget and hands it to the interaction manager. Switching
// off always goes through; switching on needs modify mode to be enabled.
void modify_toggled(int32_t button) {
    std::array<char, kValueLength> text{};
    const bool on = is_true(read_string(button, gadget_string::VALUE, text));
    GFX_InteractionManager* im = GFX_InteractionManager::instance();
    if (on && !im->isModifyModeEnabled()) {
        // The button already shows on, so it is set back on the main form to match the mode, which
        // stays as it was.
        gfx_set_toggle_button(VFXMFM(), kModifyButton, false);
    } else {
        im->setModifyMode(on);
    }
    // Runs on both paths, after the mode is settled.
    GFX_CommandTable::instance().updateEditStates();
}

// The first 3D view gadget of the button's form, 0 when it has none.
int32_t form_view(int32_t button) {
    const int32_t form = form_of_element(button);
    if (form == 0) return 0;
    int32_t view = 0;
    FZNXGD(form, forms_kind::GM3D, view);
    return view;
}

// The meaning of value depends on the action: a mouse mode, the number of a view to restore, or a
// target for moveTo.
struct ViewButton {
    std::string_view name;
    enum Action { MOUSE_MODE, RESTORE, MOVE_TO } action;
    int32_t value;
};

constexpr std::array<ViewButton, 13> kViewButtons{{
    {"COREZOOMRECTBUTTON", ViewButton::MOUSE_MODE, 0},
    {"COREZOOMINOUTBUTTON", ViewButton::MOUSE_MODE, 1},
    {"COREPANBUTTON", ViewButton::MOUSE_MODE, 2},
    {"COREROTATEBUTTON", ViewButton::MOUSE_MODE, 3},
    {"COREWALKBUTTON", ViewButton::MOUSE_MODE, 4},
    {"CORERESTOREVIEW1BUTTON", ViewButton::RESTORE, 1},
    {"CORERESTOREVIEW2BUTTON", ViewButton::RESTORE, 2},
    {"CORERESTOREVIEW3BUTTON", ViewButton::RESTORE, 3},
    {"CORERESTOREVIEW4BUTTON", ViewButton::RESTORE, 4},
    {"COREZOOMTOCEBUTTON", ViewButton::MOVE_TO, 0},
    {"COREWALKTODRAWLISTBUTTON", ViewButton::MOVE_TO, 1},
    {"COREZOOMTOSELECTIONBUTTON", ViewButton::MOVE_TO, 2},
    {"COREZOOMTOIDENTIFYBUTTON", ViewButton::MOVE_TO, 3},
}};

// False means the button was not handled, either because its name is not in the table or because
// its form has no 3D view. For example, COREPANBUTTON on a form with a view calls
// setMouseMode(view, 2) and gives true.
bool drive_view(int32_t button, std::string_view name) {
    const auto found =
        std::find_if(kViewButtons.begin(), kViewButtons.end(), [name](const ViewButton& b) { return b.name == name; });
    if (found == kViewButtons.end()) return false;
    const int32_t view = form_view(button);
    if (view == 0) return false;
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    switch (found->action) {
        case ViewButton::MOUSE_MODE: registry.setMouseMode(view, found->value); break;
        case ViewButton::RESTORE: registry.restoreView(view, found->value); break;
        case ViewButton::MOVE_TO: registry.moveTo(view, found->value); break;
    }
    return true;
}

}  // namespace

// Tries undo, redo and the modify toggle by name, then the view buttons; true tells the caller
// that the button was handled. Names must match in exact case, unlike the toggle's value.
bool gfx_toolbar_button(int32_t button) {
    std::array<char, kNameLength> text{};
    const std::string_view name = read_string(button, gadget_string::NAME, text);
    if (name == "COREUNDOBUTTON") {
        // Called directly, without the busy cursor that GFX_UndoComm shows. The button counts as
        // handled whatever undo() returns.
        UndoManager::instance().undo();
        return true;
    }
    if (name == "COREREDOBUTTON") {
        UndoManager::instance().redo();
        return true;
    }
    if (name == kModifyButton) {
        modify_toggled(button);
        return true;
    }
    return drive_view(button, name);
}

}  // namespace krv
