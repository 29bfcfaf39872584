#pragma once
// A solid given directly by its boundary: vertices, then facets, then the
// sides of each facet. Each side is paired with the opposite side of the
// neighbouring facet into one edge as it arrives; sides still waiting for
// their partner form the open-edge chain, linked through their side-1 facet
// (-(next) - 2, -1 at the end), so the held facets always show which edges
// are open.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_flat_hash_map.h"
#include "geometry/modeller/gm_vertex_grid.h"

class GM_Polyhedron final : public GM_SolidPrimitive {
public:
    static constexpr int32_t kTypeCode = 32;
    static constexpr double kFacetTolerance = 0.1;
    static constexpr int32_t kClosureUnchecked = 2;
    static constexpr int32_t kClosed = 1;
    static constexpr int32_t kStateOpen = -76;
    static constexpr int32_t kStateFacetNotClosed = -79;
    static constexpr int32_t kStateNotFinite = -75;

    GM_Polyhedron();
    GM_Polyhedron(const GM_Polyhedron& other);
    ~GM_Polyhedron() override;

    // The vertex within the library's normalisation tolerance of p, else a
    // new one; the state does not change.
    int32_t addVertex(const D3_Point& p);
    // A new empty facet.
    int32_t addFacet(int32_t label);
    // Pairs the side from -> to of facet with the most recently added open
    // edge running to -> from, else adds it as a new open edge. An index
    // outside the vertices or facets is an internal fault and adds nothing.
    void addSide(int32_t from, int32_t to, GM_EdgeType type, int32_t facet);
    // Stores the tolerance of the geometric check; validation must run again.
    void setValidationTolerance(double tolerance);

    const GM_Facets& facets() const { return facets_; }
    int32_t openEdgeHead() const { return openHead_; }
    double validationTolerance() const { return validationTolerance_; }
    int32_t closureState() const { return closure_; }

    int32_t typeCode() const override { return kTypeCode; }
    bool isOfType(int32_t code) const override { return code == kTypeCode || GM_SolidPrimitive::isOfType(code); }
    std::string_view shortName() const override { return "pol"; }
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override;
    // -76 open, -79 a facet whose sides do not close, -75 a vertex that is
    // not a finite point, else the geometric check's answer (1 when the
    // tolerance is not above 0).
    void validate() override;
    D3_Limits limits(const D3_Transform& transform) override;
    bool isEqualTo(const GM_Item& other) const override;
    GM_Item* copy() const override;
    // A polyhedron is not grown.
    void expand(double /*distance*/, int32_t /*facet_allowance*/, double /*minimum_size*/) override {}
    // A copy of the held facets, with an internal fault first when some
    // edge is still open.
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;

private:
    // The chain's link from e, -1 at its end.
    int32_t nextOpen(int32_t e) const;
    void unlinkOpen(int32_t e);
    // The lookup of open edges by their ends, made from the chain when it is
    // missing (after a copy).
    void indexOpenEdges();
    struct CoarseCells {
        std::array<uint64_t, 8> hashes{};
        std::size_t count = 0;
    };
    // The hashes of the coarse cells that p's tolerance box meets; false
    // when p is not finite or the box meets too many to list.
    bool coarseCells(const D3_Point& p, double tolerance, CoarseCells& cells) const;
    void fileCoarseCell(const D3_Point& p, double tolerance);
    bool facetIsClosed(int32_t facet) const;
    bool hasNonFiniteVertex() const;
    void changed();

    GM_Facets facets_;
    int32_t openHead_ = -1;
    double validationTolerance_;
    int32_t closure_ = kClosureUnchecked;

    // Lookup aids, rebuilt when missing: the vertex grid; for every open edge
    // its predecessor in the chain and the next older open edge with the
    // same ends; and by ends (start, end) the most recent open edge.
    double lookupTolerance_ = -1.0;
    GM_VertexGrid grid_;
    // The vertices made since the grid was made, filed by their exact
    // coordinates (-0 as 0): a point given again can only be that vertex,
    // since no earlier one was within tolerance of it. The table holds only
    // vertex indices (-1 free), probed linearly, the points being the
    // vertices' own, so that it stays a quarter of the size of one that
    // kept the points as well.
    int32_t findMade(const D3_Point& p) const;
    void fileMade(int32_t vertex);
    std::size_t madeHome(const D3_Point& p) const;
    std::vector<int32_t> madeAt_;
    std::size_t madeCount_ = 0;
    struct KeyHash {
        std::size_t operator()(uint64_t key) const { return static_cast<std::size_t>(key); }
    };
    // Coarse cells (a thousand tolerances wide) that hold a vertex, filed by
    // a hash of their numbers: a point whose tolerance box meets none of
    // them is near no vertex, and the grid need not be asked. A hash that
    // two cells share only sends a point to the grid.
    GM_FlatHashMap<uint64_t, bool, KeyHash> occupied_;
    bool indexed_ = false;
    std::vector<int32_t> previousOpen_;
    std::vector<int32_t> olderSameEnds_;
    GM_FlatHashMap<uint64_t, int32_t, KeyHash> newestByEnds_;
};
