/*
 * Sends rays at the facets of a box and checks the hit flag, point, plane and label that come
 * back. The fixture makes a 100 by 200 by 300 box centred at the origin and a facet item from it,
 * which ray queries unless a test names another item. The outputs start at -1, so a miss must
 * leave them so. Timing nodes show whether the facets were searched or the ray was settled
 * earlier.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "interface_fixture.h"
#include "journal_capture.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::JournalCapture;
using gm_testing::kInf;
using gm_testing::kNaN;
using gm_testing::ModellerTest;

class InterfaceRayTest : public ModellerTest {
protected:
    void SetUp() override {
        ModellerTest::SetUp();
        // The label must be in force before the box is made, since hits on the facets derived from
        // it are expected to report 7.
        gm_SetDefaultLabel(7);
        box_ = gm_CreateBox(100, 200, 300);
        facets_ = gm_testing::user_facets_of(box_);
    }
    struct Answer {
        bool hit = false;
        D3_Point point{-1, -1, -1};
        std::array<double, 4> plane{-1, -1, -1, -1};
        int32_t label = -1;
    };
    Answer ray(const D3_Point& start, const D3_Vector& direction, int32_t item = 0) {
        Answer a;
        // An item of 0 stands for facets_, so id 0 itself cannot be queried through this helper.
        a.hit = gm_QueryRay(item != 0 ? item : facets_, start, direction, a.point, a.plane, a.label);
        return a;
    }
    int32_t box_ = 0;
    int32_t facets_ = 0;
};

TEST_F(InterfaceRayTest, FirstFacetBeyondTheStart) {
    JournalCapture journal;
    const Answer below = ray(D3_Point(0, 0, -1000), D3_Vector(0, 0, 1));
    EXPECT_TRUE(below.hit);
    EXPECT_EQ(below.point, D3_Point(0, 0, -150));
    // The plane holds the outward normal and an offset that brings points on the face to zero: -1
    // * -150 - 150 = 0.
    EXPECT_EQ(below.plane, (std::array<double, 4>{0, 0, -1, -150}));
    EXPECT_EQ(below.label, 7);
    // A hit at the start itself is not reported: the top is next.
    const Answer on_bottom = ray(D3_Point(0, 0, -150), D3_Vector(0, 0, 1));
    EXPECT_TRUE(on_bottom.hit);
    EXPECT_EQ(on_bottom.point, D3_Point(0, 0, 150));
    EXPECT_EQ(on_bottom.plane, (std::array<double, 4>{0, 0, 1, -150}));
    // Diagonal, through a side face.
    const Answer side = ray(D3_Point(-1000, 10, 20), D3_Vector(2, 0, 0.001));
    EXPECT_TRUE(side.hit);
    EXPECT_NEAR(side.point.x(), -50, 1e-9);
    EXPECT_EQ(journal.lines()[0], "gmqray sfacs" + std::to_string(facets_) + " rvec(0,0,-1000), rvec(0,0,1), rvec 3, rvec 4)");
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceRayTest, MissesLeaveTheOutputsUntouched) {
    // The box ends at x = 50 and z = 150, so a ray at x = 100 passes beside it, and a start at z =
    // 150 lies on the top face, which does not count. With a direction of 1e-320 the bottom is 850
    // / 1e-320 steps away, more than a double can hold.
    const struct {
        const char* name;
        D3_Point start;
        D3_Vector direction;
    } misses[] = {
        {"box behind the start", {0, 0, 1000}, {0, 0, 1}},
        {"beside the slab", {100, 0, -1000}, {0, 0, 1}},
        {"inside, pointing at nothing beyond", {0, 0, 150}, {0, 0, 1}},
        {"zero direction", {0, 0, -1000}, {0, 0, 0}},
        {"start not a number", {kNaN, 0, -1000}, {0, 0, 1}},
        {"start infinite", {0, 0, -kInf}, {0, 0, 1}},
        {"direction not a number", {0, 0, -1000}, {0, kNaN, 1}},
        {"direction infinite", {0, 0, -1000}, {0, 0, kInf}},
        {"far end beyond the doubles", {0, 0, -1000}, {0, 0, 1e-320}},
    };
    for (const auto& m : misses) {
        SCOPED_TRACE(m.name);
        const Answer a = ray(m.start, m.direction);
        EXPECT_FALSE(a.hit);
        EXPECT_EQ(a.point, D3_Point(-1, -1, -1));
        EXPECT_EQ(a.label, -1);
    }
    EXPECT_TRUE(messages().empty());
}

// How often the facet search ran while detailed timing was on.
int32_t facet_searches() {
    // Follows the list from the oldest node to the newest; if no node has this name, the count is
    // 0.
    for (const TimingNode* node = timing_oldest_node(); node != nullptr; node = node->newer) {
        if (node->name == "GM_Facets::nearestCrossing") return node->calls;
    }
    return 0;
}

TEST_F(InterfaceRayTest, RayBesideTheBoxLooksAtNoFacet) {
    timing_switches().detailed_timing_on = true;
    EXPECT_FALSE(ray(D3_Point(100, 0, -1000), D3_Vector(0, 0, 1)).hit);
    EXPECT_FALSE(ray(D3_Point(0, 0, 1000), D3_Vector(0, 0, 1)).hit);
    // One ray passes at x = 100, the other starts above the top and goes up, so both are settled
    // without a facet search.
    EXPECT_EQ(facet_searches(), 0);
    EXPECT_TRUE(ray(D3_Point(0, 0, -1000), D3_Vector(0, 0, 1)).hit);
    EXPECT_EQ(facet_searches(), 1);
}

TEST_F(InterfaceRayTest, OnlyUserFacetItemsAreSearched) {
    EXPECT_FALSE(ray(D3_Point(0, 0, -1000), D3_Vector(0, 0, 1), box_).hit);
    EXPECT_EQ(last_text(), "GMQRAY/gm_QueryRay - Invalid Facet Structure id");
    EXPECT_EQ(messages().back().code, 2000);
    // -5 names no item and draws a different text from the box, which is an item of the wrong
    // kind. 0 would not do here because ray replaces it.
    EXPECT_FALSE(ray(D3_Point(0, 0, -1000), D3_Vector(0, 0, 1), -5).hit);
    EXPECT_EQ(last_text(), "GMQRAY/gm_QueryRay - Invalid 3-D Item id");
}

}  // namespace
