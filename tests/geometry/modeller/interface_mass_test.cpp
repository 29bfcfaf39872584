/*
 * Queries the volume, area, centre and inertia of boxes, combinations and facet items, and checks
 * them against figures that can be worked out by hand. queried_mass fills a Mass whose fields
 * start at -1, so a query that writes nothing differs from one that answers zero. Together with
 * the collected messages, this separates invalid members, degenerate boxes and ids of the wrong
 * kind.
 */
#include <gtest/gtest.h>

#include <string>

#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_set_operation.h"
#include "interface_fixture.h"
#include "journal_capture.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::JournalCapture;
using gm_testing::ModellerTest;
using gm_testing::Placed;
using InterfaceMassTest = ModellerTest;

struct Mass {
    double volume = -1;
    double area = -1;
    D3_Point centre{-1, -1, -1};
    D3_Matrix inertia{-1.0};
};

Mass queried_mass(int32_t item) {
    Mass m;
    gm_QueryMass(item, m.volume, m.area, m.centre, m.inertia);
    return m;
}

void expect_point_near(const D3_Point& p, double x, double y, double z, double tolerance) {
    EXPECT_NEAR(p.x(), x, tolerance);
    EXPECT_NEAR(p.y(), y, tolerance);
    EXPECT_NEAR(p.z(), z, tolerance);
}

TEST_F(InterfaceMassTest, BoxMomentsAreAboutItsOriginOverTheVolume) {
    const int32_t box = gm_CreateBox(100, 200, 300);
    JournalCapture journal;
    const Mass m = queried_mass(box);
    EXPECT_NEAR(m.volume, 6e6, 1e-6);
    EXPECT_NEAR(m.area, 220000, 1e-6);
    expect_point_near(m.centre, 0, 0, 0, 1e-9);
    // For a box centred on its origin, the moment about x divided by the volume is (200*200 +
    // 300*300) / 12 = 130000 / 12. The y entry uses 100 and 300, the z entry 100 and 200.
    const double diagonal[3] = {130000.0 / 12, 100000.0 / 12, 50000.0 / 12};
    for (int r = 0; r < 3; ++r) {
        // The row and column are streamed so that a failure names its element.
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(m.inertia(r, c), r == c ? diagonal[r] : 0.0, 1e-6) << r << c;
    }
    EXPECT_EQ(journal.lines(), std::vector<std::string>{"gmqmas box" + std::to_string(box) + " , rvec 3, rvec 9"});
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceMassTest, UserFacetsWeighAsTheirItemAndStayAsTheyAre) {
    const int32_t holed = gm_testing::solid_combination(
        GM_DIFFERENCE, {Placed{gm_CreateBox(100, 100, 100)}, Placed{gm_CreateCylinder(20, 200)}});
    const int32_t facets = gm_testing::user_facets_of(holed);
    const Mass item = queried_mass(holed);
    // The second round queries the same facets again, so a first query that altered them would
    // show up as different figures.
    for (int twice = 0; twice < 2; ++twice) {
        const Mass held = queried_mass(facets);
        EXPECT_NEAR(held.volume, item.volume, 1e-6);
        EXPECT_NEAR(held.area, item.area, 1e-6);
        EXPECT_NEAR(held.inertia(0, 0), item.inertia(0, 0), 1e-6);
    }
    EXPECT_TRUE(gm_testing::item_of(facets).isEqualTo(gm_testing::item_of(gm_testing::user_facets_of(holed))));
}

TEST_F(InterfaceMassTest, OverlappingCubesThroughEveryOperation) {
    // A centred cube and its copy moved by (50, 50, 50): no faces coplanar.
    const auto pair = [](int32_t operation, bool aggregate = false) {
        const int32_t a = gm_CreateBox(100, 100, 100);
        const int32_t b = gm_CreateBox(100, 100, 100);
        const int32_t moved = gm_testing::shift_transform(D3_Vector(50, 50, 50));
        return aggregate ? gm_testing::aggregate_combination(operation, {Placed{a}, Placed{b, moved}})
                         : gm_testing::solid_combination(operation, {Placed{a}, Placed{b, moved}});
    };
    struct Case {
        std::string name;
        int32_t item;
        double volume;
        double area;  // negative: not checked
        D3_Point centre;
    };
    // The cubes span -50 to 50 and 0 to 100 and share a cube of volume 125000 and area 15000.
    // Union: 2000000 - 125000 = 1875000, with area 120000 - 15000 = 105000. The difference loses
    // three 50 by 50 squares and gains three, so its area stays 60000; its centre is -(125000 *
    // 25) / 875000 = -25/7. The assembly counts the overlap twice.
    const Case cases[] = {
        {"union", pair(GM_UNION), 1875000, 105000, {25, 25, 25}},
        {"intersection", pair(GM_INTERSECTION), 125000, 15000, {25, 25, 25}},
        {"difference", pair(GM_DIFFERENCE), 875000, 60000, {-25.0 / 7, -25.0 / 7, -25.0 / 7}},
        {"assembly", pair(GM_ASSEMBLY, true), 2000000, -1, {25, 25, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mass m = queried_mass(c.item);
        EXPECT_NEAR(m.volume, c.volume, 1e-6);
        if (c.area >= 0) {
            EXPECT_NEAR(m.area, c.area, 1e-6);
        }
        expect_point_near(m.centre, c.centre.x(), c.centre.y(), c.centre.z(), 1e-9);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceMassTest, BoxWithACylindricalHole) {
    const int32_t box = gm_CreateBox(100, 100, 100);
    const int32_t cylinder = gm_CreateCylinder(20, 200);
    const int32_t holed = gm_testing::solid_combination(GM_DIFFERENCE, {Placed{box}, Placed{cylinder}});
    // The hole is weighed as facets: the missing 124857.81 is a 32-sided prism inscribed in the
    // radius, 16 * 20 * 20 * sin(11.25 degrees) * 100. A true cylinder would leave 874336.29, far
    // outside the tolerance.
    EXPECT_NEAR(queried_mass(holed).volume, 875142.19, 0.01);
    EXPECT_TRUE(gm_QueryIfHasHoles(holed));
    EXPECT_FALSE(gm_QueryIfHasHoles(box));
}

TEST_F(InterfaceMassTest, InvalidMemberIsReportedAndLeftOut) {
    const int32_t box = gm_CreateBox(100, 100, 100);
    const int32_t bad = gm_CreateBox(100, -1, 100);
    const int32_t moved = gm_testing::shift_transform(D3_Vector(500, 0, 0));
    const int32_t both = gm_testing::solid_combination(GM_UNION, {Placed{box}, Placed{bad, moved}});
    // 1e6 is the volume of box alone. The shift of 500 keeps the two apart, so no overlap can hide
    // a contribution from the bad one.
    EXPECT_NEAR(queried_mass(both).volume, 1e6, 1e-6);
    EXPECT_EQ(messages().back().code, 2200);
    EXPECT_EQ(last_text(), "Unable to process invalid Item (box): " + std::to_string(bad));
}

TEST_F(InterfaceMassTest, DegenerateItemWeighsNothingSilently) {
    // A side of 0 is treated differently from a side of -1: zeros are written over the starting
    // values and no message is sent.
    const Mass m = queried_mass(gm_CreateBox(0, 100, 100));
    EXPECT_EQ(m.volume, 0);
    EXPECT_EQ(m.area, 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceMassTest, BadIdLeavesTheOutputsUntouched) {
    const int32_t profile = gm_CreateProfile(D2_Point(0, 0));
    // 0 names no object, while the profile is a live object of the wrong kind; both meet the same
    // refusal.
    for (const int32_t bad : {0, profile}) {
        const Mass m = queried_mass(bad);
        EXPECT_EQ(m.volume, -1);
        EXPECT_EQ(m.area, -1);
        EXPECT_EQ(m.centre, D3_Point(-1, -1, -1));
        EXPECT_EQ(m.inertia, D3_Matrix(-1.0));
        EXPECT_EQ(last_text(), "GMQMAS/gm_QueryMass - Invalid 3-D Item id");
    }
}

}  // namespace
