/*
 * Opens a feature's popup on a right press and never holds on to the view. Its entries for a
 * press, an activation and later events all answer 0, so the interaction is over with the event
 * that began it. The manager is looked up afresh on each call.
 */
#include "graphics/managers/views/v3_feature_event_state.h"

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"

namespace krv {

// May return null when no manager was given and none is current, so both callers test the result.
GFX_GraphicsManager* V3_FeatureEventState::manager() const {
    return manager_ != nullptr ? manager_ : gfx_current_manager();
}

bool V3_FeatureEventState::accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& /*picked*/) {
    GFX_GraphicsManager* current = manager();
    return current != nullptr && current->pickFeatureAt(event.x, event.y, view);
}

int32_t V3_FeatureEventState::popupStart(V3_View* view, const V3_Event& event) {
    if (GFX_GraphicsManager* current = manager()) current->featurePopup(event.x, event.y, view);
    return state_ = 0;
}

int32_t V3_FeatureEventState::start(V3_View* /*view*/, const V3_Event& /*event*/) { return state_ = 0; }
int32_t V3_FeatureEventState::activate(V3_View* /*view*/) { return state_ = 0; }
int32_t V3_FeatureEventState::handle(V3_View* /*view*/, const V3_Event& /*event*/) { return state_ = 0; }

}  // namespace krv
