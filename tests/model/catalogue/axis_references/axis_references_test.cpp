// Axis expressions of a p-point that refer to another p-point of the same
// design element: the elbow /EL2 (SR-50, ANGL 45) of the catalogue that the
// fuzz targets build, whose p-point 1 lies along +X at R tan(a / 2) and
// p-point 2 along the direction turned by the angle.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fuzz/catalogue_database.h"
#include "language/expressions/element_operands.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"

namespace krv::testing {
namespace {

using Triple = std::array<float, 3>;

void expect_near3(const Triple& actual, const Triple& expected, const std::string& what) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4F) << what << " [" << i << "]";
}

TEST(AxisReferences, AnAxisTakesTheReferencedPpointsDirectionAtItsPosition) {
    static fuzzing::CatalogueModel model;
    ASSERT_TRUE(fuzzing::build_catalogue(model));
    fuzzing::seed_catalogue(model);
    PPIHIB(true);
    struct Case {
        std::array<int32_t, 2> words;
        int32_t status;
        Triple direction;
        Triple base;
    };
    const Triple p2{-14.87898F, 14.87898F, 0.0F};
    const std::vector<Case> cases = {
        {{3, 2}, 0, {-0.7071068F, 0.7071068F, 0}, p2},
        {{3, 1002}, 0, {0.7071068F, -0.7071068F, 0}, p2},  // reversed
        {{-3, 2}, 0, {-0.7071068F, 0.7071068F, 0}, p2},
        {{3, 7}, kAxisNoSuchPpoint, {0, 0, 0}, {0, 0, 0}},
        // P1 refers to itself: the eleventh level stops with 208, so the
        // levels above it have nothing to turn or place.
        {{3, 1}, 0, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.words[0]) + "," + std::to_string(c.words[1]);
        db_go_to_element(model.first);
        db_put_int_array(name_code("PAXI"), c.words, 2);
        db_go_to_element(model.elbow);
        int32_t status = -1;
        CGOCAT(model.spec, 0, status);
        ASSERT_EQ(status, 0);
        db_go_to_element(model.first);
        EXPNSV(1, 0);
        Triple direction{9, 9, 9};
        Triple base{9, 9, 9};
        NAXIS(name_code("PAXI"), direction, base, status);
        EXPECT_EQ(status, c.status) << what;
        expect_near3(direction, c.direction, what);
        expect_near3(base, c.base, what);
        int32_t nesting = -1;
        EXPNGT(1, nesting);
        EXPECT_EQ(nesting, 0) << what << ": the nesting count is put back";
        EXPECT_EQ(fuzzing::catalogue_current(), model.first) << what;
        db_clear_error();
    }
}

}  // namespace
}  // namespace krv::testing
