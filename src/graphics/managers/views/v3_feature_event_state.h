#pragma once
// The event state of a manager's highlighted features: a right press on one
// opens its popup; a left press ends at once and leaves the view to the
// next state.
// Implemented in v3_feature_event_state.cpp.
#include "graphics/managers/views/v3_event_state.h"

namespace krv {

class GFX_GraphicsManager;

class V3_FeatureEventState : public V3_EventState {
public:
    // Without a manager the interaction manager's current one is asked.
    explicit V3_FeatureEventState(GFX_GraphicsManager* manager = nullptr) : manager_(manager) {}
    V3_FeatureEventState(GFX_GraphicsManager* manager, int32_t /*flag*/) : manager_(manager) {}
    int32_t start(V3_View* view, const V3_Event& event) override;
    int32_t popupStart(V3_View* view, const V3_Event& event) override;
    int32_t activate(V3_View* view) override;
    int32_t handle(V3_View* view, const V3_Event& event) override;
    bool accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked) override;
    void reset() override { state_ = 0; }
    std::string name() override { return "FEATURE"; }

private:
    GFX_GraphicsManager* manager() const;

    int32_t state_ = 0;
    GFX_GraphicsManager* manager_;
};

}  // namespace krv
