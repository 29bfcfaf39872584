#pragma once
// A planar arrangement of directed, labelled sides over one shared vertex
// list. The covered area lies to the left of every side: outer boundaries run
// anticlockwise, holes clockwise. Sides are added one by one; loops and
// regions (an outer boundary with its holes) are formed on demand. The
// operations that end in Precise decide everything exactly, by the vertical
// ray tests of vertical_crossings.h; their plain forms then normalise with the
// caller's tolerance.
//
// Implemented in d2_poly_set.cpp (building, caches, print),
// d2_poly_set_regions.cpp, d2_poly_set_normalise.cpp,
// d2_poly_set_section.cpp and d2_poly_set_boolean.cpp.
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/planar/d2_index_list.h"
#include "geometry/planar/d2_labelled_region.h"
#include "geometry/planar/exact_point_index.h"
#include "geometry/values/d2_limits_array.h"
#include "geometry/values/d2_point_vector.h"

class D2_DivideLine;
class D2_LabelledPolygon;

class D2_PolySet {
public:
    using PolygonList = std::vector<std::unique_ptr<D2_LabelledPolygon>>;

    D2_PolySet();
    // Copies the vertices and sides, neither regions nor caches.
    D2_PolySet(const D2_PolySet& other);
    D2_PolySet& operator=(const D2_PolySet&) = delete;
    ~D2_PolySet();

    void clear();
    void copyFrom(const D2_PolySet& other);

    // Reuses a vertex exactly equal to start or end, else appends one. A
    // non-finite point is refused with std::invalid_argument, the set
    // unchanged: NaN never equals itself, so it could not be reused.
    void addSide(const D2_Point& start, const D2_Point& end, int label);
    // Out-of-range sides throw std::out_of_range.
    void setSideLabel(int side, int label);
    const D2_Point& sideStart(int side) const;
    const D2_Point& sideEnd(int side) const;
    int numberOfVertices() const;
    int numberOfSides() const;
    bool isEmpty() const;

    void deleteRegions();
    void deleteRegionsIfFormed();
    void formRegions();
    void ensureRegions();
    bool isValid();
    int numberOfRegions();
    // Owned by the set, valid until it next changes; std::out_of_range
    // outside 0 .. numberOfRegions() - 1.
    const D2_LabelledRegion& region(int i);
    // The two stages of formRegions. formPolygons chains the sides into loops
    // (validity_ 2 and no polygons when they do not close);
    // formRegionsFromPolygons takes the polygons over into regions.
    void formPolygons(PolygonList& polygons);
    void formRegionsFromPolygons(PolygonList& polygons);

    void formVertexLimitsArray();
    void formSideLimitsArray();

    int memoryUsed() const;

    // Merges near vertices, splits sides at vertices that touch them and
    // removes pairs of opposite sides.
    void normalise(double tol);
    void adjustVertices(double tol);
    void crackSides(double tol);
    void cancelSides();
    void squeezeSides();
    void squeezeVertices();

    // Keeps the part where line's value is at most 0, closed along the line
    // by sides carrying label.
    void sectionPrecise(const D2_DivideLine& line, int label);
    void section(const D2_DivideLine& line, double tol, int label);
    // op 1 union, 2 intersection, 3 this minus other. Any other op throws
    // std::invalid_argument and changes neither set. other keeps its sides;
    // its side cache may be built.
    void booleanPrecise(D2_PolySet& other, int op);
    void boolean(D2_PolySet& other, int op, double tol);

    friend std::ostream& operator<<(std::ostream& os, const D2_PolySet& set);
    friend void sortIndices(D2_IndexList& starts, D2_IndexList& ends, const D2_PolySet& set);

private:
    void discardVertexCache();
    void discardSideCache();
    // Every change of the vertex list except an append by addSide.
    void vertexListChanged();
    int vertexIndexOf(const D2_Point& p);
    const D2_Point& vertex(int i) const { return vertexList_[static_cast<std::size_t>(i)]; }
    void checkSide(int side) const;

    std::vector<D2_Point> vertexList_;
    std::vector<int> iSideStartList_;
    std::vector<int> iSideEndList_;
    std::vector<int> iSideLabelList_;
    bool regionsFormed_ = true;
    int validity_ = 1;
    std::vector<std::unique_ptr<D2_LabelledRegion>> regionList_;
    D2_LimitsArray vertexLimitsArray_;
    D2_LimitsArray sideLimitsArray_;
    // The first vertex of each value, for addSide.
    krv::planar::ExactPointIndex vertexIndex_;
};

// Sorts two lists of indices of vertices on one line, each ascending along
// the line's main direction, so that pairing them by rank joins the k-th start
// with the k-th end.
void sortIndices(D2_IndexList& starts, D2_IndexList& ends, const D2_PolySet& set);

std::ostream& operator<<(std::ostream& os, const D2_PolySet& set);
