// The two kinds whose records carry their own counts: extrusion outlines (a
// vertex count and 12 reals per vertex: bottom point, top point and two side
// normals) and facetted bodies (a formation header of total length, vertex
// and normal counts, then loops of a corner count n and n pairs of normal
// and vertex numbers, a negative n a hole of the face before). A count that
// runs past its data refuses the whole record.
#include <algorithm>
#include <cstdlib>

#include "platform/pelvane/shapes.h"

namespace pelvane {
namespace {

Point3 point_at(std::span<const float> data, std::size_t at) { return {data[at], data[at + 1], data[at + 2]}; }

float squared_distance(const Point3& a, const Point3& b) {
    const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz;
}

// Joins a hole to the outline at the closest pair of points, so that one
// outline walks round the outside and, there and back along the bridge,
// round the hole.
void bridge_hole(const std::vector<Point3>& points, std::vector<int32_t>& outline, const std::vector<int32_t>& hole) {
    if (outline.empty() || hole.empty()) return;
    std::size_t best_outer = 0, best_hole = 0;
    float best = -1.0F;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        for (std::size_t j = 0; j < hole.size(); ++j) {
            const float d = squared_distance(points[static_cast<std::size_t>(outline[i])],
                                             points[static_cast<std::size_t>(hole[j])]);
            if (best < 0.0F || d < best) best = d, best_outer = i, best_hole = j;
        }
    }
    std::vector<int32_t> joined(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(best_outer) + 1);
    for (std::size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(best_hole + k) % hole.size()]);
    joined.insert(joined.end(), outline.begin() + static_cast<std::ptrdiff_t>(best_outer), outline.end());
    outline = std::move(joined);
}

}  // namespace

std::shared_ptr<Mesh> build_outline_shape(std::span<const int32_t> aux, std::span<const float> data) {
    if (aux.empty() || aux[0] < 3) return nullptr;
    const auto count = static_cast<std::size_t>(aux[0]);
    if (count > data.size() / 12) return nullptr;
    auto mesh = std::make_shared<Mesh>();
    std::vector<int32_t> bottom, top;
    for (std::size_t i = 0; i < count; ++i) {
        mesh->points.push_back(point_at(data, 12 * i));
        bottom.push_back(static_cast<int32_t>(mesh->points.size() - 1));
    }
    for (std::size_t i = 0; i < count; ++i) {
        mesh->points.push_back(point_at(data, 12 * i + 3));
        top.push_back(static_cast<int32_t>(mesh->points.size() - 1));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t n = (i + 1) % count;
        add_face(*mesh, {bottom[i], bottom[n], top[n], top[i]});
    }
    std::vector<int32_t> reversed(bottom.rbegin(), bottom.rend());
    add_face(*mesh, reversed);
    add_face(*mesh, top);
    find_creases(*mesh);
    return mesh;
}

std::shared_ptr<Mesh> build_facet_shape(std::span<const int32_t> aux, std::span<const float> data) {
    if (aux.size() < 3) return nullptr;
    const int64_t total = aux[0], vertices = aux[1], normals = aux[2];
    if (total < 3 || total > static_cast<int64_t>(aux.size()) || vertices < 0 || normals < 0) return nullptr;
    if (3 * (vertices + normals) > static_cast<int64_t>(data.size())) return nullptr;
    auto mesh = std::make_shared<Mesh>();
    for (int64_t v = 0; v < vertices; ++v) mesh->points.push_back(point_at(data, static_cast<std::size_t>(3 * v)));
    std::vector<std::array<int32_t, 2>> hidden;
    std::vector<int32_t> face;
    const auto finish_face = [&] {
        if (face.size() >= 3) add_face(*mesh, face);
        face.clear();
    };
    int64_t at = 3;
    while (at < total) {
        const int64_t n = aux[static_cast<std::size_t>(at)];
        const int64_t corners = std::llabs(n);
        if (corners > (total - at - 1) / 2) return nullptr;
        std::vector<int32_t> loop;
        std::vector<bool> side_hidden;
        for (int64_t c = 0; c < corners; ++c) {
            const int64_t vertex = aux[static_cast<std::size_t>(at + 2 + 2 * c)];
            // A corner the modeller could not find is left out of its loop.
            if (vertex == 0 || std::llabs(vertex) > vertices) continue;
            loop.push_back(static_cast<int32_t>(std::llabs(vertex) - 1));
            side_hidden.push_back(vertex < 0);
        }
        for (std::size_t c = 0; c < loop.size(); ++c) {
            if (side_hidden[c]) hidden.push_back({loop[c], loop[(c + 1) % loop.size()]});
        }
        if (n > 0) {
            finish_face();
            face = std::move(loop);
        } else if (n < 0) {
            bridge_hole(mesh->points, face, loop);
        }
        at += 1 + 2 * corners;
    }
    finish_face();
    find_creases(*mesh, hidden);
    return mesh;
}

}  // namespace pelvane
