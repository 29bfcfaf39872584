#pragma once
// The graphics manager of the equipment editor (mode 3): the equipment being
// edited and the levels below it form a stack, the last the level whose
// members are edited. So far the stack is not kept: it answers the
// selection's current element for both ends, and restoring levels leaves
// them as they are.
// Implemented in graphics/managers/pending.cpp.
#include "graphics/managers/base/gfx_graphics_manager.h"

class MUVO_Element;

namespace krv {

class GFX_EE_GraphicsManager : public GFX_GraphicsManager {
public:
    // The last level; null when there is none.
    const MUVO_Element* levelElement() const;
    // The first level, the equipment being edited; null when there is none.
    const MUVO_Element* topLevelElement() const;
    void restoreLevels(const MUVO_Element* level, const MUVO_Element* top);
};

}  // namespace krv
