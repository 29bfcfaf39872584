// Normalisation, sections and booleans of polygon sets, and the index list
// and ordering they rest on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry/planar/d2_divide_line.h"
#include "geometry/planar/d2_poly_set.h"
#include "tests/geometry/planar/poly_set/poly_set_fixtures.h"

namespace {

using namespace krv::planar::testing;

// Labels of successive outlines start at 0, 100, 200 and so on, so a side's label tells which
// outline it came from as long as an outline has at most 100 sides.
D2_PolySet set_of(const std::vector<std::vector<D2_Point>>& outlines) {
    D2_PolySet set;
    int label = 0;
    for (const auto& outline : outlines) {
        add_outline(set, outline, label);
        label += 100;
    }
    return set;
}

TEST(D2IndexListTest, HoldsOneEntryInPlaceAndMoreInAVector) {
    D2_IndexList list;
    EXPECT_EQ(list.size(), 0);
    list.add(7);
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(0), 7);
    // Swapping an entry with itself must work while the list still holds its one entry in place.
    list.swap(0, 0);
    list.add(3);
    list.add(5);
    EXPECT_EQ(list.size(), 3);
    list.swap(0, 2);
    const D2_IndexList copy = list;
    std::vector<int> out{1};
    // appendTo() adds behind what the vector already holds: the leading 1 stays, followed by 5, 3,
    // 7 after the swap of the first and last entries.
    copy.appendTo(out);
    EXPECT_EQ(out, (std::vector<int>{1, 5, 3, 7}));
    std::vector<D2_IndexList> lists(3);
    lists[1].add(4);
    // Growing the vector can move its lists to new storage, and the entry held in place has to
    // move with them.
    lists.resize(10);
    EXPECT_EQ(lists[1].at(0), 4);
}

TEST(SortIndicesTest, SortsBothListsAlongTheMainDirection) {
    // Points on the line y = 2x: the y extent is the larger, so y is the key.
    D2_PolySet set;
    for (int k = 0; k < 6; k += 2) {
        set.addSide({double(k), 2.0 * k}, {k + 1.0, 2.0 * k + 2}, 0);
    }
    // Vertices: 0 (0,0) 1 (1,2) 2 (2,4) 3 (3,6) 4 (4,8) 5 (5,10).
    D2_IndexList starts, ends;
    // The lists hold vertex numbers, not positions; vertices 4, 0, 2 have y = 8, 0, 4 and so sort
    // to 0, 2, 4.
    for (const int v : {4, 0, 2}) starts.add(v);
    for (const int v : {5, 1, 3}) ends.add(v);
    sortIndices(starts, ends, set);
    std::vector<int> s, e;
    starts.appendTo(s);
    ends.appendTo(e);
    EXPECT_EQ(s, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(e, (std::vector<int>{1, 3, 5}));
}

TEST(D2PolySetNormaliseTest, MergesNearVerticesIntoTheEarlierOne) {
    D2_PolySet set;
    // The third vertex lies about 0.0007 from (10,0), well within the tolerance of 0.01; once they
    // merge, the side between them has no length and goes too.
    add_outline(set, {{0, 0}, {10, 0}, {10.0005, 0.0005}, {10, 10}});
    set.normalise(0.01);
    EXPECT_EQ(set.numberOfVertices(), 3);
    EXPECT_EQ(set.numberOfSides(), 3);
    ASSERT_EQ(set.numberOfRegions(), 1);
    // The merged vertex keeps the earlier position exactly rather than an average of the two.
    EXPECT_EQ(set.region(0).outer().vertex(1), D2_Point(10, 0));
}

TEST(D2PolySetNormaliseTest, CracksASideOnlyAtAVertexWithinItsLength) {
    // A triangle below touches the middle of side (0,0)-(10,0) 0.005 away and
    // splits it into two sides with its label. A triangle near (10, 10) comes
    // as close to two sides, but beyond their ends, and splits nothing.
    D2_PolySet set;
    add_outline(set, {{0, 0}, {10, 0}, {10, 10}}, 1);
    add_outline(set, {{5, -0.005}, {4, -5}, {6, -5}}, 10);
    add_outline(set, {{10.005, 10.008}, {12, 12}, {10.005, 12}}, 20);
    set.crackSides(0.01);
    // Three triangles have nine sides, and one split adds the tenth.
    EXPECT_EQ(set.numberOfSides(), 10);
    ASSERT_EQ(set.numberOfRegions(), 3);
    int found = 0;
    for (int r = 0; r < 3; ++r) {
        const D2_LabelledPolygon& outer = set.region(r).outer();
        // The cracked triangle is recognised by its fourth vertex, so the test does not depend on
        // the order of the regions.
        if (outer.numberOfVertices() == 4) {
            std::vector<int> labels;
            for (int i = 0; i < 4; ++i) {
                labels.push_back(outer.label(i));
            }
            std::sort(labels.begin(), labels.end());
            // Label 1 appears twice because both halves of the split side keep it; the labels are
            // sorted since the outline may start at any vertex.
            EXPECT_EQ(labels, (std::vector<int>{1, 1, 2, 3}));
            ++found;
        } else {
            EXPECT_EQ(outer.numberOfVertices(), 3);
        }
    }
    EXPECT_EQ(found, 1);
}

TEST(D2PolySetNormaliseTest, OppositeSidesCancelAndEqualOnesStay) {
    D2_PolySet pair;
    // The two sides carry different labels and still cancel, leaving no unused vertices behind.
    // The resulting empty set counts as valid.
    pair.addSide({0, 0}, {1, 1}, 1);
    pair.addSide({1, 1}, {0, 0}, 2);
    pair.normalise(1e-6);
    EXPECT_TRUE(pair.isEmpty());
    EXPECT_EQ(pair.numberOfVertices(), 0);
    EXPECT_TRUE(pair.isValid());
    EXPECT_EQ(pair.numberOfRegions(), 0);

    D2_PolySet same;
    same.addSide({0, 0}, {1, 1}, 1);
    same.addSide({0, 0}, {1, 1}, 2);
    same.cancelSides();
    // Only sides running in opposite directions cancel; two that run the same way both stay, even
    // between the same points.
    EXPECT_EQ(same.numberOfSides(), 2);
}

TEST(D2PolySetNormaliseTest, ExtraMidSideVertexStaysAVertex) {
    D2_PolySet set;
    // (5,0) lies on the straight run from (0,0) to (10,0), and normalise() does not remove it.
    add_outline(set, {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    set.normalise(1e-6);
    ASSERT_EQ(set.numberOfRegions(), 1);
    EXPECT_EQ(set.region(0).outer().numberOfVertices(), 5);
    EXPECT_DOUBLE_EQ(region_area(set), 100.0);
}

// One boolean and its expected outcome. op is 1 for union, 2 for intersection and 3 for
// difference; the two vectors are indexed by region and need an entry for each of them. area is
// net of holes.
struct BooleanCase {
    const char* name;
    std::vector<std::vector<D2_Point>> a;
    std::vector<std::vector<D2_Point>> b;
    int op;
    int regions;
    std::vector<int> outer_vertices;  // per region
    std::vector<int> inners;          // per region
    double area;
};

// GoogleTest finds this by argument-dependent lookup, so it has to share the namespace of
// BooleanCase; failures then show the case's name instead of its bytes.
void PrintTo(const BooleanCase& c, std::ostream* os) { *os << c.name; }

class D2PolySetBooleanTest : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(D2PolySetBooleanTest, GivesTheExpectedRegions) {
    const BooleanCase& c = GetParam();
    D2_PolySet a = set_of(c.a);
    D2_PolySet b = set_of(c.b);
    a.boolean(b, c.op, 1e-6);
    ASSERT_TRUE(a.isValid()) << a;
    // A fatal check, because the loop below uses the expected count to index the regions and both
    // expectation vectors.
    ASSERT_EQ(a.numberOfRegions(), c.regions) << a;
    for (int r = 0; r < c.regions; ++r) {
        EXPECT_EQ(a.region(r).outer().numberOfVertices(), c.outer_vertices[static_cast<std::size_t>(r)]) << a;
        EXPECT_EQ(a.region(r).numberOfInners(), c.inners[static_cast<std::size_t>(r)]) << a;
    }
    EXPECT_NEAR(region_area(a), c.area, 1e-9);
    // The other operand is left as it was.
    EXPECT_EQ(b.numberOfSides(), static_cast<int>(4 * c.b.size()));
}

// The overlapping squares share 5 x 5 = 25, so the union is 200 - 25 = 175 and the difference 100
// - 25 = 75. SharedEdgeUnion has six vertices, not four, because (10,0) and (10,10) stay although
// the outline runs straight through them. In HoleFilledByUnion the square from 3 to 7 covers the
// hole from 4 to 6, which leaves a plain 100. The names become part of the test names, so they
// must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Squares, D2PolySetBooleanTest,
    ::testing::Values(
        BooleanCase{"OverlapUnion", {square(0, 0, 10)}, {square(5, 5, 10)}, 1, 1, {8}, {0}, 175},
        BooleanCase{"OverlapIntersection", {square(0, 0, 10)}, {square(5, 5, 10)}, 2, 1, {4}, {0}, 25},
        BooleanCase{"OverlapDifference", {square(0, 0, 10)}, {square(5, 5, 10)}, 3, 1, {6}, {0}, 75},
        BooleanCase{"SharedEdgeUnion", {square(0, 0, 10)}, {square(10, 0, 10)}, 1, 1, {6}, {0}, 200},
        BooleanCase{"IdenticalUnion", {square(0, 0, 10)}, {square(0, 0, 10)}, 1, 1, {4}, {0}, 100},
        BooleanCase{"IdenticalIntersection", {square(0, 0, 10)}, {square(0, 0, 10)}, 2, 1, {4}, {0}, 100},
        BooleanCase{"IdenticalDifference", {square(0, 0, 10)}, {square(0, 0, 10)}, 3, 0, {}, {}, 0},
        BooleanCase{"HoleDifference", {square(0, 0, 10)}, {square(4, 4, 2)}, 3, 1, {4}, {1}, 96},
        BooleanCase{"DisjointIntersection", {square(0, 0, 1)}, {square(5, 5, 1)}, 2, 0, {}, {}, 0},
        BooleanCase{"DisjointDifference", {square(0, 0, 1)}, {square(5, 5, 1)}, 3, 1, {4}, {0}, 1},
        BooleanCase{"HoleFilledByUnion", {square(0, 0, 10), reversed(square(4, 4, 2))}, {square(3, 3, 4)}, 1, 1,
                    {4}, {0}, 100}),
    [](const ::testing::TestParamInfo<BooleanCase>& info) { return std::string(info.param.name); });

TEST(D2PolySetBooleanTest, DifferenceWithAHoleKeepsItsAreas) {
    D2_PolySet a = set_of({square(0, 0, 10)});
    D2_PolySet b = set_of({square(4, 4, 2)});
    a.boolean(b, 3, 1e-6);
    ASSERT_EQ(a.numberOfRegions(), 1);
    EXPECT_DOUBLE_EQ(a.region(0).outer().area(), 100.0);
    ASSERT_EQ(a.region(0).numberOfInners(), 1);
    // Inner outlines run against the outer one and so have negative area, which lets region_area()
    // get 96 by plain addition.
    EXPECT_DOUBLE_EQ(a.region(0).inner(0).area(), -4.0);
}

TEST(D2PolySetBooleanTest, UnionKeepsTheCrossingPointsAndLabels) {
    D2_PolySet a = set_of({square(0, 0, 10)});
    D2_PolySet b;
    add_outline(b, square(5, 5, 10), 50);
    a.boolean(b, 1, 1e-6);
    ASSERT_EQ(a.numberOfRegions(), 1);
    const D2_LabelledPolygon& outer = a.region(0).outer();
    std::vector<std::pair<D2_Point, int>> corners;
    for (int i = 0; i < outer.numberOfVertices(); ++i) {
        // A label belongs to the side that starts at the vertex: (10,5) carries 50 because the
        // outline leaves that crossing along the bottom side of b.
        corners.emplace_back(outer.vertex(i), outer.label(i));
    }
    // Each piece keeps the label of the side it came from.
    const std::vector<std::pair<D2_Point, int>> expected{{{0, 0}, 0},  {{10, 0}, 1},  {{10, 5}, 50},
                                                         {{15, 5}, 51}, {{15, 15}, 52}, {{5, 15}, 53},
                                                         {{5, 10}, 2},  {{0, 10}, 3}};
    // Each corner is searched for, since the vertex at which the outline starts is not fixed.
    for (const auto& corner : expected) {
        EXPECT_NE(std::find(corners.begin(), corners.end(), corner), corners.end())
            << corner.first << " " << corner.second;
    }
}

TEST(D2PolySetBooleanTest, SetCombinedWithItselfActsOnACopy) {
    D2_PolySet a = set_of({square(0, 0, 10)});
    // Operand and result are the same object here; reading the operand while it is being
    // overwritten would spoil the union. The difference below then has to leave nothing.
    a.boolean(a, 1, 1e-6);
    EXPECT_NEAR(region_area(a), 100.0, 1e-9);
    a.boolean(a, 3, 1e-6);
    EXPECT_TRUE(a.isEmpty());
}

TEST(D2PolySetSectionTest, HalfSquareClosedByOneLabelledSide) {
    D2_PolySet set = set_of({square(0, 0, 10)});
    // The kept side is where normal times point plus constant is negative: x - 5 < 0 keeps the
    // left half, of area 5 * 10 = 50.
    set.section(D2_DivideLine(D2_Vector(1, 0), -5.0), 1e-6, 77);
    ASSERT_EQ(set.numberOfRegions(), 1);
    EXPECT_DOUBLE_EQ(region_area(set), 50.0);
    int closing = 0;
    for (int i = 0; i < set.numberOfSides(); ++i) {
        // The closing side must run upwards, from (5,0) to (5,10), to keep the half square in the
        // same orientation as the original.
        if (set.sideStart(i) == D2_Point(5, 0) && set.sideEnd(i) == D2_Point(5, 10)) {
            ++closing;
        }
    }
    EXPECT_EQ(closing, 1);
    const D2_LabelledPolygon& outer = set.region(0).outer();
    int with_label = 0;
    for (int i = 0; i < outer.numberOfVertices(); ++i) {
        with_label += outer.label(i) == 77 ? 1 : 0;
    }
    EXPECT_EQ(with_label, 1);
}

TEST(D2PolySetSectionTest, LineMissingTheSetKeepsOrDeletesIt) {
    D2_PolySet kept = set_of({square(0, 0, 10)});
    // x - 20 is negative all over the square, so nothing is cut and no closing side is added.
    kept.sectionPrecise(D2_DivideLine(D2_Vector(1, 0), -20.0), 1);
    EXPECT_EQ(kept.numberOfSides(), 4);
    EXPECT_DOUBLE_EQ(region_area(kept), 100.0);

    D2_PolySet gone = set_of({square(0, 0, 10)});
    // -x + 20 is at least 10 on the square, so all of it goes, vertices included.
    gone.sectionPrecise(D2_DivideLine(D2_Vector(-1, 0), 20.0), 1);
    EXPECT_TRUE(gone.isEmpty());
    EXPECT_EQ(gone.numberOfVertices(), 0);
}

TEST(D2PolySetSectionTest, UShapeCutAcrossBothArmsGivesTwoRegions) {
    // A U opening upwards, cut by y = 6 keeping y >= 6: the two arm tips.
    D2_PolySet set = set_of({{{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}}});
    // The cut meets the outline at x = 0, 3, 6 and 9. Closing sides have to join 0 with 3 and 6
    // with 9, not bridge the gap between the arms; each tip is then 3 x 3 = 9.
    set.section(D2_DivideLine(D2_Vector(0, -1), D2_Point(0, 6)), 1e-6, 5);
    ASSERT_TRUE(set.isValid());
    ASSERT_EQ(set.numberOfRegions(), 2);
    EXPECT_DOUBLE_EQ(region_area(set), 18.0);
    for (int r = 0; r < 2; ++r) {
        EXPECT_DOUBLE_EQ(set.region(r).outer().area(), 9.0);
    }
}

TEST(D2PolySetSectionTest, OpenSetsPairOnlyWholeCrossings) {
    // One open side leaves the kept side: an exit without an entry.
    D2_PolySet set;
    set.addSide({0, 0}, {10, 0}, 1);
    set.sectionPrecise(D2_DivideLine(D2_Vector(1, 0), -5.0), 2);
    // The side is shortened to end at the crossing (5,0). With no second crossing to pair it with,
    // no closing side is added, so the set stays open and is not valid.
    EXPECT_EQ(set.numberOfSides(), 1);
    EXPECT_EQ(set.sideEnd(0), D2_Point(5, 0));
    EXPECT_FALSE(set.isValid());
}

}  // namespace
