#pragma once
// Finds the vertex of a facet structure that a point lies within tolerance
// of, without a scan of every vertex: vertices are filed in cubic cells of
// side tolerance, and only the cells that the tolerance box around the point
// reaches are searched. The answer is the same as a scan's: the first vertex
// in index order within tolerance on every axis and in distance.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/values/d3_point_vector.h"

class GM_Facets;

class GM_VertexGrid {
public:
    // Files every vertex that facets holds now.
    GM_VertexGrid(const GM_Facets& facets, double tolerance);

    // -1 when no vertex is within tolerance.
    int32_t find(const D3_Point& p) const;
    // Files the vertex, which must be the structure's newest.
    void add(int32_t index);
    double tolerance() const { return tolerance_; }

private:
    struct Cell {
        int64_t x, y, z;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const;
    };

    int64_t cellOf(double coordinate) const;
    bool near(int32_t index, const D3_Point& p) const;
    int32_t scan(const D3_Point& p) const;

    const GM_Facets& facets_;
    double tolerance_;
    // A tolerance that is not a positive number makes no cells: every
    // vertex is then looked at, as a scan would.
    bool gridded_;
    // Vertices with a coordinate that is not a number are near nothing and
    // are not filed.
    std::unordered_map<Cell, std::vector<int32_t>, CellHash> cells_;
};
