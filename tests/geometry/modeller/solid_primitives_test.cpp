#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/values/d3_transform.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::ModellerTest;
using SolidPrimitivesTest = ModellerTest;

TEST_F(SolidPrimitivesTest, ExtentsAlongAxesAndDiagonals) {
    const GM_Block block(100, 50, 20);
    const GM_Cylinder cylinder(50, 100, 0.1);
    const double d = 1.0 / std::sqrt(2.0);
    struct Case {
        const GM_3DItem* item;
        D3_Vector direction;
        double centre;
        double low;
        double high;
    };
    const Case cases[] = {
        {&block, D3_Vector(1, 0, 0), 5, -45, 55},
        {&block, D3_Vector(0, -1, 0), 0, -25, 25},
        {&block, D3_Vector(d, 0, d), 0, -60 * d, 60 * d},
        {&cylinder, D3_Vector(0, 0, 1), 0, -50, 50},
        {&cylinder, D3_Vector(0, 1, 0), -10, -60, 40},
        {&cylinder, D3_Vector(d, 0, d), 0, -100 * d, 100 * d},
    };
    for (const Case& c : cases) {
        double low = 0;
        double high = 0;
        c.item->extentAlong(c.direction, c.centre, low, high);
        EXPECT_NEAR(low, c.low, 1e-12) << c.item->shortName() << " " << c.direction;
        EXPECT_NEAR(high, c.high, 1e-12) << c.item->shortName() << " " << c.direction;
    }
}

TEST_F(SolidPrimitivesTest, LimitsOfAPlacedPrimitiveComeFromItsExtents) {
    GM_Cylinder cylinder(50, 100, 0.1);
    D3_Transform placed;
    placed.rotateY(90);
    placed.translate(D3_Vector(10, 0, 0));
    const D3_Limits box = cylinder.limits(placed);
    EXPECT_NEAR(box.minX(), -40, 1e-9);
    EXPECT_NEAR(box.maxX(), 60, 1e-9);
    EXPECT_NEAR(box.minZ(), -50, 1e-9);
    EXPECT_NEAR(box.maxY(), 50, 1e-9);
}

TEST_F(SolidPrimitivesTest, ExpandGrowsToTheMinimum) {
    GM_Cylinder cylinder(50, 100, 0.1);
    cylinder.expand(10, 1, 0);
    EXPECT_DOUBLE_EQ(cylinder.radius(), 60.1);
    EXPECT_DOUBLE_EQ(cylinder.height(), 120);
    cylinder.expand(-100, 0, 5);
    EXPECT_DOUBLE_EQ(cylinder.radius(), 5);
    EXPECT_DOUBLE_EQ(cylinder.height(), 5);

    GM_Block block(100, 50, 20);
    block.expand(-12, 1, 3);
    EXPECT_EQ(block.xLength(), 76);
    EXPECT_EQ(block.yLength(), 26);
    EXPECT_EQ(block.zLength(), 3);
}

TEST_F(SolidPrimitivesTest, CylinderTextForm) {
    GM_Cylinder cylinder(50, 100.5, 0.1);
    std::ostringstream os;
    cylinder.printOn(os);
    EXPECT_EQ(os.str(), "object " + std::to_string(cylinder.id()) +
                            " is GM_Cylinder[50, 100.5\nowner objects(0): \nmember objects(0): \n]");
}

}  // namespace
