#pragma once
// The pickable features of the elements under the pointer: one module-wide
// instance. So far it finds and highlights nothing; it only holds the
// feature a move refers to, which the frames of reference make and read.
// Implemented in graphics/handles/pending.cpp.
#include <array>
#include <cstdint>
#include <memory>

#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

namespace krv {

class GFX_Feature;
class V3_Popup;
class V3_View;

class GFX_FeatureManager {
public:
    static GFX_FeatureManager& instance();
    ~GFX_FeatureManager();
    GFX_FeatureManager(const GFX_FeatureManager&) = delete;
    GFX_FeatureManager& operator=(const GFX_FeatureManager&) = delete;

    bool hasCurrentFeature() const { return hasCurrent(); }
    // The current feature's segment; zero without one.
    std::array<int32_t, 2> currentFeatureSegment() const;
    // True when a feature was found at the pixel.
    bool pickFeature(int32_t x, int32_t y, V3_View* view);
    bool isHighlighted() const;
    void setHighlighted(bool on);
    void clearPossibles();
    // Makes the feature (a copy of it) the current one, or forgets it.
    void setCurrent(const GFX_Feature* feature);
    void setPointFeature(const D3_Point& point);
    void setNullFeature(const D3_Point& point);
    // Not made current.
    std::unique_ptr<GFX_Feature> newFailFeature() const;
    bool hasCurrent() const { return current_ != nullptr; }
    // A current feature that is more than a null or fail feature.
    bool hasFeature() const;
    // The innermost feature of the current one, or null.
    const GFX_Feature* currentFeature() const;
    GFX_Feature* currentFeature();
    // The current feature wraps the one given, which answers for it; an
    // earlier wrap goes.
    void wrapCurrent(std::unique_ptr<GFX_Feature> feature);
    // The identity and false without a current feature.
    bool getFeatureTransform(D3_Transform& transform) const;
    void highlightFeature(bool on);
    // Drops the targets and unhighlights the current feature.
    void clearTargets();
    void setFeatureSize(double size);
    void makeFeatureMenu(V3_Popup& popup, int32_t tag);

private:
    GFX_FeatureManager();

    std::unique_ptr<GFX_Feature> current_;
};

}  // namespace krv
