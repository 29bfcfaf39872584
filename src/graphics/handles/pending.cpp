// ---- The feature manager --------------------------------------------------------------
// No pickable features are built: there is no feature to pick or highlight.
#include "graphics/handles/gfx_feature_manager.h"

namespace krv {

GFX_FeatureManager& GFX_FeatureManager::instance() {
    static GFX_FeatureManager manager;
    return manager;
}

bool GFX_FeatureManager::hasCurrentFeature() const { return false; }
std::array<int32_t, 2> GFX_FeatureManager::currentFeatureSegment() const { return {0, 0}; }
bool GFX_FeatureManager::pickFeature(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) { return false; }
bool GFX_FeatureManager::isHighlighted() const { return false; }
void GFX_FeatureManager::setHighlighted(bool /*on*/) {}
void GFX_FeatureManager::clearPossibles() {}
const GFX_Feature* GFX_FeatureManager::currentFeature() const { return nullptr; }
void GFX_FeatureManager::setCurrent(const GFX_Feature* /*feature*/) {}
void GFX_FeatureManager::clearTargets() {}
void GFX_FeatureManager::setFeatureSize(double /*size*/) {}
void GFX_FeatureManager::makeFeatureMenu(V3_Popup& /*popup*/, int32_t /*tag*/) {}

}  // namespace krv
