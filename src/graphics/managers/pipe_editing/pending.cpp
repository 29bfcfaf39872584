// ---- The component-modification manager --------------------------------------------------------
// The mode is not built: its manager's own operations do nothing.
#include "graphics/managers/pipe_editing/gfx_pipe_editing_managers.h"

namespace krv {

void GFX_PCM_GraphicsManager::initialise() { resetFeatureState(); }
void GFX_PCM_GraphicsManager::reset() {}
void GFX_PCM_GraphicsManager::clearEventHandlers() {}
GFX_FrameOfRef* GFX_PCM_GraphicsManager::createFrameOfRef() { return nullptr; }
void GFX_PCM_GraphicsManager::DragHandleToArriveLeave(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {}
void GFX_PCM_GraphicsManager::showEndDragMenu(V3_View* /*view*/) {}

}  // namespace krv
