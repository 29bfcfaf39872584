// The view's mouse modes, kept as a name in its record, and the mode
// buttons of the toolbar on its form.
#include <algorithm>
#include <array>

#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/mtr_entry.h"
#include "system/memory/memory_areas.h"
#include "system/text/text_helpers.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// getMouseMode sizes its text buffer by this and clamps the length the record reports to it, so
// the name it compares cannot run past the buffer.
constexpr int32_t kModeNameLength = 25;

// Ties a mode's number to the text kept in the record and to its toolbar button, so that reading
// the mode, setting it and lighting its button agree on one row.
struct ModeName {
    int32_t mode;
    std::string_view name;
    std::string_view button;
};
// In the order the record's name is compared with them.
constexpr std::array<ModeName, 5> kModes{{
    {mouse_mode::ZOOM, "Zoom", "coreZoomInOutButton"},
    {mouse_mode::ZOOMRECT, "Zoomrect", "coreZoomRectButton"},
    {mouse_mode::PAN, "Pan", "corePanButton"},
    {mouse_mode::WALK, "Walk", "coreWalkButton"},
    {mouse_mode::ROTATE, "Rotate", "coreRotateButton"},
}};
// In the order they are switched off.
constexpr std::array<std::string_view, 5> kModeButtons{"coreZoomRectButton", "coreZoomInOutButton", "coreRotateButton",
                                                      "corePanButton", "coreWalkButton"};
// The four restore buttons become sensitive one at a time, when saveView fills the slot of the
// same number.
constexpr std::array<std::string_view, 5> kInsensitiveAtStart{"coreWalkButton", "coreRestoreView1Button",
                                                             "coreRestoreView2Button", "coreRestoreView3Button",
                                                             "coreRestoreView4Button"};

// The gadget of that name on the view's form; 0 when there is none.
int32_t form_gadget(int32_t view, std::string_view name) {
    bool found = false;
    int32_t gadget = 0;
    FSHGAD(form_of_element(view), name, found, gadget);
    return found ? gadget : 0;
}

// A button that the form does not have is passed over, so a view whose form carries only some of
// the buttons needs no special case.
void set_button(int32_t view, std::string_view name, bool on) {
    if (const int32_t button = form_gadget(view, name)) FSGBTV(button, on);
}

}  // namespace

int32_t V3_View::getMouseMode() const {
    MTR_Entry trace(kGfxTraceChannel, "V3_View::getMouseMode");
    std::array<char, kModeNameLength> text{};
    int32_t length = 0;
    HGETS1(gadget_, view3d_word::MOUSE_MODE, text, length);
    const std::string_view name(text.data(), static_cast<std::size_t>(std::clamp(length, 0, kModeNameLength)));
    for (const ModeName& mode : kModes) {
        if (TXTEQU(name, mode.name) == 1) return mode.mode;
    }
    // An empty or unknown name in the record reads as zooming.
    return mouse_mode::ZOOM;
}

// A number that has no row in kModes leaves the record and the buttons as they were; the menu
// states are refreshed all the same.
void V3_View::setMouseMode(int32_t mode) {
    MTR_Entry trace(kGfxTraceChannel, "V3_View::setMouseMode");
    for (const ModeName& m : kModes) {
        if (m.mode != mode) continue;
        V3MOUS(gadget_, m.name, static_cast<int32_t>(m.name.size()));
        showModeButton(m.button);
    }
    V3_ViewRegistry::instance().updateMenuStates();
}

void V3_View::showModeButton(std::string_view button) {
    // The buttons are switched one by one, so the whole set goes off before the chosen one goes
    // on; otherwise the previous mode's button would stay lit.
    for (const std::string_view name : kModeButtons) set_button(gadget_, name, false);
    set_button(gadget_, button, true);
}

// Lights a button without writing a mode to the record; setMouseMode does both.
void V3_View::initToolbar() {
    set_button(gadget_, "coreRotateButton", true);
    for (const std::string_view name : kInsensitiveAtStart) setButtonSensitive(name, false);
}

void V3_View::setButtonSensitive(std::string_view name, bool on) {
    if (const int32_t button = form_gadget(gadget_, name)) FSGBAS(button, on ? 1 : 0);
}

}  // namespace krv
