/*
 * Cuts a box of side 100 by lines and polygons that run through it along z, and compares the
 * volume and centre of what is left with figures worked out by hand; the remaining tests look at
 * the cut itself. An open cut runs on in a straight line past both its ends. Operation 2, the
 * intersection, keeps the left side of the walk along the points, and operation 3, the difference,
 * keeps the right. destroy_tree on the section removes box and cut together, while a cut that was
 * never added to one is removed with gm_destroy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cut_surface.h"
#include "geometry/modeller/gm_solid_section.h"
#include "geometry/modeller/gm_transform.h"
#include "cut_fixture.h"
#include "modeller_fixture.h"

namespace {

using CutSurfaceTest = gm_testing::ModellerTest;
using gm_testing::cut_surface_through;
using gm_testing::destroy_tree;
using gm_testing::mass_of;
using gm_testing::MassFigures;

// The box 100 by 100 by 100 about the origin cut once by cut, placed by
// placing when given.
GM_SolidSection* cut_box(int32_t operation, GM_CutSurface* cut, GM_Transform* placing = nullptr) {
    auto* section = gm_make<GM_SolidSection>(operation, GM_CUTALL);
    // The box must go in first: it is the body to be cut, and the test of the invalid cut looks
    // for the cut as member 1.
    EXPECT_EQ(GM_Item::addMember(*section, *gm_make<GM_Block>(100, 100, 100), nullptr), 0);
    EXPECT_EQ(GM_Item::addMember(*section, *cut, placing), 0);
    return section;
}

// Volume and centre are those of the part that remains after the cut.
struct CutCase {
    std::string name;
    std::vector<D2_Point> points;
    int32_t operation;
    double volume;
    D3_Point centre;
};

TEST_F(CutSurfaceTest, CutsKeepTheSideTheirPointsAndOperationName) {
    // The centre of the triangle left above y = x lies a third of the half side 50 from the origin
    // along both axes.
    const double third = 100.0 / 6.0;
    // Removing the column of 10 by 10 by 100 takes 10000 at (5, 5) out of 1000000 centred on the
    // origin, so the centre moves to -5 * 10000 / 990000 = -5/99. The open slot is the strip from
    // x = -50 to 10 and y = 0 to 10: an area of 600 and a volume of 60000, with its centre at x =
    // -20.
    const std::vector<CutCase> cases = {
        {"open line, intersection keeps y >= 0", {{0, 0}, {10, 0}}, 2, 500000, {0, 25, 0}},
        {"open line, difference keeps y <= 0", {{0, 0}, {10, 0}}, 3, 500000, {0, -25, 0}},
        {"no point keeps x >= 0", {}, 2, 500000, {25, 0, 0}},
        {"no point, difference keeps x <= 0", {}, 3, 500000, {-25, 0, 0}},
        {"one point at x = 5", {{5, 0}}, 2, 450000, {27.5, 0, 0}},
        {"one point beyond the box cuts everything away", {{1000, 0}}, 2, 0, {0, 0, 0}},
        {"closed square keeps its column", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 2, 10000, {5, 5, 0}},
        {"closed square removes its column", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 3, 990000,
         {-5.0 / 99, -5.0 / 99, 0}},
        // Walked clockwise, the square's left side is its outside.
        {"clockwise square", {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, 2, 990000, {-5.0 / 99, -5.0 / 99, 0}},
        // Both ends leave by the left side, the end above the start: the
        // polygon runs all the way round the box.
        {"open slot", {{0, 0}, {10, 0}, {10, 10}, {5, 10}}, 2, 60000, {-20, 5, 0}},
        // Two points just over 1e-6 apart on a diagonal: the line y = x.
        {"short diagonal", {{0, 0}, {1e-6, 1e-6}}, 2, 500000, {-third, third, 0}},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        GM_SolidSection* section = cut_box(c.operation, cut_surface_through(c.points));
        const MassFigures m = mass_of(*section);
        // The fixed 1e-9 keeps a usable margin for the case whose volume is 0, where the relative
        // part vanishes.
        EXPECT_NEAR(m.volume, c.volume, 1e-6 * c.volume + 1e-9);
        // Nothing is left to have a centre when the volume is 0.
        if (c.volume > 0) {
            EXPECT_NEAR(m.centre.x(), c.centre.x(), 1e-6);
            EXPECT_NEAR(m.centre.y(), c.centre.y(), 1e-6);
            EXPECT_NEAR(m.centre.z(), c.centre.z(), 1e-6);
        }
        destroy_tree(section);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(CutSurfaceTest, TheMemberTransformAndLabelMapPlaceTheCut) {
    // The line along x turned by 90 degrees about z runs along y: the
    // intersection keeps its left side, x <= 0 after the turn.
    auto* turn = gm_make<GM_Transform>();
    // The turn must come before the shift. Turned first, the line lies on x = 0 and then moves to
    // x = 20, leaving 70 * 100 * 100 = 700000 with its centre at (-50 + 20) / 2 = -15. A shift
    // that was turned as well would slide the line along itself and leave 500000.
    turn->rotateZ(90);
    turn->shift(20, 0, 0);
    GM_SolidSection* section = cut_box(2, cut_surface_through({{0, 0}, {10, 0}}), turn);
    const MassFigures m = mass_of(*section);
    EXPECT_NEAR(m.volume, 700000, 1e-3);
    EXPECT_NEAR(m.centre.x(), -15, 1e-6);
    destroy_tree(section);
}

TEST_F(CutSurfaceTest, PointsAreRefusedWhenTheyCoincideWithTheLast) {
    auto* cut = gm_make<GM_CutSurface>();
    EXPECT_TRUE(cut->addPoint({0, 0}));
    EXPECT_EQ(cut->state(), 1);
    EXPECT_FALSE(cut->addPoint({0, 1e-6}));
    // The distance is taken from the last point that was accepted, (0, 0). Measured from the
    // refused point it would be 1e-6 again, and this one would be refused too.
    EXPECT_TRUE(cut->addPoint({0, 2e-6}));
    // The 1 answered by state() above does not outlast a change of the points: after a new point
    // the stored word is 2.
    EXPECT_EQ(cut->stateWord(), 2);
    EXPECT_EQ(cut->numberOfPoints(), 2);
    gm_destroy(cut);
}

TEST_F(CutSurfaceTest, ValidationFindsCrossingEndsAndSelfCrossingPolygons) {
    struct StateCase {
        std::string name;
        std::vector<D2_Point> points;
        int32_t state;
        bool closed;
    };
    // In the -67 case the first side, run backwards along y = 0, meets the last side, run on down
    // x = 0, at the origin. The -99 cases touch or cross themselves within their own sides: the
    // figure of eight at (5, 5), the zigzag at about (6.67, 0).
    const std::vector<StateCase> cases = {
        {"no point", {}, 1, false},
        {"a step", {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 0}}, 1, false},
        {"ends turned towards each other", {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}}, -67, false},
        {"last equals first", {{0, 0}, {10, 0}, {0, 0}}, -99, true},
        {"figure of eight", {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}, -99, true},
        {"open zigzag crossing itself", {{0, 0}, {10, 0}, {10, 10}, {5, -5}, {20, -5}}, -99, false},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        GM_CutSurface* cut = cut_surface_through(c.points);
        EXPECT_EQ(cut->state(), c.state);
        EXPECT_EQ(cut->isClosed(), c.closed);
        gm_destroy(cut);
    }
}

TEST_F(CutSurfaceTest, AnInvalidCutIsReportedEachTimeAndCutsNothing) {
    GM_SolidSection* section = cut_box(2, cut_surface_through({{0, 0}, {10, 0}, {0, 0}}));
    EXPECT_NEAR(mass_of(*section).volume, 1e6, 1e-3);
    // The second measurement is there for its message: the invalid cut is reported again when
    // facets are computed again, so two messages are expected.
    EXPECT_NEAR(mass_of(*section).volume, 1e6, 1e-3);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].code, 2200);
    EXPECT_EQ(messages()[0].text, "Unable to process invalid Item (cut): " + std::to_string(section->member(1).id()));
    destroy_tree(section);
}

TEST_F(CutSurfaceTest, OpenPointsAreClosedClockwiseAlongTheBox) {
    GM_CutSurface* cut = cut_surface_through({{0, 0}, {10, 0}});
    ASSERT_EQ(cut->state(), 1);
    cut->formCutPolygon(D2_Limits(-50, 50, -50, 50));
    const D2_Polygon& polygon = cut->cutPolygon();
    // The box grows by a tenth of its size round the points: -60 .. 60.
    const std::vector<D2_Point> expected = {{-60, 0}, {60, 0}, {60, -60}, {-60, -60}};
    ASSERT_EQ(polygon.numberOfSides(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(polygon.vertex(i), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_LT(polygon.area(), 0);
    gm_destroy(cut);
}

TEST_F(CutSurfaceTest, CopiesEqualityAndPrintout) {
    GM_CutSurface* cut = cut_surface_through({{0, 0}, {10, 0}});
    cut->setLabel(4);
    auto* copied = dynamic_cast<GM_CutSurface*>(cut->copy());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied->id(), cut->id());
    EXPECT_EQ(copied->label(), 4);
    EXPECT_TRUE(copied->isEqualTo(*cut));
    // Adding to the copy must leave the source alone; with shared points the two would still be
    // equal.
    EXPECT_TRUE(copied->addPoint({10, 10}));
    EXPECT_FALSE(copied->isEqualTo(*cut));
    EXPECT_EQ(cut->typeCode(), 46);
    EXPECT_TRUE(cut->isOfType(1));
    EXPECT_FALSE(cut->isOfType(3));
    std::ostringstream os;
    cut->printOn(os);
    // A search with rfind from position 0 can match nowhere but at the start, so this checks the
    // prefix.
    EXPECT_EQ(os.str().rfind("object " + std::to_string(cut->id()) + " is GM_CutSurface[D2_PolyLine(2)[", 0), 0u);
    EXPECT_NE(os.str().find("member objects(0)"), std::string::npos);
    EXPECT_GT(cut->memoryUse(), 0);
    gm_destroy(copied);
    gm_destroy(cut);
}

}  // namespace
