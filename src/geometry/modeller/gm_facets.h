#pragma once
// Facet structures: the polyhedral form of an item. The abstract structure
// has the simple kind GM_Facets (vertices, edges, facets and an optional
// surface list) and the composite kind GM_CompFacets (gm_comp_facets.h). A
// simple structure keeps its records by value, each kind in one array, and
// the edge uses of all its facets in one more, so that building one takes a
// few allocations however many records it gets; indices name the records,
// and a reference to one lasts only until a record of its kind is added.
// Facets refer to their boundary by edge uses (gm_edge.h), loops running
// anticlockwise seen from outside the solid.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_edge.h"
#include "geometry/modeller/gm_line.h"
#include "geometry/modeller/gm_picture_output.h"
#include "geometry/modeller/gm_record_arena.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_surface.h"
#include "geometry/modeller/gm_value_helpers.h"
#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

class D2_Limits;
class D3_LimitsArray;
struct GM_FaceRecord;
class GM_FacetRequest;
class GM_Facets;

class GM_FacetStructure {
public:
    GM_FacetStructure() = default;
    GM_FacetStructure(const GM_FacetStructure& other) : pictureStatus_(other.pictureStatus_) {}
    GM_FacetStructure& operator=(const GM_FacetStructure& other);
    virtual ~GM_FacetStructure();

    virtual bool isSimple() const = 0;
    virtual bool isComposite() const = 0;
    virtual bool isNonSolid() const = 0;
    virtual bool isSolid() const = 0;
    // The box of every vertex after t, the structure left as it is.
    virtual D3_Limits transformedLimits(const D3_Transform& t) const = 0;
    virtual std::unique_ptr<GM_FacetStructure> copy() const = 0;
    // A new simple structure holding the solid part only.
    virtual std::unique_ptr<GM_Facets> solidCopy() const = 0;
    virtual bool isSplittable() const = 0;
    // The solid part and the rest, either of them null; neither is owned by
    // the caller.
    virtual void split(GM_FacetStructure*& solid, GM_FacetStructure*& other) = 0;
    // As split, with the parts handed over: self owns this structure.
    virtual void splitAndRelease(std::unique_ptr<GM_FacetStructure> self, std::unique_ptr<GM_FacetStructure>& solid,
                                 std::unique_ptr<GM_FacetStructure>& other) = 0;
    virtual bool isEmpty() const = 0;
    // Same topology and exactly the same coordinates; labels and types aside.
    virtual bool isEqual(const GM_FacetStructure& other) const = 0;
    virtual void transform(const D3_Transform& t) = 0;
    // Every label L becomes offset + factor L, in 32-bit arithmetic.
    virtual void reLabel(int32_t factor, int32_t offset) = 0;
    virtual void clearFacetCaches() = 0;
    // The box of the volume common to both (empty when there is none); with
    // first_point_only, the box of one common point.
    virtual D3_Limits clashRegionWith(GM_FacetStructure& other, bool first_point_only) = 0;
    // The clash region or, when that is empty, the box of the places where
    // the two boundaries come within the clearance (inclusive).
    virtual D3_Limits closeTo(GM_FacetStructure& other, double clearance, bool first_point_only) = 0;
    // A new structure: this one combined with other by the set operation
    // (1 union, 2 intersection, 3 difference); with mode 1 a structure that
    // is not a solid is copied instead.
    virtual std::unique_ptr<GM_FacetStructure> combineWith(GM_FacetStructure& other, int32_t operation,
                                                           int32_t mode) = 0;
    // The volume; area, centre of volume and second moments about the
    // centre's origin divided by the volume (when it is above 0).
    virtual double massProperties(double& area, D3_Point& centre, D3_Matrix& second_moments) = 0;
    // Shortens the segment from start to end at each facet it crosses; the
    // plane and real label are those of the crossing nearest start. Nothing
    // changes when it crosses none.
    virtual void nearestCrossing(const D3_Point& start, D3_Point& end, D3_Plane& plane, int32_t& label) = 0;
    // The vertices and edges of points and lines; 0 and 0 for a solid.
    virtual void wireCounts(int32_t& vertices, int32_t& edges) const = 0;
    // Appends every edge as two one-based indices into points, then every
    // vertex to points.
    virtual void exportWire(std::vector<D3_Point>& points, std::vector<int32_t>& indices) const = 0;
    // Stage 1 (topology within tolerance) when level is at least 1 and stage
    // 2 (which intersection edges are drawn) when level is above 1; true when
    // stage 1 removed vertices.
    virtual bool normalise(double tolerance, double angle, int32_t level) = 0;
    // Facet labels become indices of surfaces of unknown type; answers 0.
    virtual int32_t keepSurfaces() = 0;
    // Facets take back their surfaces' labels; the surfaces go.
    virtual void dropSurfaces() = 0;
    virtual void resetPicture() = 0;

    // Hidden-line output, in the order a caller runs it, on a structure in
    // picture space (x right, y up, z towards the viewer). mode 2, 4 or 6
    // removes hidden parts; any other keeps them as status 1 or 2, 1 leaves
    // back edges unmarked and 7 keeps back facets. An empty window clips
    // nothing (findFaces then makes no face).
    // Divides every vertex by 1 - z factor; nothing unless factor is above 0.
    virtual void applyPerspective(double factor) = 0;
    // One line per drawable edge, clipped to the window; none for an edge
    // not longer than min_length in x and y.
    virtual void findLines(const D2_Limits& window, double min_length, int32_t mode, bool include_invisible) = 0;
    // One face record per front facet in the window whose real label is
    // listed.
    virtual void findFaces(const D2_Limits& window, const std::vector<int32_t>& labels) = 0;
    // Drops the facets turned away (their edges become silhouettes or back
    // edges) and those outside the window, and sorts the rest by depth; with
    // curve_gaps the curve edges are kept in depth order for gaps.
    virtual void findFrontFacets(const D2_Limits& window, int32_t mode, bool curve_gaps) = 0;
    // Drops the lines and the face records.
    virtual void clearLines() = 0;
    // Hides lines and faces behind the structure's own facets; with
    // solids_only, only in a solid. Gaps of gap_factor x min_length are cut
    // where a line passes behind a curve edge, when gap_factor is above 0.5.
    virtual void selfHide(int32_t mode, double gap_factor, double tolerance, bool own_picture, bool solids_only) = 0;
    // Hands over the pieces not removed, then the faces.
    virtual void outputLines(const GM_LineCallback& line_callback, const GM_FaceCallback& face_callback) = 0;
    // Hides this structure's lines and faces behind other's facets, a
    // composite taken part by part. 1 when either is empty, 0 when other
    // lies nowhere in front of this, 3 when other is a composite that hides
    // nothing (fully transparent), 2 once obscured.
    int32_t obscure(GM_FacetStructure& other, int32_t mode, double gap_factor, double tolerance, bool own_picture,
                    bool hidden_status, bool solids_only);
    // Whether other's box reaches over this one's in x and y and not wholly
    // behind it.
    bool mayBeObscuredBy(const GM_FacetStructure& other) const;

    virtual void printOn(std::ostream& os) const;
    // An estimate of the bytes held.
    virtual int64_t memoryUsage() const = 0;
    // Sets the cached limits.
    virtual void calcLimits() const = 0;

    // The cached box of every vertex, computed on first request.
    const D3_Limits& limits() const;
    void clearLimits() const { limits_.reset(); }
    bool pictureStatus() const { return pictureStatus_; }

protected:
    mutable std::unique_ptr<D3_Limits> limits_;
    bool pictureStatus_ = false;
};

class GM_Facets : public GM_FacetStructure {
public:
    GM_Facets();
    // With an empty surface list when surfaces are asked for.
    explicit GM_Facets(const GM_FacetRequest& request);
    // With room reserved for that many records (and two uses per edge).
    GM_Facets(int32_t facets, int32_t edges, int32_t vertices);
    GM_Facets(const GM_Facets& other);
    GM_Facets& operator=(const GM_Facets& other);
    ~GM_Facets() override;

    // 0 points only, 1 lines, 3 solid (a new structure).
    void setKind(int32_t kind) { kind_ = kind; }
    int32_t kind() const { return kind_; }
    // 0 not normalised, 1 stage 1 done, 2 stage 2 done (a new structure).
    uint32_t normalisationStage() const { return normalisationStage_; }
    void setNormalisationStage(uint32_t stage) { normalisationStage_ = stage; }
    void resetStage() { normalisationStage_ = 0; }

    // Building. The primitives add vertices, then edges with their ends,
    // then facets by their edge uses; the set operations add vertices, empty
    // facets, edges with both facet sides and then call buildFacets. An edge
    // or facet naming an index outside the arrays is an internal fault and
    // adds nothing (-1). The common forms are inline below, so that the
    // primitives' loops build without calls.
    int32_t addVertex(const D3_Point& p);
    int32_t addVertex(double x, double y, double z);
    int32_t addEdge(int32_t start, int32_t end, int32_t label, GM_EdgeType type);
    int32_t addEdge(int32_t start, int32_t end, int32_t facet0, int32_t facet1, int32_t label, GM_EdgeType type);
    int32_t addFacet(std::span<const int32_t> uses, int32_t label);
    int32_t addFacet(std::initializer_list<int32_t> uses, int32_t label) {
        return addFacet(std::span<const int32_t>(uses.begin(), uses.size()), label);
    }
    int32_t addFacet(int32_t label);
    // With surfaces asked for, the facet gets a new FLAT surface through its
    // plane carrying label, and the surface's index is answered; otherwise
    // as addFacet.
    int32_t addFacet(std::span<const int32_t> uses, int32_t label, const GM_FacetRequest& request);
    int32_t addFacet(std::initializer_list<int32_t> uses, int32_t label, const GM_FacetRequest& request) {
        return addFacet(std::span<const int32_t>(uses.begin(), uses.size()), label, request);
    }
    // Only in a structure with surfaces (an internal fault and -1 otherwise).
    int32_t addSurface(int32_t type, const D3_Point& point, const D3_Vector& direction, int32_t label);
    // Every edge's facet sides become uses of those facets, in edge order.
    void buildFacets();

    int32_t numberOfVertices() const { return static_cast<int32_t>(vertices_.size()); }
    int32_t numberOfEdges() const { return static_cast<int32_t>(edges_.size()); }
    int32_t numberOfFacets() const { return static_cast<int32_t>(facets_.size()); }
    int32_t numberOfSurfaces() const { return surfaces_ ? static_cast<int32_t>(surfaces_->size()) : 0; }
    // Indices are not checked.
    const D3_Point& vertex(int32_t i) const { return vertices_[static_cast<std::size_t>(i)]; }
    const GM_Edge& edge(int32_t i) const { return edges_[static_cast<std::size_t>(i)]; }
    GM_Edge& edge(int32_t i) { return edges_[static_cast<std::size_t>(i)]; }
    const GM_SuperFacet& facet(int32_t i) const { return facets_[static_cast<std::size_t>(i)]; }
    GM_SuperFacet& facet(int32_t i) { return facets_[static_cast<std::size_t>(i)]; }
    const GM_Surface& surface(int32_t i) const { return (*surfaces_)[static_cast<std::size_t>(i)]; }
    GM_Surface& surface(int32_t i) { return (*surfaces_)[static_cast<std::size_t>(i)]; }
    bool hasSurfaces() const { return surfaces_.has_value(); }
    // The facet's label, or with surfaces its surface's label.
    int32_t realLabel(int32_t facet) const;
    // The label of a facet in a structure with surfaces names its surface.
    int32_t realLabelOf(int32_t label) const;

    // Caller-owned boxes of the vertices, edges or facets in index order,
    // with their cells formed. With if_unformed, an array that already has
    // its cells is left as it is.
    void getVertexLimitsArray(D3_LimitsArray& array, bool if_unformed = false) const;
    void getEdgeLimitsArray(D3_LimitsArray& array, bool if_unformed = false) const;
    void getFacetLimitsArray(D3_LimitsArray& array, bool if_unformed = false);

    // Vertex indices in ascending z; equal z in descending index.
    void sortVertices() const;
    const std::vector<int32_t>& sortedVertices() const;
    void clearSortedVertices() { sortedVertices_.clear(); }
    // The number of vertices whose z is not above z.
    int32_t sortPos(double z) const;

    // Appends a copy of other's records; other must not be this structure.
    void append(const GM_Facets& other);
    // Copies other's surfaces after this one's; with reverse, FLAT copies
    // face the other way. Both must keep surfaces.
    void copySurfaces(const GM_Facets& other, bool reverse);

    // Drop the records nothing refers to, keeping the survivors' order.
    void squeezeEdges();
    void squeezeVertices();
    void squeezeFacets();
    void squeezeSurfaces();

    // 1 a clean closed polyhedron within tolerance, -75 parts closer than
    // tolerance where they should not be, -77 a facet out of its plane.
    int32_t geometricalValidity(double tolerance);

    // Closeness (gm_facets_closeness.cpp): the box of the points where this
    // boundary and other's come within the clearance, searched through
    // other's limits arrays.
    D3_Limits surfaceCloseTo(GM_Facets& other, double clearance, bool first_point_only);
    // Intersection lines (gm_facets_int_lines.cpp): an Intersection edge for
    // every stretch along which a facet of a crosses a facet of b, labelled
    // with the larger of their real labels; the stage drops to 0.
    void addIntLines(const GM_Facets& a, GM_Facets& b, double tolerance);
    // The same for every overlapping pair of simple parts of a and b, either
    // of which may be composite.
    void addIntersectionLines(GM_FacetStructure& a, GM_FacetStructure& b, double tolerance);

    // Normalisation (gm_facets_normalise.cpp). The first form cancels facets
    // from first to end against the older ones (0 and 0: every pair).
    bool normaliseStage1(double tolerance, int32_t first = 0, int32_t end = 0);
    // Stage 1 for the facets from first on, which are also set to stage 1.
    bool normaliseStage1From(double tolerance, int32_t first);
    void normaliseStage2(double angle);
    // The first vertex within tolerance of p, else a new vertex there.
    int32_t vertexAt(const D3_Point& p, double tolerance);
    void doEdgeCracking(double tolerance);

    bool isSimple() const override { return true; }
    bool isComposite() const override { return false; }
    bool isNonSolid() const override { return kind_ != 3; }
    bool isSolid() const override { return kind_ == 3; }
    D3_Limits transformedLimits(const D3_Transform& t) const override;
    std::unique_ptr<GM_FacetStructure> copy() const override;
    std::unique_ptr<GM_Facets> solidCopy() const override;
    bool isSplittable() const override { return true; }
    void split(GM_FacetStructure*& solid, GM_FacetStructure*& other) override;
    void splitAndRelease(std::unique_ptr<GM_FacetStructure> self, std::unique_ptr<GM_FacetStructure>& solid,
                         std::unique_ptr<GM_FacetStructure>& other) override;
    bool isEmpty() const override { return vertices_.empty(); }
    bool isEqual(const GM_FacetStructure& other) const override;
    void transform(const D3_Transform& t) override;
    void reLabel(int32_t factor, int32_t offset) override;
    void clearFacetCaches() override;
    D3_Limits clashRegionWith(GM_FacetStructure& other, bool first_point_only) override;
    D3_Limits closeTo(GM_FacetStructure& other, double clearance, bool first_point_only) override;
    std::unique_ptr<GM_FacetStructure> combineWith(GM_FacetStructure& other, int32_t operation, int32_t mode) override;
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
    void selfHide(int32_t mode, double gap_factor, double tolerance, bool own_picture, bool solids_only) override;
    void outputLines(const GM_LineCallback& line_callback, const GM_FaceCallback& face_callback) override;
    void printOn(std::ostream& os) const override;
    int64_t memoryUsage() const override;
    void calcLimits() const override;

    // The obscuring of one simple structure by another (obscure takes
    // composites apart down to these).
    void obscureBy(GM_Facets& hiding, int32_t mode, double gap_factor, double tolerance, bool own_picture,
                   bool hidden_status, bool solids_only);
    // Cuts the face records back by the parts of hiding's facets in front
    // of them; tolerance in depth.
    void obscureFaces(GM_Facets& hiding, double tolerance);
    // Hands the face records with something left to the callback.
    void outputFaces(const GM_FaceCallback& face_callback) const;

    // The depth orders of hidden-line output, ascending: facets by their
    // box's maximum z, edges of the sorted edge order by their larger z
    // (equal keys in descending index).
    void sortFacets();
    void sortEdges();
    const std::vector<int32_t>& sortedFacets() const { return sortedFacets_; }
    const std::vector<int32_t>& sortedEdges() const { return sortedEdges_; }
    // The facets' boxes in sorted-facet order, sorted first when the order
    // is missing or out of date.
    const std::vector<D3_Limits>& facetBoxes();
    void dropFacetBoxes() { facetBoxes_.clear(); }
    int32_t numberOfFaceRecords() const { return static_cast<int32_t>(faces_.size()); }
    const GM_FaceRecord& faceRecord(int32_t i) const;

    // The hidden-line lines of the edges. They point at the edges, so adding
    // an edge or clearing the structure drops them; a copy has none.
    std::vector<GM_Line>& lines() { return lines_; }
    const std::vector<GM_Line>& lines() const { return lines_; }

private:
    // Facets place and grow their uses in the use array.
    friend class GM_SuperFacet;

    // The lines that the structure's internal faults have always named.
    static constexpr int32_t kBadEdgeLine = 92;
    static constexpr int32_t kBadUsesLine = 108;
    static constexpr int32_t kFlatSurfaceWithoutSurfacesLine = 125;
    static constexpr int32_t kSurfaceWithoutSurfacesLine = 138;
    static constexpr int32_t kBadFacetSideLine = 153;
    static constexpr int32_t kBadSurfaceLabelLine = 164;
    static constexpr int32_t kAppendToItselfLine = 224;
    static constexpr int32_t kSurfacesOnlyThereLine = 227;
    static constexpr int32_t kSurfacesOnlyHereLine = 228;
    static constexpr int32_t kNoSurfacesHereLine = 253;
    static constexpr int32_t kNoSurfacesThereLine = 257;

    // Reports the internal fault of that line; answers -1.
    static int32_t refuse(int32_t line);
    // The builders' work, and the same inside their timing scopes.
    int32_t storeVertex(const D3_Point& p);
    // What adding a vertex leaves: no box or order of the vertices; its index.
    int32_t vertexAdded();
    int32_t storeEdge(int32_t start, int32_t end, int32_t facet0, int32_t facet1, int32_t label, GM_EdgeType type);
    int32_t storeFacet(std::span<const int32_t> uses, int32_t label);
    int32_t addVertexTimed(const D3_Point& p);
    int32_t addEdgeTimed(int32_t start, int32_t end, int32_t facet0, int32_t facet1, int32_t label, GM_EdgeType type);
    int32_t addFacetTimed(std::span<const int32_t> uses, int32_t label);
    // storeFacet when the free room will not do.
    int32_t storeFacetAfterGrowing(std::span<const int32_t> uses, int32_t label);
    // placeUses when the free room will not do.
    uint32_t placeUsesAfterGrowing(std::span<const int32_t> uses, std::size_t room);
    // At least `more` free entries in the use array.
    void roomForUses(std::size_t more);

    void clearContent();
    // Room for the records, and for uses as many (two per edge when not
    // given).
    void reserve(int32_t facets, int32_t edges, int32_t vertices, int64_t uses = -1);
    bool validEdgeUses(std::span<const int32_t> uses) const;
    // Names index as the facet on the used side of each edge of the uses.
    void nameFacetOnEdges(const int32_t* uses, std::size_t count, int32_t index);
    // Room for `room` uses (at least as many as given) at the end of the use
    // array, the given ones first; answers where they start. uses may lie in
    // the use array itself.
    uint32_t placeUses(std::span<const int32_t> uses, std::size_t room);
    // More room for a facet's uses: in place when its room ends the array,
    // else twice the room at the end, the old place left unused.
    void growUses(uint32_t& first, uint32_t count, uint32_t& room);
    // The use array again with only the facets' uses, in facet order, once
    // the places left unused outweigh them.
    void compactUses();

    template <class T>
    using RecordArray = std::vector<T, GM_RecordAllocator<T>>;

    int32_t kind_ = 3;
    uint32_t normalisationStage_ = 2;
    // Before the arrays, so that it outlives them.
    GM_RecordArena arena_;
    RecordArray<GM_SuperFacet> facets_{GM_RecordAllocator<GM_SuperFacet>(&arena_)};
    RecordArray<GM_Edge> edges_{GM_RecordAllocator<GM_Edge>(&arena_)};
    RecordArray<D3_Point> vertices_{GM_RecordAllocator<D3_Point>(&arena_)};
    // Sized to its room: the entries from usesEnd_ on are free.
    RecordArray<int32_t> uses_{GM_RecordAllocator<int32_t>(&arena_)};
    std::size_t usesEnd_ = 0;
    // Entries before usesEnd_ that no facet holds any more.
    std::size_t unusedUses_ = 0;
    // Empty, or one entry per facet from the first request on.
    mutable std::vector<GM_FacetCache> facetCaches_;
    mutable std::vector<int32_t> sortedVertices_;
    std::optional<std::vector<GM_Surface>> surfaces_;
    std::vector<GM_Line> lines_;
    // Hidden-line output's depth orders and front faces. The face records
    // name facets by index, so squeezing the facets drops them.
    std::vector<int32_t> sortedFacets_;
    std::vector<D3_Limits> facetBoxes_;
    std::vector<int32_t> sortedEdges_;
    std::vector<std::unique_ptr<GM_FaceRecord>> faces_;

    // Hides the lines by hiding's facets at status, then cuts the gaps and
    // obscures the faces; self when hiding is this structure.
    void hideLines(GM_Facets& hiding, int32_t status, double gap_factor, double tolerance, bool own_picture);
    void cutGaps(GM_Line& line, GM_Facets& hiding, double gap_factor, double z0);
};

// With detailed timing on, each builder runs inside its timing scope, out of
// line; with it off (the usual case) the scope would do nothing, and the
// builder runs without one.
inline int32_t GM_Facets::addVertex(const D3_Point& p) {
    if (timing_switches().detailed_timing_on) return addVertexTimed(p);
    return storeVertex(p);
}

inline int32_t GM_Facets::addVertex(double x, double y, double z) {
    if (timing_switches().detailed_timing_on) return addVertexTimed(D3_Point(x, y, z));
    // Made in place from the coordinates, not copied from a point made aside.
    vertices_.emplace_back(x, y, z);
    return vertexAdded();
}

inline int32_t GM_Facets::storeVertex(const D3_Point& p) {
    vertices_.push_back(p);
    return vertexAdded();
}

inline int32_t GM_Facets::vertexAdded() {
    // Tested first: while a structure is built there is nothing to drop.
    if (limits_) clearLimits();
    if (!sortedVertices_.empty()) sortedVertices_.clear();
    return numberOfVertices() - 1;
}

inline int32_t GM_Facets::addEdge(int32_t start, int32_t end, int32_t label, GM_EdgeType type) {
    return addEdge(start, end, -1, -1, label, type);
}

inline int32_t GM_Facets::addEdge(int32_t start, int32_t end, int32_t facet0, int32_t facet1, int32_t label,
                                  GM_EdgeType type) {
    if (timing_switches().detailed_timing_on) return addEdgeTimed(start, end, facet0, facet1, label, type);
    return storeEdge(start, end, facet0, facet1, label, type);
}

inline int32_t GM_Facets::storeEdge(int32_t start, int32_t end, int32_t facet0, int32_t facet1, int32_t label,
                                    GM_EdgeType type) {
    const int32_t vertices = numberOfVertices();
    const int32_t facets = numberOfFacets();
    const auto facet_ok = [facets](int32_t f) { return f == -1 || gm_in_range(f, facets); };
    if (!gm_in_range(start, vertices) || !gm_in_range(end, vertices) || !facet_ok(facet0) || !facet_ok(facet1)) {
        return refuse(kBadEdgeLine);
    }
    if (!lines_.empty()) lines_.clear();
    edges_.emplace_back(this, start, end, facet0, facet1, label, type);
    return numberOfEdges() - 1;
}

inline bool GM_Facets::validEdgeUses(std::span<const int32_t> uses) const {
    // u >= 0 and u / 2 below the edge count, at once.
    const uint64_t edge_uses = 2 * uint64_t{edges_.size()};
    for (const int32_t u : uses) {
        if (u < 0 || static_cast<uint64_t>(u) >= edge_uses) return false;
    }
    return true;
}

inline uint32_t GM_Facets::placeUses(std::span<const int32_t> uses, std::size_t room) {
    const std::size_t first = usesEnd_;
    if (room <= uses.size() && uses.size() <= uses_.size() - first &&
        first + uses.size() <= std::numeric_limits<uint32_t>::max()) {
        // Free room: nothing moves, not even uses taken from this array.
        int32_t* out = uses_.data() + first;
        for (const int32_t u : uses) *out++ = u;
        usesEnd_ = first + uses.size();
        return static_cast<uint32_t>(first);
    }
    return placeUsesAfterGrowing(uses, room);
}

// In line in the primitives' loops, so that the uses they make reach the
// use array without a round trip through memory.
[[gnu::always_inline]] inline int32_t GM_Facets::addFacet(std::span<const int32_t> uses, int32_t label) {
    if (timing_switches().detailed_timing_on) return addFacetTimed(uses, label);
    return storeFacet(uses, label);
}

[[gnu::always_inline]] inline int32_t GM_Facets::storeFacet(std::span<const int32_t> uses, int32_t label) {
    const std::size_t first = usesEnd_;
    const std::size_t count = uses.size();
    if (count <= uses_.size() - first && first + count <= std::numeric_limits<uint32_t>::max()) [[likely]] {
        // Free room: the uses are checked as they are written there, and
        // taken only when all are good. Uses taken from this array itself
        // lie before its free room and stay where they are.
        // A negative use widens to a huge unsigned one: one comparison
        // refuses both.
        const auto edge_uses = 2 * static_cast<uint64_t>(edges_.size());
        int32_t* out = uses_.data() + first;
        bool bad = false;
        for (const int32_t u : uses) {
            bad |= static_cast<uint64_t>(int64_t{u}) >= edge_uses;
            *out++ = u;
        }
        if (bad) [[unlikely]] return refuse(kBadUsesLine);
        usesEnd_ = first + count;
        // Made in place: a record built aside and copied in would be read
        // back in wide pieces straight after its narrow stores, which stalls.
        facets_.emplace_back(this, GM_SuperFacet::PlacedUses{}, static_cast<uint32_t>(first),
                             static_cast<uint32_t>(count), label);
        if (!facetCaches_.empty()) facetCaches_.emplace_back();
        const int32_t index = numberOfFacets() - 1;
        // From the uses just written rather than through the new record.
        nameFacetOnEdges(uses_.data() + first, count, index);
        return index;
    }
    return storeFacetAfterGrowing(uses, label);
}

[[gnu::always_inline]] inline void GM_Facets::nameFacetOnEdges(const int32_t* uses, std::size_t count,
                                                                int32_t index) {
    GM_Edge* const edges = edges_.data();
    // Uses name edges of the structure (addFacet refuses others), so they
    // are never negative and halve without rounding towards zero.
    const auto name = [edges, index](int32_t use) {
        const auto u = static_cast<uint32_t>(use);
        GM_Edge& e = edges[u >> 1];
        ((u & 1) == 0 ? e.facet0 : e.facet1) = index;
    };
    // Four uses read before any edge is written: as far as the compiler
    // knows, writing an edge may change the uses, so read one at a time
    // each would have to wait for the write before it.
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const int32_t a = uses[i];
        const int32_t b = uses[i + 1];
        const int32_t c = uses[i + 2];
        const int32_t d = uses[i + 3];
        name(a);
        name(b);
        name(c);
        name(d);
    }
    for (; i < count; ++i) name(uses[i]);
}

inline GM_SuperFacet::GM_SuperFacet(GM_Facets* owner, PlacedUses /*placed*/, uint32_t first, uint32_t count,
                                    int32_t label)
    : owner_(owner), label_(label), first_(first), count_(count), room_(count) {
    if (timing_switches().detailed_timing_on) countConstruction();
    if (owner_->pictureStatus()) setProjectionAxes(0, 1);
}

inline GM_SuperFacet::GM_SuperFacet(GM_Facets* owner, std::span<const int32_t> uses, int32_t label)
    : GM_SuperFacet(owner, PlacedUses{}, owner->placeUses(uses, uses.size()), static_cast<uint32_t>(uses.size()),
                    label) {}

inline void GM_SuperFacet::setIndex(int32_t index) const { owner_->nameFacetOnEdges(usesBegin(), count_, index); }

inline GM_FacetCache* GM_SuperFacet::existingCache() const {
    if (owner_->facetCaches_.empty()) return nullptr;
    return &owner_->facetCaches_[static_cast<std::size_t>(this - owner_->facets_.data())];
}
inline GM_FacetCache& GM_SuperFacet::cache() const {
    if (owner_->facetCaches_.empty()) owner_->facetCaches_.resize(owner_->facets_.size());
    return owner_->facetCaches_[static_cast<std::size_t>(this - owner_->facets_.data())];
}
inline const D3_Limits& GM_SuperFacet::limits() const {
    if (const GM_FacetCache* c = existingCache(); c != nullptr && c->limits) return *c->limits;
    return computeLimits();
}
inline const D3_Plane& GM_SuperFacet::plane() const {
    if (const GM_FacetCache* c = existingCache(); c != nullptr && c->plane) return *c->plane;
    return computePlane();
}
inline int32_t* GM_SuperFacet::usesBegin() const { return owner_->uses_.data() + first_; }
inline GM_UseList GM_SuperFacet::uses() const { return {usesBegin(), count_}; }
inline int32_t GM_SuperFacet::use(int32_t i) const { return usesBegin()[i]; }
inline void GM_SuperFacet::setUse(int32_t i, int32_t u) { usesBegin()[i] = u; }
inline GM_Edge& GM_SuperFacet::edgeOfUse(int32_t i) const { return owner_->edge(gm_use_edge(use(i))); }
inline void GM_SuperFacet::vertexIndicesOfUse(int32_t i, int32_t& from, int32_t& to) const {
    const int32_t u = use(i);
    const GM_Edge& e = owner_->edge(gm_use_edge(u));
    from = gm_use_side(u) == 0 ? e.start : e.end;
    to = gm_use_side(u) == 0 ? e.end : e.start;
}
inline void GM_SuperFacet::pointsOfUse(int32_t i, D3_Point& from, D3_Point& to) const {
    int32_t a = 0;
    int32_t b = 0;
    vertexIndicesOfUse(i, a, b);
    from = owner_->vertex(a);
    to = owner_->vertex(b);
}
inline D3_Point GM_SuperFacet::fromPoint(int32_t i) const {
    const int32_t u = use(i);
    const GM_Edge& e = owner_->edge(gm_use_edge(u));
    return owner_->vertex(gm_use_side(u) == 0 ? e.start : e.end);
}
inline const D3_Point& GM_Edge::startPoint() const { return owner->vertex(start); }
inline const D3_Point& GM_Edge::endPoint() const { return owner->vertex(end); }

std::ostream& operator<<(std::ostream& os, const GM_FacetStructure& facets);
