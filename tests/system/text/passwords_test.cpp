/*
 * Checks that passwords are stored as salted argon2id text and verified only against a form that
 * storing could have written. Each test stores into a fixed, blank-padded field, then verifies
 * against it or against a changed copy. Verification answers a plain false for a wrong password
 * and for a malformed field alike, so callers get no separate sign of damage.
 */
#include "system/text/passwords.h"
#include "system/text/fixed_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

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
    // An empty password is compared like another wrong one; it must not count as "nothing to
    // check".
    EXPECT_FALSE(PWCODE(PasswordAction::verify, "", stored));
}

TEST(Passwords, OnlyAFormThatStoreWritesIsSound) {
    Stored stored{};
    ASSERT_TRUE(PWCODE(PasswordAction::store, "SECRET", stored));
    EXPECT_TRUE(password_stored_form_sound(stored));
    Stored damaged = stored;
    damaged[7] = '9';  // "$argon9id$"
    EXPECT_FALSE(password_stored_form_sound(damaged));
    EXPECT_FALSE(PWCODE(PasswordAction::verify, "SECRET", damaged));
    Stored blank{};
    blank.fill(' ');
    EXPECT_FALSE(password_stored_form_sound(blank));
}

TEST(Passwords, EachStoreIsSaltedAfresh) {
    Stored first{};
    Stored second{};
    ASSERT_TRUE(PWCODE(PasswordAction::store, "ABCDEF", first));
    ASSERT_TRUE(PWCODE(PasswordAction::store, "ABCDEF", second));
    // The same password gives two different texts, so stored forms can't be compared with each
    // other to find equal passwords; only verify can tell.
    EXPECT_NE(text_of(first), text_of(second));
    EXPECT_TRUE(PWCODE(PasswordAction::verify, "ABCDEF", second));
}

TEST(Passwords, BadFieldsAreRefusedWithoutHarm) {
    std::array<char, 20> too_short{};
    too_short.fill('x');
    EXPECT_FALSE(PWCODE(PasswordAction::store, "ABCDEF", too_short));
    // A refused store leaves the caller's field untouched, so an earlier stored form would not be
    // lost to a partial write.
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

TEST(Passwords, StoredFormsWithOtherCostSettingsMatchNothing) {
    // The settings of a genuine form swapped for others, the salt and hash
    // kept: a planted form must cost no more than a genuine one, so these are
    // refused before any hashing (the first would otherwise run for hours,
    // the second take a gigabyte).
    Stored genuine{};
    ASSERT_TRUE(PWCODE(PasswordAction::store, "SECRET", genuine));
    const std::string form(trim_right(text_of(genuine)));
    // The + 1 steps over the "$", so start is at the "m" and end at the "$" after the settings.
    // Replacing just that span keeps both separators, and the form stays well shaped apart from
    // its costs.
    const std::size_t start = form.find("$m=") + 1;
    const std::size_t end = form.find('$', start);
    ASSERT_LT(end, form.size());
    // In this notation m is memory in KiB, t the passes and p the lanes; 1048576 KiB is the
    // gigabyte. One pass is refused as well as three at the same memory, so cheaper settings don't
    // get through either.
    for (std::string_view settings : {"m=8,t=4294967295,p=1", "m=1048576,t=2,p=1", "m=65536,t=3,p=1",
                                      "m=65536,t=2,p=4", "m=65536,t=1,p=1"}) {
        Stored planted{};
        planted.fill(' ');
        const std::string changed = form.substr(0, start) + std::string(settings) + form.substr(end);
        ASSERT_LE(changed.size(), planted.size());
        changed.copy(planted.data(), changed.size());
        EXPECT_FALSE(PWCODE(PasswordAction::verify, "SECRET", planted)) << changed;
    }
}

TEST(Passwords, WipingLeavesZerosOfTheSameLength) {
    std::string text = "hunter2";
    wipe_secret(text);
    // The expected string has seven NULs, so this fails if wiping shortens the text instead of
    // overwriting it.
    EXPECT_EQ(text, std::string(7, '\0'));
    std::vector<int32_t> words = {'h', 'u', 'n', 't'};
    wipe_secret(words);
    EXPECT_EQ(words, std::vector<int32_t>(4, 0));
}

}  // namespace
}  // namespace krv
