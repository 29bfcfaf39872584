/*
 * Checks block and cylinder solids from their extents, expansion and printed form through to the
 * facets made from them and the cuts they make in other facet structures. Facet results are judged
 * by counts, loops, labels and volume, and a shared helper proves a solid closed and facing
 * outward. Expected figures follow from the sizes given: a block of 100 x 50 x 20 reaches 50, 25
 * and 10 from the origin. Invalid spheres and a thrown allocation failure exercise the error
 * paths, where the outcome is an empty structure or an untouched target. The fixture gathers
 * messages, so several tests also assert how many were reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "combine_fixture.h"
#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_sphere.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d3_transform.h"
#include "modeller_fixture.h"
#include "primitive_checks.h"
#include "test_kinds.h"

namespace {

using gm_testing::ModellerTest;
using gm_testing::primitive_facets;
using gm_testing::volume_of;
using SolidPrimitivesTest = ModellerTest;

using gm_testing::loop_of;

// Every edge between two facets, every loop closed and facing away from the
// solid's centre (both primitives are convex and centred on the origin).
void expect_closed_and_outward(const GM_Facets& facets) {
    for (int32_t e = 0; e < facets.numberOfEdges(); ++e) {
        // An edge names the facet on each of its two sides, and -1 stands for none. A single -1
        // would therefore mean a gap in the solid's skin.
        EXPECT_NE(facets.edge(e).facet0, -1) << "edge " << e;
        EXPECT_NE(facets.edge(e).facet1, -1) << "edge " << e;
    }
    for (int32_t f = 0; f < facets.numberOfFacets(); ++f) {
        const GM_SuperFacet& facet = facets.facet(f);
        D3_Vector mean;
        for (int32_t i = 0; i < facet.numberOfUses(); ++i) {
            int32_t from = 0;
            int32_t to = 0;
            facet.vertexIndicesOfUse(i, from, to);
            int32_t next_from = 0;
            int32_t next_to = 0;
            // The modulo pairs the last use with the first, so the loop must close at its end too.
            // This relies on the facet being one loop with its uses stored in loop order.
            facet.vertexIndicesOfUse((i + 1) % facet.numberOfUses(), next_from, next_to);
            EXPECT_EQ(to, next_from) << "facet " << f << " use " << i;
            // The sum is left undivided because just its sign against the normal matters. The
            // bottom of a block 20 high sums to (0, 0, -40), which against the normal (0, 0, -1)
            // gives 40.
            mean = mean + (facet.fromPoint(i) - D3_Point());
        }
        EXPECT_GT(facet.plane().normal().dot(mean), 0.0) << "facet " << f;
    }
}

TEST_F(SolidPrimitivesTest, ExtentsAlongAxesAndDiagonals) {
    const GM_Block block(100, 50, 20);
    const GM_Cylinder cylinder(50, 100, 0.1);
    const double d = 1.0 / std::sqrt(2.0);
    struct Case {
        const GM_3DItem* item;
        D3_Vector direction;
        double centre;
        double low;
        double high;
    };
    // The centre is added to both ends: the block's half length 50 about 5 gives -45 to 55. On a
    // diagonal the half sizes add up scaled by d, so the block reaches (50 + 10) * d and the
    // cylinder (radius 50 + half height 50) * d.
    const Case cases[] = {
        {&block, D3_Vector(1, 0, 0), 5, -45, 55},
        {&block, D3_Vector(0, -1, 0), 0, -25, 25},
        {&block, D3_Vector(d, 0, d), 0, -60 * d, 60 * d},
        {&cylinder, D3_Vector(0, 0, 1), 0, -50, 50},
        {&cylinder, D3_Vector(0, 1, 0), -10, -60, 40},
        {&cylinder, D3_Vector(d, 0, d), 0, -100 * d, 100 * d},
    };
    for (const Case& c : cases) {
        double low = 0;
        double high = 0;
        c.item->extentAlong(c.direction, c.centre, low, high);
        EXPECT_NEAR(low, c.low, 1e-12) << c.item->shortName() << " " << c.direction;
        EXPECT_NEAR(high, c.high, 1e-12) << c.item->shortName() << " " << c.direction;
    }
}

TEST_F(SolidPrimitivesTest, LimitsOfAPlacedPrimitiveComeFromItsExtents) {
    GM_Cylinder cylinder(50, 100, 0.1);
    D3_Transform placed;
    // The angle is in degrees and lays the cylinder's axis along x. The shift then applies to the
    // turned solid, so x runs from -50 + 10 to 50 + 10.
    placed.rotateY(90);
    placed.translate(D3_Vector(10, 0, 0));
    const D3_Limits box = cylinder.limits(placed);
    EXPECT_NEAR(box.minX(), -40, 1e-9);
    EXPECT_NEAR(box.maxX(), 60, 1e-9);
    EXPECT_NEAR(box.minZ(), -50, 1e-9);
    EXPECT_NEAR(box.maxY(), 50, 1e-9);
}

TEST_F(SolidPrimitivesTest, ExpandGrowsToTheMinimum) {
    GM_Cylinder cylinder(50, 100, 0.1);
    cylinder.expand(10, 1, 0);
    // The radius gains the 10 and also the faceting tolerance 0.1, while the height gains 10 at
    // each end.
    EXPECT_DOUBLE_EQ(cylinder.radius(), 60.1);
    EXPECT_DOUBLE_EQ(cylinder.height(), 120);
    cylinder.expand(-100, 0, 5);
    // Shrinking by 100 would leave both sizes negative, so each is held at the third argument, 5.
    EXPECT_DOUBLE_EQ(cylinder.radius(), 5);
    EXPECT_DOUBLE_EQ(cylinder.height(), 5);

    GM_Block block(100, 50, 20);
    block.expand(-12, 1, 3);
    // Full lengths lose 12 at both ends: 100 - 24 is 76 and 50 - 24 is 26. The z length would
    // become 20 - 24 = -4 and stops at the minimum of 3.
    EXPECT_EQ(block.xLength(), 76);
    EXPECT_EQ(block.yLength(), 26);
    EXPECT_EQ(block.zLength(), 3);
}

TEST_F(SolidPrimitivesTest, CylinderTextForm) {
    GM_Cylinder cylinder(50, 100.5, 0.1);
    std::ostringstream os;
    cylinder.printOn(os);
    // The id is read back from the object because its value is not fixed by the test. The
    // tolerance does not appear in the text.
    EXPECT_EQ(os.str(), "object " + std::to_string(cylinder.id()) +
                            " is GM_Cylinder[50, 100.5\nowner objects(0): \nmember objects(0): \n]");
}

TEST_F(SolidPrimitivesTest, BlockFacets) {
    GM_Block block(100, 50, 20);
    block.setLabel(5);
    auto facets = primitive_facets(block);
    ASSERT_NE(facets, nullptr);
    ASSERT_EQ(facets->numberOfVertices(), 8);
    ASSERT_EQ(facets->numberOfEdges(), 12);
    ASSERT_EQ(facets->numberOfFacets(), 6);
    EXPECT_EQ(facets->normalisationStage(), 2U);
    EXPECT_FALSE(facets->hasSurfaces());
    EXPECT_EQ(facets->vertex(0), D3_Point(-50, -25, -10));
    EXPECT_EQ(facets->vertex(6), D3_Point(50, 25, 10));
    for (int32_t e = 0; e < 12; ++e) {
        EXPECT_EQ(facets->edge(e).type, gm_edge_visible);
        EXPECT_EQ(facets->edge(e).label, 5);
    }
    // Two facets sharing an edge run along it in opposite directions: facet 0 goes from 0 to 1 and
    // facet 2 from 1 to 0. Changing the order of one loop alone would turn that facet inside out.
    const std::vector<std::vector<int32_t>> loops = {{0, 1, 2, 3}, {0, 3, 7, 4}, {0, 4, 5, 1},
                                                     {5, 4, 7, 6}, {2, 1, 5, 6}, {7, 3, 2, 6}};
    for (int32_t f = 0; f < 6; ++f) {
        EXPECT_EQ(loop_of(facets->facet(f)), loops[static_cast<std::size_t>(f)]) << "facet " << f;
        EXPECT_EQ(facets->facet(f).label(), 5);
    }
    EXPECT_EQ(facets->facet(0).plane().normal(), D3_Vector(0, 0, -1));
    EXPECT_EQ(facets->facet(0).plane().distance(D3_Point(0, 0, -10)), 0.0);
    expect_closed_and_outward(*facets);
    EXPECT_NEAR(volume_of(*facets), 100000, 1e-6);
}

TEST_F(SolidPrimitivesTest, CylinderFacets) {
    GM_Cylinder cylinder(50, 100, 0.1);
    auto facets = primitive_facets(cylinder);
    ASSERT_NE(facets, nullptr);
    // Radius 50 at tolerance 0.1 gives 52 segments. That makes 2 * 52 vertices, 3 * 52 edges
    // (bottom, top and upright) and 52 sides plus two ends.
    ASSERT_EQ(facets->numberOfVertices(), 104);
    ASSERT_EQ(facets->numberOfEdges(), 156);
    ASSERT_EQ(facets->numberOfFacets(), 54);
    EXPECT_EQ(facets->vertex(0), D3_Point(50, 0, -50));
    EXPECT_EQ(facets->vertex(1), D3_Point(50, 0, 50));
    int32_t invisible = 0;
    for (int32_t e = 0; e < facets->numberOfEdges(); ++e) invisible += facets->edge(e).type == gm_edge_invisible;
    // One edge per segment is invisible.
    EXPECT_EQ(invisible, 52);
    // Euler's rule for a closed solid without holes: 104 - 156 + 54 is 2.
    EXPECT_EQ(facets->numberOfVertices() - facets->numberOfEdges() + facets->numberOfFacets(), 2);
    // The bottom runs clockwise seen from above; the last side facet spans
    // angle 0.
    const std::vector<int32_t> bottom = loop_of(facets->facet(0));
    ASSERT_EQ(bottom.size(), 52U);
    EXPECT_EQ(bottom[0], 0);
    // Even vertices lie at the bottom and odd ones at the top, so 102 is the last of the 52 bottom
    // vertices. Going from 0 straight to it shows that the bottom runs backwards.
    EXPECT_EQ(bottom[1], 102);
    EXPECT_EQ(loop_of(facets->facet(53)), (std::vector<int32_t>{102, 0, 1, 103}));
    expect_closed_and_outward(*facets);
    // The 52-gon prism, not the cylinder.
    EXPECT_NEAR(volume_of(*facets), 783488.42, 0.01);
}

TEST_F(SolidPrimitivesTest, SurfacesOnRequest) {
    GM_Block block(1, 2, 3);
    block.setLabel(9);
    auto facets = primitive_facets(block, true);
    ASSERT_EQ(facets->numberOfSurfaces(), 6);
    for (int32_t f = 0; f < 6; ++f) {
        // With surfaces present a facet's label is an index into the surfaces, and the solid's own
        // label 9 is reached through realLabel.
        EXPECT_EQ(facets->facet(f).label(), f);
        EXPECT_EQ(facets->realLabel(f), 9);
        EXPECT_EQ(facets->surface(f).type, gm_surface_flat);
        EXPECT_EQ(facets->surface(f).direction, facets->facet(f).plane().normal());
    }
    // Facet 3 is the top, so its surface point lies half the z length of 3 above the centre.
    EXPECT_EQ(facets->surface(3).point, D3_Point(0, 0, 1.5));

    GM_Cylinder cylinder(50, 100, 0.1);
    cylinder.setLabel(4);
    facets = primitive_facets(cylinder, true);
    ASSERT_EQ(facets->numberOfSurfaces(), 3);
    EXPECT_EQ(facets->surface(0).type, gm_surface_flat);
    EXPECT_EQ(facets->surface(1).type, gm_surface_flat);
    EXPECT_EQ(facets->surface(2).type, gm_surface_cylindrical);
    EXPECT_EQ(facets->surface(2).point, D3_Point(0, 0, 0));
    // The direction is not of unit length; the radius and half the height are both 50 here.
    EXPECT_EQ(facets->surface(2).direction, D3_Vector(0, 0, 50));
    EXPECT_EQ(facets->surface(2).label, 4);
    EXPECT_EQ(facets->facet(0).label(), 0);
    EXPECT_EQ(facets->facet(1).label(), 1);
    // All the side facets share the one cylindrical surface, whereas each end has a flat surface
    // of its own.
    for (int32_t f = 2; f < facets->numberOfFacets(); ++f) EXPECT_EQ(facets->facet(f).label(), 2) << f;
    // Edges keep the solid's label even when facets carry surface indices.
    for (int32_t e = 0; e < facets->numberOfEdges(); ++e) EXPECT_EQ(facets->edge(e).label, 4);
}

TEST_F(SolidPrimitivesTest, ExpandedCylinderFacetsOutsideTheGrownCylinder) {
    GM_Cylinder cylinder(50, 100, 0.1);
    cylinder.expand(10, 1, 0);
    auto facets = primitive_facets(cylinder);
    EXPECT_EQ(facets->numberOfVertices(), 2 * gm_circleSegments(60.1, 0.1));
    // Odd vertices are at the top, at half of the expanded height of 120.
    EXPECT_EQ(facets->vertex(1), D3_Point(60.1, 0, 60));
    // Every chord's midpoint stays outside the radius of 60.
    const D3_Point a = facets->vertex(0);
    // Vertex 2 is the next bottom corner after vertex 0, as the numbering alternates between
    // bottom and top.
    const D3_Point b = facets->vertex(2);
    EXPECT_GE(std::hypot((a.x() + b.x()) / 2, (a.y() + b.y()) / 2), 60.0);
}

TEST_F(SolidPrimitivesTest, OperandFacetsUnderALabelMapAndAnInvalidNeighbour) {
    auto* owner = gm_make<gm_testing::TestOwner>();
    auto* block = gm_make<GM_Block>(100, 50, 20);
    // The negative radius makes the sphere invalid, which shows when it is asked for facets.
    auto* sphere = gm_make<GM_Sphere>(-2, 0.1);
    block->setLabel(3);
    block->validate();
    sphere->validate();
    GM_Item::addMember(*owner, *block, nullptr);
    GM_Item::addMember(*owner, *sphere, nullptr);
    // The map multiplies a label by 2 and adds 100, so the block's 3 comes out as 106 on facets
    // and edges alike.
    static_cast<GM_3DInstance&>(owner->memberInstance(0)).setLabelMap(2, 100);

    auto bad = owner->getOperandFacets(1, GM_FacetRequest{});
    EXPECT_TRUE(bad->isEmpty());
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].code, 2200);

    std::unique_ptr<GM_FacetStructure> made = owner->getOperandFacets(0, GM_FacetRequest{});
    auto* facets = dynamic_cast<GM_Facets*>(made.get());
    ASSERT_NE(facets, nullptr);
    ASSERT_EQ(facets->numberOfFacets(), 6);
    for (int32_t f = 0; f < 6; ++f) EXPECT_EQ(facets->realLabel(f), 106);
    for (int32_t e = 0; e < 12; ++e) EXPECT_EQ(facets->edge(e).label, 106);
    EXPECT_NEAR(volume_of(*facets), 100000, 1e-6);
    // Still the sphere's message alone: the valid neighbour was faceted without adding one.
    EXPECT_EQ(messages().size(), 1U);
    owner->removeAllMembers();
    gm_destroy(owner);
}

TEST_F(SolidPrimitivesTest, CuttingATargetWithoutVerticesChangesNothing) {
    GM_Sphere invalid(-2, 0.1);
    invalid.validate();
    std::unique_ptr<GM_FacetStructure> target = std::make_unique<GM_Facets>();
    const GM_FacetStructure* before = target.get();
    invalid.applyAsCutTo(target, nullptr, 1, 0, 3, 0, GM_FacetRequest{});
    EXPECT_EQ(target.get(), before);
    // The cutter was not even faceted, or it would have been reported.
    EXPECT_TRUE(messages().empty());
}

TEST_F(SolidPrimitivesTest, ACylinderCutsAHoleThroughABlock) {
    GM_Block block(100, 50, 20);
    block.validate();
    GM_Cylinder drill(5, 100, 0.1);
    drill.setLabel(2);
    drill.validate();
    std::unique_ptr<GM_FacetStructure> target = block.calcFacets(GM_FacetRequest{});
    D3_Transform placed;
    placed.translate(D3_Vector(30, 0, 0));
    // The numbers 10 and 1 map the drill's label 2 to 2 * 10 + 1 = 21, which tells its facets from
    // the block's, labelled 0.
    drill.applyAsCutTo(target, &placed, 10, 1, 3, 0, GM_FacetRequest{});
    auto* result = dynamic_cast<GM_Facets*>(target.get());
    ASSERT_NE(result, nullptr);
    // The hole is the 16-gon prism through the block's 20.
    const double hole = 8 * 25 * std::sin(std::numbers::pi / 8) * 20;
    // The hole takes about 76.54 * 20 = 1530.7 out of the block's 100000.
    EXPECT_NEAR(volume_of(*result), 100000 - hole, 1e-6);
    EXPECT_EQ(result->limits().maxCorner(), D3_Point(50, 25, 10));
    int32_t drilled = 0;
    for (int32_t f = 0; f < result->numberOfFacets(); ++f) {
        const int32_t label = result->realLabel(f);
        EXPECT_TRUE(label == 0 || label == 21) << label;
        drilled += label == 21;
    }
    // One facet for each side of the 16-gon. The drill reaches from z -50 to 50, well past the
    // block's -10 to 10, so its ends leave no facets.
    EXPECT_EQ(drilled, 16);
    EXPECT_TRUE(messages().empty());
}

TEST_F(SolidPrimitivesTest, CuttingLinesInModeOneKeepsThemWhole) {
    GM_Cylinder drill(5, 100, 0.1);
    drill.validate();
    auto lines = std::make_unique<GM_Facets>();
    lines->setKind(1);
    lines->addVertex(-100, 0, 0);
    lines->addVertex(100, 0, 0);
    lines->addEdge(0, 1, 7, gm_edge_curve);
    std::unique_ptr<GM_FacetStructure> target = std::move(lines);
    const GM_FacetStructure* before = target.get();
    // The line passes right through the drill of radius 5, yet the final argument 1 leaves it in
    // one piece.
    drill.applyAsCutTo(target, nullptr, 1, 0, 3, 1, GM_FacetRequest{});
    auto* result = dynamic_cast<GM_Facets*>(target.get());
    ASSERT_NE(result, nullptr);
    // The target is replaced by a new structure even though its line is unchanged. The old pointer
    // is just compared, since what it pointed to may be gone.
    EXPECT_NE(target.get(), before);
    EXPECT_EQ(result->kind(), 1);
    ASSERT_EQ(result->numberOfEdges(), 1);
    EXPECT_EQ(result->vertex(1), D3_Point(100, 0, 0));
    EXPECT_TRUE(messages().empty());
}

TEST_F(SolidPrimitivesTest, EmptyFacetsOfASolid) {
    GM_Block block(1, 1, 1);
    std::unique_ptr<GM_FacetStructure> made = block.newFacetContainer();
    auto* facets = dynamic_cast<GM_Facets*>(made.get());
    ASSERT_NE(facets, nullptr);
    EXPECT_TRUE(facets->isEmpty());
    EXPECT_EQ(facets->kind(), 3);
    // The empty container already has the stage that a fully faceted block reports.
    EXPECT_EQ(facets->normalisationStage(), 2U);
    EXPECT_TRUE(block.isOfType(50));
    EXPECT_TRUE(block.isOfType(16));
    EXPECT_TRUE(block.isOfType(14));
}

TEST_F(SolidPrimitivesTest, RunningOutOfMemoryWhileFacetingGivesTheEmptyStructure) {
    GM_FacetRequest request;
    request.setWantsSurfaces(true);
    // The callable stands in for the faceting work, so the guard meets the exception exactly as it
    // would from a real solid.
    auto facets = gm_facet_guarded("GM_Cylinder", 77, request, []() -> std::unique_ptr<GM_FacetStructure> {
        throw std::bad_alloc();
    });
    EXPECT_TRUE(facets->isEmpty());
    // The empty structure still honours the request for surfaces.
    EXPECT_TRUE(dynamic_cast<GM_Facets&>(*facets).hasSurfaces());
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].code, 2999);
    // The name and number handed to the guard come back in the message, joined by a colon.
    EXPECT_EQ(messages()[0].text, "Internal fault detected, please report: GM_Cylinder:77");
}

}  // namespace
