#pragma once
// The managers of quick pipe routing (mode 4) and pipe component
// modification (mode 5): what the graphics layer calls of them. Both
// follow the selection like the model editor.
// The component modification manager is implemented in
// graphics/managers/pipe_editing/pending.cpp until its mode is built: its
// own operations do nothing.
#include <cstdint>

#include "graphics/managers/modes/gfx_auto_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"

namespace krv {

class GFX_PCM_GraphicsManager : public GFX_AutoManager {
public:
    void initialise() override;
    void reset() override;
    void clearEventHandlers() override;
    GFX_FrameOfRef* createFrameOfRef() override;

    void DragHandleToArriveLeave(int32_t x, int32_t y, V3_View* view);
    // The feature highlighting given back, then the end-of-drag menu.
    void showEndDragMenu(V3_View* view);
};

}  // namespace krv
