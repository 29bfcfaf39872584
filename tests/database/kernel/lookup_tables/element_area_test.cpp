/*
 * Starts the element area twice and checks that each ELINIT makes a new tagged area and stores its
 * number over the last one, so the test keeps the first number to delete both.
 */
#include <gtest/gtest.h>

#include <string>

#include "database/kernel/lookup_tables/element_area.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

TEST(ElementArea, EachStartMakesATaggedAreaAndKeepsItsNumber) {
    HINIT(kestro_default_handler);
    int32_t status = -1;
    ELINIT(status);
    EXPECT_EQ(status, 0);
    const int32_t first = zezave_element_area().area;
    EXPECT_NE(first, 0);
    std::string tag(13, '#');
    HQATAG(first, tag);
    EXPECT_EQ(tag, "Zezave/ELINIT");
    ELINIT(status);
    EXPECT_NE(zezave_element_area().area, first);
    HDLTAR(zezave_element_area().area);
    HDLTAR(first);
}

}  // namespace
}  // namespace krv
