/*
 * Connects navigation to the views through two event states, one for boxes and one for selection.
 * They are made by initialise, which must run before reset pushes them to the view registry.
 */
#include "graphics/managers/modes/gfx_nav_graphics_manager.h"

#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv {
namespace {

constexpr int32_t kEveryFeature = 3;

}  // namespace

// The registry is given plain pointers, so both states are popped before the members that own them
// are destroyed.
GFX_NAV_GraphicsManager::~GFX_NAV_GraphicsManager() { clearEventHandlers(); }

void GFX_NAV_GraphicsManager::initialise() {
    resetFeatureState();
    box_state_ = std::make_unique<V3_BoxEventState>(this);
    selection_state_ = std::make_unique<V3_SelectionEventState>(this);
    GFX_FeatureManager::instance().setMode(kEveryFeature);
}

void GFX_NAV_GraphicsManager::reset() {
    // Subscribed once, however often the mode is entered.
    clearEventHandlers();
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.pushEventState(box_state_.get());
    registry.pushEventState(selection_state_.get());
    GFX_FeatureManager::instance().setMode(kEveryFeature);
}

void GFX_NAV_GraphicsManager::clearEventHandlers() {
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.popEventState(box_state_.get());
    registry.popEventState(selection_state_.get());
}

// Enabling goes through reset, so the feature mode is set again as well.
void GFX_NAV_GraphicsManager::modifyModeEnabledChanged(bool enabled) {
    if (enabled) {
        reset();
    } else {
        clearEventHandlers();
    }
}

}  // namespace krv
