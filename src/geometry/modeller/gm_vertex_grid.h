#pragma once
// Finds the first vertex, in index order, that lies within a tolerance of a
// point, as a scan of every vertex would, but looks only at the vertices in
// the grid cells around the point. Cells are a little wider than the
// tolerance, so a vertex within tolerance is always in one of the 27 cells
// around the point's own. Vertices that are not finite never match and are
// not entered.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/values/d3_point_vector.h"

class GM_Facets;

class GM_VertexGrid {
public:
    // Forgets every vertex; the next lookup starts from the tolerance given.
    void clear();
    // The first vertex of facets within tolerance of p (the tests of
    // GM_Facets::vertexAt), else a new vertex of facets at p. Vertices of
    // facets not yet entered are entered first; a change of tolerance
    // rebuilds the grid.
    int32_t vertexAt(GM_Facets& facets, const D3_Point& p, double tolerance);

private:
    struct Cell {
        int64_t x;
        int64_t y;
        int64_t z;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const;
    };

    bool cellOf(const D3_Point& p, Cell& cell) const;
    void enter(const GM_Facets& facets, int32_t vertex);

    double tolerance_ = -1.0;
    double cellSize_ = 0.0;
    int32_t entered_ = 0;
    std::unordered_map<Cell, std::vector<int32_t>, CellHash> cells_;
};
