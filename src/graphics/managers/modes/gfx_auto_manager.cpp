#include "graphics/managers/modes/gfx_auto_manager.h"

#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv {
namespace {

constexpr int32_t kAllFeatures = 3;

}  // namespace

void GFX_AutoManager::quitMove() {
    V3_View* view = V3_ViewRegistry::instance().currentView();
    if (!isNoMove() && frame_ != nullptr) {
        frame_->pickMoveMode(press_x_, press_y_, view);
        frame_->quitMove();
        GFX_FeatureManager::instance().setMode(kAllFeatures);
    }
    showFeedbackText();
    if (view != nullptr) view->resetMouse();
    setFeatureOnlyMode(false);
    setFrameMode1(true);
    setFrameMode2(true);
    setFrameMode3(true);
    restoreFeatureHighlight();
}

MUVO_Element* GFX_AutoManager::setCurrentElement() { return GFX_GraphicsManager::setCurrentElement(); }

}  // namespace krv
