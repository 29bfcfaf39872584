// A main form put up or hidden: modify mode from its modify toggle, its
// undo and redo buttons, and the view menus' states.
#include "graphics/managers/graphics_objects.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/state/gfx_core_buttons.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmbutton/button_gadget.h"

namespace krv {

void gfx_main_form_set(int32_t main_form) {
    if (main_form == 0) return;
    bool found = false;
    int32_t button = 0;
    FSHGAD(main_form, "COREMODIFYBUTTON", found, button);
    if (found) GFX_InteractionManager::instance()->setModifyMode(FQBTGS(button) == 1);
    GFX_CoreButtons::instance().bind(main_form);
}

void gfx_main_form_hidden(int32_t main_form) {
    if (main_form != 0) V3_ViewRegistry::instance().updateMenuStates();
}

}  // namespace krv
