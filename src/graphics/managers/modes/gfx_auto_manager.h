#pragma once
// The base of the managers that follow the selection from mode to mode
// (model editor, quick pipe routing, pipe component modification): what
// abandoning a move gives back, whichever of them is current.
// Implemented in gfx_auto_manager.cpp.
#include "graphics/managers/base/gfx_graphics_manager.h"

namespace krv {

class GFX_AutoManager : public GFX_GraphicsManager {
public:
    // The frame's move quit; then the feedback text, the view's mouse,
    // feature-only mode, the frame's show switches and the temporary states
    // are given back, whether a move was going or not.
    void quitMove() override;
    MUVO_Element* setCurrentElement() override;
};

}  // namespace krv
