#pragma once
// Facet structures: what faceting an item produces. The abstract structure
// has the simple kind GM_Facets (vertices, edges, facets and an optional
// surface list) and a composite kind. Structures belong to whoever holds
// them. Implemented in pending.cpp: until facets are built a structure holds
// vertices and edges only.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

class GM_FacetRequest;

// 0 intersection, 1 invisible, 2 visible, 3 set-op intersection, 4 curve,
// 5 invisible silhouette, 6 back invisible, 7 visible silhouette, 8 back visible.
using GM_EdgeType = int32_t;

struct GM_Edge {
    int32_t start = 0;
    int32_t end = 0;
    int32_t facet0 = -1;
    int32_t facet1 = -1;
    int32_t label = 0;
    GM_EdgeType type = 2;
};

class GM_FacetStructure {
public:
    virtual ~GM_FacetStructure() = default;

    virtual bool isSimple() const = 0;
    virtual bool isSolid() const = 0;
    virtual bool isNonSolid() const = 0;
    virtual bool isEmpty() const = 0;
    virtual std::unique_ptr<GM_FacetStructure> copy() const = 0;
    virtual void keepSurfaces() = 0;
    virtual void dropSurfaces() = 0;
    virtual void transform(const D3_Transform& t) = 0;
    // Every label L becomes multiplier L + offset.
    virtual void reLabel(int32_t multiplier, int32_t offset) = 0;
    virtual D3_Limits calcLimits() const = 0;
    virtual D3_Limits transformedLimits(const D3_Transform& t) const = 0;
    // Answers whether stage 1 changed anything.
    virtual bool normalise(double normalisation_tolerance, double tangent_tolerance, int32_t stage) = 0;
    virtual void printOn(std::ostream& os) const;
};

class GM_Facets : public GM_FacetStructure {
public:
    GM_Facets() = default;
    explicit GM_Facets(const GM_FacetRequest& request);

    // 0 points only, 1 lines, 3 solid (a new structure).
    void setKind(int32_t kind) { kind_ = kind; }
    int32_t kind() const { return kind_; }
    int32_t addVertex(const D3_Point& p);
    int32_t addVertex(double x, double y, double z) { return addVertex(D3_Point(x, y, z)); }
    int32_t addEdge(int32_t start, int32_t end, int32_t label, GM_EdgeType type);
    int32_t numberOfVertices() const { return static_cast<int32_t>(vertices_.size()); }
    int32_t numberOfEdges() const { return static_cast<int32_t>(edges_.size()); }
    const D3_Point& vertex(int32_t i) const { return vertices_.at(static_cast<std::size_t>(i)); }
    const GM_Edge& edge(int32_t i) const { return edges_.at(static_cast<std::size_t>(i)); }

    bool isSimple() const override { return true; }
    bool isSolid() const override { return kind_ == 3; }
    bool isNonSolid() const override { return kind_ != 3; }
    bool isEmpty() const override { return vertices_.empty(); }
    std::unique_ptr<GM_FacetStructure> copy() const override;
    void keepSurfaces() override {}
    void dropSurfaces() override {}
    void transform(const D3_Transform& t) override;
    void reLabel(int32_t multiplier, int32_t offset) override;
    D3_Limits calcLimits() const override;
    D3_Limits transformedLimits(const D3_Transform& t) const override;
    bool normalise(double normalisation_tolerance, double tangent_tolerance, int32_t stage) override;
    void printOn(std::ostream& os) const override;

private:
    int32_t kind_ = 3;
    std::vector<D3_Point> vertices_;
    std::vector<GM_Edge> edges_;
};

std::ostream& operator<<(std::ostream& os, const GM_FacetStructure& facets);
