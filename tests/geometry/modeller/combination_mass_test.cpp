/*
 * Builds small member trees of blocks and a cylinder, measures them with mass_of and compares
 * volume, area and centre of mass with figures that follow from plain geometry. One template
 * builds the two-cube tree for set operations and assemblies alike, so their figures can be
 * compared directly. Trees live until destroy_tree is called at the end of a test or loop pass,
 * after the results and messages have been checked.
 */
#include <gtest/gtest.h>

#include "compound_fixture.h"
#include "geometry/modeller/gm_aggregate_combination.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_solid_combination.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::add_plain;
using gm_testing::add_shifted;
using gm_testing::destroy_tree;
using gm_testing::mass_of;
using gm_testing::MassFigures;
using CombinationMassTest = gm_testing::ModellerTest;

// The centred cube of side 100 and the same cube moved by (50, 50, 50): no
// faces in common, an eighth of each inside the other.
template <class Kind>
Kind* overlapping_cubes(int32_t operation) {
    auto* owner = gm_make<Kind>(operation);
    add_plain(*owner, *gm_make<GM_Block>(100, 100, 100));
    add_shifted(*owner, *gm_make<GM_Block>(100, 100, 100), 50, 50, 50);
    return owner;
}

void expect_centre(const MassFigures& m, double x, double y, double z) {
    EXPECT_NEAR(m.centre.x(), x, 1e-6);
    EXPECT_NEAR(m.centre.y(), y, 1e-6);
    EXPECT_NEAR(m.centre.z(), z, 1e-6);
}

TEST_F(CombinationMassTest, SetOperationsOfTwoOverlappingCubes) {
    struct Case {
        int32_t operation;
        double volume;
        double area;
        double centre;
    };
    // Each cube has volume 1,000,000 and area 60,000, and the overlap is a cube of side 50. The
    // union loses 125,000 of volume and, from each cube, three quarter faces of 2,500: 120,000 -
    // 15,000 = 105,000. The difference loses three such patches and gains three in the notch, so
    // its area stays 60,000. Its centre is -(125,000 * 25) / 875,000 = -25/7.
    for (const Case& c : {Case{GM_UNION, 1'875'000, 105'000, 25}, Case{GM_INTERSECTION, 125'000, 15'000, 25},
                          Case{GM_DIFFERENCE, 875'000, 60'000, -25.0 / 7.0}}) {
        SCOPED_TRACE(c.operation);
        auto* combination = overlapping_cubes<GM_SolidCombination>(c.operation);
        const MassFigures m = mass_of(*combination);
        EXPECT_NEAR(m.volume, c.volume, 1e-6);
        EXPECT_NEAR(m.area, c.area, 1e-6);
        expect_centre(m, c.centre, c.centre, c.centre);
        destroy_tree(combination);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(CombinationMassTest, AnAssemblyCountsTheOverlapTwice) {
    auto* assembly = overlapping_cubes<GM_AggregateCombination>(GM_ASSEMBLY);
    const MassFigures m = mass_of(*assembly);
    EXPECT_NEAR(m.volume, 2'000'000, 1e-6);
    EXPECT_NEAR(m.area, 120'000, 1e-6);
    // Equal weights at 0 and 50 put the centre halfway, at 25.
    expect_centre(m, 25, 25, 25);
    destroy_tree(assembly);
}

TEST_F(CombinationMassTest, ABoxWithACylindricalHole) {
    auto* difference = gm_make<GM_SolidCombination>(GM_DIFFERENCE);
    add_plain(*difference, *gm_make<GM_Block>(100, 100, 100));
    // 32 sides at tolerance 0.1: the hole's section is 6400 sin(11.25 deg).
    add_plain(*difference, *gm_make<GM_Cylinder>(20, 200, 0.1));
    const MassFigures m = mass_of(*difference);
    // 6400 sin(11.25 deg) is about 1248.578, times the block's height of 100 gives 124,857.8
    // removed from 1,000,000. The cylinder is 200 long, so it passes through both faces.
    EXPECT_NEAR(m.volume, 875'142.19, 0.01);
    expect_centre(m, 0, 0, 0);
    EXPECT_TRUE(difference->hasHoles());
    destroy_tree(difference);
}

TEST_F(CombinationMassTest, AnInvalidMemberIsReportedAndLeftOut) {
    for (const int32_t operation : {GM_UNION, GM_ASSEMBLY}) {
        SCOPED_TRACE(operation);
        GM_Item* owner = operation == GM_UNION ? static_cast<GM_Item*>(gm_make<GM_SolidCombination>(operation))
                                               : gm_make<GM_AggregateCombination>(operation);
        add_plain(*owner, *gm_make<GM_Block>(100, 100, 100));
        auto* invalid = gm_make<GM_Block>(100, -1, 100);
        add_shifted(*owner, *invalid, 50, 50, 50);
        const MassFigures m = mass_of(*owner);
        EXPECT_NEAR(m.volume, 1'000'000, 1e-6);
        ASSERT_EQ(messages().size(), 1U);
        EXPECT_EQ(messages()[0].code, 2200);
        EXPECT_EQ(messages()[0].text, "Unable to process invalid Item (box): " + std::to_string(invalid->id()));
        // The next pass again expects exactly one message, so this one has to go first.
        gm_testing::sent_messages().clear();
        destroy_tree(owner);
    }
}

}  // namespace
