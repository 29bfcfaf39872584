#pragma once
// What the selection rules ask of the module around them: whether it runs
// with graphics, the interaction mode, and the interaction manager's
// follow-up, each harmless before the interaction manager exists.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "ui/forms/input_modes.h"

namespace krv {

inline bool selection_graphics() { return in_graphics_mode(); }

inline int32_t selection_mode() {
    const GFX_InteractionManager* manager = GFX_InteractionManager::existing();
    return manager != nullptr ? manager->currentMode() : interaction_mode::NONE;
}

inline void selection_follow() {
    if (GFX_InteractionManager* manager = GFX_InteractionManager::existing()) manager->followSelection();
}

inline void selection_set_current_element() {
    if (GFX_InteractionManager* manager = GFX_InteractionManager::existing()) manager->setCurrentElement();
}

// The implied tube that leaves the component (or, for a branch, the tube at
// its head), as a new wrapper; null when there is none. A carrier deleted
// from the database has no neighbours left, but gives the tube it carried
// when asked for one that need not exist.
inline MUVO_TubiElement* selection_carried_tube(const MUVO_Element& carrier, bool must_exist = true) {
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    const int32_t* words = carrier.getRef();
    if (factory == nullptr || words[0] == INT_MIN) return nullptr;
    const int32_t tube_words[2] = {-std::abs(words[0]), words[1]};
    std::unique_ptr<MUVO_Element> made(factory->asMUVOElement(tube_words));
    auto* tube = dynamic_cast<MUVO_TubiElement*>(made.get());
    if (tube == nullptr || (must_exist && !tube->element()->isValid())) return nullptr;
    made.release();
    return tube;
}

}  // namespace krv
