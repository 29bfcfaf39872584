#pragma once
// The event state of a manager's feature picks. So far it accepts nothing.
// Implemented in graphics/managers/pending.cpp.
#include "graphics/managers/views/v3_event_state.h"

namespace krv {

class GFX_GraphicsManager;

class V3_FeatureEventState : public V3_EventState {
public:
    V3_FeatureEventState(GFX_GraphicsManager* manager, int32_t flag);
    int32_t start(V3_View* view, const V3_Event& event) override;
    int32_t popupStart(V3_View* view, const V3_Event& event) override;
    int32_t activate(V3_View* view) override;
    int32_t handle(V3_View* view, const V3_Event& event) override;
    bool accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked) override;
    void reset() override;
    std::string name() override;
};

}  // namespace krv
