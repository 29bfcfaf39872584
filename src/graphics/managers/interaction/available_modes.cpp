// Which interaction modes suit an element and the selection.
#include <algorithm>

#include "database/dictionary/element_types.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_plant_elements.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// The element type's property that offers pipe component modification.
constexpr int kPipeComponentProperty = 602413;

}  // namespace

// The order of the list is the order of preference, because firstAvailableMode takes the first
// mode that has a manager. The list is never empty.
std::vector<int32_t> GFX_InteractionManager::getAvailableModesForElement(const MUVO_Element* element) {
    MTR_Entry trace(kGfxTraceChannel, "GFX_InteractionManager::getAvailableModesForElement");
    if (element == nullptr) return {interaction_mode::MODEL_EDITOR};
    // A tube that is not orthogonal can only be routed, so the model editor is not offered for it.
    // An orthogonal tube goes on to the general rules below.
    if (const auto* tube = dynamic_cast<const MUVO_TubiElement*>(element); tube != nullptr && !tube->isOrthogonal()) {
        return {interaction_mode::QUICK_PIPE};
    }
    std::vector<int32_t> modes{interaction_mode::MODEL_EDITOR};
    const DB_Noun* type = element->getDBType();
    if (dynamic_cast<const MUVO_EquiElement*>(element) != nullptr || type == NOUN_TMPL || type == NOUN_SUBE) {
        modes.push_back(interaction_mode::EQUIPMENT_EDITOR);
    }
    // Put at the front so that it wins over the model editor. A component with the property set to
    // 1 gets 5, 2; equipment without it gets 2, 3.
    if (type != nullptr && type->getInt(kPipeComponentProperty) == 1) {
        modes.insert(modes.begin(), interaction_mode::PIPE_COMPONENT);
    }
    return modes;
}

bool GFX_InteractionManager::isModeContainedInList(const std::vector<int32_t>& list, int32_t mode) {
    return std::find(list.begin(), list.end(), mode) != list.end();
}

// Keeps the modes that every selected element allows, in the first element's order, and then lets
// each mode's manager refuse the whole selection. The result can be empty.
std::vector<int32_t> GFX_InteractionManager::getAvailableModesCurrentSelectionSet() {
    MTR_Entry trace(kGfxTraceChannel, "GFX_InteractionManager::getAvailableModesCurrentSelectionSet");
    MUVO_ElementList members;
    GFX_SelectedObjects::instance().getSelectedObjects(members);
    const MUVO_Element* first = members.getFirst();
    if (first == nullptr) return {interaction_mode::MODEL_EDITOR};
    std::vector<int32_t> candidates = getAvailableModesForElement(first);
    for (const MUVO_Element* e = members.getNext(); e != nullptr; e = members.getNext()) {
        // One mode left is the answer, unchecked.
        if (candidates.size() == 1) return candidates;
        // A first element with 2, 3 and a second with 5, 2 leave 2. A first with 5, 2 and a second
        // with only 4 leave nothing, and firstAvailableMode then falls back to the model editor.
        const std::vector<int32_t> own = getAvailableModesForElement(e);
        std::erase_if(candidates, [&](int32_t mode) { return !isModeContainedInList(own, mode); });
    }
    // A mode whose manager is not there has nobody to refuse.
    std::erase_if(candidates, [&](int32_t mode) {
        GFX_GraphicsManager* manager = managerForMode(mode);
        return manager != nullptr && !manager->acceptsSelection(members);
    });
    return candidates;
}

int32_t GFX_InteractionManager::firstAvailableMode() {
    // A mode without a manager cannot take the selection; when every
    // candidate refused it, the model editor takes it.
    for (const int32_t mode : getAvailableModesCurrentSelectionSet()) {
        if (managerForMode(mode) != nullptr) return mode;
    }
    return interaction_mode::MODEL_EDITOR;
}

}  // namespace krv
