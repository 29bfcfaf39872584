#pragma once
// The equipment editor's manager: what its undo steps read and give back of
// its stack of level elements (the bottom one pushed first, the top one the
// level being edited), its turn to the world and its level changes.
// Implemented in graphics/managers/pending.cpp until the mode is built.
#include "graphics/managers/base/gfx_graphics_manager.h"

class MUVO_Element;

namespace krv {

class GFX_EE_GraphicsManager : public GFX_GraphicsManager {
public:
    // The top of the level stack; null when it is empty. Stays the manager's.
    const MUVO_Element* levelElement() const;
    // The bottom of the level stack; null when it is empty.
    const MUVO_Element* firstElement() const;
    // The stack rebuilt from the level element up to the bottom one.
    void restoreRepresentation(const MUVO_Element* level, const MUVO_Element* bottom);
    // The handle's X axis turned to world X and its Y axis to world Y.
    void orientateToWorld();
    // One level down into the first selected member (true), or one up.
    void changeLevel(bool down);
};

}  // namespace krv
