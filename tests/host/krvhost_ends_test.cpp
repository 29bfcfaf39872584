// Every end of krvhost that the process controls ends the session in its one
// order: the end is logged once, nothing typed after it runs, no sanitizer
// speaks, the session slot is given back (the next login from this host
// finds no dead session to expunge) and the work folder is left empty.
//
// Each end runs KRV_ENDS_REPEAT times (2 unless set; scripts/stress-ends.sh
// sets 50).
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using namespace std::chrono_literals;

// A guard against an end that does not come, not a speed check: each end
// takes well under a second.
constexpr auto kEndGuard = 15s;

int repeats() {
    const char* value = std::getenv("KRV_ENDS_REPEAT");
    const int count = value == nullptr ? 0 : std::atoi(value);
    return count > 0 ? count : 2;
}

// The user's side of one end: what krvhost is given, and what is done to it.
using Drive = std::function<void(PipedHost&)>;

// A command at the prompt, answered, then the prompt again.
void at_the_prompt(PipedHost& host) {
    ASSERT_TRUE(host.type("/E1\n"));
    ASSERT_TRUE(host.wait_for("/E1\n* ")) << host.out();
}

Drive signal_at_the_prompt(int signal) {
    return [signal](PipedHost& host) {
        at_the_prompt(host);
        host.send(signal);
        host.type("/E2\n");  // must not run
    };
}

Drive piped(const std::string& input) {
    return [input](PipedHost& host) {
        host.type(input);
        host.close_input();
    };
}

class KrvhostEnds : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(project.built()) << project.build_errors();
        // The slots then carry the process ids that tell a dead session.
        project.drop_environment("SYUNIQ");
        project.add_environment("MUVOLOGOPT", "EXPUNGE");
    }

    std::vector<std::string> login(const std::string& mdb = "/DESIGN") const {
        return {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", mdb};
    }
    std::filesystem::path work() const { return project.dir().path() / "work"; }
    std::filesystem::path dead_users() const { return project.dir().path() / "ABC" / "abcmac" / "dead_users"; }
    std::string log() const { return read_whole_file(project.dir().file("muvo.log")); }
    void forget_the_log() const { std::filesystem::remove(project.dir().file("muvo.log")); }

    // The next login from this host and login name: what it says of dead
    // sessions, its log, and what it leaves.
    void next_login_finds_no_dead_session() const {
        forget_the_log();
        const HostRun run = project.run(login(), "STATUS\n");
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_TRUE(has(run.out, "User: SYSTEM")) << run.out;
        EXPECT_FALSE(has(run.out, "dead self")) << run.out;
        EXPECT_FALSE(has(run.log, "Expunging")) << run.log;
        EXPECT_TRUE(std::filesystem::is_empty(work()));
    }

    SampleProject project;
    const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
};

TEST_F(KrvhostEnds, EveryEndGivesTheSlotBackAndLeavesNoWorkFile) {
    struct End {
        std::string name;
        std::string mdb;
        Drive drive;
        int status;
        std::string logged;  // the one line of the end in the log
    };
    const std::vector<End> ends = {
        {"FINISH", "/DESIGN", piped("/E1\nFINISH\n/E2\n"), 0, "Leaving MUVO"},
        {"the end of the input", "/DESIGN", piped("/E1\n"), 0, "Leaving MUVO"},
        {"SIGTERM at the prompt", "/DESIGN", signal_at_the_prompt(SIGTERM), 1000 + SIGTERM,
         "Exiting : Signal 15 trapped"},
        {"SIGINT at the prompt", "/DESIGN", signal_at_the_prompt(SIGINT), 1000 + SIGINT, "Exiting : Signal 2 trapped"},
        {"SIGPIPE on the output", "/DESIGN",
         [](PipedHost& host) {
             at_the_prompt(host);
             host.close_output();
             host.type("STATUS\n");
         },
         1000 + SIGPIPE, "Exiting : Signal 13 trapped"},
        {"the fourth wrong password", "/DESIGN",
         piped("USER SYSTEM/wrong1\nUSER SYSTEM/wrong2\nUSER SYSTEM/wrong3\nUSER SYSTEM/wrong4\n/E2\n"), 3,
         "Exiting : MUVO ERROR - too many attempts"},
        {"a failed MDB selection", "/NOSUCH", piped("/E2\n"), 3, "Exiting : Unable to set mdb"},
    };
    for (int round = 1; round <= repeats(); ++round) {
        for (const End& end : ends) {
            SCOPED_TRACE(end.name + ", round " + std::to_string(round));
            forget_the_log();
            PipedHost host(project, login(end.mdb));
            ASSERT_TRUE(host.started());
            end.drive(host);
            const std::optional<int> status = host.end(kEndGuard);
            ASSERT_TRUE(status.has_value()) << "krvhost did not end: " << host.out();
            EXPECT_EQ(*status, end.status) << host.out() << host.err();
            const std::string logged = log();
            EXPECT_EQ(count_of(logged, "Entering MUVO"), 1u) << logged;
            EXPECT_EQ(count_of(logged, "Leaving MUVO") + count_of(logged, "Exiting : "), 1u) << logged;
            EXPECT_TRUE(has(logged, end.logged)) << logged;
            EXPECT_FALSE(has(host.out(), "/E2")) << host.out();
            const std::string err = host.err();
            EXPECT_FALSE(has(err, "Sanitizer") || has(err, "runtime error")) << err;
            EXPECT_TRUE(std::filesystem::is_empty(work()));
            EXPECT_FALSE(std::filesystem::exists(dead_users()));
            next_login_finds_no_dead_session();
        }
    }
}

}  // namespace
}  // namespace krv::testing
