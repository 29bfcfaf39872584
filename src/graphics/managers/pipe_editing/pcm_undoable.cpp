// The component-modification undo step.
#include "graphics/drawlist/krv_observable.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_pipe_editing_undoables.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

GFX_PCM_Undoable::GFX_PCM_Undoable(GFX_GraphicsManager* manager) : GFX_Undoable(manager) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Undoable::GFX_PCM_Undoable");
    setUndoState();
}

GFX_PCM_Undoable::GFX_PCM_Undoable(const GFX_PCM_Undoable& other) : GFX_Undoable(other) {}

void GFX_PCM_Undoable::setUndoState() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Undoable::setUndoState");
    // Relative to the current component, so that the handle lands on it
    // wherever the component stands after the database has moved.
    if (manager_ != nullptr) handle_transform_ = manager_->handleTransformOfCurrent();
    recordSelection(undo_selection_, undo_current_);
    interaction_mode_ = currentMode();
}

void GFX_PCM_Undoable::setRedoState() { const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Undoable::setRedoState"); }

std::unique_ptr<Undoable> GFX_PCM_Undoable::copy() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Undoable::copy");
    return std::make_unique<GFX_PCM_Undoable>(*this);
}

bool GFX_PCM_Undoable::step(bool forward) {
    if (!moveDatabase(forward)) return false;
    KRV_Observable::instance()->Notify(nullptr);
    // The mode comes back after the observers have seen the moved
    // components, then the selection and the handle on it.
    restoreInteractionMode();
    // Redo gives back the undo side too, deliberately: a move keeps the
    // same components selected, and the handle's transform is held
    // relative to the current component, so the same state places the
    // handle right on the components moved again.
    restoreState(false);
    return true;
}

bool GFX_PCM_Undoable::undo() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Undoable::undo");
    return step(false);
}

bool GFX_PCM_Undoable::redo() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Undoable::redo");
    return step(true);
}

}  // namespace krv
