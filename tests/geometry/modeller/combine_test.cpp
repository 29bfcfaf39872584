/*
 * Checks gm_combine on small boxes whose results can be counted by hand: volumes, element counts,
 * edge types, surfaces and labels for the three operation codes. Most tests build operands with
 * box_facets, combine them and judge the result with the shared fixture measures. Reported faults
 * and notes are part of what is checked, so tests that expect several of them depend on when the
 * recorded messages are cleared or examined.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "combine_fixture.h"
#include "geometry/modeller/gm_combine.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_output.h"
#include "geometry/modeller/gm_super_facet.h"
#include "modeller_fixture.h"
#include "support/temp_dir.h"

namespace {

using gm_testing::box_facets;
using gm_testing::count_edges_of_type;
using gm_testing::euler_with_rings;
using gm_testing::fault_reported;
using gm_testing::is_closed;
using gm_testing::ModellerTest;
using gm_testing::volume_of;
using CombineTest = ModellerTest;

// Takes the operands by value because gm_combine needs modifiable ones; callers can thus keep
// const boxes and reuse them for several codes.
GM_Facets combined(int32_t code, GM_Facets a, GM_Facets b) {
    GM_Facets r;
    gm_combine(code, a, b, r);
    return r;
}

struct ResultCounts {
    int32_t vertices;
    int32_t edges;
    int32_t facets;
};

TEST_F(CombineTest, CrossingCubes) {
    const GM_Facets a = box_facets({0, 0, 0}, {10, 10, 10});
    const GM_Facets b = box_facets({5, 5, 5}, {15, 15, 15});
    struct Case {
        int32_t code;
        double volume;
        ResultCounts counts;
    };
    // One corner of each cube lies inside the other, and the three edges at each such corner
    // pierce the other's faces, giving six new vertices joined by six new edges of type 3. The
    // union keeps 7 + 7 + 6 = 20 vertices, the intersection 1 + 1 + 6 = 8 and the difference 7 + 1
    // + 6 = 14.
    for (const Case& c : {Case{1, 1875, {20, 30, 12}}, Case{2, 125, {8, 12, 6}}, Case{3, 875, {14, 21, 9}}}) {
        GM_Facets r = combined(c.code, a, b);
        EXPECT_NEAR(volume_of(r), c.volume, 1e-9) << c.code;
        EXPECT_EQ(r.numberOfVertices(), c.counts.vertices) << c.code;
        EXPECT_EQ(r.numberOfEdges(), c.counts.edges) << c.code;
        EXPECT_EQ(r.numberOfFacets(), c.counts.facets) << c.code;
        EXPECT_TRUE(is_closed(r)) << c.code;
        EXPECT_EQ(euler_with_rings(r), 2) << c.code;
        EXPECT_EQ(count_edges_of_type(r, 3), 6) << c.code;
        EXPECT_EQ(r.normalisationStage(), 0U);
        EXPECT_EQ(r.kind(), 3);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(CombineTest, DisjointLimitsTakeTheShortcut) {
    GM_Facets a = box_facets({0, 0, 0}, {10, 10, 10});
    GM_Facets b = box_facets({20, 0, 0}, {30, 10, 10});
    // The boxes are 10 apart in x, so the union has to equal plain appending, with A first and B
    // after it.
    GM_Facets both = a;
    both.append(b);

    GM_Facets r;
    gm_combine(1, a, b, r);
    EXPECT_TRUE(r.isEqual(both));
    EXPECT_EQ(r.numberOfFacets(), 12);
    // The same r is passed again, so each call also has to replace what the previous one left
    // there.
    gm_combine(2, a, b, r);
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(r.numberOfFacets(), 0);
    gm_combine(3, a, b, r);
    EXPECT_TRUE(r.isEqual(a));
}

TEST_F(CombineTest, CavityIsTheInnerBoxReversed) {
    GM_Facets r = combined(3, box_facets({0, 0, 0}, {10, 10, 10}), box_facets({2, 2, 2}, {8, 8, 8}));
    EXPECT_EQ(r.numberOfVertices(), 16);
    EXPECT_EQ(r.numberOfEdges(), 24);
    // A's six facets come first and B's follow in their own order, so the inner box's top, the
    // second facet that box_facets adds, is facet 7.
    EXPECT_EQ(r.numberOfFacets(), 12);
    // The two surfaces never touch, so there is no intersection curve.
    EXPECT_EQ(count_edges_of_type(r, 3), 0);
    EXPECT_NEAR(volume_of(r), 1000 - 216, 1e-9);
    EXPECT_TRUE(is_closed(r));
    // The inner box's top now faces down, into the cavity.
    EXPECT_EQ(r.facet(7).plane().normal(), D3_Vector(0, 0, -1));
    // Two shells: V - E + F = 4.
    EXPECT_EQ(euler_with_rings(r), 4);
}

TEST_F(CombineTest, PocketThroughOneFaceIsRingedByCurveEdges) {
    GM_Facets r = combined(3, box_facets({0, 0, 0}, {10, 10, 10}), box_facets({3, 3, 5}, {7, 7, 15}));
    // A gives 8 vertices, B's bottom 4 and the ring at z = 10 another 4. The facets are A's 6, B's
    // bottom and its 4 sides; B's top lies outside A and is dropped.
    EXPECT_EQ(r.numberOfVertices(), 16);
    EXPECT_EQ(r.numberOfEdges(), 24);
    EXPECT_EQ(r.numberOfFacets(), 11);
    EXPECT_EQ(count_edges_of_type(r, 3), 4);
    for (int32_t i = 0; i < r.numberOfEdges(); ++i) {
        if (r.edge(i).type != 3) continue;
        EXPECT_EQ(r.vertex(r.edge(i).start).z(), 10);
        EXPECT_EQ(r.vertex(r.edge(i).end).z(), 10);
    }
    EXPECT_NEAR(volume_of(r), 1000 - 4 * 4 * 5, 1e-9);
    EXPECT_TRUE(is_closed(r));
    // The top facet now has the hole's ring as a second loop.
    EXPECT_EQ(euler_with_rings(r), 2);
}

TEST_F(CombineTest, CurveKeepsItsPiecesInsideTheBlock) {
    // A polyline with one edge passing right through the block, from x = -5 to 15, and a second
    // wholly outside it, from 15 to 20.
    GM_Facets line;
    line.setKind(1);
    line.addVertex(-5, 5, 5);
    line.addVertex(15, 5, 5);
    line.addVertex(20, 5, 5);
    line.addEdge(0, 1, 7, 4);
    line.addEdge(1, 2, 7, 4);
    GM_Facets r = combined(2, line, box_facets({0, 0, 0}, {10, 10, 10}));
    EXPECT_EQ(r.kind(), 1);
    ASSERT_EQ(r.numberOfEdges(), 1);
    EXPECT_EQ(r.numberOfVertices(), 2);
    EXPECT_EQ(r.numberOfFacets(), 0);
    EXPECT_EQ(r.vertex(r.edge(0).start), D3_Point(0, 5, 5));
    EXPECT_EQ(r.vertex(r.edge(0).end), D3_Point(10, 5, 5));
    EXPECT_EQ(r.edge(0).label, 7);
    EXPECT_EQ(r.edge(0).type, 4);

    // The first edge leaves the pieces -5 to 0 and 10 to 15, and the second stays whole, which
    // makes three.
    GM_Facets outside = combined(3, line, box_facets({0, 0, 0}, {10, 10, 10}));
    EXPECT_EQ(outside.numberOfEdges(), 3);
    EXPECT_EQ(outside.numberOfFacets(), 0);
}

TEST_F(CombineTest, SurfacesFollowTheOperation) {
    GM_FacetRequest with_surfaces;
    with_surfaces.setWantsSurfaces(true);
    const GM_Facets a = box_facets({0, 0, 0}, {10, 10, 10}, with_surfaces);
    const GM_Facets b = box_facets({5, 5, 5}, {15, 15, 15}, with_surfaces);
    for (int32_t code : {1, 3}) {
        GM_Facets r = combined(code, a, b);
        ASSERT_TRUE(r.hasSurfaces());
        // All of B's facets stay in the union, its bottom, front and left
        // facets in the difference; its bottom facet's surface stays 6.
        ASSERT_EQ(r.numberOfSurfaces(), code == 1 ? 12 : 9);
        // B's surfaces follow A's six, so index 6 is B's bottom. The difference turns it over to
        // bound the cavity, hence the opposite direction.
        const GM_Surface& bottom = r.surface(6);
        EXPECT_EQ(bottom.type, 1);
        EXPECT_EQ(bottom.direction, D3_Vector(0, 0, code == 3 ? 1 : -1)) << code;
        EXPECT_EQ(r.surface(0).direction, D3_Vector(0, 0, -1));
        // Facet labels serve as indices into the surfaces here, so each one has to stay below
        // their number.
        for (int32_t f = 0; f < r.numberOfFacets(); ++f) EXPECT_LT(r.facet(f).label(), r.numberOfSurfaces());
    }
    EXPECT_TRUE(messages().empty());

    // Only one operand carries surfaces now, which is reported as a fault and gives a result
    // without them. This has to follow the check for no messages above.
    GM_Facets r = combined(1, a, box_facets({5, 5, 5}, {15, 15, 15}));
    EXPECT_TRUE(fault_reported("GM_SetOp:538"));
    EXPECT_FALSE(r.hasSurfaces());
}

TEST_F(CombineTest, NonFiniteVertexLeavesTheResultEmpty) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        gm_testing::sent_messages().clear();
        GM_Facets a = box_facets({0, 0, 0}, {10, 10, 10});
        GM_Facets b = box_facets({5, 5, 5}, {15, bad, 15});
        // Starts with a box in it, so that an empty r shows the failed call cleared it.
        GM_Facets r = box_facets({0, 0, 0}, {1, 1, 1});
        gm_combine(1, a, b, r);
        EXPECT_TRUE(r.isEmpty());
        EXPECT_EQ(r.numberOfFacets(), 0);
        EXPECT_TRUE(fault_reported("GM_SetOp:"));
        // Without this the fault from the first call would satisfy the check on the second.
        gm_testing::sent_messages().clear();
        gm_combine(2, b, a, r);
        EXPECT_TRUE(r.isEmpty());
        EXPECT_TRUE(fault_reported("GM_SetOp:"));
    }
}

TEST_F(CombineTest, ResultThatIsAnOperandIsRefused) {
    GM_Facets a = box_facets({0, 0, 0}, {10, 10, 10});
    GM_Facets b = box_facets({5, 5, 5}, {15, 15, 15});
    gm_combine(1, a, b, a);
    EXPECT_TRUE(fault_reported("GM_SetOp:"));
    // The refused call has to leave the operand as it was, with its six facets.
    EXPECT_EQ(a.numberOfFacets(), 6);
}

TEST_F(CombineTest, ContainmentOtherThanZeroOrOneIsNotedAtDebugLevelTwo) {
    krv::testing::TempDir dir;
    const std::string listing = dir.file("listing.txt");
    gm_FileListing(listing);
    gm_DebugSetLevel(2);
    GM_Facets a = box_facets({0, 0, 0}, {10, 10, 10});
    GM_Facets b = box_facets({5, 5, 5}, {15, 15, 15});
    // B holds the same box twice, so A's corner (10, 10, 10), which is vertex 6, lies inside both
    // copies. Its containment number is 2, and the note reads "A 6 2".
    b.append(box_facets({5, 5, 5}, {15, 15, 15}));
    GM_Facets r;
    gm_combine(1, a, b, r);
    // The level and the listing outlast this test's objects, so both are put back; the listing is
    // closed before its text is read.
    gm_DebugSetLevel(0);
    gm_FileListingClose();
    const std::string text = krv::testing::read_whole_file(listing);
    EXPECT_NE(text.find("SET OP note: vertex containment number not 0 or 1: A 6 2\n"), std::string::npos) << text;
}

}  // namespace
