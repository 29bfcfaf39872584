// The labelled polyline: labels kept one per segment through inserts,
// removals and appends, nearest vertices and segments, and the
// self-intersection rule, whose closed-chain and doubling-back cases differ
// from a plain crossing test.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "geometry/planar/d2_labelled_poly_line.h"
#include "geometry/values/d2_poly_line.h"

namespace labelled_poly_line_tests {

using Points = std::vector<D2_Point>;

// A line of n points has n - 1 labels. Writing the bound as i + 1 < n makes the loop empty for no
// points and for one point.
std::vector<int> labels_of(const D2_LabelledPolyLine& line) {
    std::vector<int> labels;
    for (int i = 0; i + 1 < line.numberOfPoints(); ++i) labels.push_back(line.label(i));
    return labels;
}

TEST(LabelledPolyLine, LabelsStayOnePerSegmentThroughEditing) {
    // Three points make two segments, so the surplus labels 3 and 4 are dropped.
    D2_LabelledPolyLine line({{0, 0}, {10, 0}, {10, 10}}, {1, 2, 3, 4});
    EXPECT_EQ(labels_of(line), (std::vector<int>{1, 2}));
    // The index names the point to insert after: (5, 0) goes between points 0 and 1.
    line.insertPoint(0, 5.0, 0.0);  // a split keeps its label on both halves
    EXPECT_EQ(labels_of(line), (std::vector<int>{1, 1, 2}));
    line.insertPoint(3, D2_Point(0, 10));  // after the last: the last label again
    EXPECT_EQ(labels_of(line), (std::vector<int>{1, 1, 2, 2}));
    // Taking out the split point merges its two segments again, and one of their equal labels
    // goes.
    line.removePoint(1);
    EXPECT_EQ(labels_of(line), (std::vector<int>{1, 2, 2}));
    line.removePoint(line.numberOfPoints() - 1);
    EXPECT_EQ(line.numberOfPoints(), 3);
    line.removeFirstPoint();
    EXPECT_EQ(labels_of(line), (std::vector<int>{2}));
    line.setLabel(0, 7);
    // Setting a label out of range is ignored, whereas reading one, as lone.label(1) does below,
    // throws.
    line.setLabel(5, 9);  // no such segment: nothing
    EXPECT_EQ(labels_of(line), (std::vector<int>{7}));
    line.appendPoint(8, D2_Point(20, 20));
    // Before the turn the labels are 7, 8; they are reversed along with the points, so each stays
    // on its own segment.
    line.reverse();
    EXPECT_EQ(labels_of(line), (std::vector<int>{8, 7}));
    EXPECT_EQ(line.firstPoint(), D2_Point(20, 20));
    line.setAllLabels(4);
    EXPECT_EQ(labels_of(line), (std::vector<int>{4, 4}));

    D2_LabelledPolyLine lone({{1, 1}}, {});
    // There is no earlier label to repeat, so the new segment gets 0.
    lone.insertPoint(0, D2_Point(2, 2));
    EXPECT_EQ(labels_of(lone), (std::vector<int>{0}));
    EXPECT_THROW(lone.insertPoint(5, D2_Point(0, 0)), std::out_of_range);
    EXPECT_THROW(lone.label(1), std::out_of_range);
    D2_LabelledPolyLine empty;
    EXPECT_THROW(empty.removeLastPoint(), std::out_of_range);
    // The first point makes no segment, so the label 3 is not kept.
    empty.appendPoint(3, D2_Point(1, 1));
    EXPECT_EQ(empty.numberOfPoints(), 1);
    EXPECT_TRUE(labels_of(empty).empty());
}

// The lines are 0.05 apart. At tolerance 0.1 the meeting point is kept once, giving 2 + 3 - 1 = 4
// points. At 0.01 all five points stay and a joining segment with label 0 bridges the gap.
TEST(LabelledPolyLine, AppendingJoinsOrSkipsTheMeetingPoint) {
    const D2_LabelledPolyLine other({{10, 0.05}, {20, 0}, {30, 0}}, {5, 6});
    D2_LabelledPolyLine near({{0, 0}, {10, 0}}, {1});
    near.append(other, 0.1);
    EXPECT_EQ(near.numberOfPoints(), 4);
    EXPECT_EQ(labels_of(near), (std::vector<int>{1, 5, 6}));
    D2_LabelledPolyLine far({{0, 0}, {10, 0}}, {1});
    far.append(other, 0.01);
    EXPECT_EQ(labels_of(far), (std::vector<int>{1, 0, 5, 6}));
    D2_LabelledPolyLine self = far;
    // Appending a line to itself changes nothing.
    self.append(self, 0.1);
    EXPECT_EQ(self, far);
    D2_LabelledPolyLine empty;
    // An empty line has no end to join from, so the result is the other line with no bridge.
    empty.append(other, 0.1);
    EXPECT_EQ(empty, other);
}

TEST(LabelledPolyLine, MeasuresAndNearestParts) {
    D2_PolyLine plain;
    for (const D2_Point& p : Points{{0, 0}, {3, 4}, {3, 0}}) plain.addPoint(std::make_unique<D2_Point>(p));
    const D2_LabelledPolyLine line(plain);
    EXPECT_EQ(labels_of(line), (std::vector<int>{0, 0}));
    // The segments measure 5 (a 3-4-5 triangle) and 4.
    EXPECT_DOUBLE_EQ(line.length(), 9.0);
    EXPECT_EQ(line.limits().max(), D2_Point(3, 4));
    EXPECT_TRUE(D2_LabelledPolyLine().limits().isEmpty());
    EXPECT_EQ(line.nearestVertex(D2_Point(3, 3)), 1);
    EXPECT_EQ(line.nearestSegment(D2_Point(3.5, 1)), 1);
    EXPECT_EQ(line.nearestSegment(D2_Point(0, 0)), 0);
    EXPECT_TRUE(line.isCloseTo(D2_Point(3.05, 2), 0.1));
    // (1, 0.5) is 0.5 from the sloping segment, well over the tolerance.
    EXPECT_FALSE(line.isCloseTo(D2_Point(1, 0.5), 0.1));
    EXPECT_EQ(line.segment(1), D2_FLine(3, 4, 3, 0));
    EXPECT_EQ(D2_LabelledPolyLine(D2_FLine(0, 0, 1, 1), 6).label(0), 6);
    D2_LabelledPolyLine moved = line;
    moved.translate(0.01, 0.0);
    // The shift of 0.01 lies between the two tolerances, so one accepts it and the other refuses.
    EXPECT_TRUE(moved.isCloseTo(line, 0.02));
    EXPECT_FALSE(moved.isCloseTo(line, 0.001));
    // Point 1 is now (3.01, 4), which is (3, 4) from the pivot. A quarter turn makes that (-4, 3),
    // so x is 0.01 - 4 = -3.99.
    moved.rotate(90.0, D2_Point(0.01, 0));
    EXPECT_NEAR(moved.point(1).x(), -3.99, 1e-12);
    EXPECT_NEAR(moved.point(1).y(), 3.0, 1e-12);
}

TEST(LabelledPolyLine, SelfIntersection) {
    struct Row {
        const char* what;
        Points points;
        bool intersects;
    };
    // Neighbours may share their common point, and so may the two ends of a closed chain, but
    // running back over a segment counts. Segments on one line count only if they overlap: 2 to 3
    // lies within 0 to 4, while 0 to 1 and 2 to 3 leave a gap. In the crossing row the third
    // segment passes y = 0 at x = 7.5.
    const std::vector<Row> rows = {
        {"two points", {{0, 0}, {1, 0}}, false},
        {"a Z", {{0, 10}, {10, 10}, {0, 0}, {10, 0}}, false},
        {"the third segment crosses the first", {{0, 0}, {10, 0}, {10, 5}, {5, -5}}, true},
        {"back along the first", {{0, 0}, {10, 0}, {0, 0}}, true},
        {"straight on", {{0, 0}, {5, 0}, {10, 0}}, false},
        {"a closed square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, false},
        {"collinear with a gap", {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}}, false},
        {"collinear overlapping", {{0, 0}, {4, 0}, {4, 1}, {2, 1}, {2, 0}, {3, 0}}, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(D2_LabelledPolyLine(row.points, {}).selfIntersects(), row.intersects) << row.what;
    }
}

TEST(LabelledPolyLine, PrintsEachPointWithItsSegmentsLabel) {
    std::ostringstream text;
    text << D2_LabelledPolyLine({{0, 0}, {1, 2}}, {7});
    // The number in brackets counts points, and the last point starts no segment, so it is printed
    // without a label.
    EXPECT_EQ(text.str(), "D2_LabelledPolyLine(2)[\n0: D2_Point[0, 0] 7\n1: D2_Point[1, 2]\n]");
}

}  // namespace labelled_poly_line_tests
