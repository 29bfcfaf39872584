/*
 * Covers the forms that ask about items and those that build composites, all by integer id and
 * 4-byte reals. Outputs are preset to markers, because what a form leaves unwritten matters as
 * much as what it writes. Forms differ in this: the limits are written even on failure, while
 * types, values and contact points are not.
 */
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

#include "geometry/modeller/gm_forms_composite.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_items.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::ModellerTest;

using Twelve = std::array<float, 12>;
using Three = std::array<float, 3>;

// Nine reals for the axes, then three for the shift.
constexpr Twelve kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

Twelve shifted(float x, float y, float z) { return {1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z}; }

class ReferenceQueryFormsTest : public ModellerTest {};

TEST_F(ReferenceQueryFormsTest, ItemParametersFillOnlyTheirCount) {
    const std::array<float, 3> p0{1, 2, 3};
    const std::array<float, 3> p1{4, 5, 6};
    const std::array<float, 3> pc{7, 8, 9};
    std::array<float, 10> values{};
    values.fill(-5);
    int32_t type = -9;
    krv::GMQITM(krv::GMCBZR(p0, p1, pc, 0.5F), type, values);
    EXPECT_NE(type, -9);
    // Three points and one real make ten values, so this item fills the array completely. The
    // block below has three lengths and must stop after them.
    for (float v : values) EXPECT_NE(v, -5.0F);

    values.fill(-5);
    krv::GMQITM(krv::GMCBOX(10, 20, 30), type, values);
    EXPECT_EQ(values[0], 10.0F);
    EXPECT_EQ(values[2], 30.0F);
    for (std::size_t i = 3; i < 10; ++i) EXPECT_EQ(values[i], -5.0F) << i;

    // A bad id writes neither the type nor a value.
    type = -9;
    krv::GMQITM(0, type, values);
    EXPECT_EQ(type, -9);
    // Still the block's length from the previous call.
    EXPECT_EQ(values[0], 10.0F);
    EXPECT_EQ(messages().back().code, 2000);
}

TEST_F(ReferenceQueryFormsTest, LimitsWriteBothCornersAlways) {
    const float c = std::cos(static_cast<float>(M_PI / 4));
    const Twelve turned{c, c, 0, -c, c, 0, 0, 0, 1, 0, 0, 0};
    Three low{};
    Three high{};
    krv::GMQLIM(krv::GMCBOX(100, 200, 300), turned, low, high);
    // Turned by 45 degrees, the half lengths 50 and 100 add up along x and y: (50 + 100) · 0.70711
    // = 106.066. The half height of 150 is not affected.
    EXPECT_NEAR(low[0], -106.0660F, 1e-3);
    EXPECT_NEAR(high[1], 106.0660F, 1e-3);
    EXPECT_NEAR(high[2], 150.0F, 1e-4);

    // A bad id, or a transform that is not finite: the empty box as the
    // largest real and its negative.
    Twelve not_finite = kIdentity;
    not_finite[10] = std::numeric_limits<float>::quiet_NaN();
    const struct {
        int32_t item;
        Twelve transform;
    } cases[] = {{0, kIdentity}, {krv::GMCBOX(1, 1, 1), not_finite}};
    for (const auto& test : cases) {
        low.fill(0);
        high.fill(0);
        krv::GMQLIM(test.item, test.transform, low, high);
        EXPECT_EQ(low, (Three{FLT_MAX, FLT_MAX, FLT_MAX}));
        EXPECT_EQ(high, (Three{-FLT_MAX, -FLT_MAX, -FLT_MAX}));
        EXPECT_EQ(low[0], 3.4028235e38F);
    }
}

TEST_F(ReferenceQueryFormsTest, ClashAndCloseWriteThePointOnlyWhenTrue) {
    const int32_t a = krv::GMCBOX(10, 10, 10);
    const int32_t b = krv::GMCBOX(10, 10, 10);
    Three point{-1, -1, -1};
    EXPECT_FALSE(krv::GMQCLS(a, kIdentity, b, shifted(15, 0, 0), point));
    EXPECT_EQ(point, (Three{-1, -1, -1}));
    // The blocks reach 5 either side of their centres, so centres 15 apart leave a gap of 5. A
    // distance of 5.1 covers it and 4.9 does not. At 9 apart they overlap by 1 and clash.
    EXPECT_TRUE(krv::GMQCLO(a, kIdentity, b, shifted(15, 0, 0), 5.1F, point));
    EXPECT_NE(point, (Three{-1, -1, -1}));
    point = {-1, -1, -1};
    EXPECT_FALSE(krv::GMQCLO(a, kIdentity, b, shifted(15, 0, 0), 4.9F, point));
    EXPECT_FALSE(krv::GMQCLS(a, kIdentity, 0, kIdentity, point));
    EXPECT_EQ(point, (Three{-1, -1, -1}));
    EXPECT_EQ(messages().back().code, 2000);
    EXPECT_TRUE(krv::GMQCLS(a, kIdentity, b, shifted(9, 0, 0), point));
    EXPECT_NE(point, (Three{-1, -1, -1}));
}

TEST_F(ReferenceQueryFormsTest, CompositeFormsPassTheirIdsThrough) {
    const int32_t cut = krv::GMCCUT();
    const std::array<float, 2> p{1, 2};
    krv::GMAPTC(p, cut);
    krv::GMAPTC(p, cut);
    // The second, identical point is refused with message 101, and the count stays at 1.
    EXPECT_EQ(messages().back().code, 101);
    EXPECT_EQ(krv::GMQNPT(cut), 1);

    const int32_t owner = krv::GMCCOM(1);
    const int32_t box = krv::GMCBOX(1, 1, 1);
    EXPECT_EQ(krv::GMAMEM(box, 0, owner), 1);
    // The return value goes from 1 to 2 as members are added; a block and a sphere may share this
    // owner.
    EXPECT_EQ(krv::GMAMEM(krv::GMCSPH(1), 0, owner), 2);
    EXPECT_EQ(krv::GMQTYP(owner), krv::GMQTYP(krv::GMCCOM(1)));
    EXPECT_EQ(krv::GMCCOM(6), 0);
    // Operation 1 is refused with 2011 and the id 0; operation 2 on the same block is taken.
    EXPECT_EQ(krv::GMCXSE(box, 1, 0), 0);
    EXPECT_EQ(messages().back().code, 2011);
    EXPECT_NE(krv::GMCXSE(box, 2, 0), 0);
    EXPECT_NE(krv::GMCNMS(owner), 0);
    EXPECT_EQ(krv::GMQLAB(krv::GMCFST(box)), 0);
    EXPECT_NE(krv::GMCFSS(box), 0);
    // Equality goes by content: the two blocks have different ids.
    EXPECT_TRUE(krv::GMQEQL(box, krv::GMCBOX(1, 1, 1)));
    EXPECT_TRUE(krv::GMQITP(box, krv::GMQTYP(box)));
}

}  // namespace
