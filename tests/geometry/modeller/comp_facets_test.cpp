/*
 * Checks GM_CompFacets, a composite that owns several facet structures and answers for them
 * together. Sums such as volume and area go part by part and count overlaps twice, while a solid
 * copy unites the parts and counts them once; many expected numbers rest on that difference. Most
 * tests build composites from cubes whose extents make the results easy to work out, then check
 * that queries, copies and cuts reach the right parts. Ownership passes in through addSubstructure
 * and out through splitAndRelease. Faults are recognised by the place named in the message, and
 * call counts are read from the timing nodes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "combine_fixture.h"
#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_circ_torus.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_e_dish.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_transform.h"
#include "modeller_fixture.h"
#include "primitive_checks.h"

namespace {

using gm_testing::box_facets;

// Spans x to x + side and likewise on y and z. It is returned as a unique_ptr because composites
// take ownership of their parts.
std::unique_ptr<GM_Facets> cube(double x, double y = 0, double z = 0, double side = 10) {
    return std::make_unique<GM_Facets>(box_facets(D3_Point(x, y, z), D3_Point(x + side, y + side, z + side)));
}

// Works on the base class, so it measures composites as well as single structures, unlike the
// fixture's volume_of.
double volume(GM_FacetStructure& s) {
    double area = 0;
    D3_Point centre;
    D3_Matrix moments;
    return s.massProperties(area, centre, moments);
}

class CompFacetsTest : public gm_testing::ModellerTest {
protected:
    // Counts the messages of code 2999 whose text names the given place in GM_CompFacets. The
    // numbers passed in are tied to where the faults are raised, so they change when that code
    // moves.
    static int faultsAt(int line) {
        const std::string place = "GM_CompFacets:" + std::to_string(line);
        int n = 0;
        for (const auto& m : messages()) n += m.code == 2999 && m.text.find(place) != std::string::npos ? 1 : 0;
        return n;
    }
    // Walks the timing nodes from the oldest to the newest and gives the first match's count, or 0
    // when the name has no node. Counts accumulate, so callers compare against a value taken
    // beforehand.
    static int32_t callsOf(std::string_view name) {
        for (const TimingNode* n = timing_oldest_node(); n != nullptr; n = n->newer) {
            if (n->name == name) return n->calls;
        }
        return 0;
    }
    // Two cubes of side 10, the second half over the first.
    static GM_CompFacets halfOverlapping() {
        // The cubes span x from 0 to 10 and from 5 to 15, so they share a volume of 500: the parts
        // sum to 2000 but their union is 1500.
        GM_CompFacets c;
        c.addSubstructure(cube(0), 0, 0.001);
        c.addSubstructure(cube(5), 0, 0.001);
        return c;
    }
};

TEST_F(CompFacetsTest, PartsStaySeparateUntilASolidCopyIsAsked) {
    GM_CompFacets c = halfOverlapping();
    ASSERT_EQ(c.numberOfSubstructures(), 2);
    double area = 0;
    D3_Point centre;
    D3_Matrix moments;
    // Summed over the parts: 1000 + 1000 for the volume and 600 + 600 for the area, including
    // faces buried in the other cube.
    EXPECT_NEAR(c.massProperties(area, centre, moments), 2000.0, 1e-9);
    EXPECT_NEAR(area, 1200.0, 1e-9);
    // The centre of the two parts by volume, the overlap counted twice.
    EXPECT_NEAR(centre.x(), 7.5, 1e-9);
    EXPECT_NEAR(centre.y(), 5.0, 1e-9);
    std::unique_ptr<GM_Facets> solid = c.solidCopy();
    EXPECT_NEAR(volume(*solid), 1500.0, 1e-6);
    EXPECT_TRUE(gm_testing::is_closed(*solid));
    // Neither part is changed by the union.
    EXPECT_TRUE(c.substructure(0).isEqual(*cube(0)));
    EXPECT_TRUE(c.substructure(1).isEqual(*cube(5)));
    D3_Limits box = c.limits();
    EXPECT_EQ(box.minCorner(), D3_Point(0, 0, 0));
    EXPECT_EQ(box.maxCorner(), D3_Point(15, 10, 10));

    // A third part is united with the union of the first two.
    c.addSubstructure(cube(3, 3, 3), 0, 0.001);
    EXPECT_NEAR(volume(c), 3000.0, 1e-9);
    std::unique_ptr<GM_Facets> three = c.solidCopy();
    // The third cube spans 3 to 13 on each axis. Within the union of the first two it covers 10 in
    // x but only 3 to 10 in y and z, so 490 is shared and 2010 remains.
    EXPECT_NEAR(volume(*three), 1500.0 + 1000.0 - 10.0 * 7.0 * 7.0, 1e-6);
    EXPECT_TRUE(gm_testing::is_closed(*three));
    EXPECT_TRUE(messages().empty());
}

TEST_F(CompFacetsTest, AnEmptyCompositeHasNothingToGive) {
    GM_CompFacets c;
    EXPECT_TRUE(c.isEmpty());
    // The solid copy of an empty composite is an empty structure rather than a null pointer, so it
    // can be used without a check.
    EXPECT_TRUE(c.solidCopy()->isEmpty());
    EXPECT_EQ(volume(c), 0.0);
    EXPECT_TRUE(c.limits().isEmpty());
    // Empty parts are dropped as they come.
    c.addSubstructure(std::make_unique<GM_Facets>(), 0, 0.001);
    // An empty composite counts as an empty part too, and a null pointer is accepted and ignored.
    c.addSubstructure(std::make_unique<GM_CompFacets>(), 4, 0.001);
    c.addSubstructure(nullptr, 0, 0.001);
    EXPECT_EQ(c.numberOfSubstructures(), 0);
    EXPECT_TRUE(c.isEmpty());
    // Parts that are not solids give nothing to the solid copy.
    auto curve = cube(0);
    curve->setKind(1);
    c.addSubstructure(std::move(curve), 0, 0.001);
    // The composite itself is not empty, though its solid copy is: the part of kind 1 is held but
    // not united.
    EXPECT_FALSE(c.isEmpty());
    EXPECT_TRUE(c.solidCopy()->isEmpty());
}

TEST_F(CompFacetsTest, SplittingNeedsOnePartOrASimpleSecond) {
    GM_CompFacets three = halfOverlapping();
    three.addSubstructure(cube(40), 0, 0.001);
    EXPECT_FALSE(three.isSplittable());
    // Both pointers start out non-null, so finding null afterwards shows that the failed split
    // wrote to them.
    GM_Facets placeholder;
    GM_FacetStructure* solid = &placeholder;
    GM_FacetStructure* other = &placeholder;
    three.split(solid, other);
    EXPECT_EQ(solid, nullptr);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(faultsAt(136), 1);
    EXPECT_EQ(three.numberOfSubstructures(), 3);

    auto unsplittable = std::make_unique<GM_CompFacets>(three);
    // The composite is handed to its own method, so a raw pointer is kept to make the call while
    // the unique_ptr is moved into the argument.
    GM_FacetStructure* raw = unsplittable.get();
    // Filled with cubes beforehand, so the null checks show that a refused release clears both
    // outputs.
    std::unique_ptr<GM_FacetStructure> s = cube(0);
    std::unique_ptr<GM_FacetStructure> o = cube(0);
    raw->splitAndRelease(std::move(unsplittable), s, o);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(o, nullptr);
    EXPECT_EQ(faultsAt(146), 1);

    // The composite of a solid and the rest: the solid second, the rest first.
    auto rest = std::make_unique<GM_CompFacets>();
    auto line = cube(30);
    line->setKind(1);
    rest->addSubstructure(std::move(line), 0, 0.001);
    // Kept to show by address that splitting gives back the very same object and not a copy of it.
    GM_CompFacets* rest_raw = rest.get();
    auto both = std::make_unique<GM_CompFacets>(cube(0), std::move(rest), GM_FacetRequest{});
    ASSERT_TRUE(both->isSplittable());
    // Here split only lends pointers: the composite still owns both parts and is used again below,
    // when splitAndRelease passes ownership to s and o.
    both->split(solid, other);
    EXPECT_TRUE(solid->isEqual(*cube(0)));
    EXPECT_EQ(other, rest_raw);
    raw = both.get();
    raw->splitAndRelease(std::move(both), s, o);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isEqual(*cube(0)));
    EXPECT_EQ(o.get(), rest_raw);

    // Without a solid: a new empty composite stands in for the rest.
    GM_CompFacets alone(nullptr, nullptr, GM_FacetRequest{});
    EXPECT_EQ(alone.numberOfSubstructures(), 1);
    EXPECT_TRUE(alone.substructure(0).isComposite());
    alone.split(solid, other);
    EXPECT_EQ(solid, nullptr);
    EXPECT_EQ(other, &alone.substructure(0));
    // One fault from each of the two refused calls above; the successful splits since then,
    // including the one without a solid, have added none.
    EXPECT_EQ(faultsAt(136) + faultsAt(146), 2);
}

TEST_F(CompFacetsTest, RelabellingByOneAndZeroLeavesLabelsAlone) {
    GM_CompFacets c = halfOverlapping();
    // A new label is the old one times the first argument plus the second, so 1 and 0 change
    // nothing, while 10 and 3 turn label 2 into 23.
    c.reLabel(1, 0);
    const auto& first = dynamic_cast<const GM_Facets&>(c.substructure(0));
    for (int32_t f = 0; f < first.numberOfFacets(); ++f) EXPECT_EQ(first.facet(f).label(), f + 1);
    c.reLabel(10, 3);
    const auto& second = dynamic_cast<const GM_Facets&>(c.substructure(1));
    for (int32_t f = 0; f < second.numberOfFacets(); ++f) EXPECT_EQ(second.facet(f).label(), 10 * (f + 1) + 3);
}

TEST_F(CompFacetsTest, TheQuickClashStopsAtTheFirstClashingPart) {
    // Switched on before any clash is asked for, because the test counts calls through the timing
    // nodes.
    timing_switches().detailed_timing_on = true;
    GM_CompFacets c = halfOverlapping();
    c.addSubstructure(cube(100), 0, 0.001);
    // Spans 2 to 4 on each axis, which puts it inside the first cube and clear of the other two.
    auto probe = cube(2, 2, 2, 2);
    const int32_t before = callsOf("GM_Facets::clashRegionWith");
    const D3_Limits point = c.clashRegionWith(*probe, true);
    ASSERT_FALSE(point.isEmpty());
    EXPECT_EQ(point.minCorner(), point.maxCorner());
    // With the flag set, the first part already clashes, so the other two are not asked; the
    // region shrinks to a single point.
    EXPECT_EQ(callsOf("GM_Facets::clashRegionWith") - before, 1);
    // Without the flag every part is asked and the regions are joined.
    const D3_Limits all = c.clashRegionWith(*probe, false);
    // One call from the quick query plus three from the full one, one for each part.
    EXPECT_EQ(callsOf("GM_Facets::clashRegionWith") - before, 4);
    EXPECT_EQ(all.minCorner(), D3_Point(2, 2, 2));
    EXPECT_EQ(all.maxCorner(), D3_Point(4, 4, 4));
    // Asked the other way round, the composite answers for the pair.
    EXPECT_EQ(probe->clashRegionWith(c, false).maxCorner(), D3_Point(4, 4, 4));
    // Two composites.
    GM_CompFacets other;
    // Spans x from 12 to 14, so it lies inside the second cube only and exactly 2 away from the
    // first cube's face at x = 10.
    other.addSubstructure(cube(12, 2, 2, 2), 0, 0.001);
    EXPECT_EQ(other.clashRegionWith(c, false).maxCorner(), D3_Point(14, 4, 4));
    // Within 2 of the first part's face, inside the second.
    const D3_Limits near = other.closeTo(c, 2, false);
    ASSERT_FALSE(near.isEmpty());
    EXPECT_EQ(near.minCorner(), D3_Point(12, 2, 2));
    EXPECT_EQ(near.maxCorner(), D3_Point(14, 4, 4));
    EXPECT_TRUE(other.closeTo(c, 2, true).maxCorner().x() <= 14);
    GM_CompFacets far;
    // The nearest face is the second cube's at x = 15, a gap of exactly 15 from x = 30. The pair
    // of checks shows that the distance limit itself counts as close.
    far.addSubstructure(cube(30, 0, 0, 2), 0, 0.001);
    EXPECT_TRUE(far.closeTo(c, 14.9, false).isEmpty());
    EXPECT_FALSE(far.closeTo(c, 15, false).isEmpty());
}

TEST_F(CompFacetsTest, ConglomerationAddsTheLinesWherePartsMeet) {
    GM_CompFacets c;
    c.addSubstructure(std::make_unique<GM_Facets>(box_facets(D3_Point(-5, -5, -5), D3_Point(5, 5, 5))), 4, 0.001);
    // A single part has nothing to meet, so there are no lines yet.
    EXPECT_TRUE(c.lineFacets().isEmpty());
    // The bar passes right through the cube and pierces its faces at x = -5 and x = 5, leaving a
    // square of four edges on each.
    c.addSubstructure(std::make_unique<GM_Facets>(box_facets(D3_Point(-10, -1, -1), D3_Point(10, 1, 1))), 4, 0.001);
    EXPECT_EQ(c.lineFacets().numberOfEdges(), 8);
    EXPECT_EQ(c.lineFacets().kind(), 1);
    // The lines count for the box but not for the volume.
    EXPECT_NEAR(volume(c), 1000.0 + 80.0, 1e-9);
    // A part far away adds none; mode 0 never does.
    c.addSubstructure(cube(100), 4, 0.001);
    // This cube overlaps both earlier solids, so the unchanged count of 8 is due to its mode and
    // not to its position.
    c.addSubstructure(cube(0, 0, 0, 3), 0, 0.001);
    EXPECT_EQ(c.lineFacets().numberOfEdges(), 8);
    EXPECT_EQ(c.numberOfSubstructures(), 4);
}

TEST_F(CompFacetsTest, CopiesCompareEqualAndMoveTogether) {
    GM_CompFacets c;
    c.addSubstructure(std::make_unique<GM_Facets>(box_facets(D3_Point(-5, -5, -5), D3_Point(5, 5, 5))), 4, 0.001);
    c.addSubstructure(std::make_unique<GM_Facets>(box_facets(D3_Point(-10, -1, -1), D3_Point(10, 1, 1))), 4, 0.001);
    c.setTransparency(2);
    std::unique_ptr<GM_FacetStructure> copy = c.copy();
    EXPECT_TRUE(copy->isEqual(c));
    EXPECT_EQ(dynamic_cast<GM_CompFacets&>(*copy).transparency(), 2);
    // A composite and a simple structure compare unequal whichever side asks.
    EXPECT_FALSE(c.isEqual(*cube(0)));
    EXPECT_FALSE(cube(0)->isEqual(c));

    const D3_Transform shift(D3_Matrix(), D3_Vector(100, 0, 0));
    // Works out the box of the shifted composite without moving it, as the unchanged limits two
    // lines on confirm.
    const D3_Limits moved = c.transformedLimits(shift);
    EXPECT_EQ(moved.minCorner(), D3_Point(90, -5, -5));
    EXPECT_EQ(c.limits().minCorner(), D3_Point(-10, -5, -5));
    copy->transform(shift);
    EXPECT_FALSE(copy->isEqual(c));
    EXPECT_EQ(copy->limits().minCorner(), D3_Point(90, -5, -5));
    const auto& lines = dynamic_cast<GM_CompFacets&>(*copy).lineFacets();
    // The intersection lines have to move with the parts: the square at x = -5 ends up at 95.
    EXPECT_NEAR(lines.limits().minCorner().x(), 95.0, 1e-9);

    GM_CompFacets assigned;
    assigned = dynamic_cast<GM_CompFacets&>(*copy);
    EXPECT_TRUE(assigned.isEqual(*copy));
    EXPECT_EQ(assigned.limits().minCorner(), D3_Point(90, -5, -5));
    // Makes the next assignment a self-assignment, which has to leave both parts in place.
    const GM_CompFacets& same = assigned;
    assigned = same;
    EXPECT_EQ(assigned.numberOfSubstructures(), 2);

    // Wires come only from parts that are lines.
    int32_t vertices = -1;
    int32_t edges = -1;
    // At this point c holds intersection lines from its two parts, yet both counts are 0: those
    // lines are not reported as wires.
    c.wireCounts(vertices, edges);
    EXPECT_EQ(vertices, 0);
    EXPECT_EQ(edges, 0);
    auto wire = cube(0);
    wire->setKind(1);
    c.addSubstructure(std::move(wire), 0, 0.001);
    c.wireCounts(vertices, edges);
    EXPECT_EQ(vertices, 8);
    EXPECT_EQ(edges, 12);
}

TEST_F(CompFacetsTest, CuttingACompositeCutsEachPart) {
    GM_CompFacets c = halfOverlapping();
    c.setTransparency(3);
    // Covers everything above z = 5 over both cubes, so each part keeps its lower half, 10 * 10 *
    // 5 = 500.
    auto cutter = cube(-1, -1, 5, 20);
    std::unique_ptr<GM_FacetStructure> cut = c.combineWith(*cutter, 3, 0);
    auto& result = dynamic_cast<GM_CompFacets&>(*cut);
    // The new composite takes over the transparency of the one that was cut.
    EXPECT_EQ(result.transparency(), 3);
    ASSERT_EQ(result.numberOfSubstructures(), 2);
    EXPECT_NEAR(volume(result.substructure(0)), 500.0, 1e-6);
    EXPECT_NEAR(volume(result.substructure(1)), 500.0, 1e-6);
    // The operands stay as they were.
    EXPECT_NEAR(volume(c), 2000.0, 1e-9);

    // A simple structure cut by a composite is cut by the parts' union.
    auto block = cube(-5, -5, -5, 30);
    std::unique_ptr<GM_FacetStructure> holed = block->combineWith(c, 3, 0);
    EXPECT_TRUE(holed->isSimple());
    // The block of side 30 loses 1500 and not 2000, because the region shared by the two parts is
    // removed only once.
    EXPECT_NEAR(volume(*holed), 27000.0 - 1500.0, 1e-6);
    EXPECT_TRUE(messages().empty());
}

TEST_F(CompFacetsTest, CrossingsAreSoughtOnlyInPartsTheSegmentReaches) {
    GM_CompFacets c;
    c.addSubstructure(cube(0), 0, 0.001);
    c.addSubstructure(cube(20), 0, 0.001);
    // This is both input and output: it gives the segment's far end and comes back as the nearest
    // crossing. The segment meets faces at x = 0, 10, 20 and 30, and the first is wanted.
    D3_Point end(40, 5, 5);
    D3_Plane plane;
    int32_t label = -1;
    c.nearestCrossing(D3_Point(-5, 5, 5), end, plane, label);
    EXPECT_EQ(end, D3_Point(0, 5, 5));
    EXPECT_NEAR(plane.normal().x(), -1.0, 1e-12);
    D3_Point missing(40, 50, 5);
    c.nearestCrossing(D3_Point(-5, 50, 5), missing, plane, label);
    // A segment that passes beside both cubes leaves its end point unchanged, which is how a
    // caller sees that nothing was hit.
    EXPECT_EQ(missing, D3_Point(40, 50, 5));
}

TEST_F(CompFacetsTest, PrintsItsPartsAndLinesUnderItsAddress) {
    GM_CompFacets c;
    c.addSubstructure(cube(0), 0, 0.001);
    std::ostringstream os;
    c.printOn(os);
    std::ostringstream address;
    // The printed text contains the object's address, so the expected text is built by streaming
    // the same pointer.
    address << static_cast<const void*>(&c);
    const std::string text = os.str();
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind("Composite facet structure (address " + address.str() + ") with 1 substructures\n" +
                             "GM_FacetStructure[  ; pictureStatus : 0 ]\n\n(" + address.str() +
                             ") substructure 0:\nGM_Facets[\n",
                         0),
              0U);
    // The section for lines is printed even though this composite has none.
    EXPECT_NE(text.find("\n(" + address.str() + ") intersection line facets:\nGM_Facets[\n"), std::string::npos);
    EXPECT_GT(c.memoryUsage(), 192 + c.substructure(0).memoryUsage());
    c.resetPicture();
    EXPECT_TRUE(c.pictureStatus());
    // Resetting the composite's picture also sets the status of its parts.
    EXPECT_TRUE(c.substructure(0).pictureStatus());
}

TEST_F(CompFacetsTest, SurfacesAndNormalisationReachEveryPart) {
    GM_FacetRequest request;
    request.setWantsSurfaces(true);
    GM_CompFacets c(request);
    EXPECT_TRUE(c.lineFacets().hasSurfaces());
    // The cube is built with a default request; the calls that follow have to reach it through the
    // composite, first to keep surfaces and then to drop them.
    c.addSubstructure(cube(0), 0, 0.001);
    c.keepSurfaces();
    EXPECT_TRUE(dynamic_cast<const GM_Facets&>(c.substructure(0)).hasSurfaces());
    c.dropSurfaces();
    EXPECT_FALSE(dynamic_cast<const GM_Facets&>(c.substructure(0)).hasSurfaces());
    EXPECT_FALSE(c.normalise(1e-6, 5.0, 2));
    // The stage reached by the part equals the last argument given to normalise on the composite.
    EXPECT_EQ(dynamic_cast<const GM_Facets&>(c.substructure(0)).normalisationStage(), 2U);
}

TEST_F(CompFacetsTest, ThePartsExtentsBoundTheCompositesBox) {
    GM_CircTorus quarter(100, 140, 0, 90, 0.1);
    GM_EDish dish(1000, 250, 100, 1.0);
    const gm_testing::ExtentCase cases[] = {
        {&quarter, D3_Vector(1, 0, 0), 0, 0, 140},
        {&dish, D3_Vector(0, 0, 1), 0, 0, 250},
        {&dish, D3_Vector(1, 0, 0), 0, -1000, 1000},
    };
    // Checks the primitives' own extents against known values first, since they serve as the
    // reference for the facets' box below.
    gm_testing::expect_extents(cases);
    GM_CompFacets c;
    c.addSubstructure(gm_testing::primitive_facets(quarter), 0, 0.001);
    c.addSubstructure(gm_testing::primitive_facets(dish), 0, 0.001);
    ASSERT_EQ(c.numberOfSubstructures(), 2);
    // Facets lie within the extents, and within a facet tolerance of them.
    D3_Limits extents;
    // The casts give both pointers one type, which the braced list needs before it can be looped
    // over.
    for (const GM_3DItem* item : {static_cast<const GM_3DItem*>(&quarter), static_cast<const GM_3DItem*>(&dish)}) {
        double low[3];
        double high[3];
        for (int axis = 0; axis < 3; ++axis) {
            D3_Vector direction;
            direction[axis] = 1;
            item->extentAlong(direction, 0, low[axis], high[axis]);
        }
        // Grows the reference box to cover each primitive in turn, just as the composite's box
        // covers its parts.
        extents.add(D3_Limits(D3_Point(low[0], low[1], low[2]), D3_Point(high[0], high[1], high[2])));
    }
    const D3_Limits& box = c.limits();
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        // The first two checks catch a box that sticks out beyond the exact extents, and the last
        // two one that falls too far short of them.
        EXPECT_GE(box.minCorner().component(axis), extents.minCorner().component(axis) - 1e-9);
        EXPECT_LE(box.maxCorner().component(axis), extents.maxCorner().component(axis) + 1e-9);
        EXPECT_NEAR(box.minCorner().component(axis), extents.minCorner().component(axis), 1.0);
        EXPECT_NEAR(box.maxCorner().component(axis), extents.maxCorner().component(axis), 1.0);
    }
}

}  // namespace
