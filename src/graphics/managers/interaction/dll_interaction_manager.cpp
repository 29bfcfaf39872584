#include "graphics/managers/interaction/dll_interaction_manager.h"

#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_element.h"

void DLL_InteractionManager::getSelectedMembers(std::vector<DB_Element>& members) const {
    // The host calls in from outside: nothing may escape, and an element
    // deleted since it was selected is left out rather than handed on null.
    try {
        MUVO_ElementList selected;
        krv::GFX_SelectedObjects::instance().getSelectedObjects(selected);
        for (const MUVO_Element* e = selected.getFirst(); e != nullptr; e = selected.getNext()) {
            if (e->exists()) members.push_back(e->element());
        }
    } catch (...) {
    }
}
