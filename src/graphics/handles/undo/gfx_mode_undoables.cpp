// The equipment editor's and the section planes' undo steps.
#include "database/objects/undo/undoable_db_part.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/handles/undo/gfx_undoable.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/modes/gfx_ee_graphics_manager.h"
#include "model/elements/wrappers/muvo_element.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

// The cast gives null both for a null manager and for one of another class, so callers test the
// result before using it.
GFX_EE_GraphicsManager* equipment_manager(GFX_GraphicsManager* manager) {
    return dynamic_cast<GFX_EE_GraphicsManager*>(manager);
}

GFX_SP_GraphicsManager* section_manager(GFX_GraphicsManager* manager) {
    return dynamic_cast<GFX_SP_GraphicsManager*>(manager);
}

// Only the three edit modes come back; anything else is the whole plane.
int32_t known_edit_mode(int32_t mode) {
    return mode == sp_edit_mode::INTERNAL || mode == sp_edit_mode::EDGE ? mode : sp_edit_mode::WHOLE;
}

// A null manager, or one that is not the section planes', counts as WHOLE, so a step can be built
// without a section plane manager.
int32_t edit_mode_of(GFX_GraphicsManager* manager) {
    const GFX_SP_GraphicsManager* section = section_manager(manager);
    return known_edit_mode(section != nullptr ? section->editMode() : sp_edit_mode::WHOLE);
}

}  // namespace

// ---- The equipment editor's step ---------------------------------------------------------

GFX_EE_Undoable::GFX_EE_Undoable(GFX_GraphicsManager* manager) : GFX_Undoable(manager) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_EE_Undoable::GFX_EE_Undoable");
    // The base constructor has already recorded the plain state. This call records it again in the
    // editor's form, with the transform from handleTransformOfCurrent and the two level elements.
    setUndoState();
}

// The four level elements are duplicated, so either step can be destroyed without touching the
// other's. levels_recorded_ is copied too, which keeps a later setUndoState on the copy from
// replacing the state it took over.
GFX_EE_Undoable::GFX_EE_Undoable(const GFX_EE_Undoable& other)
    : GFX_Undoable(other),
      bottom_element_(copyOf(other.bottom_element_.get())),
      level_element_(copyOf(other.level_element_.get())),
      redo_bottom_element_(copyOf(other.redo_bottom_element_.get())),
      redo_level_element_(copyOf(other.redo_level_element_.get())),
      levels_recorded_(other.levels_recorded_) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_EE_Undoable::GFX_EE_Undoable");
}

GFX_EE_Undoable::~GFX_EE_Undoable() = default;

std::unique_ptr<Undoable> GFX_EE_Undoable::copy() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_EE_Undoable::copy");
    return std::make_unique<GFX_EE_Undoable>(*this);
}

void GFX_EE_Undoable::setUndoState() {
    // The level stack may be empty, which leaves both copies null: the
    // flag, not the copies, tells that the state was recorded.
    if (levels_recorded_) return;
    levels_recorded_ = true;
    if (manager_ != nullptr) handle_transform_ = manager_->handleTransformOfCurrent();
    recordSelection(undo_selection_, undo_current_);
    if (const GFX_EE_GraphicsManager* editor = equipment_manager(manager_)) {
        level_element_ = copyOf(editor->levelElement());
        bottom_element_ = copyOf(editor->topLevelElement());
    }
    interaction_mode_ = currentMode();
}

// Unlike setUndoState this has no guard, so each call replaces the state after the operation. The
// base form is not called, because it would take the transform from handleTransform instead of
// handleTransformOfCurrent.
void GFX_EE_Undoable::setRedoState() {
    recordSelection(redo_selection_, redo_current_);
    if (manager_ != nullptr) redo_handle_transform_ = manager_->handleTransformOfCurrent();
    if (const GFX_EE_GraphicsManager* editor = equipment_manager(manager_)) {
        redo_level_element_ = copyOf(editor->levelElement());
        redo_bottom_element_ = copyOf(editor->topLevelElement());
    }
    redo_recorded_ = true;
}

// The database moves first, and a failure returns before the mode, the levels or the selection are
// touched.
bool GFX_EE_Undoable::step(bool forward) {
    if (!moveDatabase(forward)) return false;
    restoreInteractionMode();
    // A redo without a recorded after state falls back to the levels from before the operation.
    // restoreState makes the same choice by the same flag, so levels and selection come from the
    // same side.
    const bool after = forward && redoRecorded();
    const MUVO_Element* level = after ? redo_level_element_.get() : level_element_.get();
    const MUVO_Element* bottom = after ? redo_bottom_element_.get() : bottom_element_.get();
    // A step made over an empty level stack leaves the editor's levels
    // alone; levels deleted since are the editor's to climb out of.
    GFX_EE_GraphicsManager* editor = equipment_manager(manager_);
    if (editor != nullptr && level != nullptr && bottom != nullptr) editor->restoreLevels(level, bottom);
    restoreState(forward);
    return true;
}

bool GFX_EE_Undoable::undo() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_EE_Undoable::undo");
    return step(false);
}

bool GFX_EE_Undoable::redo() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_EE_Undoable::redo");
    return step(true);
}

// ---- The section planes' step ------------------------------------------------------------

GFX_SP_Undoable::GFX_SP_Undoable(GFX_GraphicsManager* manager)
    : GFX_Undoable(manager), edit_mode_(edit_mode_of(manager)), redo_edit_mode_(edit_mode_) {
    // Both edit modes start equal; edit_mode_ is declared before redo_edit_mode_ in the class, so
    // it is already set when the second is initialised from it. The two can differ only once
    // setRedoState has run.
    const MTR_Entry trace(kGfxTraceChannel, "GFX_SP_Undoable::GFX_SP_Undoable");
}

GFX_SP_Undoable::GFX_SP_Undoable(const GFX_SP_Undoable& other)
    : GFX_Undoable(other), edit_mode_(other.edit_mode_), redo_edit_mode_(other.redo_edit_mode_) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_SP_Undoable::GFX_SP_Undoable");
}

GFX_SP_Undoable::~GFX_SP_Undoable() = default;

std::unique_ptr<Undoable> GFX_SP_Undoable::copy() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_SP_Undoable::copy");
    return std::make_unique<GFX_SP_Undoable>(*this);
}

// The base form records the selection and transform and sets redo_recorded_; without that flag
// step would ignore the edit mode stored here.
void GFX_SP_Undoable::setRedoState() {
    GFX_Undoable::setRedoState();
    redo_edit_mode_ = edit_mode_of(manager_);
}

bool GFX_SP_Undoable::step(bool forward) {
    // The mode comes back before the database moves: its manager must be
    // current when the planes are redrawn.
    restoreInteractionMode();
    // A failed move returns after the mode switch but before the edit mode and the selection are
    // changed.
    if (!moveDatabase(forward)) return false;
    if (GFX_SP_GraphicsManager* section = section_manager(manager_)) {
        // With WHOLE recorded before and EDGE after, undo sets WHOLE and redo sets EDGE. If
        // setRedoState never ran, redo sets WHOLE as well.
        section->setEditMode(known_edit_mode(forward && redoRecorded() ? redo_edit_mode_ : edit_mode_));
    }
    restoreState(forward);
    return true;
}

bool GFX_SP_Undoable::undo() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_SP_Undoable::undo");
    return step(false);
}

bool GFX_SP_Undoable::redo() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_SP_Undoable::redo");
    return step(true);
}

}  // namespace krv
