// The plate query's measuring of plate items made as extrusions of their
// outlines: the best edge of a rectangle, a turned rectangle, a trapezium
// and a notched plate; the edge scores of a rectangle; and the table's sort,
// which keeps equal scores in their order; the tolerance sort's extent taken
// from the values that can reach its ends, against every pass over every
// value.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "geometry/backend/platelib/plate_extent.h"
#include "geometry/backend/platelib/plate_outline.h"
#include "geometry/modeller/am_body.h"
#include "geometry/modeller/am_body_parts.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_facet_data.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_removal.h"

namespace krv::testing {
namespace {

constexpr double kPi = 3.14159265358979;

// A plate of 10 through the outline's corners, in its x-y plane.
int32_t plate(const std::vector<D2_Point>& corners) {
    // The corners must not be empty: the first starts the profile, the rest add a span each, and
    // the end span closes it, so the first corner is not repeated. The caller removes the returned
    // item with gm_RemoveTree.
    const int32_t profile = gm_CreateProfile(corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i) gm_AddSpan(0.0, corners[i], profile);
    gm_AddEndSpan(0.0, profile);
    return gm_CreateExtrusion(profile, 10.0);
}

// Turns anticlockwise about the origin: (2000, 0) by 30 degrees becomes about (1732.05, 1000).
std::vector<D2_Point> turned(const std::vector<D2_Point>& corners, double degrees) {
    const double c = std::cos(degrees * kPi / 180.0);
    const double s = std::sin(degrees * kPi / 180.0);
    std::vector<D2_Point> out;
    for (const D2_Point& p : corners) out.emplace_back(c * p.x() - s * p.y(), s * p.x() + c * p.y());
    return out;
}

// No plate measures -1 in length or width, so a field still at -1 shows that the call did not
// write it.
struct Measured {
    int32_t status = -1;
    double length = -1.0;
    double width = -1.0;
    double angle = -1.0;
};

Measured measure(const std::vector<D2_Point>& corners) {
    const int32_t item = plate(corners);
    Measured m;
    const D3_Transform identity;
    m.status = platelib::measure_plate_item(item, identity, identity, D3_ZAxis, m.length, m.width, m.angle);
    gm_RemoveTree(item);
    return m;
}

const std::vector<D2_Point> kRectangle{{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};

TEST(PlateOutline, PlatesAreMeasuredAlongTheirBestEdge) {
    struct Case {
        const char* what;
        std::vector<D2_Point> corners;
        double length;
        double width;
        // An edge can be followed either way, so two angles half a turn apart are both right: 30
        // and 30 - 180 = -150.
        std::vector<double> angles;  // either
    };
    const std::vector<Case> cases{
        {"rectangle", kRectangle, 2000, 1000, {0, 180}},
        {"rectangle turned by 30", turned(kRectangle, 30), 2000, 1000, {30, -150}},
        // The longer parallel side sets the x axis.
        {"trapezium", {{0, 0}, {2000, 0}, {1500, 800}, {500, 800}}, 2000, 800, {0, 180}},
        // Extents of every vertex, the notch's included.
        {"notched", {{0, 0}, {2000, 0}, {2000, 1000}, {1200, 1000}, {1200, 600}, {800, 600}, {800, 1000}, {0, 1000}},
         2000, 1000, {0, 180}},
    };
    for (const Case& c : cases) {
        const Measured m = measure(c.corners);
        EXPECT_EQ(m.status, 0) << c.what;
        EXPECT_NEAR(m.length, c.length, 0.02) << c.what;
        EXPECT_NEAR(m.width, c.width, 0.02) << c.what;
        bool one_of = false;
        for (const double a : c.angles) one_of = one_of || std::abs(m.angle - a) < 0.01;
        EXPECT_TRUE(one_of) << c.what << " angle " << m.angle;
    }
}

TEST(PlateOutline, NoItemMeasuresNothing) {
    Measured m;
    const D3_Transform identity;
    // Item 0 gives status 12, and the three results keep the values they had before the call.
    EXPECT_EQ(platelib::measure_plate_item(0, identity, identity, D3_ZAxis, m.length, m.width, m.angle), 12);
    EXPECT_EQ(m.length, -1.0);
    EXPECT_EQ(m.width, -1.0);
    EXPECT_EQ(m.angle, -1.0);
}

TEST(PlateOutline, RectangleEdgesScoreByLengthSquarenessAndSymmetry) {
    const int32_t item = plate(kRectangle);
    const std::unique_ptr<AM_Body> body = gm_CreateBody(item);
    ASSERT_TRUE(body);
    const AM_Face* top = nullptr;
    for (int32_t i = 0; i < body->numberOfFaces(); ++i) {
        // Of the extrusion's faces, the sides have level normals and the bottom one points down,
        // so this finds the upper face.
        if (body->face(i).plane().normal().z() > 0.99) top = &body->face(i);
    }
    ASSERT_NE(top, nullptr);
    platelib::circuit_info circuit(*top);
    // Stops here on another count, since the loop below reads elements 0 to 3 without a check.
    ASSERT_EQ(circuit.size(), 4);
    circuit.calculateScores();
    for (int32_t i = 0; i < 4; ++i) {
        const platelib::circuit_edge& edge = *circuit.element(i);
        // Both figures are 18 times the length, 18 * 2000 and 18 * 1000, as the corners are all
        // square and opposite edges match. The 1500 merely tells long edges from short ones.
        EXPECT_NEAR(edge.score, edge.length > 1500 ? 36000 : 18000, 1e-6) << i;
    }
    gm_RemoveTree(item);
}

// The order is the place at which the row was adopted, which tells rows of equal score apart after
// a sort.
struct Scored {
    double score;
    int32_t order;
};

TEST(PlateOutline, TheTableSortKeepsEqualScoresInOrder) {
    platelib::score_table<Scored> table;
    const double scores[] = {1, 3, 3, 2, 3};
    for (int32_t i = 0; i < 5; ++i) table.adopt(std::make_unique<Scored>(Scored{scores[i], i}));
    table.sort(false);
    std::vector<int32_t> order;
    for (int32_t i = 0; i < table.size(); ++i) order.push_back(table.element(i)->order);
    // Descending: the three scores of 3 stand at 1, 2 and 4, then the 2 at 3 and the 1 at 0.
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 4, 3, 0}));
    table.sort(true);
    order.clear();
    for (int32_t i = 0; i < table.size(); ++i) order.push_back(table.element(i)->order);
    // This sort starts from the descending table. Merely reversing it would give 0, 3, 4, 2, 1 and
    // turn the equal scores round.
    EXPECT_EQ(order, (std::vector<int32_t>{0, 3, 1, 2, 4}));
}

// Values in groups whose members lie within the tolerance of each other in
// chains (steps of 0.004 and 0.006 against 0.01), exact repeats among them,
// the groups a few tolerances apart or touching, in a shuffled order.
std::vector<double> grouped_values(std::mt19937& random) {
    std::uniform_int_distribution<int> count(1, 120);
    std::uniform_int_distribution<int> groups(1, 6);
    std::uniform_int_distribution<int> step(0, 3);
    std::uniform_real_distribution<double> gap(0.0, 0.05);
    const int n = count(random);
    const int g = groups(random);
    std::vector<double> bases;
    // The first base lies from -25 up to 25, so values of both signs occur.
    double base = gap(random) * 1000.0 - 25.0;
    for (int i = 0; i < g; ++i) {
        bases.push_back(base);
        base += gap(random);
    }
    std::vector<double> values;
    std::uniform_int_distribution<int> which(0, g - 1);
    for (int i = 0; i < n; ++i) {
        const double steps[] = {0.0, 0.004, 0.006, 0.0100000001};
        double& b = bases[static_cast<std::size_t>(which(random))];
        values.push_back(b);
        // Moving the group's base on makes its next value a neighbour of this one. Three steps of
        // 0.004 span 0.012, more than the tolerance, though each neighbour is within it; the last
        // step is just over the tolerance and breaks the chain.
        b += steps[step(random)];
    }
    std::shuffle(values.begin(), values.end(), random);
    return values;
}

// Compares bits, so 0.0 and -0.0 differ and a NaN equals one of the same bits, neither of which
// holds for ==.
bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

TEST(PlateOutline, TheExtentFromTheEndsIsTheExtentOfEveryPass) {
    // The fixed seed repeats the same rounds on every run with the same library, so a reported
    // round can be found again.
    std::mt19937 random(20270103);
    for (int round = 0; round < 4000; ++round) {
        const std::vector<double> values = grouped_values(random);
        const double fast = platelib::tolerance_sorted_extent(values);
        const double slow = platelib::tolerance_sorted_extent_by_passes(values);
        ASSERT_TRUE(same(fast, slow)) << round << ": " << fast << " against " << slow << " of " << values.size();
    }
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::vector<double>> cases{
        {}, {5.0}, {1.0, 1.0}, {1.0, 1.005}, {1.005, 1.0, 3.0}, {3.0, 1.0, 1.005, 3.009, 3.0},
        {inf, 0.0, -inf, 0.005}, {2.0, inf, inf, 1.0}, {0.0, std::nan(""), 1.0},
    };
    for (const std::vector<double>& c : cases) {
        const double fast = platelib::tolerance_sorted_extent(c);
        const double slow = platelib::tolerance_sorted_extent_by_passes(c);
        // Two NaNs may differ in their bits, so any pair of them passes.
        EXPECT_TRUE(same(fast, slow) || (std::isnan(fast) && std::isnan(slow))) << c.size() << ": " << fast;
    }
}

TEST(PlateOutline, TheTableSortsAsEveryPassDoes) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> count(0, 60);
    std::uniform_int_distribution<int> score(0, 9);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::vector<int32_t>> orders;
        const int n = count(random);
        std::vector<double> scores;
        // Ten possible scores, 0 to 4.5 in halves, make ties common. Rounds 0, 7, 14 and so on put
        // a NaN in the middle, unless the table is empty.
        for (int i = 0; i < n; ++i) scores.push_back(round % 7 == 0 && i == n / 2 ? std::nan("") : score(random) * 0.5);
        // The loops fill orders as quick descending, quick ascending, every pass descending, every
        // pass ascending; hence 0 is compared with 2 and 1 with 3.
        for (const bool every_pass : {false, true}) {
            for (const bool ascending : {false, true}) {
                platelib::measure_plates_by_every_pass(every_pass);
                platelib::score_table<Scored> table;
                for (int32_t i = 0; i < n; ++i) table.adopt(std::make_unique<Scored>(Scored{scores[i], i}));
                table.sort(ascending);
                orders.emplace_back();
                for (int32_t i = 0; i < table.size(); ++i) orders.back().push_back(table.element(i)->order);
            }
        }
        // The switch outlasts the test, so it is put back for those that measure the quick way.
        platelib::measure_plates_by_every_pass(false);
        EXPECT_EQ(orders[0], orders[2]) << round;
        EXPECT_EQ(orders[1], orders[3]) << round;
    }
}

// Outlines of 3 to 39 corners on an ellipse, some placed turned and tilted
// in the world, measured both ways.
TEST(PlateOutline, PlatesMeasureTheSameTakingEveryPass) {
    for (int number = 0; number < 60; ++number) {
        std::vector<D2_Point> corners;
        // Numbers 0 to 36 give 3 to 39 corners, and 37 to 59 start again with 3 to 25.
        const int edges = 3 + number % 37;
        for (int i = 0; i < edges; ++i) {
            // The small starting angle grows with the number, so outlines with equal corner counts
            // still differ.
            const double a = number * 0.01 + 2.0 * kPi * i / edges;
            corners.emplace_back(1000.0 * std::cos(a), 400.0 * std::sin(a));
        }
        D3_Transform to_world;
        if (number % 2 == 1) {
            to_world.rotateZ(number * 7.0);
            // Odd numbers alone come here: 1, 5, 9 are stood upright by 90 degrees, 3, 7, 11
            // tilted by 20.
            to_world.rotateX(number % 4 == 1 ? 90.0 : 20.0);
            to_world.translate(D3_Vector(100.0 * number, -3.5, 12000.25));
        }
        const int32_t item = plate(corners);
        Measured quick;
        Measured slow;
        // Both measurements take the same item and transforms, so just the switch between them can
        // make the results differ. The item is removed after the second.
        quick.status = platelib::measure_plate_item(item, to_world, to_world, D3_ZAxis, quick.length, quick.width,
                                                    quick.angle);
        platelib::measure_plates_by_every_pass(true);
        slow.status =
            platelib::measure_plate_item(item, to_world, to_world, D3_ZAxis, slow.length, slow.width, slow.angle);
        platelib::measure_plates_by_every_pass(false);
        gm_RemoveTree(item);
        EXPECT_EQ(quick.status, slow.status) << number;
        // No tolerance here: the quick way must give the very same bits as every pass.
        EXPECT_TRUE(same(quick.length, slow.length) && same(quick.width, slow.width) && same(quick.angle, slow.angle))
            << number << ": " << quick.length << " " << quick.width << " against " << slow.length << " " << slow.width;
    }
}

}  // namespace
}  // namespace krv::testing
