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

}  // namespace krv

// ---- The frame of reference ----------------------------------------------------------------------
// No handle is built: a frame has nothing to size and no part to pick.
#include "graphics/handles/gfx_frame_of_ref.h"

namespace krv {

void GFX_FrameOfRef::setSize(double /*size*/) {}
bool GFX_FrameOfRef::pickMoveMode(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) { return false; }

}  // namespace krv
