// Building a polygon set, forming its loops and regions, its checks on
// misuse and its print form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "geometry/planar/d2_poly_set.h"
#include "tests/geometry/planar/poly_set/poly_set_fixtures.h"

namespace {

using namespace krv::planar::testing;

TEST(D2PolySetTest, EmptySetIsValidWithoutRegions) {
    D2_PolySet set;
    EXPECT_TRUE(set.isEmpty());
    EXPECT_TRUE(set.isValid());
    EXPECT_EQ(set.numberOfRegions(), 0);
    EXPECT_EQ(set.numberOfVertices(), 0);
}

// Each side is added in walking order and its label ends up on the vertex where it starts: side
// a-b has label 1, so vertex a has label 1. The area is 4 * 3 / 2 = 6.
TEST(D2PolySetTest, TriangleFormsOneRegionWithLabelsInOrder) {
    const D2_Point a(0, 0), b(4, 0), c(0, 3);
    D2_PolySet set;
    set.addSide(a, b, 1);
    set.addSide(b, c, 2);
    set.addSide(c, a, 3);
    EXPECT_EQ(set.numberOfVertices(), 3);
    ASSERT_EQ(set.numberOfRegions(), 1);
    const D2_LabelledRegion& region = set.region(0);
    EXPECT_EQ(region.numberOfInners(), 0);
    D2_LabelledPolygon expected;
    expected.addVertex(a, 1);
    expected.addVertex(b, 2);
    expected.addVertex(c, 3);
    EXPECT_EQ(region.outer(), expected);
    EXPECT_DOUBLE_EQ(region.outer().area(), 6.0);
}

TEST(D2PolySetTest, ReusesOnlyExactlyEqualVertices) {
    D2_PolySet set;
    set.addSide({0, 0}, {1, 0}, 0);
    set.addSide({1, 0}, {0, 0}, 0);
    EXPECT_EQ(set.numberOfVertices(), 2);
    // Reuse goes by equality with no tolerance. The double next above 1.0 is a new vertex, while
    // -0.0 compares equal to 0 and is not, so the count rises by one, from 2 to 3.
    set.addSide({std::nextafter(1.0, 2.0), 0}, {-0.0, 0}, 0);  // -0 equals 0
    EXPECT_EQ(set.numberOfVertices(), 3);
    // Comparing addresses shows that both sides refer to one stored vertex, not to two with equal
    // coordinates.
    EXPECT_EQ(&set.sideEnd(2), &set.sideStart(0));
}

TEST(D2PolySetTest, VertexReuseFindsTheFirstEqualVertexAfterOperations) {
    // After a boolean the vertex list is rewritten; a later side must still
    // reuse what is there.
    D2_PolySet a;
    add_outline(a, square(0, 0, 10));
    D2_PolySet b;
    add_outline(b, square(5, 5, 10));
    a.boolean(b, 1, 1e-6);
    const int vertices = a.numberOfVertices();
    // Both ends are already in the rewritten list: (10, 5) is where the two outlines cross and
    // (15, 5) is a corner of the second square. The crossing has to come out as exactly (10, 5),
    // or the count would grow.
    a.addSide({10, 5}, {15, 5}, 9);
    EXPECT_EQ(a.numberOfVertices(), vertices);
}

TEST(D2PolySetTest, OpenSideIsInvalidWithoutRegions) {
    D2_PolySet set;
    set.addSide({0, 0}, {1, 0}, 0);
    EXPECT_FALSE(set.isValid());
    EXPECT_EQ(set.numberOfRegions(), 0);
    std::ostringstream os;
    // The set is printed only after isValid() has tried to form the regions. The attempt counts as
    // made although it gave no regions, hence regionsFormed_ = 1 here; an untouched set prints 0.
    os << set;
    EXPECT_NE(os.str().find("regionsFormed_ = 1\nvalidity_ = 2\n"), std::string::npos) << os.str();
}

// Regions come out by rising outer area, whatever the order the outlines were added in. The hole
// labelled 600 lies in both the 64 and the 36 square and goes to the 36 one, so region 2 stays
// without a hole. The hole at (4, 4) lies only in the 100 square, which is region 3.
TEST(D2PolySetTest, HolesGoToTheSmallestOuterHoldingThem) {
    D2_PolySet set;
    add_outline(set, square(0, 0, 10), 100);
    add_outline(set, reversed(square(4, 4, 2)), 200);
    add_outline(set, square(20, 0, 1), 300);
    add_outline(set, square(30, 0, 8), 400);
    add_outline(set, square(31, 1, 6), 500);  // nested inside the previous one
    add_outline(set, reversed(square(32, 2, 1)), 600);
    ASSERT_EQ(set.numberOfRegions(), 4);
    std::vector<double> areas;
    for (int i = 0; i < 4; ++i) {
        areas.push_back(set.region(i).outer().area());
    }
    EXPECT_EQ(areas, (std::vector<double>{1, 36, 64, 100}));
    EXPECT_EQ(set.region(0).numberOfInners(), 0);
    ASSERT_EQ(set.region(1).numberOfInners(), 1);
    EXPECT_EQ(set.region(1).inner(0).label(0), 600);
    EXPECT_EQ(set.region(2).numberOfInners(), 0);
    ASSERT_EQ(set.region(3).numberOfInners(), 1);
    EXPECT_DOUBLE_EQ(set.region(3).inner(0).area(), -4.0);
}

TEST(D2PolySetTest, LoneHoleBecomesARegionOfNegativeArea) {
    D2_PolySet set;
    add_outline(set, reversed(square(0, 0, 2)));
    ASSERT_EQ(set.numberOfRegions(), 1);
    EXPECT_DOUBLE_EQ(set.region(0).outer().area(), -4.0);
}

// Two sides arrive at (0, 0) and two leave it, so the chain has a choice there. Crossing over
// would join both triangles into one loop of six vertices; turning correctly gives two loops of
// three, each of area 2 * 2 / 2 = 2.
TEST(D2PolySetTest, FigureOfEightFollowsTheSharpestLeftTurn) {
    // Two triangles touching at (0, 0): the chain must not cross over.
    D2_PolySet set;
    add_outline(set, {{0, 0}, {2, -1}, {2, 1}});
    add_outline(set, {{0, 0}, {-2, 1}, {-2, -1}});
    ASSERT_EQ(set.numberOfRegions(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(set.region(i).outer().numberOfVertices(), 3);
        EXPECT_DOUBLE_EQ(set.region(i).outer().area(), 2.0);
    }
}

TEST(D2PolySetTest, RefusesMisuseAndKeepsTheSet) {
    D2_PolySet set;
    add_outline(set, square(0, 0, 1), 7);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(set.addSide({nan, 0}, {1, 1}, 0), std::invalid_argument);
    EXPECT_THROW(set.addSide({0, 0}, {1, -inf}, 0), std::invalid_argument);
    // With four sides the valid indices are 0 to 3, so 4 and -1 are the nearest refused ones on
    // either side.
    EXPECT_THROW(set.setSideLabel(4, 0), std::out_of_range);
    EXPECT_THROW(set.setSideLabel(-1, 0), std::out_of_range);
    EXPECT_THROW(static_cast<void>(set.sideStart(4)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(set.sideEnd(-1)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(set.region(1)), std::out_of_range);
    // A refused side must leave nothing behind, neither a side nor a vertex for the end point that
    // was not finite. The outline still has its four of each.
    EXPECT_EQ(set.numberOfSides(), 4);
    EXPECT_EQ(set.numberOfVertices(), 4);
    ASSERT_TRUE(set.isValid());
    // add_outline numbers the sides upwards from the label it is given, so the fourth has 7 + 3 =
    // 10. The refused setSideLabel calls have not changed it.
    EXPECT_EQ(set.region(0).outer().label(3), 10);

    D2_PolySet other;
    add_outline(other, square(0.5, 0.5, 1));
    // The accepted operations are 1 to 3. A refused one must leave both operands as they were,
    // which the counts below check.
    for (const int op : {0, 4, -1}) {
        EXPECT_THROW(set.booleanPrecise(other, op), std::invalid_argument);
    }
    EXPECT_EQ(set.numberOfSides(), 4);
    EXPECT_EQ(other.numberOfSides(), 4);
    EXPECT_EQ(set.numberOfRegions(), 1);
}

TEST(D2PolySetTest, CopyHasTheSidesWithoutRegions) {
    D2_PolySet set;
    add_outline(set, square(0, 0, 1), 3);
    ASSERT_EQ(set.numberOfRegions(), 1);
    const D2_PolySet copy(set);
    std::ostringstream os;
    // Printing forms no regions, so it shows the state the copy started in: unformed, though the
    // source had its region by then.
    os << copy;
    EXPECT_NE(os.str().find("regionsFormed_ = 0\n"), std::string::npos);
    D2_PolySet again(copy);
    EXPECT_EQ(again.numberOfRegions(), 1);
    EXPECT_EQ(again.region(0), set.region(0));
    // The region was formed before this call, so the new label has to reach a region that already
    // exists, or region(0) would still give the old label.
    set.setSideLabel(0, 99);
    EXPECT_EQ(set.region(0).outer().label(0), 99);
}

TEST(D2PolySetTest, PrintsVerticesSidesAndRegions) {
    D2_PolySet set;
    set.addSide({0, 0}, {1, 0}, -5);
    std::ostringstream os;
    os << set;
    std::ostringstream vertex0, vertex1;
    vertex0 << D2_Point(0, 0);
    vertex1 << D2_Point(1, 0);
    // The side line reads as side 0 from vertex 0 to vertex 1 with label -5. The vertex texts come
    // from D2_Point's own output, so a change to how points print does not break this test.
    EXPECT_EQ(os.str(), "D2_PolySet[\nvertexList_:\n0: " + vertex0.str() + "\n1: " + vertex1.str() +
                            "\niSideStartList_, iSideEndList_:\n0: 0, 1; -5\nregionsFormed_ = 0\nvalidity_ = 1\n"
                            "regionList_: \n]");

    D2_PolySet triangle;
    add_outline(triangle, {{0, 0}, {1, 0}, {0, 1}});
    ASSERT_EQ(triangle.numberOfRegions(), 1);
    std::ostringstream region;
    region << triangle.region(0);
    std::ostringstream whole;
    whole << triangle;
    EXPECT_NE(whole.str().find("regionList_: \n0: " + region.str() + "\n]"), std::string::npos) << whole.str();
}

TEST(D2PolySetTest, MemoryGrowsWithSidesCachesAndRegions) {
    D2_PolySet set;
    EXPECT_EQ(set.memoryUsed(), 0);
    add_outline(set, square(0, 0, 1));
    // This has to be measured before numberOfRegions() is called, since that call forms the
    // regions and adds their memory. Only growth is checked, because the sizes themselves depend
    // on the platform.
    const int built = set.memoryUsed();
    EXPECT_GT(built, 0);
    ASSERT_EQ(set.numberOfRegions(), 1);
    const int with_regions = set.memoryUsed();
    EXPECT_GT(with_regions, built);
    set.formSideLimitsArray();
    EXPECT_GT(set.memoryUsed(), with_regions);
    set.clear();
    EXPECT_TRUE(set.isEmpty());
    EXPECT_TRUE(set.isValid());
}

}  // namespace
