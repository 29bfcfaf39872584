/*
 * Checks that environment variables can be set, read, listed and removed, with nullopt for a
 * variable that is not set and false for a name or value that is refused.
 */
#include "platform/os/environment.h"
#include "platform/os/errors.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(PlatformEnvironment, SetGetListAndRemove) {
    ASSERT_TRUE(os::set_environment("KRV_ENV_TEST_A", "one two"));
    EXPECT_EQ(os::get_environment("KRV_ENV_TEST_A"), "one two");
    // Names differ by case, so the lower-case one is not set.
    EXPECT_EQ(os::get_environment("krv_env_test_a"), std::nullopt);
    ASSERT_TRUE(os::set_environment("KRV_ENV_TEST_A", ""));
    // An empty value still counts as set, and it is listed below with nothing after the equals
    // sign.
    EXPECT_EQ(os::get_environment("KRV_ENV_TEST_A"), "");

    auto entries = os::environment_entries();
    EXPECT_NE(std::find(entries.begin(), entries.end(), "KRV_ENV_TEST_A="), entries.end());

    EXPECT_TRUE(os::unset_environment("KRV_ENV_TEST_A"));
    EXPECT_EQ(os::get_environment("KRV_ENV_TEST_A"), std::nullopt);
    // Removing a variable that is already gone succeeds.
    EXPECT_TRUE(os::unset_environment("KRV_ENV_TEST_A"));
}

TEST(PlatformEnvironment, ListsInTheBlocksOrder) {
    ASSERT_TRUE(os::set_environment("KRV_ENV_FIRST", "1"));
    ASSERT_TRUE(os::set_environment("KRV_ENV_SECOND", "2"));
    auto entries = os::environment_entries();
    auto first = std::find(entries.begin(), entries.end(), "KRV_ENV_FIRST=1");
    auto second = std::find(entries.begin(), entries.end(), "KRV_ENV_SECOND=2");
    ASSERT_NE(first, entries.end());
    ASSERT_NE(second, entries.end());
    // This compares places in the list, which needs both entries to have been found.
    EXPECT_LT(first, second);
    os::unset_environment("KRV_ENV_FIRST");
    os::unset_environment("KRV_ENV_SECOND");
}

TEST(PlatformEnvironment, BadNamesAreRefused) {
    // The explicit length of 3 keeps the zero byte in the name; without it the view would end
    // after "A", a valid name.
    for (std::string_view name : {std::string_view(""), std::string_view("A=B"), std::string_view("A\0B", 3)}) {
        EXPECT_FALSE(os::set_environment(name, "x"));
        EXPECT_NE(os::last_error(), 0);
        EXPECT_EQ(os::get_environment(name), std::nullopt);
        EXPECT_FALSE(os::unset_environment(name));
    }
    // Values may not hold a zero byte either.
    EXPECT_FALSE(os::set_environment("KRV_ENV_NUL", std::string_view("a\0b", 3)));
}

}  // namespace
