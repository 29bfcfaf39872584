// ---- The feature manager --------------------------------------------------------------
// No pickable features are searched: there is no feature to pick or
// highlight. The current feature is only held for the frames of reference.
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"

namespace krv {

GFX_FeatureManager& GFX_FeatureManager::instance() {
    static GFX_FeatureManager manager;
    return manager;
}

GFX_FeatureManager::GFX_FeatureManager() = default;
GFX_FeatureManager::~GFX_FeatureManager() = default;

std::array<int32_t, 2> GFX_FeatureManager::currentFeatureSegment() const { return {0, 0}; }
bool GFX_FeatureManager::pickFeature(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) { return false; }
bool GFX_FeatureManager::isHighlighted() const { return false; }
void GFX_FeatureManager::setHighlighted(bool /*on*/) {}
void GFX_FeatureManager::clearPossibles() {}

void GFX_FeatureManager::setCurrent(const GFX_Feature* feature) {
    current_ = feature != nullptr ? feature->clone() : nullptr;
}

void GFX_FeatureManager::setPointFeature(const D3_Point& point) {
    current_ = std::make_unique<GFX_PointFeature>(point);
}
void GFX_FeatureManager::setNullFeature(const D3_Point& point) { current_ = std::make_unique<GFX_NullFeature>(point); }
std::unique_ptr<GFX_Feature> GFX_FeatureManager::newFailFeature() const { return std::make_unique<GFX_FailFeature>(); }
bool GFX_FeatureManager::hasFeature() const { return current_ != nullptr && current_->isSnappable(); }
const GFX_Feature* GFX_FeatureManager::currentFeature() const { return current_ ? &current_->innermost() : nullptr; }
GFX_Feature* GFX_FeatureManager::currentFeature() { return current_ ? &current_->innermost() : nullptr; }

void GFX_FeatureManager::wrapCurrent(std::unique_ptr<GFX_Feature> feature) {
    if (!current_) return;
    current_->unwrap();
    current_->setInner(std::move(feature));
}

bool GFX_FeatureManager::getFeatureTransform(D3_Transform& transform) const {
    transform = current_ ? current_->transform() : D3_Transform();
    return current_ != nullptr;
}

void GFX_FeatureManager::highlightFeature(bool /*on*/) {}
void GFX_FeatureManager::clearTargets() {}
void GFX_FeatureManager::setFeatureSize(double /*size*/) {}
void GFX_FeatureManager::makeFeatureMenu(V3_Popup& /*popup*/, int32_t /*tag*/) {}

}  // namespace krv
