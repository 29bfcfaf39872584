/*
 * Carries a menu or popup choice through to the current view. The toolkit enters at
 * viewCommandCallback with a command as its handle; the command's execute looks up the view and
 * calls one of its methods, and the callback then refreshes the menu fields. The commands keep no
 * view and no record of past runs, just the parameters they were built with, so one object can
 * serve every view in turn.
 */
#include "graphics/managers/views/v3_view_commands.h"

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv {
namespace {

// Asked for again at each run, since the current view can change between two uses of the same
// command object.
V3_View* current_view() { return V3_ViewRegistry::instance().currentView(); }

}  // namespace

void V3_MMouseModeComm::execute(int32_t /*event_code*/) {
    if (V3_View* view = current_view()) view->setMouseMode(mode_);
}

void V3_MoveToComm::execute(int32_t /*event_code*/) {
    if (V3_View* view = current_view()) view->MoveTo(target_, manner_);
}

void V3_ZoomUndoComm::execute(int32_t /*event_code*/) {
    // The slot is filled by V3_ViewEventState::start when a middle-button drag begins in zoom
    // mode, so this goes back to the view before the latest such drag.
    if (V3_View* view = current_view()) view->restoreView(view_slot::ZOOM);
}

void V3_SaveViewComm::execute(int32_t /*event_code*/) {
    if (V3_View* view = current_view()) view->saveView(slot_);
}

void V3_RestoreViewComm::execute(int32_t /*event_code*/) {
    if (V3_View* view = current_view()) view->restoreView(slot_);
}

void V3_SetDirComm::execute(int32_t /*event_code*/) {
    if (V3_View* view = current_view()) view->setDirection(direction_);
}

void V3_SetClipPlanesComm::execute(int32_t /*event_code*/) {
    V3_View* view = current_view();
    if (view == nullptr) return;
    // The display of the planes is switched on its own; neither clipping nor the cube changes with
    // it.
    if (which_ == 1) {
        view->toggleClipPlaneDisplay();
        return;
    }
    // Clipping by the cube hides the cube; switching clipping off shows it.
    const bool was_clipping = view->clipping();
    // The old state is read before this call because it is also the cube's new visibility: if
    // clipping was on, it goes off and the cube is shown. Without a current manager, clipping
    // still switches and the cube step is skipped.
    view->setClipping(!was_clipping);
    if (GFX_GraphicsManager* manager = GFX_InteractionManager::instance()->currentManager()) {
        manager->setCubeVisible(was_clipping);
    }
}

void V3_EyeModeComm::execute(int32_t event_code) {
    // Any event code other than kToggledOn counts as off, so running this twice with the same code
    // asks for the same state twice instead of flipping it.
    if (V3_View* view = current_view()) view->setEyeMode(event_code == kToggledOn);
}

void V3_ShadedComm::execute(int32_t event_code) {
    if (V3_View* view = current_view()) view->setShaded(event_code == kToggledOn);
}

void V3_BordersComm::execute(int32_t event_code) {
    if (V3_View* view = current_view()) view->setBorders(event_code == kToggledOn);
}

void V3_PerspectiveComm::execute(int32_t event_code) {
    if (V3_View* view = current_view()) view->setPerspective(event_code == kToggledOn);
}

void V3_TooltipsComm::execute(int32_t /*event_code*/) {
    if (V3_View* view = current_view()) view->toggleTooltips();
}

void V3_AnimatedComm::execute(int32_t /*event_code*/) {
    if (V3_View* view = current_view()) view->toggleAnimated();
}

void V3_BackgroundComm::execute(int32_t /*event_code*/) {
    if (V3_View* view = current_view()) view->setBackground(colour_);
}

void V3_PrintComm::execute(int32_t /*event_code*/) {
    if (V3_View* view = current_view()) view->print();
}

void V3_CopyComm::execute(int32_t /*event_code*/) {
    if (V3_View* view = current_view()) view->copy(size_);
}

void V3_QualityComm::execute(int32_t /*event_code*/) {
    if (V3_View* view = current_view()) view->toggleQuality();
}

void V3_AntialiasComm::execute(int32_t /*event_code*/) {
    if (V3_View* view = current_view()) view->toggleAntialias();
}

// A choice from a menu leaves its fields showing the view as it now is,
// whichever command ran (switching perspective changes whether Walk may be
// chosen, for one).
int viewCommandCallback(void* command, int32_t reason) {
    // The cast from void* is valid only if the handle was stored as a V3_ViewCommands pointer,
    // which is what bindMenuField passes; a pointer to some other type would break it. A null
    // handle runs nothing, yet the menus are still refreshed.
    if (command != nullptr) static_cast<V3_ViewCommands*>(command)->execute(reason);
    V3_ViewRegistry::instance().updateMenuStates();
    return 1;
}

}  // namespace krv
