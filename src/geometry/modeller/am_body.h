#pragma once
// The boundary model of a facet structure: one vertex and one edge per
// vertex and edge of the structure (same index), one face per region of each
// facet's boundary with the facet's plane and real label, its loops of
// co-edges outer boundary first, and one surface per surface of the
// structure grouping its faces. Start normals of co-edges are shared across
// the edges that are not drawn, for smooth shading. The body copies what it
// needs: the structure may go once it is built. Inconsistencies found while
// building are internal faults and building goes on.
//
// Implemented in am_body.cpp (building, transform, counts) and
// am_body_print.cpp.
#include <cstdint>
#include <iosfwd>
#include <deque>

#include "geometry/modeller/am_body_parts.h"

class D3_Transform;
class GM_Facets;

class AM_Body {
public:
    explicit AM_Body(const GM_Facets& facets);
    AM_Body(const AM_Body&) = delete;
    AM_Body& operator=(const AM_Body&) = delete;
    // Surfaces, faces, edges, then vertices, each list from its end.
    ~AM_Body();

    // False, nothing changed, for a rotation that is not orthogonal within
    // 0.001 or that mirrors. Start normals already computed stay as they are.
    bool transform(const D3_Transform& t);

    int32_t numberOfVertices() const { return static_cast<int32_t>(vertices_.size()); }
    int32_t numberOfEdges() const { return static_cast<int32_t>(edges_.size()); }
    int32_t numberOfFaces() const { return static_cast<int32_t>(faces_.size()); }
    int32_t numberOfSurfaces() const { return static_cast<int32_t>(surfaces_.size()); }
    // Indices are not checked.
    AM_Vertex& vertex(int32_t i) { return vertices_[static_cast<std::size_t>(i)]; }
    AM_Edge& edge(int32_t i) { return edges_[static_cast<std::size_t>(i)]; }
    AM_Face& face(int32_t i) { return faces_[static_cast<std::size_t>(i)]; }
    AM_Surface& surface(int32_t i) { return surfaces_[static_cast<std::size_t>(i)]; }
    const AM_Vertex& vertex(int32_t i) const { return vertices_[static_cast<std::size_t>(i)]; }
    const AM_Edge& edge(int32_t i) const { return edges_[static_cast<std::size_t>(i)]; }
    const AM_Face& face(int32_t i) const { return faces_[static_cast<std::size_t>(i)]; }
    const AM_Surface& surface(int32_t i) const { return surfaces_[static_cast<std::size_t>(i)]; }
    // The place of a part in its list, -1 when it is not there.
    int32_t indexOf(const AM_Vertex* vertex) const;
    int32_t indexOf(const AM_Edge* edge) const;
    int32_t indexOf(const AM_Face* face) const;
    int32_t indexOf(const AM_Surface* surface) const;

    // "AM_Body", then the surfaces, faces, edges and vertices in full.
    void printOn(std::ostream& os);
    // The bytes of every part and of the slots reserved in its lists.
    int64_t memoryUsage() const;

private:
    void buildFaces(const GM_Facets& facets);

    // Each part stays where it was made (parts point at one another); the
    // blocks of a deque spare one allocation per part.
    std::deque<AM_Vertex> vertices_;
    std::deque<AM_Edge> edges_;
    std::deque<AM_Face> faces_;
    std::deque<AM_Surface> surfaces_;
};

std::ostream& operator<<(std::ostream& os, AM_Body& body);
