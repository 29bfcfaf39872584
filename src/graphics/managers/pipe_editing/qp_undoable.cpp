// The quick-routing undo step, and the opening of a step that both
// pipe-editing modes share.
#include "database/objects/undo/undo_manager.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_pipe_editing_undoables.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "model/elements/wrappers/muvo_element.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

GFX_Undoable* krv_open_pipe_editing_step(std::unique_ptr<GFX_Undoable> step, const std::string& description) {
    if (!step->mark(description)) {
        // The move the user made is still written: refusing it would surprise
        // more than a change that cannot be taken back, but the user is told.
        krv_error_alert_text(step->returnError().Format() + "\nThis change cannot be undone.");
        return nullptr;
    }
    GFX_Undoable* record = step.get();
    UndoManager::instance().add(std::move(step));
    return record;
}

GFX_QP_Undoable::GFX_QP_Undoable(GFX_QP_GraphicsManager* manager) : GFX_Undoable(manager) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Undoable::GFX_QP_Undoable");
    setUndoState();
}

GFX_QP_Undoable::GFX_QP_Undoable(const GFX_QP_Undoable& other)
    : GFX_Undoable(other),
      undo_start_(copyOf(other.undo_start_.get())),
      undo_end_(copyOf(other.undo_end_.get())),
      redo_start_(copyOf(other.redo_start_.get())),
      redo_end_(copyOf(other.redo_end_.get())),
      start_handle_active_(other.start_handle_active_) {}

GFX_QP_Undoable::~GFX_QP_Undoable() { const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Undoable::~GFX_QP_Undoable"); }

GFX_QP_GraphicsManager* GFX_QP_Undoable::routingManager() const {
    return dynamic_cast<GFX_QP_GraphicsManager*>(manager_);
}

void GFX_QP_Undoable::setUndoState() {
    if (const GFX_QP_GraphicsManager* routing = routingManager()) {
        routing->saveState(undo_start_, undo_end_, start_handle_active_);
    }
}

void GFX_QP_Undoable::setRedoState() {
    if (const GFX_QP_GraphicsManager* routing = routingManager()) {
        routing->saveState(redo_start_, redo_end_, start_handle_active_);
    }
}

std::unique_ptr<Undoable> GFX_QP_Undoable::copy() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Undoable::copy");
    return std::make_unique<GFX_QP_Undoable>(*this);
}

bool GFX_QP_Undoable::step(bool forward) {
    // The routing mode comes back before the database moves, so that its
    // manager is the current one when the handles are made again.
    restoreInteractionMode();
    if (!moveDatabase(forward)) return false;
    if (GFX_QP_GraphicsManager* routing = routingManager()) {
        const MUVO_Element* start = forward ? redo_start_.get() : undo_start_.get();
        const MUVO_Element* end = forward ? redo_end_.get() : undo_end_.get();
        // An end deleted meanwhile makes no leg: no handles, as for any
        // invalid one.
        const bool gone = (start != nullptr && !stillExists(start)) || (end != nullptr && !stillExists(end));
        routing->restoreState(gone ? nullptr : start, gone ? nullptr : end, start_handle_active_);
    }
    return true;
}

bool GFX_QP_Undoable::undo() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Undoable::undo");
    return step(false);
}

bool GFX_QP_Undoable::redo() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Undoable::redo");
    return step(true);
}

// ---- The quick-routing mode's step --------------------------------------------------------------

GFX_Undoable* GFX_QP_GraphicsManager::startSaveUndoable() {
    return krv_open_pipe_editing_step(std::make_unique<GFX_QP_Undoable>(this), "Quick Pipe Routing");
}

}  // namespace krv
