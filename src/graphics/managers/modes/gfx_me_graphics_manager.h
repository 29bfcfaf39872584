#pragma once
// The manager of the model editor: the selected elements are moved and
// rotated with the handle, snapped to features of other elements, nudged by
// keys and placed by typed values; every move that changes the model is one
// undo step. The handle's events come through its handle event state,
// subscribed exactly while a frame of reference exists.
// Implemented in gfx_me_graphics_manager.cpp; the moves it shares with the
// equipment editor in gfx_editor_moves.cpp.
#include <memory>

#include "graphics/managers/modes/gfx_auto_manager.h"
#include "graphics/managers/modes/gfx_editor_manager.h"

namespace krv {

class GFX_ME_GraphicsManager : public GFX_EditorManager<GFX_AutoManager> {
public:
    GFX_ME_GraphicsManager();
    ~GFX_ME_GraphicsManager() override;

    int32_t fillContextMenu(GFX_Graphical* object) override;
    bool acceptsSelection(const MUVO_ElementList& /*members*/) override { return true; }
    void createUndoable(GFX_Undoable*& record) override;

protected:
    std::unique_ptr<GFX_FrameOfRef> newFrame() const override;
    void nudgeFrame(double value) override;
    void deriveFramePlane(int32_t x, int32_t y, V3_View* view) override;
    GFX_EditorTrace traceOf(editor_trace operation) const override;
};

// The direction commands, for any manager through its slots: the axis
// turned to the direction, or to the current feature's.
void gfx_fix_direction(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode* axis,
                       const D3_Vector& direction);
void gfx_fix_direction_to_feature(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode* axis);

}  // namespace krv
