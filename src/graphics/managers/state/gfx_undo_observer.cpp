/*
 * Turns notifications about the undo stacks into tooltips, button sensitivity and command states.
 * After an undo, a redo or a dropped step the descriptions are asked of the UndoManager afresh; a
 * new mark uses the description handed in, and an emptied pair of stacks gets the plain texts.
 * Undo and redo also go through the interaction manager, since the selection may no longer suit
 * the current mode.
 */
#include "graphics/managers/state/gfx_undo_observer.h"

#include <algorithm>

#include "database/objects/undo/undo_manager.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/drawlist/krv_observable.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/modes/gfx_auto_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/state/gfx_core_buttons.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

void refresh_commands() {
    GFX_CommandTable& table = GFX_CommandTable::instance();
    table.updateEditStates();
    table.updateSettingsStates();
}

std::string step_text(std::string_view key, const std::string& description) {
    return gfx_resource_text(key, {description});
}

}  // namespace

GFX_UndoObserver::GFX_UndoObserver() {
    if ((QRYMOD() & 1) != 0) UndoManager::instance().addObserver(this);
}

GFX_UndoObserver::~GFX_UndoObserver() = default;

void GFX_UndoObserver::postMark(const std::string& description) {
    // The redo tooltip is left alone, but refresh() covers both buttons, so a redo stack changed
    // by the new step still shows in the redo button's sensitivity.
    GFX_CoreButtons& buttons = GFX_CoreButtons::instance();
    buttons.setUndoText(step_text("ID_PRESENTATION_T_UNDO_STEP", description));
    buttons.refresh();
    refresh_commands();
}

void GFX_UndoObserver::showNextSteps() {
    krv_flush_zek();
    const UndoManager& undo = UndoManager::instance();
    GFX_CoreButtons& buttons = GFX_CoreButtons::instance();
    // One string serves both queries: it is read only after a query has answered true, so a
    // description left from the undo query never reaches the redo tooltip.
    std::string next;
    buttons.setUndoText(undo.lastUndoDescription(next) ? step_text("ID_PRESENTATION_T_UNDO_STEP", next)
                                                       : gfx_resource_text("ID_PRESENTATION_T_UNDO", {}));
    buttons.setRedoText(undo.lastRedoDescription(next) ? step_text("ID_PRESENTATION_T_REDO_STEP", next)
                                                       : gfx_resource_text("ID_PRESENTATION_T_REDO", {}));
    buttons.refresh();
    refresh_commands();
}

void GFX_UndoObserver::followUndoneOrRedone() {
    showNextSteps();
    GFX_InteractionManager* interaction = GFX_InteractionManager::instance();
    // The cast also yields null when there is no current manager, so the mode check is made just
    // for a GFX_AutoManager; under another manager the selection stays whatever the mode.
    if (dynamic_cast<GFX_AutoManager*>(interaction->currentManager()) != nullptr &&
        !GFX_InteractionManager::isModeContainedInList(interaction->getAvailableModesCurrentSelectionSet(),
                                                       interaction->currentMode())) {
        GFX_SelectedObjects::instance().clearAndRefresh();
    }
    // Comes after the possible clearing, so the highlight is drawn for the selection that remains.
    GFX_SelectedObjects::instance().highlight();
    interaction->notify();
    V3_ViewRegistry::instance().setCursorStyle(cursor_style::NORMAL);
}

void GFX_UndoObserver::postUndo(const std::string& /*description*/) { followUndoneOrRedone(); }

void GFX_UndoObserver::postRedo(const std::string& /*description*/) { followUndoneOrRedone(); }

void GFX_UndoObserver::postClearMark() {
    showNextSteps();
    KRV_Observable::instance()->Notify(nullptr);
}

void GFX_UndoObserver::postClearAll() {
    GFX_CoreButtons& buttons = GFX_CoreButtons::instance();
    // No description is asked for here, because with both stacks empty there is no next step to
    // name.
    buttons.setUndoText(gfx_resource_text("ID_PRESENTATION_T_UNDO", {}));
    buttons.setRedoText(gfx_resource_text("ID_PRESENTATION_T_REDO", {}));
    buttons.refresh();
    refresh_commands();
    KRV_Observable::instance()->Notify(nullptr);
}

}  // namespace krv
