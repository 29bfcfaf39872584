// ---- STATE, the undo buttons and the constrained value forms ---------------------------------
// STATE is not registered and no undo observer registers. The core buttons
// only keep the main form's undo and redo widgets.
#include <cmath>

#include "graphics/managers/state/gfx_core_buttons.h"
#include "graphics/managers/state/gfx_undo_observer.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/gadget_kinds.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"

namespace krv {

GFX_UndoObserver::GFX_UndoObserver() {}

GFX_CoreButtons& GFX_CoreButtons::instance() {
    static GFX_CoreButtons buttons;
    return buttons;
}

bool GFX_CoreButtons::bind(int32_t form) {
    bool found = false;
    int32_t gadget = 0;
    FSHGAD(form, "COREUNDOBUTTON", found, gadget);
    undo_widget_ = found ? HGETI1(gadget, gadget_word::WIDGET) : 0;
    FSHGAD(form, "COREREDOBUTTON", found, gadget);
    redo_widget_ = found ? HGETI1(gadget, gadget_word::WIDGET) : 0;
    return undo_widget_ != 0 && redo_widget_ != 0;
}

void gfx_set_toggle_button(int32_t form, std::string_view name, bool on) {
    if (form == 0) return;
    bool found = false;
    int32_t button = 0;
    FSHGAD(form, name, found, button);
    if (found) FSGBTV(button, on);
}
void gfx_register_state_object() {}

// The constrained-move, leg-length, angle and distance forms are not built:
// they show nothing and move nothing.
GFX_SetConstrainedMove::GFX_SetConstrainedMove() : GFX_SetValue("GFXSETCONSTRAINEDMOVE") {}
void GFX_SetConstrainedMove::request(double /*value*/) {}

GFX_SetLegLength::GFX_SetLegLength() : GFX_SetValue("GFXSETLEGLENGTH") {}
void GFX_SetLegLength::request(double /*value*/) {}

GFX_SetAngle::GFX_SetAngle() : GFX_SetValue("GFXSETANGLE") {}
void GFX_SetAngle::request(std::string_view /*prompt*/, std::string_view /*label*/, Callback /*callback*/) {}

GFX_SetDistance::GFX_SetDistance() : GFX_SetValue("GFXSETDISTANCE") {}

}  // namespace krv

// ---- The equipment editor's manager ----------------------------------------------------------
// The equipment editor's manager keeps no level stack, turns nothing to the
// world and changes no level.
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/modes/gfx_ee_graphics_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"

namespace krv {

// The equipment editor's levels are not kept: both ends of the stack are
// the selection's current element.
const MUVO_Element* GFX_EE_GraphicsManager::levelElement() const {
    return GFX_SelectedObjects::instance().currentElementElement();
}

const MUVO_Element* GFX_EE_GraphicsManager::firstElement() const { return levelElement(); }

void GFX_EE_GraphicsManager::restoreRepresentation(const MUVO_Element* /*level*/, const MUVO_Element* /*bottom*/) {}

// Without the editor's frame nothing turns and no level changes.
void GFX_EE_GraphicsManager::orientateToWorld() {}
void GFX_EE_GraphicsManager::changeLevel(bool /*down*/) {}

}  // namespace krv

// ---- The section-plane manager's step commands -----------------------------------------------
// No section-plane manager is built: the step commands find none to act on.
#include "graphics/managers/graphical/gfx_selection_commands.h"

namespace krv {

void GFX_InternalEditSPComm::execute(int32_t /*event*/) {}
void GFX_WholeEditSPComm::execute(int32_t /*event*/) {}
void GFX_InsertStepAfterSPComm::execute(int32_t /*event*/) {}
void GFX_InsertStepBeforeSPComm::execute(int32_t /*event*/) {}
void GFX_DeleteStepSPComm::execute(int32_t /*event*/) {}

}  // namespace krv
