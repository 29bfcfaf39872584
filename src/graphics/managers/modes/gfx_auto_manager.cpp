/*
 * Both overrides hand on to inherited code, quitMove through the variant that also restores.
 */
#include "graphics/managers/modes/gfx_auto_manager.h"


namespace krv {

void GFX_AutoManager::quitMove() { quitMoveAndRestore(); }

MUVO_Element* GFX_AutoManager::setCurrentElement() { return GFX_GraphicsManager::setCurrentElement(); }

}  // namespace krv
