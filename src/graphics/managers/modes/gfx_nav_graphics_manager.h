#pragma once
// The manager of the navigate mode: the user selects by clicking and by a
// rectangle, and no handle is ever shown. While modify mode is forbidden
// the views take no pointer selection.
// Implemented in gfx_nav_graphics_manager.cpp.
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
    void redrawHandle(V3_View* /*view*/) override {}
    void modifyModeEnabledChanged(bool enabled) override;
    GFX_FrameOfRef* createFrameOfRef() override { return nullptr; }

private:
    // Subscribed while the mode is current, the rectangle's first.
    std::unique_ptr<V3_BoxEventState> box_state_;
    std::unique_ptr<V3_SelectionEventState> selection_state_;
};

}  // namespace krv
