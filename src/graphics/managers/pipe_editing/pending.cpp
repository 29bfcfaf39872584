// ---- The quick-routing undo step ---------------------------------------------------------------
// The quick-routing record of its own is not built: each action is one step
// of the plain graphics record, which gives back the database and lets the
// selection remake the handle, not the active one.
#include <memory>

#include "database/objects/undo/undo_manager.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/undo/gfx_undoable.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"

namespace krv {

GFX_Undoable* GFX_QP_GraphicsManager::startSaveUndoable() {
    auto step = std::make_unique<GFX_Undoable>(this);
    if (!step->mark("Quick Pipe Routing")) {
        krv_error_alert_message(step->returnError());
        return nullptr;
    }
    GFX_Undoable* record = step.get();
    UndoManager::instance().add(std::move(step));
    return record;
}

}  // namespace krv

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
