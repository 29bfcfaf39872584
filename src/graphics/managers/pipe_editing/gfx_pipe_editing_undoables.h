#pragma once
// The undo steps of the two pipe-editing modes. A quick-routing step keeps
// copies of the route's two ends on both sides and whether the start handle
// was the active one, and makes the handles again from them; a
// component-modification step keeps the selection and the handle's place
// relative to the current component, and gives them back on undo and redo
// alike.
// Implemented in qp_undoable.cpp, pcm_undoable.cpp.
#include <memory>
#include <string>

#include "graphics/handles/undo/gfx_undoable.h"

class MUVO_Element;

namespace krv {

class GFX_GraphicsManager;
class GFX_QP_GraphicsManager;

// The step marked with the description and handed to the undo manager;
// null when the mark fails, after an alert that names the record's message
// and that the change about to be written cannot be undone. The caller
// writes its change either way.
GFX_Undoable* krv_open_pipe_editing_step(std::unique_ptr<GFX_Undoable> step, const std::string& description);

class GFX_QP_Undoable final : public GFX_Undoable {
public:
    explicit GFX_QP_Undoable(GFX_QP_GraphicsManager* manager);
    // The four ends copied, so that each record owns its own.
    GFX_QP_Undoable(const GFX_QP_Undoable& other);
    ~GFX_QP_Undoable() override;

    bool undo() override;
    bool redo() override;
    std::unique_ptr<Undoable> copy() const override;
    void setUndoState() override;
    void setRedoState() override;

    const MUVO_Element* undoStartElement() const { return undo_start_.get(); }
    const MUVO_Element* undoEndElement() const { return undo_end_.get(); }
    const MUVO_Element* redoStartElement() const { return redo_start_.get(); }
    const MUVO_Element* redoEndElement() const { return redo_end_.get(); }
    // Both saves write it: it holds the later one's.
    bool startHandleActive() const { return start_handle_active_; }

protected:
    const char* className() const override { return "GFX_QP_Undoable"; }

private:
    GFX_QP_GraphicsManager* routingManager() const;
    bool step(bool forward);

    std::unique_ptr<MUVO_Element> undo_start_;
    std::unique_ptr<MUVO_Element> undo_end_;
    std::unique_ptr<MUVO_Element> redo_start_;
    std::unique_ptr<MUVO_Element> redo_end_;
    bool start_handle_active_ = true;
};

class GFX_PCM_Undoable final : public GFX_Undoable {
public:
    explicit GFX_PCM_Undoable(GFX_GraphicsManager* manager);
    GFX_PCM_Undoable(const GFX_PCM_Undoable& other);

    bool undo() override;
    bool redo() override;
    std::unique_ptr<Undoable> copy() const override;
    void setUndoState() override;
    // Nothing: redo gives back the undo side (see redo).
    void setRedoState() override;

protected:
    const char* className() const override { return "GFX_PCM_Undoable"; }

private:
    bool step(bool forward);
};

}  // namespace krv
