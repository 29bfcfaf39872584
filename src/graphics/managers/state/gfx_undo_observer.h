#pragma once
// Keeps the main form's undo and redo buttons in step with the undo
// manager, their tooltips naming the next step, and re-checks the
// interaction mode after an undo or redo.
// Implemented in gfx_undo_observer.cpp; STATE in zek_state.cpp.
#include <string>

#include "database/objects/undo/undo_observer.h"
#include "language/macro/variable/base_object.h"

namespace krv {

class GFX_UndoObserver : public UndoObserver {
public:
    // Registered with the undo manager when the module runs with graphics;
    // one that goes before the program ends takes itself off first.
    GFX_UndoObserver();
    ~GFX_UndoObserver() override;
    GFX_UndoObserver(const GFX_UndoObserver&) = delete;
    GFX_UndoObserver& operator=(const GFX_UndoObserver&) = delete;

    // A step added: the undo tooltip names it, the redo one stays.
    void postMark(const std::string& description) override;
    // After an undo or redo both tooltips name the next steps, and the
    // selection is dropped when the mode cannot take it any more.
    void postUndo(const std::string& description) override;
    void postRedo(const std::string& description) override;
    // The newest step dropped without undoing it.
    void postClearMark() override;
    // Both stacks emptied: the plain texts.
    void postClearAll() override;

private:
    void showNextSteps();
    void followUndoneOrRedone();
};

// STATE objects: the macro language's view of modify mode and feature
// highlighting. They hold nothing of their own.
class ZEKState : public ZEKBaseObject {
public:
    bool isSet() const override { return true; }
    bool isValid() const override { return true; }
};

// The macro-language object type STATE, registered at graphics start.
void gfx_register_state_object();

}  // namespace krv
