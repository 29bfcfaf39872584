#pragma once
// The undo steps of the graphical interaction modes: a database mark paired
// with what must come back with it on screen, the selection, its current
// element, the handle's transform and the interaction mode. The model
// editor's step is the plain one; the equipment editor's also gives back its
// level stack, the section planes' their step edit mode. A step and each of
// its copies own separate element copies.
// Implemented in gfx_undoable.cpp, gfx_mode_undoables.cpp.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "database/objects/undo/undoable.h"
#include "geometry/values/d3_transform.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "runtime/messages/mr_message.h"

class MUVO_Element;
class UndoableDBPart;

namespace krv {

class GFX_GraphicsManager;

class GFX_Undoable : public Undoable {
public:
    // The state of the manager's mode now, not yet marked.
    explicit GFX_Undoable(GFX_GraphicsManager* manager);
    // For copy(): a new database mark copied from this one, the element
    // copies duplicated, the closed flag and time stamp left to the caller.
    GFX_Undoable(const GFX_Undoable& other);
    ~GFX_Undoable() override;
    GFX_Undoable& operator=(const GFX_Undoable&) = delete;

    bool undo() override;
    bool redo() override;
    bool mark(const std::string& text) override;
    bool isValid() override { return true; }
    bool changedSinceMark() override;
    // The element to return to is the mark's own.
    void rememberCurrentElement() override {}
    bool clearMark() override;
    std::unique_ptr<Undoable> copy() const override;
    void print(std::ostream& stream) const override;
    const MR_Message& returnError() const override { return error_; }
    const std::string& description() const override;
    void reMark() override;
    void setUndoState() override;
    void setRedoState() override;

    const MUVO_ElementList& undoSelection() const { return undo_selection_; }
    const MUVO_Element* undoCurrentElement() const { return undo_current_.get(); }
    const MUVO_ElementList& redoSelection() const { return redo_selection_; }
    const MUVO_Element* redoCurrentElement() const { return redo_current_.get(); }
    const D3_Transform& handleTransform() const { return handle_transform_; }
    int32_t interactionMode() const { return interaction_mode_; }
    GFX_GraphicsManager* manager() const { return manager_; }
    // Whether the element is there in the database now.
    static bool stillExists(const MUVO_Element* element);

protected:
    // The name print shows; the run-time type's name would be mangled.
    virtual const char* className() const { return "GFX_Undoable"; }
    UndoableDBPart& dbMark() const { return *dbPart(); }
    // The database moved back (or on) to the mark; on failure
    // dbUndoMessage becomes the step's message.
    bool moveDatabase(bool forward);
    // The selection, current element and handle given back, either the state
    // before the operation or, once recorded, the one after it. Elements
    // deleted meanwhile are left out.
    void restoreState(bool after) const;
    // The step's mode made current unless it already is. Every graphics
    // step, whatever its order of restoring, comes back to its mode
    // through this one.
    void restoreInteractionMode() const;
    // The text of the database mark's last failed undo or redo, which a
    // step copies into its own message when the database does not move.
    const MR_Message& dbUndoMessage() const;
    // The selection and its current element as they are now.
    static std::unique_ptr<MUVO_Element> copyOf(const MUVO_Element* element);
    static int32_t currentMode();
    static void recordSelection(MUVO_ElementList& list, std::unique_ptr<MUVO_Element>& current);
    bool redoRecorded() const { return redo_recorded_; }

    MUVO_ElementList undo_selection_;
    std::unique_ptr<MUVO_Element> undo_current_;
    D3_Transform handle_transform_;
    GFX_GraphicsManager* manager_ = nullptr;
    int32_t interaction_mode_ = 0;
    MR_Message error_;
    MUVO_ElementList redo_selection_;
    std::unique_ptr<MUVO_Element> redo_current_;
    D3_Transform redo_handle_transform_;
    bool redo_recorded_ = false;

private:
    void recordUndoState();
};

class GFX_ME_Undoable final : public GFX_Undoable {
public:
    explicit GFX_ME_Undoable(GFX_GraphicsManager* manager);
    ~GFX_ME_Undoable() override;

protected:
    const char* className() const override { return "GFX_ME_Undoable"; }
};

class GFX_EE_Undoable final : public GFX_Undoable {
public:
    explicit GFX_EE_Undoable(GFX_GraphicsManager* manager);
    GFX_EE_Undoable(const GFX_EE_Undoable& other);
    ~GFX_EE_Undoable() override;

    bool undo() override;
    bool redo() override;
    std::unique_ptr<Undoable> copy() const override;
    // Records once, from the constructor; later calls change nothing.
    void setUndoState() override;
    void setRedoState() override;

    const MUVO_Element* bottomElement() const { return bottom_element_.get(); }
    const MUVO_Element* levelElement() const { return level_element_.get(); }

protected:
    const char* className() const override { return "GFX_EE_Undoable"; }

private:
    bool step(bool forward);

    std::unique_ptr<MUVO_Element> bottom_element_;
    std::unique_ptr<MUVO_Element> level_element_;
    std::unique_ptr<MUVO_Element> redo_bottom_element_;
    std::unique_ptr<MUVO_Element> redo_level_element_;
    bool levels_recorded_ = false;
};

class GFX_SP_Undoable final : public GFX_Undoable {
public:
    explicit GFX_SP_Undoable(GFX_GraphicsManager* manager);
    GFX_SP_Undoable(const GFX_SP_Undoable& other);
    ~GFX_SP_Undoable() override;

    bool undo() override;
    bool redo() override;
    std::unique_ptr<Undoable> copy() const override;
    void setRedoState() override;

    int32_t editMode() const { return edit_mode_; }

protected:
    const char* className() const override { return "GFX_SP_Undoable"; }

private:
    bool step(bool forward);

    int32_t edit_mode_ = 0;
    int32_t redo_edit_mode_ = 0;
};

}  // namespace krv
