#pragma once
// The pickable features of the elements under the pointer: one module-wide
// instance. So far it has no feature, picks nothing and highlights nothing.
// Implemented in graphics/handles/pending.cpp.
#include <array>
#include <cstdint>

namespace krv {

class GFX_Feature;
class V3_Popup;
class V3_View;

class GFX_FeatureManager {
public:
    static GFX_FeatureManager& instance();
    bool hasCurrentFeature() const;
    // The current feature's segment; zero without one.
    std::array<int32_t, 2> currentFeatureSegment() const;
    // True when a feature was found at the pixel.
    bool pickFeature(int32_t x, int32_t y, V3_View* view);
    bool isHighlighted() const;
    void setHighlighted(bool on);
    void clearPossibles();
    // The feature a move refers to; null without one.
    const GFX_Feature* currentFeature() const;
    // Makes the feature (a copy of it) the current one, or forgets it.
    void setCurrent(const GFX_Feature* feature);
    // Drops the targets and unhighlights the current feature.
    void clearTargets();
    void setFeatureSize(double size);
    void makeFeatureMenu(V3_Popup& popup, int32_t tag);
};

}  // namespace krv
