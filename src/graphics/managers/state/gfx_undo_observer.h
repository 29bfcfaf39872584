#pragma once
// Keeps the undo and redo buttons in step with the undo manager.
// Implemented in graphics/managers/pending.cpp.
namespace krv {

class GFX_UndoObserver {
public:
    GFX_UndoObserver();
};

// The macro-language object type STATE, registered at graphics start.
void gfx_register_state_object();

}  // namespace krv
