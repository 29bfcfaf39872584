// The password check of the login on a project built by mkproject: wrong
// passwords and the count of them, names that are no user, the end of the
// process at the fourth wrong password in a row, and that neither the
// password nor its stored form reaches any output.
#include "database/project/session/db_user.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "login_project.h"
#include "runtime/output/routing.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

// A wrong password and an unknown name give the same message 43/258, so a caller cannot tell from
// it which of the two was at fault.
bool refused(const DB_User& user) {
    return user.returnError().ModuleNumber() == 43 && user.returnError().MessageNumber() == 258;
}

using LoginPassword = LoginProject;

// Each case runs in a child: a fault in the count would end the process.
TEST_F(LoginPassword, WrongPasswordsAreRefusedAndTheRightOneResetsTheCount) {
    const int status = run_in_child([] {
        DB_User user;
        // Two rounds of three wrong passwords make six. Without the reset by the right password
        // between them, the first wrong one of the second round would be the fourth in a row and
        // end the child.
        for (int round = 0; round < 2; ++round) {
            for (int wrong = 0; wrong < 3; ++wrong) {
                FAIL_CHILD_IF(user.CheckPassword("SYSTEM", "not it"), 10);
                FAIL_CHILD_IF(!refused(user), 11);
            }
            FAIL_CHILD_IF(!user.CheckPassword("SYSTEM", kPassword), 12);
        }
        return 0;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(LoginPassword, OnlyTheWholePasswordMatches) {
    const std::string password = kPassword;
    const std::vector<std::string> wrong{
        "",
        password.substr(0, 7),  // what a seven-character comparison would take
        password + "x",
        "x" + password,
        std::string(1000, 'a'),
        password + std::string(1000, 'a'),
        "TR0UB4DOR&3-HORSE",
    };
    const int status = run_in_child([&] {
        DB_User user;
        for (const std::string& given : wrong) {
            // The right password after each wrong one sets the count back. The list has seven
            // entries, so without that step the fourth would end the child before the rest were
            // tried.
            FAIL_CHILD_IF(user.CheckPassword("SYSTEM", given), 20);
            FAIL_CHILD_IF(!refused(user), 21);
            FAIL_CHILD_IF(!user.CheckPassword("SYSTEM", password), 22);
        }
        return 0;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(LoginPassword, NamesOfNoUserAreRefusedWithoutCounting) {
    const std::vector<std::string> names{
        "",
        std::string(121, 'S'),
        "NOBODY",
        "/*TEAM",  // a team
        "/DESIGN",  // an MDB
        "/*U",      // a world
        "JOE/",
    };
    const int status = run_in_child([&] {
        DB_User user;
        // Two wrong passwords bring the count close to its limit before the names are tried. Three
        // rounds of seven names follow, 21 refusals, and counting even two of them would end the
        // child.
        FAIL_CHILD_IF(user.CheckPassword("SYSTEM", "wrong"), 30);
        FAIL_CHILD_IF(user.CheckPassword("SYSTEM", "wrong"), 31);
        for (int round = 0; round < 3; ++round) {
            for (const std::string& name : names) {
                // The password given is the right one for SYSTEM, so the name alone is the ground
                // for refusal.
                FAIL_CHILD_IF(user.CheckPassword(name, kPassword), 32);
                FAIL_CHILD_IF(!refused(user), 33);
            }
        }
        // The third wrong one in a row: still alive.
        FAIL_CHILD_IF(user.CheckPassword("SYSTEM", "wrong"), 34);
        FAIL_CHILD_IF(!user.CheckPassword("SYSTEM", kPassword), 35);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(LoginPassword, AUserWithoutAStoredPasswordCannotLogIn) {
    DB_User user;
    // An empty password must not match a password that was never stored. The test makes only two
    // failed attempts, fewer than the four that end a process, so it runs without a child.
    EXPECT_FALSE(user.CheckPassword("JOE", ""));
    EXPECT_FALSE(user.CheckPassword("JOE", kPassword));
    EXPECT_TRUE(refused(user));
}

TEST_F(LoginPassword, TheFourthWrongPasswordInARowEndsTheProcess) {
    const std::string out = dir.file("out.txt");
    const std::string err = dir.file("err.txt");
    const int status = run_in_child([&] {
        // The streams go to files because the child is expected to end in the middle of the test,
        // and the parent reads afterwards what it said. The codes 90 and 91 mark a failed
        // redirection.
        if (std::freopen(out.c_str(), "w", stdout) == nullptr) return 90;
        if (std::freopen(err.c_str(), "w", stderr) == nullptr) return 91;
        DB_User user;
        for (int wrong = 0; wrong < 3; ++wrong) FAIL_CHILD_IF(user.CheckPassword("SYSTEM", "wrong"), 40);
        user.CheckPassword("SYSTEM", "wrong");
        // Reaching this would give status 0, which the parent takes as a failure.
        return 0;  // not reached
    });
    EXPECT_NE(status, 0);
    EXPECT_LT(status, 1000) << "an exit, not a crash";
    // The two streams are joined, so the test does not depend on which of them carries the
    // message.
    const std::string said = read_whole_file(out) + read_whole_file(err);
    EXPECT_NE(said.find("MUVO ERROR - too many attempt"), std::string::npos) << said;
}

TEST_F(LoginPassword, NeitherPasswordNorStoredFormReachesAnyOutput) {
    const std::string stored = stored_password();
    // The searches further down mean something only if there is a stored form of some length and
    // it does not itself contain the password.
    ASSERT_GT(stored.size(), 20u);
    ASSERT_EQ(stored.find(kPassword), std::string::npos);
    const std::string out = dir.file("out.txt");
    const std::string err = dir.file("err.txt");
    const std::string log = dir.file("muvo.log");
    const int status = run_in_child([&] {
        if (std::freopen(out.c_str(), "w", stdout) == nullptr) return 90;
        if (std::freopen(err.c_str(), "w", stderr) == nullptr) return 91;
        ::setenv("MUVOLOG", log.c_str(), 1);
        ::setenv("MUVOLOGOPT", "ALL", 1);
        RIOSET();
        RIOTTY();
        MTRSEN(true);
        MTRSTB(true);
        MTRSOU(true);
        // Tracing is on with each flag raised to 9, so that whatever the check writes when traced
        // is in the files that are searched.
        for (int flag = 1; flag <= kTraceFlagCount; ++flag) MTRSFL(flag, 9);
        DB_User user;
        // Three paths are run under trace: a wrong password, the right one and a name that is no
        // user. The last is given the right password, which must not show up beside the unknown
        // name.
        FAIL_CHILD_IF(user.CheckPassword("SYSTEM", "wrong"), 50);
        FAIL_CHILD_IF(!user.CheckPassword("SYSTEM", kPassword), 51);
        FAIL_CHILD_IF(user.CheckPassword("NOBODY", kPassword), 52);
        user.returnError().OutputError();
        // Text still in the buffer has to reach the file before the child ends, or the parent
        // would search less than was written.
        std::fflush(stdout);
        return 0;
    });
    EXPECT_EQ(status, 0);
    // Only the part before the first blank is searched for, since an output that drops trailing
    // blanks would not contain the padded form. Without a blank, find gives npos and substr keeps
    // the whole text.
    const std::string stored_text = stored.substr(0, stored.find(' '));
    for (const std::string& file : {out, err, log}) {
        const std::string text = read_whole_file(file);
        EXPECT_EQ(text.find(kPassword), std::string::npos) << file;
        EXPECT_EQ(text.find(stored_text), std::string::npos) << file;
        EXPECT_EQ(text.find("$argon2"), std::string::npos) << file;
    }
    const std::string said = read_whole_file(out) + read_whole_file(err);
    // This guards the checks above against passing on empty files: the trace must at least name
    // the method that was run.
    EXPECT_NE(said.find("DB_User::CheckPassword"), std::string::npos) << "the trace was on: " << said;
}

}  // namespace
}  // namespace krv::testing
