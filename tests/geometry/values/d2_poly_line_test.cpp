/*
 * Checks D2_PolyLine, an open or closed chain of points in which each point is an object of its
 * own, owned by the line. Copying makes new point objects, while appending a temporary hands the
 * existing ones over, so tests compare addresses as well as values. Joining two lines drops the
 * second line's first point when it repeats the first line's last. Further tests cover
 * self-intersection, checked indices, bounds, movement and the printed form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "geometry/values/d2_poly_line.h"

namespace {

// Copies each listed point into an object of its own and gives it to the line, so the list may
// vanish afterwards. An empty list gives an empty line.
D2_PolyLine line_of(std::initializer_list<D2_Point> points) {
    D2_PolyLine line;
    for (const D2_Point& p : points) line.addPoint(std::make_unique<D2_Point>(p));
    return line;
}

TEST(D2PolyLineTest, AppendSkipsTheSharedPointAndNeverItself) {
    D2_PolyLine line = line_of({{0, 0}, {1, 0}});
    // Both lines meet at (1, 0), which is kept once, so 2 + 2 points give 3.
    line.append(line_of({{1, 0}, {2, 0}}));
    EXPECT_EQ(line, line_of({{0, 0}, {1, 0}, {2, 0}}));

    // Here the last point (2, 0) differs from the first (0, 0), so no shared point explains the
    // unchanged count: appending a line to itself is ignored.
    line.append(line);
    EXPECT_EQ(line.numberOfPoints(), 3);
    line.append(D2_PolyLine());
    EXPECT_EQ(line.numberOfPoints(), 3);

    D2_PolyLine empty;
    empty.append(line_of({{5, 5}, {6, 6}}));
    EXPECT_EQ(empty, line_of({{5, 5}, {6, 6}}));
}

// Whichever list is the shorter moves, but every point object stays: ours,
// then theirs after the one that repeats our last point.
TEST(D2PolyLineTest, AppendingATemporaryHandsItsPointsOver) {
    struct Case {
        const char* name;
        D2_PolyLine ours;
        D2_PolyLine theirs;
        bool shared;  // their first point repeats our last
        D2_PolyLine expected;
    };
    Case cases[] = {
        {"ours shorter, shared end", line_of({{0, 0}, {1, 0}}), line_of({{1, 0}, {2, 0}, {3, 0}}), true,
         line_of({{0, 0}, {1, 0}, {2, 0}, {3, 0}})},
        {"ours shorter, apart", line_of({{0, 0}}), line_of({{1, 0}, {2, 0}}), false, line_of({{0, 0}, {1, 0}, {2, 0}})},
        {"ours longer, shared end", line_of({{0, 0}, {1, 0}, {2, 0}}), line_of({{2, 0}, {3, 0}}), true,
         line_of({{0, 0}, {1, 0}, {2, 0}, {3, 0}})},
        {"same length, apart", line_of({{0, 0}, {1, 0}}), line_of({{5, 0}, {6, 0}}), false,
         line_of({{0, 0}, {1, 0}, {5, 0}, {6, 0}})},
        {"ours empty", D2_PolyLine(), line_of({{5, 5}, {6, 6}}), false, line_of({{5, 5}, {6, 6}})},
        {"theirs empty", line_of({{0, 0}}), D2_PolyLine(), false, line_of({{0, 0}})},
    };
    for (Case& c : cases) {
        // The addresses are taken before the move, as theirs is empty afterwards. They stay usable
        // because moving ownership does not move the points themselves.
        std::vector<const D2_Point*> kept;
        for (int i = 0; i < c.ours.numberOfPoints(); ++i) kept.push_back(&c.ours.point(i));
        // With a shared end their first point is dropped in favour of ours, so its address must
        // not be expected.
        for (int i = c.shared ? 1 : 0; i < c.theirs.numberOfPoints(); ++i) kept.push_back(&c.theirs.point(i));
        c.ours.append(std::move(c.theirs));
        EXPECT_EQ(c.ours, c.expected) << c.name;
        EXPECT_TRUE(c.theirs.isEmpty()) << c.name;  // NOLINT(bugprone-use-after-move): emptied by contract
        // The assertion stops the test on a count mismatch, since the next loop would otherwise
        // read past the end of kept.
        ASSERT_EQ(c.ours.numberOfPoints(), static_cast<int>(kept.size())) << c.name;
        for (int i = 0; i < c.ours.numberOfPoints(); ++i) EXPECT_EQ(&c.ours.point(i), kept[i]) << c.name << " " << i;
    }
    D2_PolyLine line = line_of({{0, 0}, {1, 0}});
    line.append(std::move(line));
    EXPECT_EQ(line, line_of({{0, 0}, {1, 0}}));  // NOLINT(bugprone-use-after-move): appending to itself does nothing
}

TEST(D2PolyLineTest, SelfIntersection) {
    struct Case {
        const char* name;
        D2_PolyLine line;
        bool expected;
    };
    const Case cases[] = {
        {"closed square", line_of({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}), false},
        {"bow tie", line_of({{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 0}}), true},
        {"doubles back", line_of({{0, 0}, {2, 0}, {1, 0}}), true},
        {"straight on", line_of({{0, 0}, {1, 0}, {2, 0}}), false},
        {"end touches the first segment", line_of({{0, 0}, {2, 0}, {2, 1}, {1, 0}}), true},
        {"Z shape", line_of({{0, 1}, {1, 1}, {0, 0}, {1, 0}}), false},
        {"collinear overlap", line_of({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}, {3, 0}}), true},
        {"two points", line_of({{0, 0}, {1, 0}}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.line.selfIntersects(), c.expected) << c.name;
}

// Comparisons with NaN are false, which can upset ordering or a loop's end condition. The test
// requires just that both calls return; their results are left open.
TEST(D2PolyLineTest, NonFiniteCoordinatesEnd) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const D2_PolyLine line = line_of({{0, 0}, {nan, 1}, {inf, -inf}, {1, 1}, {0, 0}});
    (void)line.selfIntersects();
    (void)line.limits();
    SUCCEED();
}

TEST(D2PolyLineTest, CopiesOwnTheirPoints) {
    const D2_PolyLine source = line_of({{0, 0}, {1, 2}});
    D2_PolyLine copy = source;
    // Changing the copy must leave the source alone, which would fail if the two shared point
    // objects.
    copy.setPoint(1, D2_Point(9, 9));
    EXPECT_EQ(source.point(1), D2_Point(1, 2));
    EXPECT_NE(&copy.point(0), &source.point(0));

    copy = source;
    EXPECT_EQ(copy, source);
    // Assigning a line to itself must not release the points before they have been copied.
    copy = copy;
    EXPECT_EQ(copy, source);
}

TEST(D2PolyLineTest, IndicesAreChecked) {
    D2_PolyLine empty;
    EXPECT_THROW((void)empty.firstPoint(), std::out_of_range);
    EXPECT_THROW((void)empty.lastPoint(), std::out_of_range);
    EXPECT_THROW((void)empty.point(0), std::out_of_range);
    // Bounds of an empty line are an empty box, unlike the point accessors, which throw.
    EXPECT_TRUE(empty.limits().isEmpty());

    D2_PolyLine line = line_of({{0, 0}, {1, 0}});
    EXPECT_THROW((void)line.point(2), std::out_of_range);
    EXPECT_THROW((void)line.point(-1), std::out_of_range);
    EXPECT_THROW(line.setPoint(2, D2_Point()), std::out_of_range);
    // An insert position may equal the number of points, which appends, so with two points 2 is
    // accepted below and 3 is the first one refused.
    EXPECT_THROW(line.insertPoint(3, std::make_unique<D2_Point>()), std::out_of_range);
    EXPECT_THROW(line.addPoint(nullptr), std::invalid_argument);
    // The refused calls must have left the line as it was.
    EXPECT_EQ(line, line_of({{0, 0}, {1, 0}}));

    line.insertPoint(2, std::make_unique<D2_Point>(2, 0));
    line.insertPoint(0, std::make_unique<D2_Point>(-1, 0));
    EXPECT_EQ(line, line_of({{-1, 0}, {0, 0}, {1, 0}, {2, 0}}));
}

TEST(D2PolyLineTest, MovesAndMeasures) {
    D2_PolyLine line = line_of({{0, 0}, {3, -1}, {1, 2}});
    const D2_Limits box = line.limits();
    // The corners combine coordinates of different points: the lowest x comes from (0, 0), the
    // lowest y from (3, -1) and the highest y from (1, 2).
    EXPECT_EQ(box.min(), D2_Point(0, -1));
    EXPECT_EQ(box.max(), D2_Point(3, 2));

    line.shift(D2_Vector(1, 1));
    EXPECT_EQ(line, line_of({{1, 1}, {4, 0}, {2, 3}}));
    line.reverse();
    EXPECT_EQ(line, line_of({{2, 3}, {4, 0}, {1, 1}}));
    // The angle is in degrees and the turn is about the origin: (2, 3) goes to (-3, 2), up to
    // rounding.
    line.rotate(90.0);
    EXPECT_NEAR(line.firstPoint().x(), -3.0, 1e-12);
    EXPECT_NEAR(line.firstPoint().y(), 2.0, 1e-12);
}

TEST(D2PolyLineTest, Print) {
    const D2_PolyLine line = line_of({{0, 0}, {1.5, 2}});
    std::ostringstream expected;
    // The address of each point object is part of the printed form, so the expected text has to be
    // built from this very line and not from an equal one.
    expected << "D2_PolyLine(2)[\n"
             << static_cast<const void*>(&line.point(0)) << " D2_Point[0, 0]\n"
             << static_cast<const void*>(&line.point(1)) << " D2_Point[1.5, 2]\n"
             << "]";
    std::ostringstream out;
    out << line;
    EXPECT_EQ(out.str(), expected.str());
}

}  // namespace
