// The facets that the vertex and edge tests of set operations and clash
// tests try, found through their boxes: the same containment numbers, set
// operation results, clash answers and messages as trying every facet, on
// solids whose vertices tie with one another's boxes; far fewer facets
// tried on a large solid once past the first queries; and an operation that
// would try more than the library allows refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "facets_fixture.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_circ_torus.h"
#include "geometry/modeller/gm_combination_is_non_empty.h"
#include "geometry/modeller/gm_combine.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_facet_box_index.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_intersect.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/modeller/gm_sphere.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d3_transform.h"
#include "item_facets.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::add_box;
using gm_testing::exact_dump;
using gm_testing::kInf;
using gm_testing::kNaN;
using gm_testing::plain_facets_of;
using FacetBoxIndexTest = gm_testing::ModellerTest;

// Turned about z by a, then about x by b, then shifted.
D3_Transform turned_then_shifted(double a, double b, const D3_Vector& shift) {
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    const double cb = std::cos(b);
    const double sb = std::sin(b);
    // By columns: element 3j + i is row i, column j.
    return D3_Transform(std::vector<double>{ca, cb * sa, sb * sa, -sa, cb * ca, sb * ca, 0, -sb, cb, shift.x(),
                                            shift.y(), shift.z()});
}

GM_Facets facets_placed(GM_Item& item, const D3_Transform& t) {
    std::unique_ptr<GM_Facets> s = plain_facets_of(item);
    s->transform(t);
    return *s;
}

// Blocks of 10 by 10 by 1, one above another 2 apart: every upright line
// through them meets every top and bottom, and all share their corners' x
// and y.
GM_Facets stack_of_blocks(int32_t count, const D3_Point& low) {
    GM_Facets s;
    for (int32_t k = 0; k < count; ++k) add_box(s, low + D3_Vector(0, 0, 2.0 * k), D3_Vector(10, 10, 1), k);
    return s;
}

// The solids the comparisons run on, each with more facets than are tried
// one by one without the index.
struct Solids {
    GM_Facets sphere;
    GM_Facets cylinder;
    GM_Facets torus;
    GM_Facets stack;
    GM_Facets blocks;

    Solids() {
        GM_Sphere sphere_item(10, 0.05);
        sphere = facets_placed(sphere_item, turned_then_shifted(0.3, 0.2, D3_Vector(1, 2, 3)));
        GM_Cylinder cylinder_item(4, 30, 0.01);
        cylinder = facets_placed(cylinder_item, turned_then_shifted(0.0, 0.7, D3_Vector(0, -10, 0)));
        GM_CircTorus torus_item(6, 12, 0, 270, 0.05);
        torus = facets_placed(torus_item, turned_then_shifted(1.1, 0.0, D3_Vector(0, 0, 2)));
        stack = stack_of_blocks(12, D3_Point(-5, -5, -10));
        // Axis-aligned blocks on the stack's corner lines and faces.
        for (int32_t k = 0; k < 8; ++k) add_box(blocks, D3_Point(-5 + 5 * (k % 3), -5, -10 + 3 * k), D3_Vector(5, 10, 2));
    }
    std::vector<const GM_Facets*> all() const { return {&sphere, &cylinder, &torus, &stack, &blocks}; }
};

std::string sent_texts() {
    std::string texts;
    for (const gm_testing::SentMessage& m : gm_testing::sent_messages()) texts += m.text + "\n";
    return texts;
}

// The points worth asking about: the vertices and edge midpoints of the
// solid and of the others (ties with the boxes' sides), points scattered
// over the box, and points that are not finite.
std::vector<D3_Point> points_about(const GM_Facets& s, const std::vector<const GM_Facets*>& others) {
    std::vector<D3_Point> points;
    for (const GM_Facets* o : others) {
        for (int32_t i = 0; i < o->numberOfVertices(); ++i) points.push_back(o->vertex(i));
        for (int32_t i = 0; i < o->numberOfEdges(); ++i) points.push_back(midpoint(o->edge(i).startPoint(), o->edge(i).endPoint()));
    }
    std::mt19937 random(160);
    const D3_Limits& box = s.limits();
    std::uniform_real_distribution<double> x(box.minX() - 1, box.maxX() + 1);
    std::uniform_real_distribution<double> y(box.minY() - 1, box.maxY() + 1);
    std::uniform_real_distribution<double> z(box.minZ() - 1, box.maxZ() + 1);
    for (int k = 0; k < 500; ++k) points.emplace_back(x(random), y(random), z(random));
    for (const double odd : {kNaN, kInf, -kInf}) {
        points.emplace_back(odd, 0, 0);
        points.emplace_back(0, odd, 0);
        points.emplace_back(0, 0, odd);
    }
    return points;
}

TEST_F(FacetBoxIndexTest, ContainmentThroughTheIndexIsTheScans) {
    Solids solids;
    // A structure with facets the cell tree cannot hold: a sphere and a
    // triangle reaching an infinity, whose box holds every point's x.
    GM_Facets reaching = solids.sphere;
    const int32_t v = reaching.numberOfVertices();
    reaching.addVertex(-kInf, 0, 20);
    reaching.addVertex(kInf, 1, 20);
    reaching.addVertex(0, kInf, 21);
    const int32_t e = reaching.numberOfEdges();
    for (int32_t k = 0; k < 3; ++k) reaching.addEdge(v + k, v + (k + 1) % 3, 0, gm_edge_visible);
    reaching.addFacet({gm_edge_use(e, 0), gm_edge_use(e + 1, 0), gm_edge_use(e + 2, 0)}, 0);
    // A sphere with a facet's loop left open: every point under it reports
    // the open loop, in the order the facets are tried.
    GM_Facets broken = solids.sphere;
    broken.facet(broken.numberOfFacets() / 2).removeUse(0);
    gm_settings().internal_fault_budget = 1 << 30;

    std::vector<const GM_Facets*> structures = solids.all();
    structures.push_back(&reaching);
    structures.push_back(&broken);
    for (const GM_Facets* s : structures) {
        ASSERT_GT(s->numberOfFacets(), 32);
        GM_FacetBoxIndex index(*s);
        for (const D3_Point& p : points_about(*s, solids.all())) {
            gm_testing::sent_messages().clear();
            const int32_t above = clashVtSo3D(p, *s);
            const int32_t below = clashSoVt3D(*s, p);
            const std::string scanned = sent_texts();
            gm_testing::sent_messages().clear();
            EXPECT_EQ(clashVtSo3D(p, *s, index), above) << p;
            EXPECT_EQ(clashSoVt3D(*s, p, index), below) << p;
            EXPECT_EQ(sent_texts(), scanned) << p;
        }
    }
}

// Each pair both ways, by every operation, with the index and without; the
// scans may take more work than an operation is allowed.
TEST_F(FacetBoxIndexTest, SetOperationsAndClashTestsThroughTheIndexAreTheScans) {
    gm_settings().most_facet_tests = std::numeric_limits<int64_t>::max();
    Solids solids;
    GM_Sphere small(3, 0.02);
    const GM_Facets inner = facets_placed(small, turned_then_shifted(0.5, 0.5, D3_Vector(1, 2, 3)));
    const GM_Facets lower_stack = stack_of_blocks(12, D3_Point(-5, -5, -11));
    const GM_Facets* pairs[][2] = {
        {&solids.sphere, &solids.cylinder}, {&solids.sphere, &solids.torus}, {&solids.stack, &solids.sphere},
        {&solids.cylinder, &solids.stack},  {&solids.torus, &solids.blocks}, {&solids.stack, &solids.blocks},
        {&solids.stack, &lower_stack},      {&solids.sphere, &inner},
    };
    std::size_t results = 0;
    for (const auto& pair : pairs) {
        for (int turn = 0; turn < 2; ++turn) {
            for (int32_t code = 1; code <= 3; ++code) {
                std::string outcome[2];
                for (const bool indexed : {false, true}) {
                    gm_settings().facet_box_index = indexed;
                    gm_testing::sent_messages().clear();
                    GM_Facets a = *pair[turn];
                    GM_Facets b = *pair[1 - turn];
                    GM_Facets r;
                    gm_combine(code, a, b, r);
                    D3_Point witness;
                    const bool clash = gm_combinationIsNonEmpty(code, a, b, witness);
                    std::ostringstream os;
                    os << std::hexfloat << exact_dump(r) << clash << " " << witness << "\n" << sent_texts();
                    outcome[indexed ? 1 : 0] = os.str();
                    results += r.numberOfFacets() > 0 ? 1 : 0;
                }
                EXPECT_EQ(outcome[1], outcome[0]) << "turn " << turn << " code " << code;
            }
        }
    }
    EXPECT_GT(results, 60U);
}

// Past the first few queries, which try every facet (a test that ends
// within them ends sooner so), each vertex of a large sphere tries the few
// facets over and under it, not all of them.
TEST_F(FacetBoxIndexTest, AVertexTriesTheFacetsNearItsUprightLine) {
    GM_Sphere item(100, 0.01);
    const GM_Facets sphere = facets_placed(item, turned_then_shifted(0.2, 0.4, D3_Vector(0, 0, 0)));
    ASSERT_GT(sphere.numberOfFacets(), 20000);
    GM_FacetBoxIndex index(sphere);
    constexpr int32_t kFirstQueries = 100;
    int64_t inside = 0;
    int64_t first_work = 0;
    for (int32_t i = 0; i < sphere.numberOfVertices(); ++i) {
        if (i == kFirstQueries) first_work = index.work();
        const D3_Point& v = sphere.vertex(i);
        const D3_Point p(v.x() / 2, v.y() / 2, v.z() / 2);
        inside += clashVtSo3D(p, sphere, index);
    }
    EXPECT_EQ(inside, sphere.numberOfVertices());
    EXPECT_LT(index.work() - first_work, int64_t{40} * (sphere.numberOfVertices() - kFirstQueries));
}

// Large spheres are combined and tested as ever; past the library's
// allowance of work the operation is refused with an empty result, and the
// clash test of spheres apart answers as a clash would, where their boxes
// meet, since it could not show them apart, each after an internal fault.
TEST_F(FacetBoxIndexTest, AnOperationTryingTooManyFacetsIsRefused) {
    GM_Sphere item(50, 0.02);
    const GM_Facets first = facets_placed(item, turned_then_shifted(0, 0, D3_Vector(0, 0, 0)));
    const GM_Facets second = facets_placed(item, turned_then_shifted(0.3, 0.1, D3_Vector(30, 10, 5)));
    // Apart, though their boxes overlap: every vertex in the other's box is
    // tried before the answer.
    const GM_Facets apart = facets_placed(item, turned_then_shifted(0.3, 0.1, D3_Vector(75, 75, 0)));
    const auto combined = [&](int32_t code) {
        GM_Facets a = first;
        GM_Facets b = second;
        GM_Facets r;
        gm_combine(code, a, b, r);
        return r;
    };
    D3_Point witness;
    const auto clashes = [&](const GM_Facets& other) { return gm_combinationIsNonEmpty(2, first, other, witness); };
    ASSERT_GT(combined(1).numberOfFacets(), first.numberOfFacets());
    EXPECT_TRUE(clashes(second));
    EXPECT_FALSE(clashes(apart));
    EXPECT_TRUE(messages().empty());

    gm_settings().most_facet_tests = 100;
    const GM_Facets refused = combined(1);
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_EQ(refused.numberOfFacets(), 0);
    EXPECT_EQ(refused.kind(), 3);
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(last_text(), "Internal fault detected, please report: GM_SetOp:612");
    EXPECT_TRUE(clashes(apart));
    EXPECT_EQ(witness, first.limits().intersection(apart.limits()).centre());
    ASSERT_EQ(messages().size(), 2U);
    EXPECT_EQ(last_text(), "Internal fault detected, please report: GM_SetOp:613");
}

// A sphere flattened onto a line has every facet over every point of the
// line: no index keeps its tests few, and the allowance refuses them where
// the round sphere is combined and tested within it (the refused clash test
// answering as a clash does).
TEST_F(FacetBoxIndexTest, ASphereFlattenedOntoALineIsRefusedWhereARoundOneIsNot) {
    GM_Sphere item(100, 0.05);
    const GM_Facets round = facets_placed(item, turned_then_shifted(0, 0, D3_Vector(0, 0, 0)));
    const GM_Facets shifted = facets_placed(item, turned_then_shifted(0, 0, D3_Vector(30, 20, 10)));
    GM_Facets flat = round;
    flat.transform(D3_Transform(std::vector<double>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    gm_settings().most_facet_tests = int64_t{1} << 20;
    const auto outcome = [](const GM_Facets& first, const GM_Facets& second) {
        GM_Facets a = first;
        GM_Facets b = second;
        GM_Facets r;
        gm_combine(1, a, b, r);
        D3_Point witness;
        const bool clash = gm_combinationIsNonEmpty(2, a, b, witness);
        return std::make_pair(r.numberOfFacets(), clash);
    };
    const auto [union_facets, clash] = outcome(round, shifted);
    EXPECT_GT(union_facets, round.numberOfFacets());
    EXPECT_TRUE(clash);
    EXPECT_TRUE(messages().empty());

    const auto [flat_union_facets, flat_clash] = outcome(flat, flat);
    EXPECT_EQ(flat_union_facets, 0);
    EXPECT_TRUE(flat_clash);
    ASSERT_EQ(messages().size(), 2U);
    EXPECT_EQ(messages()[0].text, "Internal fault detected, please report: GM_SetOp:612");
    EXPECT_EQ(messages()[1].text, "Internal fault detected, please report: GM_SetOp:613");
}

}  // namespace
