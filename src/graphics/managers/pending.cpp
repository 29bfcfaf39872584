// ---- The selection set, its rectangle and cube, and SELECTION ------------------------------
// No selection set is built: nothing is ever selected, so the set is empty,
// records nothing and every selection request leaves it so, and SELECTION
// is not registered.
#include "graphics/managers/selection/gfx_selected_objects.h"

namespace krv {

GFX_SelectedObjects& GFX_SelectedObjects::instance() {
    static GFX_SelectedObjects selection;
    return selection;
}

bool GFX_SelectedObjects::isEmpty() const { return true; }
int32_t GFX_SelectedObjects::size() const { return 0; }
MUVO_ElementList GFX_SelectedObjects::members() const { return {}; }
MUVO_Element* GFX_SelectedObjects::currentElement() const { return nullptr; }
void GFX_SelectedObjects::setCurrentElement(const MUVO_Element* /*element*/) {}
MUVO_Element* GFX_SelectedObjects::makeCurrentElementCurrent() { return nullptr; }
bool GFX_SelectedObjects::isMovable() const { return true; }
void GFX_SelectedObjects::clear() {}
void GFX_SelectedObjects::clearAndRefresh() {}
void GFX_SelectedObjects::addList(const MUVO_ElementList& /*list*/) {}
void GFX_SelectedObjects::doSelection(const std::array<int32_t, 2>& /*segment*/, const DB_Noun* /*top*/,
                                      GFX_SelectionFlags /*flags*/) {}
void GFX_SelectedObjects::multiSelection(const MUVO_ElementList& /*list*/, GFX_SelectionFlags /*flags*/) {}
void GFX_SelectedObjects::selectConnected(const MUVO_Element* /*element*/) {}
void GFX_SelectedObjects::selectBranchLeg(const MUVO_PipeElement* /*element*/) {}
void GFX_SelectedObjects::setAncestor(const MUVO_Element* /*element*/) {}
bool GFX_SelectedObjects::repair(const MUVO_ElementList& /*changed*/, const MUVO_ElementList& /*removed*/) {
    return false;
}
void GFX_SelectedObjects::rebuild() {}
void GFX_SelectedObjects::redrawHighlight() {}
bool GFX_SelectedObjects::confirmDeletion() { return false; }
void GFX_SelectedObjects::deleteElements() {}
void GFX_SelectedObjects::print() const {}

void gfx_register_selection_object() {}

}  // namespace krv

// ---- The navigate mode, the feature state, STATE, the undo buttons and value forms ------------------
// The navigate manager is not built: it holds only the box and selection
// event states and makes no frame of reference. The feature event state accepts nothing, STATE is not
// registered, no undo observer registers and no value form is open. The
// core buttons only keep the main form's undo and redo widgets.
#include "graphics/managers/modes/gfx_nav_graphics_manager.h"
#include "graphics/managers/state/gfx_core_buttons.h"
#include "graphics/managers/state/gfx_undo_observer.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/gadget_kinds.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_box_event_state.h"
#include "graphics/managers/views/v3_feature_event_state.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv {

void GFX_NAV_GraphicsManager::initialise() {
    resetFeatureState();
    box_state_ = std::make_unique<V3_BoxEventState>(this);
    selection_state_ = std::make_unique<V3_SelectionEventState>(this);
}

void GFX_NAV_GraphicsManager::reset() {
    clearEventHandlers();
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.pushEventState(box_state_.get());
    registry.pushEventState(selection_state_.get());
}

void GFX_NAV_GraphicsManager::clearEventHandlers() {
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.popEventState(box_state_.get());
    registry.popEventState(selection_state_.get());
}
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
