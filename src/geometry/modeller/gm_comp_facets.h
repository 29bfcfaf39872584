#pragma once
// A composite facet structure: parts kept side by side instead of merged,
// plus one structure of lines (kind 1) where parts meet. Aggregates collect
// their members' facets in one, a part per member; the parts become one
// solid only when a solid copy is asked for. Every operation of the base is
// answered part by part and, for most, by the lines too.
//
// A composite made from a solid part and the rest holds the rest (itself a
// composite) as part 0 and the solid as part 1; splitting relies on that.
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/modeller/gm_facets.h"

class GM_CompFacets final : public GM_FacetStructure {
public:
    GM_CompFacets();
    // The lines keep surfaces when the request asks for them.
    explicit GM_CompFacets(const GM_FacetRequest& request);
    GM_CompFacets(const GM_CompFacets& other);
    // Part 0 is others (a new empty composite when none), part 1 solid when
    // there is one.
    GM_CompFacets(std::unique_ptr<GM_FacetStructure> solid, std::unique_ptr<GM_CompFacets> others,
                  const GM_FacetRequest& request);
    GM_CompFacets& operator=(const GM_CompFacets& other);
    ~GM_CompFacets() override;

    // An empty part is dropped. With mode 4 the lines where the part meets
    // the parts already held are added first, within tolerance.
    void addSubstructure(std::unique_ptr<GM_FacetStructure> part, int32_t mode, double tolerance);
    int32_t numberOfSubstructures() const { return static_cast<int32_t>(parts_.size()); }
    // Index not checked.
    GM_FacetStructure& substructure(int32_t i) const { return *parts_[static_cast<std::size_t>(i)]; }
    const GM_Facets& lineFacets() const { return lines_; }
    int32_t transparency() const { return transparency_; }
    void setTransparency(int32_t transparency) { transparency_ = transparency; }

    bool isSimple() const override { return false; }
    bool isComposite() const override { return true; }
    bool isNonSolid() const override { return false; }
    bool isSolid() const override { return false; }
    D3_Limits transformedLimits(const D3_Transform& t) const override;
    std::unique_ptr<GM_FacetStructure> copy() const override;
    // The union of the parts' solid copies.
    std::unique_ptr<GM_Facets> solidCopy() const override;
    // One part, or two of which the second is simple.
    bool isSplittable() const override;
    void split(GM_FacetStructure*& solid, GM_FacetStructure*& other) override;
    // The parts go to the caller and the composite, owned by self, goes.
    // Unsplittable, it goes with its parts and nothing comes back.
    void splitAndRelease(std::unique_ptr<GM_FacetStructure> self, std::unique_ptr<GM_FacetStructure>& solid,
                         std::unique_ptr<GM_FacetStructure>& other) override;
    bool isEmpty() const override;
    bool isEqual(const GM_FacetStructure& other) const override;
    void transform(const D3_Transform& t) override;
    void reLabel(int32_t factor, int32_t offset) override;
    void clearFacetCaches() override;
    // Part by part; with first_point_only, up to the first part that clashes.
    D3_Limits clashRegionWith(GM_FacetStructure& other, bool first_point_only) override;
    D3_Limits closeTo(GM_FacetStructure& other, double clearance, bool first_point_only) override;
    // A composite of the parts' results, with this transparency.
    std::unique_ptr<GM_FacetStructure> combineWith(GM_FacetStructure& other, int32_t operation, int32_t mode) override;
    // The parts' figures summed by volume: overlaps count once per part.
    double massProperties(double& area, D3_Point& centre, D3_Matrix& second_moments) override;
    void nearestCrossing(const D3_Point& start, D3_Point& end, D3_Plane& plane, int32_t& label) override;
    void wireCounts(int32_t& vertices, int32_t& edges) const override;
    void exportWire(std::vector<D3_Point>& points, std::vector<int32_t>& indices) const override;
    bool normalise(double tolerance, double angle, int32_t level) override;
    int32_t keepSurfaces() override;
    void dropSurfaces() override;
    void resetPicture() override;
    void applyPerspective(double factor) override;
    void findLines(const D2_Limits& window, double min_length, int32_t mode, bool include_invisible) override;
    void findFaces(const D2_Limits& window, const std::vector<int32_t>& labels) override;
    void findFrontFacets(const D2_Limits& window, int32_t mode, bool curve_gaps) override;
    void clearLines() override;
    // Transparency 2 or 3 hides nothing, 1 hides only in solid parts. Each
    // part hides itself and the parts and lines behind it, what it hides of
    // another part marked as hidden by the structure itself.
    void selfHide(int32_t mode, double gap_factor, double tolerance, bool own_picture, bool solids_only) override;
    void outputLines(const GM_LineCallback& line_callback, const GM_FaceCallback& face_callback) override;
    // The parts, then the lines, that other may hide, obscured by it one by
    // one (the lines whatever solids_only says).
    void obscurePartsBy(GM_FacetStructure& other, int32_t mode, double gap_factor, double tolerance, bool own_picture,
                        bool hidden_status, bool solids_only);
    void printOn(std::ostream& os) const override;
    int64_t memoryUsage() const override;
    void calcLimits() const override;

private:
    int32_t transparency_ = 0;
    std::vector<std::unique_ptr<GM_FacetStructure>> parts_;
    GM_Facets lines_;
};
