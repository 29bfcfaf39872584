/*
 * Drives the interface calls that create, read, set, shift and rotate a transform by its id, and
 * checks what they leave behind: the stored value, the messages sent and the journal lines. A
 * refused change must keep the stored value, so the tests read it back afterwards. Two tests use a
 * transform held by a member link, which makes changes report code 100 as well. Messages
 * accumulate during a test, so a check on the last one depends on the calls before it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_transform.h"
#include "journal_capture.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::JournalCapture;
using gm_testing::kInf;
using gm_testing::kNaN;
using gm_testing::ModellerTest;

// The first nine values are the three columns, the last three the shift (5, 6, 7). The scale
// stretches the first column alone, so its distance from 1 is the whole departure from
// orthonormal, and 1.0 gives a pure shift.
D3_Transform scaled_and_shifted(double scale) {
    return D3_Transform(std::vector<double>{scale, 0, 0, 0, 1, 0, 0, 0, 1, 5, 6, 7});
}

class InterfaceTransformsTest : public ModellerTest {
protected:
    void TearDown() override {
        // The block is emptied of its member link before it is destroyed, and both happen before
        // the base fixture tears down.
        if (owner_ != nullptr) {
            owner_->removeAllMembers();
            gm_destroy(owner_);
        }
        ModellerTest::TearDown();
    }
    // The transform in use by one member link.
    int32_t referenced_transform() {
        // Call this at most once in a test, because owner_ remembers a single block for TearDown.
        const int32_t id = gm_CreateTransform();
        owner_ = gm_make<GM_Block>(1, 1, 1);
        // The instance is what makes the transform referenced. Without it a successful change
        // sends no message at all, as the tolerance test shows.
        gm_make<GM_3DInstance>(*owner_, *gm_make<GM_Block>(1, 1, 1),
                               static_cast<GM_Transform*>(gm_find_object(id)));
        return id;
    }
    // Gives the codes in sending order, so comparing the whole list also proves that nothing else
    // was sent.
    std::vector<int32_t> codes() const {
        std::vector<int32_t> out;
        for (const auto& m : messages()) out.push_back(m.code);
        return out;
    }
    // Null in tests that do not call referenced_transform, and TearDown then has no block to
    // clear.
    GM_Block* owner_ = nullptr;
};

TEST_F(InterfaceTransformsTest, ValuesAreTakenWithinTheOrthonormalTolerance) {
    const int32_t t = gm_CreateTransform();
    EXPECT_TRUE(gm_GetTransform(t).isIdentity());
    gm_SetTransform(t, scaled_and_shifted(1.001));
    EXPECT_EQ(last_text(), "GMTS12/gm_SetTransform - Bad transform value");
    EXPECT_EQ(messages().back().code, 2014);
    EXPECT_TRUE(gm_GetTransform(t).isIdentity());
    // A stretch of 0.0009 passes where 0.001 was refused. The value is kept as given, not made
    // orthonormal, so the comparison below can be exact.
    gm_SetTransform(t, scaled_and_shifted(1.0009));
    EXPECT_EQ(messages().size(), 1U);
    EXPECT_EQ(gm_GetTransform(t), scaled_and_shifted(1.0009));
    // A reflection is refused however orthonormal.
    gm_SetTransform(t, D3_Transform(std::vector<double>{-1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(messages().back().code, 2014);
    EXPECT_EQ(gm_GetTransform(t), scaled_and_shifted(1.0009));
}

TEST_F(InterfaceTransformsTest, SetTransformJournalsTheColumnsAndTheShift) {
    const int32_t t = gm_CreateTransform();
    // Capture starts after the transform is created, so the expected lines hold the set call
    // alone.
    JournalCapture journal;
    // A quarter turn about z: the columns are (0, 1, 0), (-1, 0, 0) and (0, 0, 1), with
    // determinant +1, so the value is accepted.
    gm_SetTransform(t, D3_Transform(std::vector<double>{0, 1, 0, -1, 0, 0, 0, 0, 1, 5, 6, 7}));
    const std::vector<std::string> expected = {"gmts12 tran" + std::to_string(t) + " , rvec( $", "0, 1, 0,  $",
                                               "-1, 0, 0,  $", "0, 0, 1,  $", "5 , 6 , 7 )"};
    EXPECT_EQ(journal.lines(), expected);
}

TEST_F(InterfaceTransformsTest, ReferencedTransformsReportEachChange) {
    const int32_t t = referenced_transform();
    gm_SetTransform(t, scaled_and_shifted(1.001));
    // The refused set sends 2014 without 100, since nothing was modified.
    EXPECT_EQ(codes(), std::vector<int32_t>{2014});
    gm_SetTransform(t, scaled_and_shifted(1.0));
    EXPECT_EQ(codes(), (std::vector<int32_t>{2014, 100}));
    EXPECT_EQ(last_text(), "GMTS12/gm_SetTransform - Referenced Transform modified");
    // The shift is added to the stored one: (5, 6, 7) + (1, 0, 0) = (6, 6, 7).
    gm_ShiftTransform(t, D3_Vector(1, 0, 0));
    EXPECT_EQ(last_text(), "GMTSHI/gm_ShiftTransform - Referenced Transform modified");
    EXPECT_EQ(gm_GetTransform(t).shift(), D3_Vector(6, 6, 7));
    gm_SetIdentityTransform(t);
    EXPECT_EQ(last_text(), "GMTID/gm_SetIdentityTransform - Referenced Transform modified");
    EXPECT_TRUE(gm_GetTransform(t).isIdentity());
}

TEST_F(InterfaceTransformsTest, RotationAxisOutsideOneToThreeChangesNothing) {
    const int32_t t = referenced_transform();
    gm_ShiftTransform(t, D3_Vector(1, 2, 3));
    const D3_Transform before = gm_GetTransform(t);
    for (const int32_t axis : {4, 0}) {
        // Drops the message from the shift above, or from the previous axis, so that codes() shows
        // this one call.
        gm_testing::sent_messages().clear();
        gm_RotateTransform(t, axis, 30);
        // Code 100 goes out before the axis is refused, so on a referenced transform it does not
        // prove that the value changed.
        EXPECT_EQ(codes(), (std::vector<int32_t>{100, 2013}));
        EXPECT_EQ(last_text(), "GMTROT/gm_RotateTransform arg. 2 - Index out of range");
        EXPECT_EQ(gm_GetTransform(t), before);
    }
    // The angle is in degrees and the turn also carries the shift already stored: 90 about z takes
    // (x, y, z) to (-y, x, z), so (1, 2, 3) becomes (-2, 1, 3), within rounding.
    gm_RotateTransform(t, 3, 90);
    const D3_Transform turned = gm_GetTransform(t);
    EXPECT_NEAR(turned.shift().x(), -2, 1e-12);
    EXPECT_NEAR(turned.shift().y(), 1, 1e-12);
    EXPECT_NEAR(turned.shift().z(), 3, 1e-12);
}

TEST_F(InterfaceTransformsTest, ValuesNotFiniteAreRefused) {
    const int32_t t = gm_CreateTransform();
    gm_ShiftTransform(t, D3_Vector(1, 2, 3));
    const D3_Transform before = gm_GetTransform(t);
    for (const D3_Vector& shift : {D3_Vector(kNaN, 0, 0), D3_Vector(0, kInf, 0), D3_Vector(0, 0, -kInf)}) {
        gm_ShiftTransform(t, shift);
        EXPECT_EQ(last_text(), "GMTSHI/gm_ShiftTransform - Bad transform value");
        EXPECT_EQ(messages().back().code, 2014);
        EXPECT_EQ(gm_GetTransform(t), before);
    }
    for (const double angle : {kNaN, kInf}) {
        gm_RotateTransform(t, 1, angle);
        EXPECT_EQ(last_text(), "GMTROT/gm_RotateTransform - Bad transform value");
        EXPECT_EQ(gm_GetTransform(t), before);
    }
    // Finite shifts whose sum overflows.
    const double huge = std::numeric_limits<double>::max();
    // The first sum, 1 + huge, rounds back to huge and is accepted. The second overflows to
    // infinity and is refused, so the result is tested and not just the argument, and x keeps its
    // earlier value.
    gm_ShiftTransform(t, D3_Vector(huge, 0, 0));
    gm_ShiftTransform(t, D3_Vector(huge, 0, 0));
    EXPECT_EQ(last_text(), "GMTSHI/gm_ShiftTransform - Bad transform value");
    EXPECT_EQ(gm_GetTransform(t).shift().x(), 1 + huge);
}

TEST_F(InterfaceTransformsTest, BadIdsGiveTheIdentityAndChangeNothing) {
    JournalCapture journal;
    EXPECT_TRUE(gm_GetTransform(0).isIdentity());
    EXPECT_EQ(last_text(), "GMTG12/gm_GetTransform - Invalid Transformation id");
    auto* box = gm_make<GM_Block>(1, 1, 1);
    // The id of a live object that is no transform gets the same message as id 0.
    gm_RotateTransform(box->id(), 1, 10);
    EXPECT_EQ(last_text(), "GMTROT/gm_RotateTransform - Invalid Transformation id");
    // Refused calls are journalled too. An id with no object is written as BAD_ID, while the block
    // appears under its own name.
    const std::vector<std::string> expected = {"gmtg12 BAD_ID0 , rvec 12",
                                               "gmtrot box" + std::to_string(box->id()) + " 1 , 10"};
    EXPECT_EQ(journal.lines(), expected);
    gm_destroy(box);
}

}  // namespace
