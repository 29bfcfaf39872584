#include "system/text/passwords.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "support/texts.h"

namespace krv {
namespace {

using Stored = std::array<char, password_stored_length>;
using testing::text_of;

TEST(Passwords, StoredFormVerifiesOnlyItsPasswordAndHoldsNoTraceOfIt) {
    Stored stored{};
    ASSERT_TRUE(PWCODE(PasswordAction::store, "SECRET", stored));
    EXPECT_EQ(text_of(stored).find("SECRET"), std::string_view::npos);
    EXPECT_TRUE(text_of(stored).starts_with("$argon2id$"));

    EXPECT_TRUE(PWCODE(PasswordAction::verify, "SECRET", stored));
    EXPECT_TRUE(PWCODE(PasswordAction::verify, "SECRET    ", stored));  // a padded field
    EXPECT_FALSE(PWCODE(PasswordAction::verify, "SECRES", stored));
    EXPECT_FALSE(PWCODE(PasswordAction::verify, "secret", stored));
    EXPECT_FALSE(PWCODE(PasswordAction::verify, "", stored));
}

TEST(Passwords, EachStoreIsSaltedAfresh) {
    Stored first{};
    Stored second{};
    ASSERT_TRUE(PWCODE(PasswordAction::store, "ABCDEF", first));
    ASSERT_TRUE(PWCODE(PasswordAction::store, "ABCDEF", second));
    EXPECT_NE(text_of(first), text_of(second));
    EXPECT_TRUE(PWCODE(PasswordAction::verify, "ABCDEF", second));
}

TEST(Passwords, BadFieldsAreRefusedWithoutHarm) {
    std::array<char, 20> too_short{};
    too_short.fill('x');
    EXPECT_FALSE(PWCODE(PasswordAction::store, "ABCDEF", too_short));
    EXPECT_EQ(std::string_view(too_short.data(), too_short.size()), std::string(20, 'x'));

    Stored blank{};
    blank.fill(' ');
    EXPECT_FALSE(PWCODE(PasswordAction::verify, "ABCDEF", blank));

    // Plain text where a stored form belongs never matches, not even itself.
    Stored plain{};
    plain.fill(' ');
    std::string_view("ABCDEF").copy(plain.data(), 6);
    EXPECT_FALSE(PWCODE(PasswordAction::verify, "ABCDEF", plain));

    Stored garbage{};
    garbage.fill('$');
    EXPECT_FALSE(PWCODE(PasswordAction::verify, "ABCDEF", garbage));
}

}  // namespace
}  // namespace krv
