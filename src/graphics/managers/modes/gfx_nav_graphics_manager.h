#pragma once
// The manager of the navigate mode.
// Implemented in graphics/managers/pending.cpp.
#include "graphics/managers/base/gfx_graphics_manager.h"

namespace krv {

class GFX_NAV_GraphicsManager : public GFX_GraphicsManager {
public:
    void initialise() override;
    void reset() override;
    void clearEventHandlers() override;
    GFX_FrameOfRef* createFrameOfRef() override;
};

}  // namespace krv
