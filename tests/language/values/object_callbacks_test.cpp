// The callbacks by name: the latest registration of a name holds, a name never
// registered has none, and the names are built without blanks.
#include <gtest/gtest.h>

#include "language/values/object_callbacks.h"

namespace krv::testing {
namespace {

int32_t first(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) { return 1; }
int32_t second(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) { return 2; }

TEST(ObjectCallbacks, TheLatestRegistrationOfANameHolds) {
    const std::string name = object_method_name("TESTPROFILE", "AREA", "REAL, BOOLEAN");
    EXPECT_EQ(name, "TESTPROFILE.AREA(REAL,BOOLEAN)");
    EXPECT_EQ(object_callback(name), nullptr);
    register_object_callback(name, first);
    register_object_callback(object_destructor_name("TESTPROFILE"), second);
    EXPECT_EQ(object_callback(name), first);
    register_object_callback(name, second);
    EXPECT_EQ(object_callback(name), second);
    EXPECT_EQ(object_callback("TESTPROFILE destructor"), second);
    EXPECT_EQ(object_callback("TESTPROFILE.AREA()"), nullptr);
}

}  // namespace
}  // namespace krv::testing
