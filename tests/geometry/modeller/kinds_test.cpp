/*
 * Checks what the basic kinds of item have in common: type codes, short names, copying,
 * validation, equality, printing and the facet tolerance. The two large tests run from tables
 * whose rows hold a function that makes the item, so an item exists only while its row is checked.
 * The name in each row is printed with a failure, since the line number alone would not tell the
 * rows apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_circ_torus.h"
#include "geometry/modeller/gm_curves.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_e_dish.h"
#include "geometry/modeller/gm_iterator.h"
#include "geometry/modeller/gm_null.h"
#include "geometry/modeller/gm_pyramid.h"
#include "geometry/modeller/gm_rect_torus.h"
#include "geometry/modeller/gm_s_dish.h"
#include "geometry/modeller/gm_slope_end_cyl.h"
#include "geometry/modeller/gm_snout.h"
#include "geometry/modeller/gm_sphere.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::kNaN;
using gm_testing::ModellerTest;
using KindsTest = ModellerTest;

// One row of the type table: how to make an item and the code and short name it must report.
struct KindCase {
    const char* what;
    std::function<GM_Item*()> make;
    int32_t code;
    const char* short_name;
};

TEST_F(KindsTest, TypeCodesShortNamesAndMarkers) {
    const D3_Point o(0, 0, 0);
    const KindCase cases[] = {
        {"mark", [&] { return new GM_Mark(o); }, 42, "mark"},
        {"straight", [&] { return new GM_Straight(o, D3_Point(1, 0, 0)); }, 39, "str"},
        {"bezier", [&] { return new GM_Bezier(o, D3_Point(1, 0, 0), o, 1, 0.1); }, 40, "bez"},
        {"arc", [&] { return new GM_Arc(D2_Span(D2_Point(0, 0), 0.5, D2_Point(1, 0)), 0.1); }, 41, "arc"},
        {"block", [] { return new GM_Block(1, 1, 1); }, 30, "box"},
        {"cylinder", [] { return new GM_Cylinder(1, 1, 0.1); }, 29, "cyl"},
        {"pyramid", [] { return new GM_Pyramid(1, 1, 1, 1, 1, 0, 0); }, 27, "pyr"},
        {"snout", [] { return new GM_Snout(1, 1, 1, 0, 0, 0.1); }, 28, "snout"},
        {"slope", [] { return new GM_SlopeEndCyl(1, 1, 0, 0, 0, 0, 0.1); }, 31, "slcyl"},
        {"null", [] { return new GM_Null(); }, 26, "null"},
        {"rtor", [] { return new GM_RectTorus(1, 2, 1, 0, 90, 0.1); }, 21, "rtor"},
        {"ctor", [] { return new GM_CircTorus(1, 2, 0, 90, 0.1); }, 22, "ctor"},
        {"sphere", [] { return new GM_Sphere(1, 0.1); }, 25, "sph"},
        {"sdish", [] { return new GM_SDish(1, 1, 0.1); }, 23, "sdish"},
        {"edish", [] { return new GM_EDish(1, 1, 1, 0.1); }, 24, "edish"},
    };
    for (const KindCase& c : cases) {
        std::unique_ptr<GM_Item> item(c.make());
        EXPECT_EQ(item->typeCode(), c.code) << c.what;
        EXPECT_EQ(item->shortName(), c.short_name) << c.what;
        // Type codes form a hierarchy: an item answers to its own code and also to 50, 3, 1 and 0,
        // which all the kinds in the table share.
        EXPECT_TRUE(item->isOfType(c.code) && item->isOfType(50) && item->isOfType(3) && item->isOfType(1) &&
                    item->isOfType(0))
            << c.what;
        EXPECT_FALSE(item->isOfType(2) || item->isOfType(15) || item->isOfType(33)) << c.what;
        // Codes 37 and 16 split the kinds in two: those from 39 up (mark, straight, bezier, arc)
        // answer to 37 and the others to 16. A sphere, code 25, therefore answers to 16 and not to
        // 37.
        EXPECT_EQ(item->isOfType(37), c.code >= 39) << c.what;
        EXPECT_EQ(item->isOfType(16), c.code < 39) << c.what;
        // A copy is a new object with its own id but equal parameters. Its state word reads 2 at
        // this point, where the test has not yet called state() on it.
        std::unique_ptr<GM_Item> copied(item->copy());
        EXPECT_NE(copied->id(), item->id()) << c.what;
        EXPECT_TRUE(copied->isEqualTo(*item)) << c.what;
        EXPECT_EQ(copied->stateWord(), 2) << c.what;
    }
    GM_Block root(1, 1, 1);
    GM_Iterator itr(root);
    // An iterator is not an item: it answers to 49 and shares only code 0 with the kinds above.
    for (int32_t code = 0; code < 60; ++code) EXPECT_EQ(itr.isOfType(code), code == 0 || code == 49) << code;
}

// One row of the validation table: how to make an item and the state it must report.
struct ValidityCase {
    const char* what;
    std::function<GM_Item*()> make;
    int32_t state;
};

TEST_F(KindsTest, ValidationTable) {
    // State 1 is valid, 7 is degenerate and a negative number names the failed check. The first
    // failure wins: a cylinder with both sizes negative gives -87 for its radius, and -88 for its
    // height only once the radius is good. A failure also outranks degeneracy, as in the
    // slope-ended cylinder with zero sizes and an angle of 90, which gives -85. Sizes have a
    // margin of 1e-6, so a side of -5e-7 counts as zero and gives 7, while -0.5 gives -89. NaN and
    // infinite sizes fail as well.
    const ValidityCase cases[] = {
        {"block 10x0x5", [] { return new GM_Block(10, 0, 5); }, 7},
        {"block negative side", [] { return new GM_Block(10, -0.5, 5); }, -89},
        {"block within 1e-6", [] { return new GM_Block(10, -0.0000005, 5); }, 7},
        {"block NaN", [] { return new GM_Block(kNaN, 1, 1); }, -89},
        {"block infinite", [] { return new GM_Block(HUGE_VAL, 1, 1); }, -89},
        {"block valid", [] { return new GM_Block(1, 2, 3); }, 1},
        {"cylinder radius first", [] { return new GM_Cylinder(-1, -1, 0.1); }, -87},
        {"cylinder height", [] { return new GM_Cylinder(1, -1, 0.1); }, -88},
        {"slope 90 zero sizes", [] { return new GM_SlopeEndCyl(0, 0, 90, 0, 0, 0, 0.1); }, -85},
        {"slope NaN angle", [] { return new GM_SlopeEndCyl(1, 1, 0, kNaN, 0, 0, 0.1); }, -85},
        {"pyramid flat negative side", [] { return new GM_Pyramid(1, -1, 1, 1, 0, 0, 0); }, -86},
        {"pyramid negative height", [] { return new GM_Pyramid(-1, -1, 1, 1, -1, 0, 0); }, -88},
        {"pyramid apex", [] { return new GM_Pyramid(1, 1, 0, 0, 1, 0, 0); }, 1},
        {"snout negative top", [] { return new GM_Snout(1, -1, 1, 0, 0, 0.1); }, -87},
        {"rtor 5/5", [] { return new GM_RectTorus(5, 5, 7, 0, 90, 0.1); }, 7},
        {"rtor outer inside", [] { return new GM_RectTorus(5, 4, 7, 0, 90, 0.1); }, -89},
        {"ctor negative inner", [] { return new GM_CircTorus(-1, 4, 0, 90, 0.1); }, -87},
        {"sphere -2", [] { return new GM_Sphere(-2, 0.1); }, -87},
        {"sphere infinite", [] { return new GM_Sphere(HUGE_VAL, 0.1); }, -87},
        {"sdish flat", [] { return new GM_SDish(1, 0, 0.1); }, 7},
        {"edish knuckle", [] { return new GM_EDish(1, 1, -1, 0.1); }, -87},
        {"bezier weight 0", [] { return new GM_Bezier({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, 0.1); }, -84},
        {"null", [] { return new GM_Null(); }, 1},
    };
    for (const ValidityCase& c : cases) {
        std::unique_ptr<GM_Item> item(c.make());
        EXPECT_EQ(item->state(), c.state) << c.what;
    }
}

TEST_F(KindsTest, EqualityComparesParametersNotLabels) {
    GM_Block a(1, 2, 3);
    GM_Block b(1, 2, 3);
    // Label and tolerance are changed on b alone, to show that neither takes part in the
    // comparison.
    b.setLabel(5);
    b.setFacetTolerance(3);
    GM_Block c(1, 2, 4);
    GM_Cylinder cyl(1, 2, 0.1);
    EXPECT_TRUE(a.isEqualTo(b));
    EXPECT_FALSE(a.isEqualTo(c));
    EXPECT_FALSE(a.isEqualTo(cyl));
    GM_Null n1;
    GM_Null n2;
    EXPECT_TRUE(n1.isEqualTo(n2));
    GM_Straight s1({0, 0, 0}, {1, 0, 0});
    // The same two ends in the opposite order: a straight has a direction, so the swapped one is
    // not equal.
    GM_Straight s2({1, 0, 0}, {0, 0, 0});
    GM_Mark m({0, 0, 0});
    EXPECT_FALSE(s1.isEqualTo(s2));
    EXPECT_FALSE(m.isEqualTo(s1));
}

TEST_F(KindsTest, PrintoutListsParametersInConstructorOrder) {
    GM_Block box(10, 20, 30);
    std::ostringstream os;
    box.printOn(os);
    // The owner and member lists are printed with their counts even when empty. The name carries a
    // space on both sides, so a box with id 12 is named " box12 ".
    EXPECT_EQ(os.str(), "object " + std::to_string(box.id()) +
                            " is GM_Block[10, 20, 30\nowner objects(0): \nmember objects(0): \n]");
    EXPECT_EQ(box.name(), " box" + std::to_string(box.id()) + " ");
}

TEST_F(KindsTest, FacetToleranceOfTheKinds) {
    GM_Block box(1, 1, 1);
    GM_Sphere sphere(1, 0.0000001);
    GM_Sphere nan_sphere(1, kNaN);
    // A block is given no tolerance and reads 0.1. The sphere's 1e-7 is raised to the lower bound
    // of 1e-6, and NaN ends there too; as NaN compares false with every number, a plain test for
    // values below the bound would let it through.
    EXPECT_EQ(box.facetTolerance(), 0.1);
    EXPECT_EQ(sphere.facetTolerance(), 1e-6);
    EXPECT_EQ(nan_sphere.facetTolerance(), 1e-6);
}

TEST_F(KindsTest, FacetRequestStartsWithoutSurfaces) {
    GM_FacetRequest request;
    EXPECT_FALSE(request.wantsSurfaces());
    request.setWantsSurfaces(true);
    EXPECT_TRUE(request.wantsSurfaces());
}

}  // namespace
