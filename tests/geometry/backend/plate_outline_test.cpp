// The plate query's measuring of plate items made as extrusions of their
// outlines: the best edge of a rectangle, a turned rectangle, a trapezium
// and a notched plate; the edge scores of a rectangle; and the table's sort,
// which keeps equal scores in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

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
    const int32_t profile = gm_CreateProfile(corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i) gm_AddSpan(0.0, corners[i], profile);
    gm_AddEndSpan(0.0, profile);
    return gm_CreateExtrusion(profile, 10.0);
}

std::vector<D2_Point> turned(const std::vector<D2_Point>& corners, double degrees) {
    const double c = std::cos(degrees * kPi / 180.0);
    const double s = std::sin(degrees * kPi / 180.0);
    std::vector<D2_Point> out;
    for (const D2_Point& p : corners) out.emplace_back(c * p.x() - s * p.y(), s * p.x() + c * p.y());
    return out;
}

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
        if (body->face(i).plane().normal().z() > 0.99) top = &body->face(i);
    }
    ASSERT_NE(top, nullptr);
    platelib::circuit_info circuit(*top);
    ASSERT_EQ(circuit.size(), 4);
    circuit.calculateScores();
    for (int32_t i = 0; i < 4; ++i) {
        const platelib::circuit_edge& edge = *circuit.element(i);
        EXPECT_NEAR(edge.score, edge.length > 1500 ? 36000 : 18000, 1e-6) << i;
    }
    gm_RemoveTree(item);
}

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
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 4, 3, 0}));
    table.sort(true);
    order.clear();
    for (int32_t i = 0; i < table.size(); ++i) order.push_back(table.element(i)->order);
    EXPECT_EQ(order, (std::vector<int32_t>{0, 3, 1, 2, 4}));
}

}  // namespace
}  // namespace krv::testing
