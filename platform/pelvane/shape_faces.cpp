// Faces of shapes: outlines split into triangles by ear clipping in the
// outline's own plane, and crease edges found between faces.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/pelvane/shapes.h"

namespace pelvane {
namespace {

// Sums over all edges, so a concave or slightly uneven outline still gets a sensible normal. For
// the unit square taken anticlockwise in x and y, only the edge from (1,1) to (0,1) adds to n[2]:
// 1 x 2 = 2, twice the area, and the unit normal is +Z.
std::array<double, 3> newell_normal(const std::vector<Point3>& points, const std::vector<int32_t>& outline) {
    std::array<double, 3> n{0, 0, 0};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point3& a = points[static_cast<std::size_t>(outline[i])];
        const Point3& b = points[static_cast<std::size_t>(outline[(i + 1) % outline.size()])];
        n[0] += (static_cast<double>(a[1]) - b[1]) * (static_cast<double>(a[2]) + b[2]);
        n[1] += (static_cast<double>(a[2]) - b[2]) * (static_cast<double>(a[0]) + b[0]);
        n[2] += (static_cast<double>(a[0]) - b[0]) * (static_cast<double>(a[1]) + b[1]);
    }
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // An outline without area keeps its zero normal instead of being divided by 0.
    if (length > 0.0 && std::isfinite(length)) {
        for (double& v : n) v /= length;
    }
    return n;
}

// Twice the signed area of a, b, c: positive when c lies to the left of the way from a to b.
double cross_2d(const std::array<double, 2>& a, const std::array<double, 2>& b, const std::array<double, 2>& c) {
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

// Holds for anticlockwise triangles only. Points on an edge count as inside, so a corner lying on
// the cut blocks the ear.
bool inside_triangle(const std::array<double, 2>& p, const std::array<double, 2>& a, const std::array<double, 2>& b,
                     const std::array<double, 2>& c) {
    return cross_2d(a, b, p) >= 0.0 && cross_2d(b, c, p) >= 0.0 && cross_2d(c, a, p) >= 0.0;
}

}  // namespace

std::vector<std::array<int32_t, 3>> triangulate_outline(const std::vector<Point3>& points,
                                                        const std::vector<int32_t>& outline) {
    std::vector<std::array<int32_t, 3>> triangles;
    // An outline of n corners gives n - 2 triangles; fewer than three corners give none.
    if (outline.size() < 3) return triangles;
    if (outline.size() == 3) return {{outline[0], outline[1], outline[2]}};
    // Project on the plane across the normal's largest component, turned so
    // that the outline runs anticlockwise there.
    const std::array<double, 3> n = newell_normal(points, outline);
    int axis = 2;
    if (std::abs(n[0]) >= std::abs(n[1]) && std::abs(n[0]) >= std::abs(n[2])) axis = 0;
    else if (std::abs(n[1]) >= std::abs(n[2])) axis = 1;
    // The two other axes in cyclic order, so that an outline with a positive normal component
    // along the axis runs anticlockwise in (u, v): axis 2 gives x and y, axis 1 gives z and x.
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    // A negative component would make the outline run clockwise; mirroring v turns it, and the
    // triangles still list their corners in the outline's order.
    const bool flip = n[static_cast<std::size_t>(axis)] < 0.0;
    std::vector<std::array<double, 2>> flat(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point3& p = points[static_cast<std::size_t>(outline[i])];
        flat[i] = {p[static_cast<std::size_t>(u)], flip ? -static_cast<double>(p[static_cast<std::size_t>(v)])
                                                        : static_cast<double>(p[static_cast<std::size_t>(v)])};
    }
    // Positions in the outline, not point indices, because a bridged hole makes the same point
    // index appear twice.
    std::vector<std::size_t> left(outline.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
    // Corners tried in a row without a cut. Once this passes the number left, the corner at hand
    // is cut anyway, so the loop comes to an end for every outline.
    std::size_t misses = 0;
    std::size_t at = 0;
    while (left.size() > 3) {
        const std::size_t count = left.size();
        const std::size_t ia = left[(at + count - 1) % count], ib = left[at % count], ic = left[(at + 1) % count];
        // Corners that turn inward or lie on a straight line are not ears.
        bool ear = cross_2d(flat[ia], flat[ib], flat[ic]) > 0.0;
        for (std::size_t k = 0; ear && k < count; ++k) {
            const std::size_t j = left[k];
            if (j == ia || j == ib || j == ic) continue;
            // Bridged holes repeat points; a copy of a corner is no obstacle.
            if (flat[j] == flat[ia] || flat[j] == flat[ib] || flat[j] == flat[ic]) continue;
            if (inside_triangle(flat[j], flat[ia], flat[ib], flat[ic])) ear = false;
        }
        // An outline that is not simple has no ear left: cut the rest as a fan.
        if (ear || misses > count) {
            triangles.push_back({outline[ia], outline[ib], outline[ic]});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at % count));
            misses = 0;
            // After the cut, the same position already holds the next corner; only a cut at the
            // end has to go back to the start.
            if (at >= left.size()) at = 0;
        } else {
            ++misses;
            at = (at + 1) % count;
        }
    }
    triangles.push_back({outline[left[0]], outline[left[1]], outline[left[2]]});
    return triangles;
}

// The points must be in the mesh before this is called. Outlines of fewer than three corners are
// ignored, which callers rely on for caps that shrink to a point.
void add_face(Mesh& mesh, const std::vector<int32_t>& outline) {
    if (outline.size() < 3) return;
    mesh.faces.push_back(outline);
    // Taken after the push, so the first face is number 1.
    const auto face = static_cast<int32_t>(mesh.faces.size());
    for (const auto& corner : triangulate_outline(mesh.points, outline)) mesh.triangles.push_back({corner, face});
}

// Faces meet only where they share point indices; two points at the same place but with different
// indices leave their edges apart. Normals are stored by face position, in step with mesh.faces.
void find_creases(Mesh& mesh, const std::vector<std::array<int32_t, 2>>& hidden) {
    struct EdgeFaces {
        int32_t first = -1;
        int32_t second = -1;
        int32_t uses = 0;
        std::array<int32_t, 2> ends{};
    };
    std::map<std::pair<int32_t, int32_t>, EdgeFaces> edges;
    std::vector<std::array<double, 3>> normals;
    normals.reserve(mesh.faces.size());
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        const std::vector<int32_t>& outline = mesh.faces[f];
        normals.push_back(newell_normal(mesh.points, outline));
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const int32_t a = outline[i];
            const int32_t b = outline[(i + 1) % outline.size()];
            // An edge without length, as at a rectangle shrunk to a point, is no line to draw.
            if (a == b || mesh.points[static_cast<std::size_t>(a)] == mesh.points[static_cast<std::size_t>(b)]) continue;
            // The sorted pair makes both directions one entry, since neighbouring faces run along
            // their common edge in opposite ways; ends keeps the direction of the first.
            EdgeFaces& edge = edges[{std::min(a, b), std::max(a, b)}];
            if (edge.uses == 0) edge.ends = {a, b};
            (edge.uses == 0 ? edge.first : edge.second) = static_cast<int32_t>(f);
            ++edge.uses;
        }
    }
    // About 0.866. Neighbouring sides of a 32-sided cylinder turn by 11.25 degrees, with a cosine
    // of 0.981, and leave no crease; a side and its cap at 90 degrees give 0 and do.
    const double cos30 = std::cos(30.0 * 3.14159265358979323846 / 180.0);
    for (const auto& [key, edge] : edges) {
        const std::array<int32_t, 2> back{edge.ends[1], edge.ends[0]};
        if (std::find(hidden.begin(), hidden.end(), edge.ends) != hidden.end() ||
            std::find(hidden.begin(), hidden.end(), back) != hidden.end()) {
            continue;
        }
        // An edge used once is a border, and one used three times or more has no single angle to
        // test; both are drawn.
        bool crease = edge.uses != 2;
        if (!crease) {
            const auto& n1 = normals[static_cast<std::size_t>(edge.first)];
            const auto& n2 = normals[static_cast<std::size_t>(edge.second)];
            crease = n1[0] * n2[0] + n1[1] * n2[1] + n1[2] * n2[2] < cos30;
        }
        if (crease) mesh.creases.push_back(edge.ends);
    }
}

std::shared_ptr<const Mesh> ShapeCache::find(int32_t kind, std::span<const int32_t> aux,
                                             std::span<const float> data) {
    // The key is the record's exact bytes: kind, number of aux words, aux, data. Equal records
    // share one mesh, while 0.0 and -0.0 count as different.
    std::string key(sizeof kind + aux.size_bytes() + data.size_bytes() + sizeof(std::size_t), '\0');
    char* at = key.data();
    // The count tells where aux ends: without it, one aux word with three data words could give
    // the same bytes as two with two.
    const std::size_t aux_count = aux.size();
    std::memcpy(at, &kind, sizeof kind);
    std::memcpy(at + sizeof kind, &aux_count, sizeof aux_count);
    // An empty span may hold a null pointer, which memcpy must not be given even for 0 bytes.
    if (!aux.empty()) std::memcpy(at + sizeof kind + sizeof aux_count, aux.data(), aux.size_bytes());
    if (!data.empty()) std::memcpy(at + sizeof kind + sizeof aux_count + aux.size_bytes(), data.data(), data.size_bytes());
    if (const auto found = meshes_.find(key); found != meshes_.end()) return found->second;
    std::shared_ptr<const Mesh> mesh = build_shape(kind, aux, data);
    // Refused records are not kept and are tried again at each call.
    if (mesh == nullptr) return nullptr;
    // Every distinct record is kept while the forest lives; a flood of them
    // starts the cache afresh rather than growing without end.
    constexpr std::size_t kLargestCache = 65536;
    // Meshes still held by a caller survive this through their shared pointers.
    if (meshes_.size() >= kLargestCache) meshes_.clear();
    meshes_.emplace(std::move(key), mesh);
    return mesh;
}

}  // namespace pelvane
