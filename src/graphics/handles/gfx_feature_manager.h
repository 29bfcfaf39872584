#pragma once
// The pickable features of the elements under the pointer: one module-wide
// instance. So far it has no feature, picks nothing and highlights nothing.
// Implemented in graphics/handles/pending.cpp.
#include <array>
#include <cstdint>

namespace krv {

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
};

}  // namespace krv
