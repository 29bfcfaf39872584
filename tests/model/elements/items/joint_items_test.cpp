// Linear joints: the solid through the vertices of their members, none with
// fewer than two, zero points for members of another vertex type; a
// panel's joint keeps the transform it is given.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/values/d3_matrix.h"
#include "item_fixture.h"
#include "model/elements/items/db_joints.h"
#include "recording_scan.h"

namespace krv::testing {
namespace {

class JointItems : public ItemTree {
protected:
    RecordingScan scan;
};

TEST_F(JointItems, ALinearJointRunsThroughItsVerticesInMemberOrder) {
    const std::unique_ptr<DB_Item> joint = DB_Item::makeItem(item_ref("/LJ"), nullptr, 0);
    ASSERT_NE(dynamic_cast<DB_Palj*>(joint.get()), nullptr);
    joint->setScan(&scan);
    D3_Transform transform(D3_Matrix(1.0), D3_Vector(5, 5, 5));
    const int32_t id = joint->DB_makeCSG(transform);
    EXPECT_EQ(scan.render(id), "bent line");
    EXPECT_EQ(scan.bent_points, (std::vector<D3_Point>{D3_Point(10, 0, 0), D3_Point(10, 20, 0)}));
    EXPECT_EQ(scan.bent_values, (std::vector<double>{0.0, 0.0}));
    // The panel's joint leaves the caller's transform as it was.
    EXPECT_EQ(transform, D3_Transform(D3_Matrix(1.0), D3_Vector(5, 5, 5)));
    EXPECT_EQ(joint->DB_makeCSG(transform), 0);  // built once
}

TEST_F(JointItems, TooFewOrForeignVerticesGiveNoSolidOrZeroPoints) {
    const std::unique_ptr<DB_Item> single = DB_Item::makeItem(item_ref("/LJ1"), nullptr, 0);
    ASSERT_NE(single, nullptr);
    single->setScan(&scan);
    D3_Transform transform;
    EXPECT_EQ(single->DB_makeCSG(transform), 0);
    EXPECT_TRUE(scan.bent_points.empty());
    // A section's joint takes only section vertices: the panel vertices add
    // zero points.
    DB_Selj foreign(item_ref("/LJ"), nullptr, 0);
    foreign.setScan(&scan);
    EXPECT_NE(foreign.DB_makeCSG(transform), 0);
    EXPECT_EQ(scan.bent_points, (std::vector<D3_Point>{D3_Point(), D3_Point()}));
}

}  // namespace
}  // namespace krv::testing
