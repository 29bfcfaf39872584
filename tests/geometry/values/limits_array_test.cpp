/*
 * Checks an array of boxes that sorts itself into a tree of cells, so that a walk can find the
 * boxes overlapping a query. Boxes are added first, formCells() then builds the tree once, and an
 * iterator walks it; before that step a walk finds nothing. Building reorders the boxes into
 * positions, while callers keep the index from the order of adding, and the helpers translate
 * between the two. The tests cover the shape of the tree, empty and non-finite boxes, and a large
 * random comparison with a plain search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "geometry/values/d3_limits_array.h"

namespace {

D3_Limits box3(double x0, double x1, double y0, double y1, double z0, double z1) {
    return D3_Limits(x0, x1, y0, y1, z0, z1);
}

std::set<int> found(const D3_LimitsArray& array, const D3_Limits& query) {
    std::set<int> result;
    for (D3_LimitsArrayIterator it(array, query); it.more(); it.next()) {
        // insert() answers false in its second part for an index already in the set, so a box
        // reached twice is reported here; the set alone would hide it.
        EXPECT_TRUE(result.insert(it.index()).second) << "box " << it.index() << " visited twice";
    }
    return result;
}

// The positions of a cell, as indices in the order the boxes were added.
std::set<int> cellIndices(const D3_LimitsArray& array, const D3_LimitsArray::Cell& cell) {
    std::set<int> result;
    // A cell covers the half-open range of positions from first up to but not including end, so
    // equal values mean a cell without boxes.
    for (int k = cell.first; k < cell.end; ++k) result.insert(array.indexAt(k));
    return result;
}

TEST(D3LimitsArrayTest, LeavesHoldAtMostThirtyTwoBoxes) {
    D3_LimitsArray array;
    // Unit boxes with gaps of one between them, so the row can be divided at a gap. 32 boxes still
    // fit one leaf; the 33 added after clear() force a split.
    for (int i = 0; i < 32; ++i) array.add(box3(2 * i, 2 * i + 1, 0, 1, 0, 1));
    array.formCells();
    ASSERT_TRUE(array.cellsFormed());
    EXPECT_TRUE(array.root()->isLeaf());

    // Drops the tree along with the boxes, which is what allows formCells() to build again.
    array.clear();
    EXPECT_FALSE(array.cellsFormed());
    EXPECT_EQ(array.size(), 0);
    for (int i = 0; i < 33; ++i) array.add(box3(2 * i, 2 * i + 1, 0, 1, 0, 1));
    array.formCells();
    EXPECT_FALSE(array.root()->isLeaf());
    EXPECT_EQ(array.root()->low->parent, array.root());
}

TEST(D3LimitsArrayTest, EqualBoxesStayOneLeaf) {
    D3_LimitsArray array;
    for (int i = 0; i < 40; ++i) array.add(box3(0, 1, 0, 1, 0, 1));
    array.formCells();
    // More than 32 boxes, but no plane separates equal ones. The build has to notice this and keep
    // a single large leaf, or it would go on splitting without progress.
    EXPECT_TRUE(array.root()->isLeaf());
    EXPECT_EQ(array.root()->end - array.root()->first, 40);
    EXPECT_EQ(found(array, box3(1, 2, 1, 2, 1, 2)).size(), 40U);  // touching at a corner
}

TEST(D3LimitsArrayTest, SplitsAboutTheCentreOfTheLongestAxis) {
    D3_LimitsArray array;
    for (int i = 0; i < 40; ++i) array.add(box3(2 * i, 2 * i + 1, 0, 1, 0, 1));
    array.formCells();
    const D3_LimitsArray::Cell& root = *array.root();
    // The boxes span x from 0 to 79, so the centre is 39.5. Box 19 ends at 39 and box 20 starts at
    // 40: none straddles the centre, and the halves hold 20 boxes each.
    EXPECT_EQ(root.box.centre().x(), 39.5);
    ASSERT_FALSE(root.isLeaf());
    std::set<int> low;
    std::set<int> high;
    for (int i = 0; i < 20; ++i) low.insert(i);  // x 0 .. 38
    for (int i = 20; i < 40; ++i) high.insert(i);  // x 40 .. 78
    EXPECT_EQ(cellIndices(array, *root.low), low);
    // The middle cell exists even when no box falls into it; it then has an empty range and an
    // empty box.
    EXPECT_EQ(root.middle->first, root.middle->end);
    EXPECT_TRUE(root.middle->box.isEmpty());
    EXPECT_EQ(cellIndices(array, *root.high), high);
}

TEST(D3LimitsArrayTest, EmptyBoxesKeepTheirIndexButAreNeverFound) {
    D3_LimitsArray array;
    array.add(D3_Limits());
    array.add(box3(0, 1, 0, 1, 0, 1));
    array.add(D3_Limits());
    array.formCells();
    EXPECT_EQ(array.size(), 3);
    // size() counts what was added, positions() only the boxes that went into the tree. The empty
    // boxes at 0 and 2 still hold their indices, so the real box is found as 1 and not as 0.
    EXPECT_EQ(array.positions(), 1);
    EXPECT_TRUE(array.limits(0).isEmpty());
    EXPECT_EQ(found(array, box3(-1e300, 1e300, -1e300, 1e300, -1e300, 1e300)), std::set<int>{1});
    EXPECT_EQ(found(array, box3(1, 2, 0, 1, 0, 1)), std::set<int>{1});  // face contact counts
    EXPECT_TRUE(found(array, box3(1.5, 2, 0, 1, 0, 1)).empty());
    EXPECT_TRUE(found(array, D3_Limits()).empty());

    D3_LimitsArray only_empty;
    only_empty.add(D3_Limits());
    // Forming cells from empty boxes alone must still give something a walk can start on: the
    // iterator is over at once, and index() throws because there is no current box.
    only_empty.formCells();
    D3_LimitsArrayIterator it(only_empty, box3(0, 1, 0, 1, 0, 1));
    EXPECT_FALSE(it.more());
    EXPECT_THROW(it.index(), std::out_of_range);
    it.next();  // does nothing once over
    EXPECT_FALSE(it.more());
}

TEST(D3LimitsArrayTest, BeforeFormingAndAfter) {
    D3_LimitsArray array;
    EXPECT_TRUE(array.totalLimits().isEmpty());  // no tree to read yet
    array.add(box3(0, 1, 0, 2, 0, 3));
    // totalLimits() answers from the tree, so a box that was added but not yet formed into cells
    // does not count.
    EXPECT_TRUE(array.totalLimits().isEmpty());
    EXPECT_FALSE(D3_LimitsArrayIterator(array, box3(0, 1, 0, 1, 0, 1)).more());
    EXPECT_THROW(array.limits(1), std::out_of_range);
    EXPECT_THROW(array.limits(-1), std::out_of_range);

    array.formCells();
    // Kept to show that the second formCells() leaves the tree alone. The later box is stored in
    // the array, but neither the total limits nor a walk knows of it.
    const D3_LimitsArray::Cell* root = array.root();
    array.add(box3(5, 6, 5, 6, 5, 6));
    array.formCells();  // built once: the later box is not in the tree
    EXPECT_EQ(array.root(), root);
    EXPECT_EQ(array.totalLimits().maxCorner(), D3_Point(1, 2, 3));
    EXPECT_TRUE(found(array, box3(5, 6, 5, 6, 5, 6)).empty());
}

TEST(D3LimitsArrayTest, NonFiniteBoxesEndTheBuildAndTheWalk) {
    D3_LimitsArray array;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 150 boxes, well over the leaf limit, so the build has to try to split them. Comparisons with
    // NaN are false, which could leave a split without progress. The test asks that build and walk
    // end and give valid indices, not which boxes are found.
    for (int i = 0; i < 50; ++i) {
        array.add(box3(i, i + 1, 0, 1, 0, 1));
        array.add(box3(nan, nan, 0, 1, 0, 1));
        array.add(box3(-inf, inf, -inf, inf, 0, 1));
    }
    array.formCells();
    for (D3_LimitsArrayIterator it(array, box3(0, 200, 0, 1, 0, 1)); it.more(); it.next()) {
        EXPECT_GE(it.index(), 0);
        EXPECT_LT(it.index(), array.size());
    }
}

std::set<int> bruteForce(const std::vector<D3_Limits>& boxes, const D3_Limits& query) {
    std::set<int> result;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The reference answer, found by testing each box in turn. Empty boxes are skipped
        // explicitly, to match their absence from the tree.
        if (!boxes[i].isEmpty() && boxes[i].overlaps(query)) result.insert(static_cast<int>(i));
    }
    return result;
}

// Integer corners on a small grid, so that many boxes touch exactly; one in
// twenty is empty.
D3_Limits randomBox3(std::mt19937& random) {
    std::uniform_int_distribution<int> corner(0, 1000);
    std::uniform_int_distribution<int> extent(0, 60);
    std::uniform_int_distribution<int> chance(0, 19);
    if (chance(random) == 0) return {};
    // Whole numbers up to 1060 are exact in a double, so boxes that touch share exactly the same
    // coordinate. An extent may be 0, which gives flat boxes that are not empty.
    const double x = corner(random);
    const double y = corner(random);
    const double z = corner(random);
    return box3(x, x + extent(random), y, y + extent(random), z, z + extent(random));
}

TEST(D3LimitsArrayTest, WalksFindExactlyTheOverlappingBoxes) {
    // A fixed seed, so a failing query comes back on the next run.
    std::mt19937 random(2024);
    D3_LimitsArray array;
    std::vector<D3_Limits> boxes;
    array.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        // The vector and the array receive the boxes in the same order, so the indices of the
        // plain search and of the walk can be compared directly.
        boxes.push_back(randomBox3(random));
        array.add(boxes.back());
    }
    array.formCells();
    const D3_LimitsArray copy = array;  // with a tree of its own
    ASSERT_TRUE(copy.cellsFormed());
    // The copy must own its cells. Sharing them would tie it to the lifetime of the original, so
    // the roots must differ while the answers agree.
    EXPECT_NE(copy.root(), array.root());
    for (int q = 0; q < 100; ++q) {
        const D3_Limits query = randomBox3(random);
        const std::set<int> expected = bruteForce(boxes, query);
        EXPECT_EQ(found(array, query), expected) << "query " << q;
        EXPECT_EQ(found(copy, query), expected) << "query " << q;
    }
}

TEST(D3LimitsArrayTest, PrintForms) {
    D3_LimitsArray array;
    array.add(box3(0, 1, 0, 1, 0, 1));
    array.add(D3_Limits());
    std::ostringstream os;
    os << array;
    std::ostringstream first;
    first << array.limits(0);
    std::ostringstream second;
    second << array.limits(1);
    EXPECT_EQ(os.str(), "D3_LimitsArray[\n0: " + first.str() + "\n1: " + second.str() + "\n]");

    array.formCells();
    std::ostringstream it;
    it << D3_LimitsArrayIterator(array, array.totalLimits());
    // The box at index 0 overlaps the query, yet nothing is listed between the brackets when the
    // root is itself a leaf.
    EXPECT_EQ(it.str(), "D3_LimitsArrayIterator[\n]");

    D3_LimitsArray split;
    for (int i = 0; i < 40; ++i) split.add(box3(2 * i, 2 * i + 1, 0, 1, 0, 1));
    split.formCells();
    std::ostringstream tree;
    // One line per cell: a dot for each level of depth, the box, then first and end of the
    // position range. The high cell reads "20 40", which is 20 boxes and not 40. The middle cell
    // is printed although it holds none.
    D3_LimitsArray::printCell(tree, *split.root(), 0);
    EXPECT_EQ(tree.str(),
              "[0,79] [0,1] [0,1] 0 40\n"
              ".[0,39] [0,1] [0,1] 0 20\n"
              ".[***UNSET***]20 20\n"
              ".[40,79] [0,1] [0,1] 20 40\n");
}

}  // namespace
