#pragma once
// The shapes of primitives in their own frame, tessellated once per distinct
// record and shared from a cache: points, triangles grouped into faces (the
// faces' outlines kept for picking), the crease edges wireline and edge
// drawing use, and the polylines of curve kinds. Internal to
// platform/pelvane/.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/pelvane/matrices.h"

namespace pelvane {

struct Mesh {
    struct Triangle {
        std::array<int32_t, 3> corner{};
        int32_t face = 0;  // from 1
    };
    std::vector<Point3> points;
    std::vector<Triangle> triangles;
    std::vector<std::vector<int32_t>> faces;  // outer outline of face k + 1
    std::vector<std::array<int32_t, 2>> creases;
    std::vector<std::vector<int32_t>> curves;  // a single index is a point
    bool dashed = false;                       // a negative variant: creases only, dashed
    Box3 bounds;                               // of the points
};

// Circles have this many sides; vertex k lies at k x 11.25 degrees.
inline constexpr int32_t kCircleSides = 32;

// True for the kinds the library draws as solids (with their + 50 variants).
bool solid_kind(int32_t kind);
// The shape of a record, or null when the record is refused: a kind the
// library does not know, too few data words, a count beyond its data, or a
// word that is not a finite number.
std::shared_ptr<const Mesh> build_shape(int32_t kind, std::span<const int32_t> aux, std::span<const float> data);

// Splits a planar outline (with holes already bridged in) into triangles of
// point indices, following the outline's own turning.
std::vector<std::array<int32_t, 3>> triangulate_outline(const std::vector<Point3>& points,
                                                        const std::vector<int32_t>& outline);
// Fills the crease edges from the faces: outline edges whose faces meet at
// more than 30 degrees, and edges of one face only; edges listed in hidden
// (as ordered pairs) are left out.
void find_creases(Mesh& mesh, const std::vector<std::array<int32_t, 2>>& hidden = {});
// Adds a face of the outline (triangulated) to the mesh.
void add_face(Mesh& mesh, const std::vector<int32_t>& outline);

class ShapeCache {
public:
    std::shared_ptr<const Mesh> find(int32_t kind, std::span<const int32_t> aux, std::span<const float> data);
    void clear() { meshes_.clear(); }
    std::size_t size() const { return meshes_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const Mesh>> meshes_;
};

}  // namespace pelvane
