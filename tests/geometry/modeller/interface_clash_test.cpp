#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "geometry/modeller/gm_aggregate_combination.h"
#include "geometry/modeller/gm_cc_clash.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_set_operation.h"
#include "geometry/modeller/gm_settings.h"
#include "interface_fixture.h"
#include "journal_capture.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::JournalCapture;
using gm_testing::kInf;
using gm_testing::kNaN;
using gm_testing::ModellerTest;
using gm_testing::solid_combination;

const D3_Point kUntouched(-7, -7, -7);

D3_Transform at(double x, double y = 0, double z = 0) { return D3_Transform(D3_Matrix(), D3_Vector(x, y, z)); }

struct Answer {
    bool found = false;
    D3_Point point = kUntouched;
};

Answer clash(int32_t a, const D3_Transform& ta, int32_t b, const D3_Transform& tb) {
    Answer r;
    r.found = gm_QueryClash(a, ta, b, tb, r.point);
    return r;
}

Answer close(int32_t a, const D3_Transform& ta, int32_t b, const D3_Transform& tb, double distance) {
    Answer r;
    r.found = gm_QueryClose(a, ta, b, tb, distance, r.point);
    return r;
}

class InterfaceClashTest : public ModellerTest {
protected:
    static void sent_messages_clear() { gm_testing::sent_messages().clear(); }
    void SetUp() override {
        ModellerTest::SetUp();
        a_ = gm_CreateBox(10, 10, 10);
        b_ = gm_CreateBox(10, 10, 10);
    }
    int32_t a_ = 0;
    int32_t b_ = 0;
};

TEST_F(InterfaceClashTest, BlocksApartAnswerByDistance) {
    // 5 between the faces: the box test at 4.9 already refuses the pair.
    const struct {
        double distance;
        bool found;
    } cases[] = {{5.1, true}, {5.0, true}, {4.9, false}, {0.0, false}};
    EXPECT_FALSE(clash(a_, at(0), b_, at(15)).found);
    for (const auto& c : cases) {
        const Answer r = close(a_, at(0), b_, at(15), c.distance);
        EXPECT_EQ(r.found, c.found) << c.distance;
        if (c.found) {
            EXPECT_GE(r.point.x(), 5.0) << c.distance;
            EXPECT_LE(r.point.x(), 10.0) << c.distance;
        } else {
            EXPECT_EQ(r.point, kUntouched) << c.distance;
        }
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceClashTest, OverlapGivesThePointOfItsRegion) {
    // The second block spans x 4 to 14: a slab 1 thick is common.
    const Answer first = clash(a_, at(0), b_, at(9));
    ASSERT_TRUE(first.found);
    EXPECT_GE(first.point.x(), 4.0);
    EXPECT_LE(first.point.x(), 5.0);
    gm_SetClashMode(1);
    const Answer whole = clash(a_, at(0), b_, at(9));
    ASSERT_TRUE(whole.found);
    EXPECT_NEAR(whole.point.x(), 4.5, 1e-9);
    EXPECT_NEAR(whole.point.y(), 0.0, 1e-9);
    EXPECT_NEAR(whole.point.z(), 0.0, 1e-9);
    EXPECT_TRUE(close(a_, at(0), b_, at(9), 0.5).found);
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceClashTest, TransformsPlaceBothItems) {
    // Turned 45 degrees about z the first block reaches 5 sqrt 2 along x.
    D3_Transform turned = at(0);
    turned.rotateZ(45);
    EXPECT_TRUE(clash(a_, turned, b_, at(11.5)).found);
    EXPECT_FALSE(clash(a_, at(0), b_, at(11.5)).found);
    EXPECT_TRUE(clash(a_, at(100, 100, 100), b_, at(105, 100, 100)).found);
}

TEST_F(InterfaceClashTest, UnionsAreOpenedAndTheHitMemberGivesThePoint) {
    const int32_t sphere = gm_CreateSphere(20);
    const int32_t sphere_far = gm_testing::shift_transform(D3_Vector(100, 0, 0));
    const int32_t pair = solid_combination(GM_UNION, {{a_}, {sphere, sphere_far}});
    // The probe dips into the sphere's top only; the block is 100 away.
    const Answer r = clash(pair, at(0), b_, at(100, 0, 24));
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.point.x(), 100.0, 5.0);
    EXPECT_GE(r.point.z(), 19.0);
    EXPECT_LE(r.point.z(), 20.0);
    // Closeness across the union too, from its far member.
    EXPECT_TRUE(close(pair, at(0), b_, at(100, 0, 27), 3.0).found);
}

TEST_F(InterfaceClashTest, DifferencesAreTestedWhole) {
    // A hollow block with a probe inside its cavity: the outer member alone
    // would clash, the difference does not.
    const int32_t outer = gm_CreateBox(100, 100, 100);
    const int32_t cavity = gm_CreateBox(80, 80, 80);
    const int32_t probe = gm_CreateBox(10, 10, 10);
    const int32_t hollow = solid_combination(GM_DIFFERENCE, {{outer}, {cavity}});
    EXPECT_FALSE(clash(hollow, at(0), probe, at(0)).found);
    EXPECT_TRUE(close(hollow, at(0), probe, at(32), 4.0).found);
    EXPECT_FALSE(close(hollow, at(0), probe, at(32), 2.0).found);
    const int32_t both = solid_combination(GM_UNION, {{gm_CreateBox(100, 100, 100)}, {gm_CreateBox(80, 80, 80)}});
    EXPECT_TRUE(clash(both, at(0), probe, at(0)).found);
}

TEST_F(InterfaceClashTest, EmptyGroupsNeverClash) {
    const int32_t assembly = gm_make<GM_AggregateCombination>(GM_ASSEMBLY)->id();
    const int32_t none = solid_combination(GM_UNION, {});
    for (const int32_t empty : {assembly, none}) {
        const Answer as_first = clash(empty, at(0), a_, at(0));
        const Answer as_second = close(a_, at(0), empty, at(0), 100.0);
        EXPECT_FALSE(as_first.found);
        EXPECT_FALSE(as_second.found);
        EXPECT_EQ(as_first.point, kUntouched);
        EXPECT_EQ(as_second.point, kUntouched);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceClashTest, InvalidAndDegenerateItemsNeverClash) {
    const int32_t invalid = gm_CreateBox(-10, 10, 10);
    const int32_t flat = gm_CreateBox(10, 0, 10);
    EXPECT_FALSE(clash(invalid, at(0), a_, at(0)).found);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].code, 2200);
    EXPECT_EQ(messages()[0].text, "Unable to process invalid Item (box): " + std::to_string(invalid));
    gm_testing::sent_messages().clear();
    EXPECT_FALSE(close(a_, at(0), flat, at(0), 1.0).found);
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceClashTest, ClashModeOneSpansEveryRegion) {
    // Two blocks 40 apart in one assembly against one bar across both.
    const int32_t left = gm_testing::shift_transform(D3_Vector(-20, 0, 0));
    const int32_t right = gm_testing::shift_transform(D3_Vector(20, 0, 0));
    const int32_t pair = gm_testing::aggregate_combination(GM_ASSEMBLY, {{a_, left}, {b_, right}});
    const int32_t bar = gm_CreateBox(60, 10, 10);
    const Answer first = clash(pair, at(0), bar, at(0));
    ASSERT_TRUE(first.found);
    EXPECT_GE(first.point.x(), -25.0);
    EXPECT_LE(first.point.x(), -15.0);
    gm_SetClashMode(1);
    const Answer every = clash(pair, at(0), bar, at(0));
    ASSERT_TRUE(every.found);
    EXPECT_NEAR(every.point.x(), 0.0, 1e-9);
    // Any mode but 1 stops at the first region.
    gm_SetClashMode(2);
    EXPECT_LE(clash(pair, at(0), bar, at(0)).point.x(), -15.0);
}

// Two spheres apart whose boxes overlap: within the library's allowance of
// work the test answers no; refused for its work, in either clash mode, it
// answers as a clash does, at the middle of the boxes' overlap, after the
// internal fault, and never as a clear test.
TEST_F(InterfaceClashTest, ATestRefusedForItsWorkAnswersAsAClash) {
    const int32_t sphere = gm_CreateSphere(50);
    EXPECT_FALSE(clash(sphere, at(0), sphere, at(75, 75)).found);
    EXPECT_TRUE(messages().empty());
    gm_settings().most_facet_tests = 100;
    const struct {
        int32_t mode;
        const char* fault;
    } cases[] = {{0, "Internal fault detected, please report: GM_SetOp:613"},
                 {1, "Internal fault detected, please report: GM_SetOp:612"}};
    for (const auto& c : cases) {
        sent_messages_clear();
        gm_SetClashMode(c.mode);
        const Answer refused = clash(sphere, at(0), sphere, at(75, 75));
        EXPECT_TRUE(refused.found) << c.mode;
        for (const double coordinate : {refused.point.x(), refused.point.y()}) {
            EXPECT_GT(coordinate, 25.0) << c.mode;
            EXPECT_LT(coordinate, 50.0) << c.mode;
        }
        EXPECT_NEAR(refused.point.z(), 0.0, 1e-9) << c.mode;
        ASSERT_EQ(messages().size(), 1U) << c.mode;
        EXPECT_EQ(last_text(), c.fault);
    }
}

TEST_F(InterfaceClashTest, StackedBlocksAnswerByTheOrderOfTheOperands) {
    // Face to face on one footprint. Below first: the lower block's top
    // corner at the minimum x and y lies on the upper one's bottom, which is
    // not strictly above it, and under its top, which the half-open ranges
    // take in at the minima: inside, and the witness. Above first: no facet
    // of the lower block is above the upper one's corners, the mirrored
    // rules leave every facet of the upper block not below the lower one's,
    // and the edges only touch the faces they meet.
    const Answer below_first = clash(a_, at(0), b_, at(0, 0, 10));
    const Answer above_first = clash(b_, at(0, 0, 10), a_, at(0));
    EXPECT_TRUE(below_first.found);
    EXPECT_EQ(below_first.point, D3_Point(-5, -5, 5));
    EXPECT_FALSE(above_first.found);
    EXPECT_EQ(above_first.point, kUntouched);
}

TEST_F(InterfaceClashTest, BadIdsAreReportedWithTheirOwnPrefixes) {
    const int32_t transform = gm_CreateTransform();
    const struct {
        int32_t first;
        int32_t second;
        const char* clash_text;
        const char* close_text;
    } cases[] = {
        {0, b_, "GMQCLS/qm_QueryClash (1st) - Invalid 3-D Item id", "GMQCLO/gm_QueryClose (1st) - Invalid 3-D Item id"},
        {a_, 999, "GMQCLS/qm_QueryClash (2nd) - Invalid 3-D Item id", "GMQCLO/gm_QueryClose (2nd) - Invalid 3-D Item id"},
        {transform, a_, "GMQCLS/qm_QueryClash (1st) - Invalid 3-D Item id",
         "GMQCLO/gm_QueryClose (1st) - Invalid 3-D Item id"},
        {a_, -1, "GMQCLS/qm_QueryClash (2nd) - Invalid 3-D Item id", "GMQCLO/gm_QueryClose (2nd) - Invalid 3-D Item id"},
    };
    for (const auto& c : cases) {
        sent_messages_clear();
        const Answer by_clash = clash(c.first, at(0), c.second, at(0));
        const Answer by_close = close(c.first, at(0), c.second, at(0), 10.0);
        EXPECT_FALSE(by_clash.found);
        EXPECT_FALSE(by_close.found);
        EXPECT_EQ(by_clash.point, kUntouched);
        EXPECT_EQ(by_close.point, kUntouched);
        ASSERT_EQ(messages().size(), 2u) << c.clash_text;
        EXPECT_EQ(messages()[0].code, 2000);
        EXPECT_EQ(messages()[0].text, c.clash_text);
        EXPECT_EQ(messages()[1].text, c.close_text);
    }
}

TEST_F(InterfaceClashTest, JournalLinesComeFirstAndNameBadIds) {
    JournalCapture journal;
    D3_Point point = kUntouched;
    EXPECT_FALSE(gm_QueryClash(a_, at(1, 2, 3), 999, at(0), point));
    EXPECT_EQ(point, kUntouched);
    const std::string a = " box" + std::to_string(a_) + " ";
    const std::vector<std::string> clash_lines = {
        "gmqcls" + a + ", rvec( $", "1, 0, 0,  $", "0, 1, 0,  $", "0, 0, 1,  $", "1 , 2 , 3 ), $",
        " BAD_ID999 , rvec( $",     "1, 0, 0,  $", "0, 1, 0,  $", "0, 0, 1,  $", "0 , 0 , 0 ), rvec 3",
    };
    EXPECT_EQ(journal.lines(), clash_lines);
    journal.clear();
    D3_Transform turned = at(0);
    turned.rotateZ(90);
    EXPECT_TRUE(gm_QueryClose(a_, turned, b_, at(0), 2.5, point));
    const std::vector<std::string> lines = journal.lines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "gmqclo" + a + ", rvec( $");
    EXPECT_EQ(lines[4], "0 , 0 , 0 ), $");
    EXPECT_EQ(lines[5], " box" + std::to_string(b_) + " , rvec( $");
    EXPECT_EQ(lines[9], "0 , 0 , 0 ), $");
    EXPECT_EQ(lines[10], "2.5, $");
    EXPECT_EQ(lines[11], "rvec 3");
}

TEST_F(InterfaceClashTest, TransformsThatAreNotFiniteAreRefused) {
    const D3_Matrix nan_rotation(std::vector<double>{1, 0, 0, 0, kNaN, 0, 0, 0, 1});
    const D3_Transform bad[] = {at(kNaN), at(0, kInf), at(0, 0, -kInf), D3_Transform(nan_rotation, D3_Vector(0, 0, 0))};
    for (const D3_Transform& t : bad) {
        sent_messages_clear();
        const Answer first_bad = clash(a_, t, b_, at(0));
        const Answer second_bad = close(a_, at(0), b_, t, 1.0);
        EXPECT_FALSE(first_bad.found);
        EXPECT_FALSE(second_bad.found);
        EXPECT_EQ(first_bad.point, kUntouched);
        EXPECT_EQ(second_bad.point, kUntouched);
        ASSERT_EQ(messages().size(), 2u);
        EXPECT_EQ(messages()[0].code, 2014);
        EXPECT_EQ(messages()[0].text, "GMQCLS/gm_QueryClash - Bad transform value");
        EXPECT_EQ(messages()[1].text, "GMQCLO/gm_QueryClose - Bad transform value");
    }
}

TEST_F(InterfaceClashTest, DistancesBelowZeroOrNotANumberFindClashesOnlyAndNoDistanceIsTooLarge) {
    // Overlapping by 1: a clash whatever the distance, unless a negative
    // distance shrinks the box test past the overlap.
    const struct {
        double distance;
        bool overlapping;
        bool apart;
    } cases[] = {
        {kNaN, true, false}, {-0.4, true, false}, {-2.0, false, false}, {0.0, true, false}, {1.5, true, true},
        {kInf, true, true}, {-kInf, false, false}, {1e308, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(close(a_, at(0), b_, at(9), c.distance).found, c.overlapping) << c.distance;
        EXPECT_EQ(close(a_, at(0), b_, at(11), c.distance).found, c.apart) << c.distance;
    }
    EXPECT_TRUE(messages().empty());
}

}  // namespace
