#pragma once
// The graphics arrays of a boundary body for a shaded, edged facet
// primitive: the body's vertices, its distinct co-edge start normals in order
// of first use, and the formation data, one record per loop of every face:
// the corner count n (negated for a hole), the face's label, then per corner
// the one-based normal number and the one-based vertex number, the vertex
// number negated when the side leaving the corner is not drawn. A record
// takes 2 |n| + 2 ints whatever faults its loop had; a corner that could not
// be found writes 0 in place of its number.
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "geometry/values/d3_point_vector.h"

class AM_Body;

class AM_VRG {
public:
    // Computes the start normals the body has not computed yet.
    explicit AM_VRG(AM_Body& body);

    int32_t numberOfVertices() const { return static_cast<int32_t>(vertices_.size()); }
    const D3_Point& vertex(int32_t i) const { return vertices_[static_cast<std::size_t>(i)]; }
    int32_t numberOfNormals() const { return static_cast<int32_t>(normals_.size()); }
    const D3_Vector& normal(int32_t i) const { return normals_[static_cast<std::size_t>(i)]; }
    int32_t formationLength() const { return static_cast<int32_t>(formation_.size()); }
    int32_t formation(int32_t i) const { return formation_[static_cast<std::size_t>(i)]; }

    const std::vector<D3_Point>& vertices() const { return vertices_; }
    const std::vector<D3_Vector>& normals() const { return normals_; }
    const std::vector<int32_t>& formationData() const { return formation_; }

    // "AM_VRG", the address, the vertices, normals and the formation ints
    // ten to a line, then "]".
    void printOn(std::ostream& os) const;

private:
    std::vector<D3_Point> vertices_;
    std::vector<D3_Vector> normals_;
    std::vector<int32_t> formation_;
};
