// Several users writing one multiwrite model: every session of a slot,
// whether after another one or beside others, creates and saves, and a later
// reader finds all their elements.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using namespace std::chrono_literals;

// A guard against a session that does not end, not a speed check.
constexpr auto kSessionGuard = 120s;

// The output between the echo of one command and that of a later one.
std::string answer_between(const std::string& out, const std::string& from, const std::string& to) {
    const std::size_t start = out.find(from);
    if (start == std::string::npos) return {};
    const std::size_t end = out.find(to, start + from.size());
    return out.substr(start + from.size(), end == std::string::npos ? std::string::npos : end - start - from.size());
}

class KrvhostMultiwrite : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }

    std::vector<std::string> login() const {
        return {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"};
    }

    // The names that a reader of the model cannot find.
    std::vector<std::string> missing(const std::vector<std::string>& names) {
        std::string input;
        for (const std::string& name : names) input += name + "\n";
        const HostRun reader = project.run(login(), input + "FINISH\n");
        std::vector<std::string> lost;
        for (const std::string& name : names) {
            if (has(reader.out, "(2,109)   " + name + " cannot be found")) lost.push_back(name);
        }
        EXPECT_EQ(reader.status, 0) << reader.out;
        return lost;
    }

    SampleProject project{SampleProject::password(), multiwrite_model()};
    std::string password_file = project.file_with("password", SampleProject::password() + "\n");
};

TEST_F(KrvhostMultiwrite, TheNextSessionOfTheSlotCreatesAndSavesToo) {
    const HostRun first = project.run(login(), "/S1\nNEW ZONE /ZA\nFINISH\n");
    EXPECT_EQ(first.status, 0) << first.out;
    const HostRun second = project.run(login(), "/S1\nNEW ZONE /ZB\nSAVEWORK\nNEW ZONE /ZC\nSAVEWORK\nFINISH\n");
    EXPECT_EQ(second.status, 0) << second.out;
    EXPECT_FALSE(has(second.out, "INTERNAL CONSISTENCY ERROR")) << second.out;
    EXPECT_FALSE(has(second.out, "(2,166)")) << second.out;
    EXPECT_FALSE(has(second.log, "Database error")) << second.log;
    EXPECT_EQ(missing({"/ZA", "/ZB", "/ZC"}), std::vector<std::string>{});
}

TEST_F(KrvhostMultiwrite, EightUsersAtOnceEachSaveSixZonesAfterAnEarlierSession) {
    constexpr int kUsers = 8;
    constexpr int kZones = 6;
    // The slots' earlier sessions ended with their buckets given back.
    const HostRun earlier = project.run(login(), "/S1\nNEW ZONE /Z0\nFINISH\n");
    ASSERT_EQ(earlier.status, 0) << earlier.out;
    std::vector<std::string> names{"/Z0"};
    std::vector<std::unique_ptr<PipedHost>> hosts;
    for (int user = 1; user <= kUsers; ++user) {
        // Each user on a host of their own, as the slots tell them apart.
        project.add_environment("SYUNIQ", "user-" + std::to_string(user));
        hosts.push_back(std::make_unique<PipedHost>(project, login()));
        ASSERT_TRUE(hosts.back()->started());
    }
    for (int user = 1; user <= kUsers; ++user) {
        std::string input = "/S1\n";
        for (int zone = 1; zone <= kZones; ++zone) {
            const std::string name = "/Z" + std::to_string(user) + "-" + std::to_string(zone);
            names.push_back(name);
            input += "NEW ZONE " + name + "\nSAVEWORK\n";
        }
        PipedHost& host = *hosts[static_cast<std::size_t>(user - 1)];
        ASSERT_TRUE(host.type(input + "FINISH\n"));
        host.close_input();
    }
    for (const std::unique_ptr<PipedHost>& host : hosts) {
        EXPECT_EQ(host->end(kSessionGuard), 0) << host->out();
        EXPECT_FALSE(has(host->out(), "INTERNAL CONSISTENCY ERROR")) << host->out();
        EXPECT_FALSE(has(host->out(), "(43,")) << host->out();
        EXPECT_FALSE(has(host->out(), "(2,")) << host->out();
    }
    EXPECT_EQ(missing(names), std::vector<std::string>{});
}

// Locks, names and renames of two users at once are all kept.
TEST_F(KrvhostMultiwrite, TwoUsersLockNameAndRenameAtOnceAndAReaderFindsAll) {
    std::vector<std::unique_ptr<PipedHost>> hosts;
    for (const char* user : {"user-1", "user-2"}) {
        project.add_environment("SYUNIQ", user);
        hosts.push_back(std::make_unique<PipedHost>(project, login()));
        ASSERT_TRUE(hosts.back()->started());
    }
    ASSERT_TRUE(hosts[0]->type("/E1\nNAME /PUMP-A\nLOCKELEMENT\nUPURGE\nSAVEWORK\nFINISH\n"));
    ASSERT_TRUE(hosts[1]->type("/P2\nRENAME ALL /P2 /PX\n/VESSEL\nLOCKELEMENT\nSAVEWORK\nFINISH\n"));
    for (const std::unique_ptr<PipedHost>& host : hosts) {
        host->close_input();
        EXPECT_EQ(host->end(kSessionGuard), 0) << host->out();
        EXPECT_FALSE(has(host->out(), "(2,")) << host->out();
        EXPECT_FALSE(has(host->out(), "(41,")) << host->out();
    }
    EXPECT_EQ(missing({"/PUMP-A", "/PX", "/PX/B2", "/PX-E1"}), std::vector<std::string>{});
    const HostRun reader = project.run(login(), "/PUMP-A\nQ LOCK\n/VESSEL\nQ LOCK\n/E2\nQ LOCK\nFINISH\n");
    EXPECT_EQ(count_of(reader.out, "LOCK true"), 2u) << reader.out;
    EXPECT_EQ(count_of(reader.out, "LOCK false"), 1u) << reader.out;
}

// Implicit claims of two users at once: a member that is not primary is
// claimed through its primary owner, which the other user then cannot
// change, and both users' work is kept.
TEST_F(KrvhostMultiwrite, ImplicitClaimsOfTwoUsersKeepBothUsersWork) {
    std::vector<std::unique_ptr<PipedHost>> hosts;
    for (const char* user : {"user-1", "user-2"}) {
        project.add_environment("SYUNIQ", user);
        hosts.push_back(std::make_unique<PipedHost>(project, login()));
        ASSERT_TRUE(hosts.back()->started());
    }
    ASSERT_TRUE(hosts[0]->type("/E1\nDESC 'one'\n/SHELL\nDIAM 1100\nQ DIAM\n"));
    // The answer at a line's start, not the echo of the typed "* DIAM 1100":
    // the second user's claim must come after the first user's has been made.
    ASSERT_TRUE(hosts[0]->wait_for("\nDIAM 1100")) << hosts[0]->out();
    ASSERT_TRUE(hosts[1]->type("/E2\nDESC 'two'\n/VESSEL\nDESC 'stolen'\nQ NAME\n"));
    ASSERT_TRUE(hosts[1]->wait_for("NAME /VESSEL")) << hosts[1]->out();
    for (const std::unique_ptr<PipedHost>& host : hosts) {
        ASSERT_TRUE(host->type("SAVEWORK\nFINISH\n"));
        host->close_input();
        EXPECT_EQ(host->end(kSessionGuard), 0) << host->out();
    }
    EXPECT_FALSE(has(hosts[0]->out(), "(2,")) << hosts[0]->out();
    // The owner of /SHELL is held by the first user.
    EXPECT_TRUE(has(hosts[1]->out(), "EQUI /VESSEL is claimed by User SYSTEM")) << hosts[1]->out();
    const HostRun reader = project.run(login(), "/E1\nQ DESC\n/E2\nQ DESC\n/SHELL\nQ DIAM\n/VESSEL\nQ DESC\nFINISH\n");
    EXPECT_EQ(reader.status, 0) << reader.out;
    EXPECT_TRUE(has(reader.out, "DESC one")) << reader.out;
    EXPECT_TRUE(has(reader.out, "DESC two")) << reader.out;
    EXPECT_TRUE(has(reader.out, "DIAM 1100")) << reader.out;
    EXPECT_FALSE(has(reader.out, "stolen")) << reader.out;
}

// Two users' claims at once as each sees them: the own claim in the user's
// list and the selection of it, the other's among the others' claims with
// its holder; both users' work kept.
TEST_F(KrvhostMultiwrite, ClaimListsOfTwoUsersAtOnceNameEachOthersClaims) {
    std::vector<std::unique_ptr<PipedHost>> hosts;
    for (const char* user : {"user-1", "user-2"}) {
        project.add_environment("SYUNIQ", user);
        hosts.push_back(std::make_unique<PipedHost>(project, login()));
        ASSERT_TRUE(hosts.back()->started());
    }
    ASSERT_TRUE(hosts[0]->type("/E1\nDESC 'one'\nQ DESC\n"));
    ASSERT_TRUE(hosts[0]->wait_for("DESC one")) << hosts[0]->out();
    ASSERT_TRUE(hosts[1]->type("/E2\nDESC 'two'\nQ DESC\n"));
    ASSERT_TRUE(hosts[1]->wait_for("DESC two")) << hosts[1]->out();
    ASSERT_TRUE(hosts[0]->type("Q CLAIMLIST OTHERS\nQ 'mine'\nQ CLAIMLIST\nQ ALL CLAIMLIST\nQ 'done'\n"));
    ASSERT_TRUE(hosts[0]->wait_for("done")) << hosts[0]->out();
    for (const std::unique_ptr<PipedHost>& host : hosts) {
        ASSERT_TRUE(host->type("SAVEWORK\nFINISH\n"));
        host->close_input();
        EXPECT_EQ(host->end(kSessionGuard), 0) << host->out();
        EXPECT_FALSE(has(host->out(), "(2,")) << host->out();
    }
    const std::string& out = hosts[0]->out();
    EXPECT_EQ(answer_between(out, "* Q CLAIMLIST OTHERS\n", "* Q 'mine'"), "/E2 SYSTEM\n") << out;
    EXPECT_EQ(answer_between(out, "* Q CLAIMLIST\n", "* Q ALL"), "/E1\n") << out;
    EXPECT_TRUE(has(answer_between(out, "* Q ALL CLAIMLIST\n", "* Q 'done'"), "/E1\n")) << out;
    EXPECT_FALSE(has(answer_between(out, "* Q ALL CLAIMLIST\n", "* Q 'done'"), "/E2")) << out;
    const HostRun reader = project.run(login(), "/E1\nQ DESC\n/E2\nQ DESC\nFINISH\n");
    EXPECT_TRUE(has(reader.out, "DESC one")) << reader.out;
    EXPECT_TRUE(has(reader.out, "DESC two")) << reader.out;
}

// A session counts the slots as they are now: one that logged in after it
// is counted too.
TEST_F(KrvhostMultiwrite, ActiveSessionsCountASessionThatLoggedInLater) {
    project.add_environment("SYUNIQ", "user-1");
    PipedHost first(project, login());
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(first.type("Q ACTIVE\n"));
    ASSERT_TRUE(first.wait_for("Active sessions: 1\n")) << first.out();
    project.add_environment("SYUNIQ", "user-2");
    PipedHost second(project, login());
    ASSERT_TRUE(second.started());
    ASSERT_TRUE(second.type("Q ACTIVE\n"));
    ASSERT_TRUE(second.wait_for("Active sessions: 2\n")) << second.out();
    ASSERT_TRUE(first.type("Q ACTIVE\n"));
    EXPECT_TRUE(first.wait_for("Active sessions: 2\n")) << first.out();
    for (PipedHost* host : {&second, &first}) {
        ASSERT_TRUE(host->type("FINISH\n"));
        host->close_input();
        EXPECT_EQ(host->end(kSessionGuard), 0) << host->out() << host->err();
    }
}

}  // namespace
}  // namespace krv::testing
