/*
 * Draws one item of a solid model, choosing by its kind between a library primitive, an outline
 * cut by the known planes, and a facetted structure. Library primitives take their leading
 * parameter words straight to VRGORX, while collars, revolutions and polyhedra are facetted first.
 * An extrusion draws nothing when it is met: its height and cut planes wait in one static record
 * until a profile item takes them, so the extrusion must come before its profile. The variant flag
 * goes along with each drawing and also leaves pyramid edges uncut.
 */
#include <cmath>

#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_iterators.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "graphics/drawlist/build/item_kinds.h"
#include "graphics/drawlist/build/item_primitives.h"
#include "system/memory/memory_areas.h"

namespace krv {

namespace {

using Vec3 = std::array<float, 3>;

constexpr int32_t kPyramidKind = 8;
constexpr int32_t kDishKind = 9;
constexpr float kFlatDishHeight = 0.001F;

// The data words each library kind reads.
std::size_t data_words(int32_t plain) {
    // A kind without a case gets an empty span, so a kind added to library_kind needs its word
    // count here too.
    switch (plain) {
        case kPrimitiveBox: return 3;
        case kPrimitiveCylinder: return 2;
        case kPrimitiveCircularTorus: return 4;
        case kPrimitiveRectangularTorus: return 5;
        case kPrimitiveSphere: return 1;
        case kPrimitiveSnout: return kSnoutWords;
        case kPyramidKind: return 7;
        case kDishKind: return 3;
        default: return 0;
    }
}

// The library kind of the items drawn with their parameters as they stand.
int32_t library_kind(int32_t item) {
    using namespace item_kind;
    // A sloped cylinder shares the snout primitive and keeps all its words, whereas
    // draw_solid_primitive zeroes three of them for a plain snout. The result 0 makes that
    // function draw nothing.
    switch (item) {
        case kRectangularTorus: return kPrimitiveRectangularTorus;
        case kCircularTorus: return kPrimitiveCircularTorus;
        case kSphere: return kPrimitiveSphere;
        case kSlopedCylinder: return kPrimitiveSnout;
        case kCylinder: return kPrimitiveCylinder;
        case kBlock: return kPrimitiveBox;
        default: return 0;
    }
}

void define_solid(int32_t plain, const PrimitiveIdentifier& identifier, ItemParameters& parameters,
                  PrimitiveMatrix matrix, bool variant, bool now) {
    // The count is looked up by the plain kind, because data_words has no cases for what
    // variant_kind returns.
    VRGORX(variant_kind(plain, variant), identifier, {}, std::span<float>(parameters).first(data_words(plain)),
           matrix, now);
}

// The cut planes taken into the frame of the extrusion the iterator stands on.
std::array<CutPlane, 2> planes_in_frame_of(int32_t iterator) {
    // This is a copy: the shared planes stay in the tree's frame for the next item. With iterator
    // 0 they are returned in that frame.
    std::array<CutPlane, 2> planes = cut_planes().planes;
    if (iterator == 0) return planes;
    std::array<float, 12> transform{};
    GMIRTN(iterator, transform);
    for (CutPlane& plane : planes) {
        if (plane.known) plane = plane_in_frame(plane, transform);
    }
    return planes;
}

Vec3 minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Vec3 unit_cross(const Vec3& a, const Vec3& b) {
    const Vec3 c{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const float length = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    // Parallel or zero-length edges have no normal and give the zero vector instead of a division
    // by zero.
    if (length <= 0.0F) return {0.0F, 0.0F, 0.0F};
    return {c[0] / length, c[1] / length, c[2] / length};
}

// The pyramid (top sizes, bottom sizes, height, shift) as an outline of its four side edges (the first repeated to
// close it), each cut by the known planes unless the pyramid is a hole.
void define_cut_pyramid(const PrimitiveIdentifier& identifier, const ItemParameters& p,
                        const std::array<CutPlane, 2>& planes, PrimitiveMatrix matrix, bool variant, bool now) {
    // Height and shift are split evenly about the origin. With top 2 by 2, bottom 4 by 4, height 6
    // and shift (1, 0), corner 0 runs from (-2.5, -2, -3) to (-0.5, -1, 3).
    const float h = p[4] / 2.0F;
    const float sx = p[5] / 2.0F;
    const float sy = p[6] / 2.0F;
    // The corners run anticlockwise seen from +z, which makes the face normals below point
    // outwards; the reverse order would turn them inwards.
    constexpr std::array<std::array<float, 2>, 4> kCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    std::array<Vec3, 4> bottom{};
    std::array<Vec3, 4> top{};
    for (std::size_t i = 0; i < 4; ++i) {
        bottom[i] = {-sx + kCorners[i][0] * p[2] / 2.0F, -sy + kCorners[i][1] * p[3] / 2.0F, -h};
        top[i] = {sx + kCorners[i][0] * p[0] / 2.0F, sy + kCorners[i][1] * p[1] / 2.0F, h};
        // Cutting comes before the normals are computed, as those are taken from the edge ends
        // left here.
        if (!variant) cut_pyramid_edge(bottom[i], top[i], planes);
    }
    std::array<Vec3, 4> face_normal{};
    for (std::size_t i = 0; i < 4; ++i) {
        // Face i lies between edges i and i + 1; the modulo joins face 3 back to edge 0.
        face_normal[i] = unit_cross(minus(bottom[(i + 1) % 4], bottom[i]), minus(top[i], bottom[i]));
    }
    std::array<float, 5 * 12> data{};
    for (std::size_t record = 0; record < 5; ++record) {
        const std::size_t i = record % 4;
        // Each record carries the normals of both faces that meet at its edge: for edge 0 these
        // are face 3 and face 0.
        const Vec3& in = face_normal[(i + 3) % 4];
        const Vec3& out = face_normal[i];
        const std::array<Vec3, 4> words{bottom[i], top[i], in, out};
        for (std::size_t w = 0; w < 4; ++w) {
            for (std::size_t c = 0; c < 3; ++c) data[record * 12 + w * 3 + c] = words[w][c];
        }
    }
    // The same five as the records in data; the two must change together.
    const std::array<int32_t, 1> aux{5};
    VRGORX(variant_kind(kPrimitiveOutline, variant), identifier, aux, data, matrix, now);
}

bool any_plane_known() { return cut_planes().planes[0].known || cut_planes().planes[1].known; }

void draw_pending_extrusion(const PrimitiveIdentifier& identifier, int32_t profile, bool unit, PrimitiveMatrix matrix,
                            bool variant, bool now) {
    PendingExtrusionRecord& extrusion = pending_extrusion();
    if (!extrusion.pending) return;
    // Cleared before building, so an outline that fails is not tried again by a later profile.
    extrusion.pending = false;
    int32_t element = 0;
    bool produced = false;
    build_extrusion_outline(extrusion.height, profile, extrusion.planes, variant, element, produced);
    if (!produced) return;
    DRAXTR(unit, matrix, element, identifier, variant, now);
    // The element only carries the outline from the builder to DRAXTR, so it is deleted once
    // drawn.
    HDLTEL(element);
}

}  // namespace

// One record serves all callers, so a second extrusion met before a profile replaces the first.
PendingExtrusionRecord& pending_extrusion() {
    static PendingExtrusionRecord record;
    return record;
}

void draw_facetted_item(int32_t item, bool unit, PrimitiveMatrix matrix, bool variant, bool now) {
    const int32_t facets = gm_CreateFacetStructure(item);
    if (facets == 0) return;
    int32_t status = 0;
    DRAFCT(facets, unit, matrix, variant, now, status);
    // The facet structure belongs to this function and is released after drawing.
    GMROBJ(facets);
}

// The parameters are working storage: flat dishes and snouts overwrite some of them, so a caller
// cannot count on finding its values afterwards.
void draw_solid_primitive(int32_t item, int32_t kind, int32_t iterator, bool unit, PrimitiveMatrix matrix,
                          ItemParameters& parameters, bool variant, bool now) {
    using namespace item_kind;
    const PrimitiveIdentifier identifier{kPlainIdentifier, GMQLAB(item)};
    switch (kind) {
        case kCollar:
            draw_facetted_item(item, unit, matrix, variant, now);
            break;
        case kRevolution:
        case kPolyhedron:
            // A profile met after this item must not be drawn with the height of an earlier
            // extrusion.
            pending_extrusion().pending = false;
            draw_facetted_item(item, unit, matrix, variant, now);
            break;
        case kExtrusion:
            // The planes are transformed now, while the iterator stands on the extrusion; the
            // profile's own iterator is not consulted later.
            pending_extrusion() = {true, parameters[0], planes_in_frame_of(iterator)};
            break;
        case kDishFirst:
        case kDishSecond:
            if (parameters[1] > 0.0F) {
                define_solid(kDishKind, identifier, parameters, matrix, variant, now);
            } else {
                // A dish without height becomes a thin disc: the cylinder reads two words, so word
                // 0 stays and word 1 becomes 0.001.
                parameters[1] = kFlatDishHeight;
                define_solid(kPrimitiveCylinder, identifier, parameters, matrix, variant, now);
            }
            break;
        case kPyramid:
            // The planes are known in the tree's frame; the edges in the pyramid's.
            if (any_plane_known()) {
                define_cut_pyramid(identifier, parameters, planes_in_frame_of(iterator), matrix, variant, now);
            } else {
                define_solid(kPyramidKind, identifier, parameters, matrix, variant, now);
            }
            break;
        case kSnout:
            parameters[5] = parameters[6] = parameters[7] = 0.0F;
            define_solid(kPrimitiveSnout, identifier, parameters, matrix, variant, now);
            break;
        case kProfile:
            draw_pending_extrusion(identifier, item, unit, matrix, variant, now);
            break;
        default:
            if (const int32_t plain = library_kind(kind); plain != 0) {
                define_solid(plain, identifier, parameters, matrix, variant, now);
            }
            break;
    }
}

}  // namespace krv
