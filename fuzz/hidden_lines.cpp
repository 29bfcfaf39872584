// Hidden-line output of facet structures of any shape and placing: the
// input places up to six blocks (turned at random) and tetrahedra in
// picture space, with edge types, labels, a window, a mode and the switches
// taken from its bytes, some of them gathered into a composite. Every step
// runs: front facets, lines, faces, each structure hiding itself, every pair
// obscuring each other, the output with joining on or off and the clearing.
// Nothing may crash or hang, no piece may come out with a coordinate that
// is not finite, and every piece's status is 0, 1 or 2.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/planar/d2_poly_set.h"
#include "geometry/values/d2_limits.h"
#include "geometry/values/d3_transform.h"

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

constexpr int kMostStructures = 6;
constexpr std::array<GM_EdgeType, 4> kEdgeTypes{gm_edge_visible, gm_edge_invisible, gm_edge_curve,
                                                gm_edge_intersection};

void drop_message(int32_t, const char*, int32_t, const char*) {}

double coordinate(FuzzInput& in) { return in.small(-64, 63) * 0.5; }

GM_EdgeType edge_type(FuzzInput& in) {
    const int32_t pick = in.small(0, 7);
    return pick < 4 ? gm_edge_visible : kEdgeTypes[static_cast<std::size_t>(pick - 4)];
}

// A block of any size (none included), turned about x and then z.
std::unique_ptr<GM_Facets> block(FuzzInput& in) {
    auto s = std::make_unique<GM_Facets>();
    const D3_Point low(coordinate(in), coordinate(in), coordinate(in));
    const D3_Vector size(in.small(0, 40), in.small(0, 40), in.small(0, 40));
    const int32_t label = in.small(0, 5);
    for (int z = 0; z < 2; ++z) {
        s->addVertex(low + D3_Vector(0, 0, z * size.z()));
        s->addVertex(low + D3_Vector(size.x(), 0, z * size.z()));
        s->addVertex(low + D3_Vector(size.x(), size.y(), z * size.z()));
        s->addVertex(low + D3_Vector(0, size.y(), z * size.z()));
    }
    constexpr std::array<std::array<int32_t, 2>, 12> kEnds{
        {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
    constexpr std::array<std::array<int32_t, 4>, 6> kLoops{
        {{7, 5, 3, 1}, {8, 10, 12, 14}, {0, 18, 9, 17}, {2, 20, 11, 19}, {4, 22, 13, 21}, {6, 16, 15, 23}}};
    for (const auto& ends : kEnds) s->addEdge(ends[0], ends[1], label, edge_type(in));
    for (const auto& loop : kLoops) s->addFacet({loop[0], loop[1], loop[2], loop[3]}, label);
    if (in.small(0, 1) == 1) {
        const double a = in.small(0, 35) * 10.0 / 57.29577951308232;
        const double b = in.small(0, 35) * 10.0 / 57.29577951308232;
        // About x by a, then about z by b: the columns of Rz(b) Rx(a).
        const double ca = std::cos(a);
        const double sa = std::sin(a);
        const double cb = std::cos(b);
        const double sb = std::sin(b);
        s->transform(D3_Transform(std::vector<double>{cb, sb, 0, -sb * ca, cb * ca, sa, sb * sa, -cb * sa, ca, 0, 0, 0}));
    }
    return s;
}

// A tetrahedron of four points, its loops turned outwards (flat ones too).
std::unique_ptr<GM_Facets> tetrahedron(FuzzInput& in) {
    auto s = std::make_unique<GM_Facets>();
    std::array<D3_Point, 4> p;
    for (D3_Point& q : p) q = D3_Point(coordinate(in), coordinate(in), coordinate(in));
    if ((p[1] - p[0]).cross(p[2] - p[0]).dot(p[3] - p[0]) > 0) std::swap(p[1], p[2]);
    for (const D3_Point& q : p) s->addVertex(q);
    const int32_t label = in.small(0, 5);
    // Edges 0-1, 1-2, 2-0, 0-3, 1-3, 2-3.
    constexpr std::array<std::array<int32_t, 2>, 6> kEnds{{{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}}};
    for (const auto& ends : kEnds) s->addEdge(ends[0], ends[1], label, edge_type(in));
    // Base 0-1-2 seen from outside (away from 3), then the three sides.
    s->addFacet({0, 2, 4}, label);
    s->addFacet({1, 6, 9}, label);
    s->addFacet({3, 8, 11}, label);
    s->addFacet({5, 10, 7}, label);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    gm_set_message_callback(drop_message);
    gm_settings().internal_fault_budget = 0;
    FuzzInput in(data, size);
    const int32_t mode = in.small(0, 7);
    const uint8_t switches = in.byte();
    gm_settings().line_output_joining = switches & 1;
    const bool curve_gaps = (switches & 2) != 0;
    const bool include_invisible = (switches & 4) != 0;
    const bool own_picture = (switches & 8) != 0;
    const bool hidden_status = (switches & 16) != 0;
    const bool solids_only = (switches & 32) != 0;
    D2_Limits window;
    if ((switches & 64) != 0) {
        const double x = coordinate(in);
        const double y = coordinate(in);
        window = D2_Limits(x, x + in.small(0, 80), y, y + in.small(0, 80));
    }
    const double min_length = in.small(0, 8) * 0.25;
    const double gap_factor = in.small(0, 8) * 0.25;
    const double tolerance = in.small(0, 4) * 0.01;
    // An eye far enough away that every point lies well in front of it.
    const double perspective = in.small(0, 3) == 0 ? in.small(1, 4) * 0.001 : 0.0;

    std::vector<std::unique_ptr<GM_FacetStructure>> structures;
    auto composite = std::make_unique<GM_CompFacets>();
    composite->setTransparency(in.small(0, 3));
    while (!in.empty() && static_cast<int>(structures.size()) < kMostStructures) {
        const int32_t kind = in.small(0, 7);
        std::unique_ptr<GM_Facets> s = kind < 5 ? block(in) : tetrahedron(in);
        if (kind == 4 || kind == 7) {
            composite->addSubstructure(std::move(s), 0, tolerance);
        } else {
            structures.push_back(std::move(s));
        }
    }
    if (!composite->isEmpty()) structures.push_back(std::move(composite));

    std::vector<int32_t> labels{0, 1, 2, 3, 4, 5};
    for (auto& s : structures) {
        s->resetPicture();
        s->applyPerspective(perspective);
        s->findFrontFacets(window, mode, curve_gaps);
        s->findLines(window, min_length, mode, include_invisible);
        s->findFaces(window, labels);
        s->selfHide(mode, gap_factor, tolerance, own_picture, solids_only);
    }
    for (std::size_t i = 0; i < structures.size(); ++i) {
        for (std::size_t j = 0; j < structures.size(); ++j) {
            if (i != j) {
                structures[i]->obscure(*structures[j], mode, gap_factor, tolerance, own_picture, hidden_status,
                                       solids_only);
            }
        }
    }
    const auto piece = [](const D3_Point& a, const D3_Point& b, int32_t, int32_t, int32_t status) {
        require(std::isfinite(a.x()) && std::isfinite(a.y()) && std::isfinite(a.z()) && std::isfinite(b.x()) &&
                    std::isfinite(b.y()) && std::isfinite(b.z()),
                "a piece has finite ends");
        require(status >= 0 && status <= 2, "a piece's status is 0 to 2");
    };
    const auto face = [](int32_t, const D3_Plane&, const D2_PolySet& region) {
        require(!region.isEmpty(), "a face handed over has sides");
    };
    for (auto& s : structures) {
        s->outputLines(piece, face);
        s->clearLines();
    }
    return 0;
}
