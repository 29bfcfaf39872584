// ---- The equipment editor's manager ----------------------------------------------------------
// The equipment editor's manager keeps no level stack, turns nothing to the
// world and changes no level.
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/modes/gfx_ee_graphics_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"

namespace krv {

// The equipment editor's levels are not kept: both ends of the stack are
// the selection's current element.
const MUVO_Element* GFX_EE_GraphicsManager::levelElement() const {
    return GFX_SelectedObjects::instance().currentElementElement();
}

const MUVO_Element* GFX_EE_GraphicsManager::firstElement() const { return levelElement(); }

void GFX_EE_GraphicsManager::restoreRepresentation(const MUVO_Element* /*level*/, const MUVO_Element* /*bottom*/) {}

// Without the editor's frame nothing turns and no level changes.
void GFX_EE_GraphicsManager::orientateToWorld() {}
void GFX_EE_GraphicsManager::changeLevel(bool /*down*/) {}

}  // namespace krv
