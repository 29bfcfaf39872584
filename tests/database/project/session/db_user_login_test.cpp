// Logging in and out through the user object and the login bridges: the slot
// taken after the password, the free-user rule, the slot refusals, and the
// user element of the session.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "database/project/bridges/system_bridges.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_user.h"
#include "login_project.h"

namespace krv::testing {
namespace {

using Pair = std::pair<int, int>;

// One pair lets module and number be compared in a single check, so a mismatch prints both.
Pair message_of(const DB_User& user) {
    return {user.returnError().ModuleNumber(), user.returnError().MessageNumber()};
}

using Login = LoginProject;

// validateUser answers whether the session is still without a user: it passes before the login and
// after clear, and in between fails with 43/20.
TEST_F(Login, TheRightPasswordTakesASlotAndClearGivesItBack) {
    DB_User& user = *DB_User::instance();
    EXPECT_FALSE(user.isUserSet());
    EXPECT_TRUE(user.userElement().isNull());
    EXPECT_TRUE(user.validateUser());
    user.clear();  // nobody logged in: nothing happens

    ASSERT_TRUE(user.setUser("SYSTEM", kPassword)) << user.returnError().Format();
    EXPECT_TRUE(user.isUserSet());
    EXPECT_EQ(DB_Communication::instance()->slot(), 1);
    EXPECT_EQ(user.userElement(), system->findElement("/SYSTEM"));
    EXPECT_FALSE(user.validateUser());
    EXPECT_EQ(message_of(user), Pair(43, 20));

    // Logged in again: the old slot is given back before one is taken.
    ASSERT_TRUE(user.setUser("SYSTEM", kPassword, true)) << user.returnError().Format();
    // Slot 1 comes up a second time although the project allows ten users, which shows that it was
    // free again when the new login asked for one.
    EXPECT_EQ(DB_Communication::instance()->slot(), 1);

    user.clear();
    EXPECT_FALSE(user.isUserSet());
    EXPECT_TRUE(user.userElement().isNull());
    EXPECT_TRUE(user.validateUser());
}

TEST_F(Login, AFreeUserIsRequiredWhenAsked) {
    // The project gives JOE no password, so one is stored first. His SECU is 1 against the 2 of
    // SYSTEM, and he does not count as a free user: the same password fails with the third
    // argument true and passes with false.
    set_password("/JOE", "joe's password");
    DB_User& user = *DB_User::instance();
    EXPECT_FALSE(user.setUser("JOE", "joe's password", true));
    EXPECT_EQ(message_of(user), Pair(1, 251));
    EXPECT_FALSE(user.isUserSet());
    ASSERT_TRUE(user.setUser("JOE", "joe's password", false)) << user.returnError().Format();
    EXPECT_EQ(user.userElement(), system->findElement("/JOE"));
}

TEST_F(Login, ARefusedSlotIsTheLoginsMessage) {
    set_password("/JOE", "joe's password");
    DB_User& user = *DB_User::instance();
    put_logical(8190, "/*C", "PRJLCK", true);
    EXPECT_FALSE(user.setUser("JOE", "joe's password"));
    EXPECT_EQ(message_of(user), Pair(98, 205));
    EXPECT_FALSE(user.isUserSet());
    EXPECT_TRUE(user.setUser("SYSTEM", kPassword)) << "a free user passes the lock";
    user.clear();

    // The lock comes off first so that the limit of zero users is the only ground left for
    // refusal, which shows as 204 instead of 205.
    put_logical(8190, "/*C", "PRJLCK", false);
    put_integer(8191, "/*S", "MAXU", 0);
    EXPECT_FALSE(user.setUser("JOE", "joe's password"));
    EXPECT_EQ(message_of(user), Pair(98, 204));
    EXPECT_FALSE(user.isUserSet());
}

TEST_F(Login, WithoutASystemDatabaseThereIsNoProject) {
    system->close();
    DB_User user;
    EXPECT_FALSE(user.CheckPassword("SYSTEM", kPassword));
    // A missing database is told apart from a wrong password: 43/251 here, 43/258 there.
    EXPECT_EQ(message_of(user), Pair(43, 251));
}

TEST_F(Login, TheBridgesHandTheTextsOverByTheirLengths) {
    // Both texts run on past the lengths passed with them, so the X and the five # must be
    // ignored. A length one short cuts off the last character and is refused.
    const std::string password = std::string(kPassword) + "#####";
    const auto length = static_cast<int32_t>(password.size() - 5);
    int32_t module = 0;
    int32_t number = 0;

    EXPECT_EQ(USERGO("SYSTEMX", 6, password, length - 1, 0), 0);
    EXPECT_EQ(SYSMSN(module, number), 258);
    EXPECT_EQ(module, 43);

    EXPECT_EQ(USERGO("SYSTEMX", 6, password, length, -1), -1);
    EXPECT_TRUE(DB_User::instance()->isUserSet());
    EXPECT_EQ(DB_Communication::instance()->slot(), 1);

    // 0 leaves the session without a user, and 1 sets the user element to /SYSTEM again by number
    // alone.
    USERNO(0);
    EXPECT_FALSE(DB_User::instance()->isUserSet());
    USERNO(1);
    EXPECT_EQ(DB_User::instance()->userElement(), system->findElement("/SYSTEM"));
}

}  // namespace
}  // namespace krv::testing
