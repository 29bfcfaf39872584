#pragma once
// The feature under the cursor while a handle or a selection is dragged,
// so that a move can snap to a p-point, vertex, edge, p-line or face of
// another element: one module-wide instance. It remembers the elements
// recently under the cursor (the targets), collects the candidate features
// of the nearest one (the possibles), keeps the likeliest as the current
// feature, highlights it and draws markers for the candidates, all below
// the parent (29, 0).
// Implemented in gfx_feature_manager.cpp (the current feature, its
// highlight, segments and menu) and gfx_feature_search.cpp (picks, targets
// and possibles).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "graphics/managers/segments/gfx_segment_routines.h"

namespace krv {

class GFX_Feature;
class V3_Popup;
class V3_View;

inline constexpr GFX_SegmentName kGfxFeaturesParent{29, 0};

// An aid or feedback segment (attribute 10 is -2).
bool gfx_segment_is_aid(const GFX_SegmentName& name);

class GFX_FeatureManager {
public:
    static constexpr int32_t kFeaturePart = 10;
    static constexpr int32_t kPossiblesPart = 100;
    static constexpr int32_t kTargetLimit = 3;

    static GFX_FeatureManager& instance();
    ~GFX_FeatureManager();
    GFX_FeatureManager(const GFX_FeatureManager&) = delete;
    GFX_FeatureManager& operator=(const GFX_FeatureManager&) = delete;

    // The current feature when the pick changed something or candidates
    // exist, else null.
    GFX_Feature* pickFeature(int32_t x, int32_t y, V3_View* view);

    // ---- The current feature --------------------------------------------------------
    // The feature (or none) becomes current, owned by the manager.
    void setCurrent(std::unique_ptr<GFX_Feature> feature);
    void setPointFeature(const D3_Point& point);
    void setDirectionFeature(const D3_Point& point, const D3_Vector& direction);
    void setNullFeature(const D3_Point& point);
    // Not made current.
    std::unique_ptr<GFX_Feature> newFailFeature() const;
    bool hasCurrent() const { return current_ != nullptr; }
    // A current feature that is more than a null or fail feature.
    bool hasFeature() const;
    // A current point or direction feature.
    bool isSnapped() const;
    // The innermost feature of the current one, or null.
    const GFX_Feature* currentFeature() const;
    GFX_Feature* currentFeature();
    // The current feature itself, whatever it wraps, or null.
    const GFX_Feature* pickedFeature() const { return current_; }
    GFX_Feature* pickedFeature() { return current_; }
    // Drops what a drag step wrapped in the current feature, so that the
    // next step starts again from the picked feature.
    void unwrapCurrent();
    // The current feature wraps the one given, which answers for it until
    // the next pick; an earlier wrap goes.
    void wrapCurrent(std::unique_ptr<GFX_Feature> feature);
    // A step that found no target: a fail feature at the position, started
    // at the start, that does not move, wraps the current one, highlighted.
    void wrapFailure(const D3_Point& position, const D3_Point& start);
    // Where a move goes, where it started and the feature's direction; the
    // zero point and vector without a current feature.
    D3_Point currentPosition() const;
    D3_Point currentReference() const;
    D3_Vector currentDirection() const;
    // The identity and false without a current feature.
    bool getFeatureTransform(D3_Transform& transform) const;
    // The feature's transform applied after the one given, when there is a
    // feature and its transform is not the identity.
    bool applyFeatureTransform(D3_Transform& transform) const;
    bool featureName(std::string& name) const;
    // The current feature's element, while highlighting is on; true when
    // both words are non-zero.
    bool featureSegment(GFX_SegmentName& name) const;
    bool setFeatureCursor(V3_View& view) const;

    // ---- Pick mode and switches -----------------------------------------------------
    // 0 no feature picking; 1 vertices, 2 lines, 3 all, 4 pipe connections
    // only, 5 lines by edges first, 6 vertices by p-points first.
    void setMode(int32_t mode) { mode_ = mode; }
    int32_t getMode() const { return mode_; }
    bool allowsVertices() const { return mode_ == 1 || mode_ == 3 || mode_ == 6; }
    bool allowsLines() const { return mode_ == 2 || mode_ == 3 || mode_ == 5; }
    bool allowsFaces() const { return mode_ == 3; }
    bool isPipeConnectionMode() const { return mode_ == 4; }
    bool prefersMask2() const { return mode_ == 3 || mode_ == 5; }
    void setReverse(bool on) { reverse_ = on; }
    bool reverse() const { return reverse_; }
    void toggleReverse() { reverse_ = !reverse_; }
    void setFeatureSize(double size) { feature_size_ = size; }
    double featureSize() const { return feature_size_; }
    void setConnectedNozzleSwitch(bool on) { connected_nozzle_switch_ = on; }
    bool connectedNozzleSwitch() const { return connected_nozzle_switch_; }
    void setHighlightColour(int32_t colour);
    int32_t highlightColour() const { return highlight_colour_; }

    // ---- Highlight, targets and possibles -------------------------------------------
    void setHighlight(bool on);
    bool isHighlighted() const { return highlighting_; }
    void highlightFeature(bool on);
    void clearTargets();
    // Deletes the candidates and their markers; a current feature that was
    // one of them goes with them.
    void clearPossibles();
    void displayPossibles();
    // Move or handle the selection to a point feature, or cancel.
    void makeFeatureMenu(V3_Popup& popup, int32_t tag);
    const std::vector<std::unique_ptr<GFX_Feature>>& possibles() const { return possibles_; }
    const std::vector<std::unique_ptr<GFX_Target>>& targets() const { return targets_; }

    // ---- Segments -------------------------------------------------------------------
    const GFX_SegmentName& rootName() const { return root_name_; }
    GFX_SegmentName featureSegmentName() const { return {root_name_[0], kFeaturePart}; }
    GFX_SegmentName possiblesSegmentName() const { return {root_name_[0], kPossiblesPart}; }
    void makeFeatureSegment();
    void makePossiblesSegment();
    bool openFeatureSegment();
    bool openPossiblesSegment() const;
    void definePossiblePart(int32_t k);
    void defineFeaturePart(int32_t k);
    bool openFeaturePart(int32_t k) const;
    bool openPossiblePart(int32_t k) const;

    // ---- Targets --------------------------------------------------------------------
    // False, with the target moved to the end, when it is already held.
    bool addTarget(const GFX_SegmentName& name, const D3_Transform& transform);
    void removeTarget(const GFX_Target* target);
    // A face of a target of the name (a zero word matches any) lies more
    // than 5 units in front of the point along the view.
    bool isHiddenByFace(int32_t x, int32_t y, const GFX_SegmentName& name, const D3_Point& point,
                        V3_View& view) const;
    bool isHandleSegment(const GFX_SegmentName& name) const;

private:
    GFX_FeatureManager();

    // Makes the feature (owned by the possibles or by the manager) current.
    void makeCurrent(GFX_Feature* feature, std::unique_ptr<GFX_Feature> owned);
    bool isPossible(const GFX_Feature* feature) const;
    void deletePossibles();
    // The root and the common parent made again when the library lost them.
    void ensureRoot();
    // A library started again lost the whole drawing, not just a part: the
    // root and the feature segment are made again.
    void ensureDrawing();
    // A null feature the choice makes is handed back in made.
    GFX_Feature* findFeatures(int32_t x, int32_t y, const D3_Point& p, V3_View& view, bool newest_only,
                              std::unique_ptr<GFX_Feature>& made);
    void findTargetFeatures(int32_t x, int32_t y, const D3_Point& p, V3_View& view, const GFX_Target& target);
    void addPossible(std::unique_ptr<GFX_Feature> feature);
    void reducePossibles(const GFX_Target& target);
    GFX_Feature* choosePossible(V3_View& view, const D3_Point& p, int32_t x, int32_t y, int32_t tolerance,
                                std::unique_ptr<GFX_Feature>& made);
    // Counts the targets still under the cursor and drops those that left
    // beyond the limit; all of them when none is left.
    int32_t recollectTargets(int32_t x, int32_t y, V3_View& view);
    // The first picked element that is no handle becomes the newest target.
    bool addPickedTarget(int32_t x, int32_t y, V3_View& view);

    GFX_Feature* current_ = nullptr;
    std::unique_ptr<GFX_Feature> owned_current_;
    std::vector<std::unique_ptr<GFX_Feature>> possibles_;
    int32_t mode_ = 0;
    bool reverse_ = false;
    GFX_SegmentName root_name_{};
    std::vector<std::unique_ptr<GFX_Target>> targets_;
    int32_t highlight_colour_ = static_cast<int32_t>(0x80de00deU);
    double feature_size_ = 100.0;
    bool connected_nozzle_switch_ = false;
    bool highlighting_ = false;
};

}  // namespace krv
