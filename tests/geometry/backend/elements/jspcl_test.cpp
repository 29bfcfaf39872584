// Which types the primitive builder makes in their owner's frame: the
// drawing, the plane and the volume, unless they stand directly under a
// site or a zone.
#include <gtest/gtest.h>

#include "database/changes/navigation_fixture.h"
#include "database/kernel/interface/current_element_calls.h"
#include "geometry/backend/element_making.h"
#include "geometry/backend/elements/element_geometry.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

class PrimitiveBuilderTypes : public testing::NavigationTree {};

TEST_F(PrimitiveBuilderTypes, OnlyDrawingsPlanesAndVolumesAwayFromSitesAndZones) {
    go("/E1");
    testing::make_member("RPLA");
    const std::string where = here();
    EXPECT_TRUE(JSPCL(name_code("RPLA")));
    EXPECT_TRUE(JSPCL(name_code("PVOL")));
    EXPECT_TRUE(JSPCL(name_code("DRAW")));
    EXPECT_EQ(here(), where);
    for (const int32_t type : {name_code("BOX"), name_code("POGO"), name_code("DATU"), 0}) {
        EXPECT_FALSE(JSPCL(type)) << type;
    }
    // Asked at a zone, the owner is a site.
    go("/Z1");
    EXPECT_FALSE(JSPCL(name_code("RPLA")));
    go("/S1");
    EXPECT_TRUE(JSPCL(name_code("RPLA")));  // the world is neither
}

}  // namespace
}  // namespace krv
