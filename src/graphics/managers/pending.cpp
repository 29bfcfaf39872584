// ---- Forms and views of the graphics object layer -------------------------------------
// No graphics object layer is built: nothing registers (the views are the
// view registry's, views/view_registry.cpp).
#include "graphics/managers/graphics_objects.h"

namespace krv {

void gfx_register_form(int32_t /*form*/, int32_t /*widget*/, int32_t /*form_type*/, std::string_view /*toolkit_name*/) {}
void gfx_register_gadget(int32_t /*gadget*/, int32_t /*widget*/, int32_t /*kind*/, std::string_view /*toolkit_name*/) {}
void gfx_main_form_hidden(int32_t /*main_form*/) {}
void gfx_main_form_set(int32_t /*main_form*/) {}
// No graphics toolbar exists yet: no button is one of its.
bool gfx_toolbar_button(int32_t /*button*/) { return false; }
// No graphics command table exists yet: a bound item runs no command.
void gfx_menu_tag(int32_t /*field*/, int32_t /*widget*/, int32_t /*item_kind*/, std::string_view /*name*/) {}

}  // namespace krv

// ---- The selection rectangle and cube -----------------------------------------------------
// The rectangle and the cube select nothing.
#include "graphics/managers/selection/gfx_select_area.h"

namespace krv {

void GFX_SelectBox::start(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/, bool /*wholly*/) {}
void GFX_SelectBox::end(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/, MUVO_ElementList& /*list*/) {}
void GFX_SelectBox::stopForPopup(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {}
void GFX_SelectBox::select(MUVO_ElementList& /*list*/) {}

GFX_SelectCube::GFX_SelectCube(GFX_GraphicsManager* /*manager*/) {}
void GFX_SelectCube::start(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/, bool /*wholly*/) {}
void GFX_SelectCube::end(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/, MUVO_ElementList& /*list*/) {}
void GFX_SelectCube::stopForPopup(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {}
void GFX_SelectCube::contents(MUVO_ElementList& /*list*/) {}
void GFX_SelectCube::redraw(V3_View* /*view*/) {}
void GFX_SelectCube::setVisible(bool /*visible*/) {}
void GFX_SelectCube::setWhollyWithin(bool /*wholly*/) {}
void GFX_SelectCube::setWireLook(bool /*wire*/) {}
void GFX_SelectCube::finish(V3_View* /*view*/) {}
std::array<double, 6> GFX_SelectCube::limits() const { return {}; }
void GFX_SelectCube::buildAround(const MUVO_ElementList& /*list*/) {}

}  // namespace krv

// ---- The command table ----------------------------------------------------------------------
// No command is built: the table is empty and no field has a state to show.
#include "graphics/managers/commands/gfx_command_table.h"

namespace krv {

GFX_CommandTable& GFX_CommandTable::instance() {
    static GFX_CommandTable table;
    return table;
}

void GFX_CommandTable::buildBase() {}
void GFX_CommandTable::updateStates() {}

}  // namespace krv

// ---- The navigate mode, the feature state, STATE, the undo buttons and value forms ------------------
// The navigate manager is not built: it holds no event states and makes no
// frame of reference. The feature event state accepts nothing, STATE is not
// registered, no undo observer registers and no value form is open.
#include "graphics/managers/modes/gfx_nav_graphics_manager.h"
#include "graphics/managers/state/gfx_undo_observer.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_feature_event_state.h"

namespace krv {

void GFX_NAV_GraphicsManager::initialise() { resetFeatureState(); }
void GFX_NAV_GraphicsManager::reset() {}
void GFX_NAV_GraphicsManager::clearEventHandlers() {}
GFX_FrameOfRef* GFX_NAV_GraphicsManager::createFrameOfRef() { return nullptr; }

V3_FeatureEventState::V3_FeatureEventState(GFX_GraphicsManager* /*manager*/, int32_t /*flag*/) {}
int32_t V3_FeatureEventState::start(V3_View* /*view*/, const V3_Event& /*event*/) { return 0; }
int32_t V3_FeatureEventState::popupStart(V3_View* /*view*/, const V3_Event& /*event*/) { return 0; }
int32_t V3_FeatureEventState::activate(V3_View* /*view*/) { return 0; }
int32_t V3_FeatureEventState::handle(V3_View* /*view*/, const V3_Event& /*event*/) { return 0; }
bool V3_FeatureEventState::accepts(V3_View* /*view*/, const V3_Event& /*event*/, const std::array<int32_t, 2>& /*picked*/) {
    return false;
}
void V3_FeatureEventState::reset() {}
std::string V3_FeatureEventState::name() { return "FEATURE"; }

GFX_UndoObserver::GFX_UndoObserver() {}
void gfx_register_state_object() {}
bool gfx_value_form_open() { return false; }

}  // namespace krv

// ---- The managers of the editing modes ---------------------------------------------------------
// No editing mode's manager is built: the interaction manager has none to
// make, so those modes run without a manager and every mode accepts the
// selection.
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/modes/gfx_mode_managers.h"

namespace krv {

std::unique_ptr<GFX_GraphicsManager> gfx_new_mode_manager(int32_t /*mode*/) { return nullptr; }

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
