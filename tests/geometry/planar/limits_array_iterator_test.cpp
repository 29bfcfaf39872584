/*
 * Exercises walks over a D2_LimitsArray, both over the whole array and restricted to a query box.
 * Boxes are added first, formCells() then builds the cells, and an iterator made after that steps
 * through them with more(), current() and next(). A box is identified by its place in the order of
 * add() calls. found() gathers a query walk into a set, so results compare without regard to
 * visiting order, and randomBox() supplies data for a comparison with a plain scan.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "geometry/planar/d2_limits_array_iterator.h"

namespace {

std::set<int> found(const D2_LimitsArray& array, const D2_Limits& query) {
    std::set<int> result;
    for (D2_LimitsArrayIterator it(array, query); it.more(); it.next()) {
        // The set alone would hide a repeat, so the result of insert() is checked: a second visit
        // to the same index fails here.
        EXPECT_TRUE(result.insert(it.current()).second) << "box " << it.current() << " visited twice";
    }
    return result;
}

TEST(D2LimitsArrayIteratorTest, WalksEveryBoxOrThoseMeetingTheQuery) {
    D2_LimitsArray array;
    // Box i spans x from 2i to 2i + 1, leaving unit gaps; box 39 ends at 79, the upper x of the
    // total.
    for (int i = 0; i < 40; ++i) array.add(D2_Limits(2 * i, 2 * i + 1, 0, 1));
    // The empty box takes index 40 but must neither widen the total nor turn up in a walk.
    array.add(D2_Limits());
    array.formCells();
    EXPECT_EQ(array.totalLimits(), D2_Limits(0, 79, 0, 1));

    std::set<int> all;
    std::vector<unsigned> positions;
    for (D2_LimitsArrayIterator it(array); it.more(); it.next()) {
        all.insert(it.current());
        positions.push_back(it.position());
    }
    EXPECT_EQ(all.size(), 40U);
    EXPECT_FALSE(all.count(40));
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));

    EXPECT_EQ(found(array, D2_Limits(-1, 0, -1, 0)), std::set<int>{0});  // a corner contact
    // Box 1 ends at x = 3 and box 2 starts at x = 4, both with their top at y = 1, so the query
    // meets each at a single corner.
    EXPECT_EQ(found(array, D2_Limits(3, 4, 1, 2)), (std::set<int>{1, 2}));
    EXPECT_TRUE(found(array, D2_Limits(0, 80, 1.5, 2)).empty());

    D2_LimitsArrayIterator first(array, D2_Limits(0, 1, 0, 1));
    D2_LimitsArrayIterator later(array, D2_Limits(70, 71, 0, 1));
    EXPECT_TRUE(first.before(later));
    EXPECT_FALSE(later.before(first));
    // The order is strict: an iterator does not come before itself.
    EXPECT_FALSE(first.before(first));
}

TEST(D2LimitsArrayIteratorTest, NothingToWalk) {
    D2_LimitsArray empty_boxes;
    empty_boxes.add(D2_Limits());
    empty_boxes.add(D2_Limits());
    empty_boxes.formCells();
    D2_LimitsArrayIterator it(empty_boxes);
    EXPECT_FALSE(it.more());
    EXPECT_THROW(it.current(), std::out_of_range);

    D2_LimitsArray unformed;
    unformed.add(D2_Limits(0, 1, 0, 1));
    // Until formCells() runs, the total stays empty and walks end at once, although a box has been
    // added.
    EXPECT_TRUE(unformed.totalLimits().isEmpty());
    EXPECT_FALSE(D2_LimitsArrayIterator(unformed).more());
    EXPECT_FALSE(D2_LimitsArrayIterator(unformed, D2_Limits(0, 1, 0, 1)).more());
}

TEST(D2LimitsArrayIteratorTest, SquareCellsSplitOnYFirst) {
    D2_LimitsArray array;
    // A square cloud: the root splits on y, leaving boxes that straddle
    // y = 0.5 in the middle.
    for (int i = 0; i < 20; ++i) array.add(D2_Limits(i, i + 0.1, 0, 0.1));
    for (int i = 0; i < 20; ++i) array.add(D2_Limits(i, i + 0.1, 19.9, 20));
    array.formCells();
    ASSERT_FALSE(array.root()->isLeaf());
    // Positions in a cell are mapped back to add() order by indexAt(); indices below 20 are the
    // bottom row, so the low child holds none of the top row.
    for (int k = array.root()->low->first; k < array.root()->low->end; ++k) EXPECT_LT(array.indexAt(k), 20);
    // No box reaches across the gap between the rows, so the middle child's range is empty.
    EXPECT_EQ(array.root()->middle->first, array.root()->middle->end);
}

D2_Limits randomBox(std::mt19937& random) {
    std::uniform_int_distribution<int> corner(0, 1000);
    std::uniform_int_distribution<int> extent(0, 40);
    std::uniform_int_distribution<int> chance(0, 19);
    // About one box in twenty is empty, which covers empty entries as well as empty queries.
    if (chance(random) == 0) return {};
    const double x = corner(random);
    const double y = corner(random);
    return D2_Limits(x, x + extent(random), y, y + extent(random));
}

TEST(D2LimitsArrayIteratorTest, WalksFindExactlyTheOverlappingBoxes) {
    std::mt19937 random(4711);
    D2_LimitsArray array;
    std::vector<D2_Limits> boxes;
    for (int i = 0; i < 10000; ++i) {
        boxes.push_back(randomBox(random));
        array.add(boxes.back());
    }
    array.formCells();
    for (int q = 0; q < 100; ++q) {
        const D2_Limits query = randomBox(random);
        std::set<int> expected;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // The plain scan defines the right answer; empty boxes are left out because walks skip
            // them.
            if (!boxes[i].isEmpty() && boxes[i].overlaps(query)) expected.insert(static_cast<int>(i));
        }
        EXPECT_EQ(found(array, query), expected) << "query " << q;
    }
}

TEST(D2LimitsArrayIteratorTest, PrintForms) {
    D2_LimitsArray array;
    array.add(D2_Limits(0, 1, 0, 2));
    std::ostringstream os;
    os << array;
    std::ostringstream box;
    box << array.limits(0);
    EXPECT_EQ(os.str(), "D2_LimitsArray[\n0: " + box.str() + "\n]");
    array.formCells();
    std::ostringstream it;
    it << D2_LimitsArrayIterator(array);
    EXPECT_EQ(it.str(), "D2_LimitsArrayIterator[\n]");
}

}  // namespace
