#pragma once
// The manager of the navigate mode.
// Implemented in graphics/managers/pending.cpp.
#include <memory>

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/views/v3_box_event_state.h"

namespace krv {

class GFX_NAV_GraphicsManager : public GFX_GraphicsManager {
public:
    // Its states leave the views' subscriptions with it.
    ~GFX_NAV_GraphicsManager() override;
    void initialise() override;
    void reset() override;
    void clearEventHandlers() override;
    GFX_FrameOfRef* createFrameOfRef() override;

private:
    // Subscribed while the mode is current, the rectangle's first.
    std::unique_ptr<V3_BoxEventState> box_state_;
    std::unique_ptr<V3_SelectionEventState> selection_state_;
};

}  // namespace krv
