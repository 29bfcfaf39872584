/*
 * Tests how a transform is shared, changed and carried by the links between owners and members.
 * Where a tree is needed it is built from TestOwner and blocks, and the test destroys it itself;
 * the other tests use a transform on the stack or bare label maps. Ids and reference counts show
 * whether a transform is shared, copied or gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_transform.h"
#include "modeller_fixture.h"
#include "test_kinds.h"

namespace {

using gm_testing::ModellerTest;
using gm_testing::TestOwner;
using TransformTest = ModellerTest;

D3_Transform scaled_first_column(double length) {
    D3_Matrix m = D3_IdentityMatrix;
    m.element(0, 0) = length;
    return D3_Transform(m, D3_Vector(0, 0, 0));
}

TEST_F(TransformTest, SharedTransformLivesAsLongAsItsInstances) {
    auto* owner = gm_make<TestOwner>();
    auto* a = gm_make<GM_Block>(1, 1, 1);
    auto* b = gm_make<GM_Block>(2, 2, 2);
    auto* t = gm_make<GM_Transform>();
    // Read while the transform exists: it goes with its last link, and t then dangles.
    const int32_t tid = t->id();
    EXPECT_TRUE(t->isUnused());
    GM_Item::addMember(*owner, *a, t);
    GM_Item::addMember(*owner, *b, t);
    EXPECT_EQ(t->references(), 2U);
    owner->removeMember(1);
    EXPECT_EQ(t->references(), 1U);
    owner->removeMember(0);
    EXPECT_EQ(gm_find_object(tid), nullptr);
    gm_destroy(owner);
}

TEST_F(TransformTest, SetAcceptsOnlyRigidFiniteValues) {
    GM_Transform t;
    EXPECT_TRUE(t.set(scaled_first_column(1.0009)));
    // The limit on a column's length lies between 1.0009 and 1.001. Length -1 is refused although
    // its size is right, because it mirrors.
    EXPECT_FALSE(t.set(scaled_first_column(1.001)));
    EXPECT_FALSE(t.set(scaled_first_column(-1.0)));
    EXPECT_FALSE(t.set(scaled_first_column(std::numeric_limits<double>::quiet_NaN())));
    const D3_Transform kept = t.transform();
    EXPECT_FALSE(t.set(D3_Transform(D3_IdentityMatrix, D3_Vector(INFINITY, 0, 0))));
    EXPECT_TRUE(t.transform() == kept);
    EXPECT_TRUE(t.set(D3_Transform()));
}

TEST_F(TransformTest, RotatingTurnsTheShift) {
    GM_Transform t;
    t.shift(1, 0, 0);
    t.rotateZ(90);
    EXPECT_NEAR(t.transform().shift().x(), 0.0, 1e-12);
    EXPECT_NEAR(t.transform().shift().y(), 1.0, 1e-12);
}

TEST_F(TransformTest, InstancesCopyTransformsAndStartWithThePlainMap) {
    auto* owner = gm_make<TestOwner>();
    auto* other = gm_make<TestOwner>();
    auto* member = gm_make<GM_Block>(1, 1, 1);
    auto* t = gm_make<GM_Transform>();
    t->shift(5, 0, 0);
    GM_Item::addMember(*owner, *member, t);
    auto& instance = static_cast<GM_3DInstance&>(owner->memberInstance(0));
    instance.setLabelMap(10, 5);
    GM_Instance* copied = instance.copyFor(*other, *member);
    EXPECT_NE(copied->transformId(), t->id());
    EXPECT_GT(copied->transformId(), 0);
    EXPECT_TRUE(*copied->transform() == t->transform());
    int32_t m = 0;
    int32_t o = 0;
    copied->labelMap(m, o);
    // The copied link starts at (1, 0), which leaves labels unchanged, and not at the source's
    // (10, 5).
    EXPECT_EQ(m, 1);
    EXPECT_EQ(o, 0);

    GM_Item::addMember(*owner, *member, nullptr);
    EXPECT_EQ(owner->memberInstance(1).transformId(), 0);
    const GM_Instance* profile_link = gm_make<GM_ProfileInst>(*other, *member);
    // A profile link reports -1, which keeps it apart from a 3D link without a transform, which
    // reports 0.
    EXPECT_EQ(profile_link->transformId(), -1);
    gm_destroy(owner);
    other->removeAllMembers();
    gm_destroy(other);
}

TEST_F(TransformTest, LabelMapsComposeOutermostFirst) {
    int32_t m = 0;
    int32_t o = 0;
    // The inner map runs first: label 3 becomes 2 * 3 + 1 = 7, then 10 * 7 + 5 = 75. The composed
    // map (20, 15) gives the same.
    gm_compose_label_maps(10, 5, 2, 1, m, o);
    EXPECT_EQ(m * 3 + o, 75);
}

}  // namespace
