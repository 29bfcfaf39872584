/*
 * Carries out edit commands, mostly through one call on the graphics manager that is current when
 * the command runs; with no such manager that call is skipped. Options given at construction, such
 * as keep or delete, are held by the command and have no setter. Ghost mode and handle colour go
 * to the managers of a whole range of modes instead, and undo and redo go to the shared
 * UndoManager. Commands that change a setting end by having the command table update its states,
 * so the two stay in step.
 */
#include "graphics/managers/commands/selection_commands.h"

#include "database/objects/undo/undo_manager.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/modes/gfx_ee_graphics_manager.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

constexpr int32_t kWireLook = 5;

GFX_GraphicsManager* current_manager() { return gfx_current_manager(); }

void refresh_settings() { GFX_CommandTable::instance().updateSettingsStates(); }

// The undo manager at work, with the busy cursor on the current view.
void with_busy_cursor(bool (UndoManager::*step)()) {
    // The view is looked up once, so the cursor is reset on the view that was made busy, even if
    // the step changes the current view. Without a view the step still runs. Its bool result is
    // dropped.
    V3_View* view = V3_ViewRegistry::instance().currentView();
    if (view != nullptr) view->setCursorStyle(cursor_style::BUSY);
    (UndoManager::instance().*step)();
    if (view != nullptr) view->setCursorStyle(cursor_style::NORMAL);
}

}  // namespace

void GFX_SelectionComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current_manager()) manager->discardSelection(keep_);
}

void GFX_DrawlistComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current_manager()) manager->hideOrRemoveSelection(hide_);
}

void GFX_SelectAllComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current_manager()) manager->selectAll();
}

void GFX_DrawLimitsBox::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current_manager()) manager->selectAllWithCube();
}

void GFX_SetLimitsBox::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current_manager()) manager->clipToSelectCube();
}

// The one command here that reads its event code: 5 passes true to setCubeHandles, and any other
// code passes false.
void GFX_BoxWirelineComm::execute(int32_t event_code) {
    if (GFX_GraphicsManager* manager = current_manager()) manager->setCubeHandles(event_code == kWireLook);
}

void GFX_SetAcceptBox::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current_manager()) manager->endCubeSelect(accept_);
}

// Passes its flag to boxSelectWhole, whereas GFX_BoxModeComm passes its own to setWhollyWithin;
// the similar names are easy to mix up. The settings states are refreshed even when there is no
// manager.
void GFX_SetWhollyWithin::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current_manager()) manager->boxSelectWhole(wholly_);
    refresh_settings();
}

void GFX_BoxModeComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current_manager()) manager->setWhollyWithin(wholly_);
    refresh_settings();
}

void GFX_BoxTypeComm::execute(int32_t /*event_code*/) {
    // Only type 1 gives true; 0 and any other number give false.
    if (GFX_GraphicsManager* manager = current_manager()) manager->setBoxType(type_ == 1);
    refresh_settings();
}

void GFX_ReselectComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current_manager()) manager->reselect();
}

void GFX_UndoComm::execute(int32_t /*event_code*/) { with_busy_cursor(&UndoManager::undo); }

void GFX_RedoComm::execute(int32_t /*event_code*/) { with_busy_cursor(&UndoManager::redo); }

// Construction already changes the shared feature manager, before any execute. The flag is not
// stored, so execute can only switch, not set a given state.
GFX_FeatureHighlightingComm::GFX_FeatureHighlightingComm(bool highlighting) {
    GFX_FeatureManager::instance().setHighlight(highlighting);
}

void GFX_FeatureHighlightingComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current_manager()) manager->SwitchFeatureHighlighting();
}

void GFX_SetGhostComm::execute(int32_t /*event_code*/) {
    GFX_InteractionManager* interaction = GFX_InteractionManager::instance();
    // Both ends are included, so the loop relies on the mode numbers from NAVIGATE to TELLAN being
    // consecutive. A mode numbered outside that range would miss the setting.
    for (int32_t mode = interaction_mode::NAVIGATE; mode <= interaction_mode::TELLAN; ++mode) {
        if (GFX_GraphicsManager* manager = interaction->managerForMode(mode)) manager->setGhostMode(ghost_mode_);
    }
    refresh_settings();
}

void GFX_SetColourComm::execute(int32_t /*event_code*/) {
    GFX_InteractionManager* interaction = GFX_InteractionManager::instance();
    for (int32_t mode = interaction_mode::NAVIGATE; mode <= interaction_mode::TELLAN; ++mode) {
        if (GFX_GraphicsManager* manager = interaction->managerForMode(mode)) manager->setHandleColour(colour_);
    }
    GFX_FeatureManager::instance().setHighlightColour(colour_);
    GFX_CommandTable::instance().updateColourStates(colour_);
    // Comes last, when the handles, the feature highlight and the colour states all have the new
    // colour.
    pelvane::VRG_update(0);
}

void GFX_SetIncrementsComm::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current_manager()) manager->refreshIncrementForm();
}

void GFX_EquiDrill::execute(int32_t /*event_code*/) {
    // The cast gives null both for no manager and for a manager of another kind, so the command
    // does nothing outside the equipment editor.
    if (auto* equipment = dynamic_cast<GFX_EE_GraphicsManager*>(current_manager())) equipment->changeLevel(down_);
}

// The command owns its copy, so the caller's element need not outlive it. A null element is
// accepted and leaves the copy null.
GFX_ConnectPrev::GFX_ConnectPrev(const MUVO_Element* element)
    : element_(element != nullptr ? element->objectCopy() : nullptr) {}

// Defined here because the header only forward-declares MUVO_Element, and unique_ptr needs the
// complete type to delete it.
GFX_ConnectPrev::~GFX_ConnectPrev() = default;

void GFX_ConnectPrev::execute(int32_t /*event_code*/) {
    if (GFX_GraphicsManager* manager = current_manager()) manager->connectPrevious(0);
}

}  // namespace krv
