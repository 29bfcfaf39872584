/*
 * Carries out the choices made in the selection's context menu. A command is built while the menu
 * is put together and runs later, if at all, so those that act on an element keep their own copy
 * of it. Selecting goes to a graphics manager, removal to the selected objects and then the
 * interaction manager, and a handle change to the interaction manager alone. When an element or
 * manager they need is absent, the commands do nothing.
 */
#include "graphics/managers/graphical/gfx_selection_commands.h"

#include "graphics/drawlist/krv_observable.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

namespace krv {
namespace {

// The copy comes back as a plain element and must be narrowed. The unique_ptr lets go of it only
// after the cast has succeeded, so a copy that is no pipe element is freed and the result is null.
MUVO_PipeElement* pipe_copy(const MUVO_PipeElement* element) {
    if (element == nullptr) return nullptr;
    std::unique_ptr<MUVO_Element> copy(element->objectCopy());
    auto* pipe = dynamic_cast<MUVO_PipeElement*>(copy.get());
    if (pipe != nullptr) copy.release();
    return pipe;
}

}  // namespace

GFX_SelectAncestor::GFX_SelectAncestor(GFX_GraphicsManager* manager, const MUVO_Element* element)
    : GFX_EditCommands(manager), element_(element != nullptr ? element->objectCopy() : nullptr) {}

GFX_SelectAncestor::~GFX_SelectAncestor() = default;

void GFX_SelectAncestor::execute(int32_t /*event*/) {
    if (manager_ == nullptr || element_ == nullptr) return;
    // This is the manager given when the menu was built, not the one current at the click.
    manager_->setAncestor(element_.get());
    KRV_Observable::instance()->Notify(nullptr);
}

GFX_RemoveCurrentSelectionComm::GFX_RemoveCurrentSelectionComm(GFX_GraphicsManager* manager,
                                                               const MUVO_Element* element)
    : GFX_EditCommands(manager), element_(element != nullptr ? element->objectCopy() : nullptr) {}

GFX_RemoveCurrentSelectionComm::~GFX_RemoveCurrentSelectionComm() = default;

void GFX_RemoveCurrentSelectionComm::execute(int32_t /*event*/) {
    if (element_ == nullptr) return;
    // The removal must come first: setCurrentElement lets the handle follow what is still
    // selected.
    GFX_SelectedObjects::instance().removeObject(element_.get());
    GFX_InteractionManager::instance()->setCurrentElement();
}

GFX_SelectConnected::GFX_SelectConnected(GFX_GraphicsManager* manager, const MUVO_Element* element)
    : GFX_EditCommands(manager), element_(element != nullptr ? element->objectCopy() : nullptr) {}

GFX_SelectConnected::~GFX_SelectConnected() = default;

void GFX_SelectConnected::execute(int32_t /*event*/) {
    // Asked for at the click, so a mode change since the menu was built is respected.
    GFX_GraphicsManager* manager = gfx_current_manager();
    if (manager != nullptr && element_ != nullptr) manager->selectConnected(element_.get());
}

GFX_SelectLeg::GFX_SelectLeg(GFX_GraphicsManager* manager, const MUVO_PipeElement* element)
    : GFX_EditCommands(manager), element_(pipe_copy(element)) {}

GFX_SelectLeg::~GFX_SelectLeg() = default;

void GFX_SelectLeg::execute(int32_t /*event*/) {
    GFX_GraphicsManager* manager = gfx_current_manager();
    if (manager != nullptr && element_ != nullptr) manager->selectLeg(element_.get());
}

void GFX_SwitchToDifferentHandle::execute(int32_t /*event*/) {
    if (GFX_InteractionManager* interaction = GFX_InteractionManager::existing()) interaction->switchToHandle(mode_);
}

}  // namespace krv
