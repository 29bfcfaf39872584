// The two locations of the multi-location sample, each its own project
// folder with its own daemon, worked through krvhost as users work them: at
// BBB in the model's extract, whose owner is primary at AAA, the claims and
// the issue carried to AAA by the real driver and daemon, and what a krvhost
// at AAA then reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A guard against a session that does not end, not a speed check.
constexpr auto kLocationSessionGuard = 120s;

// The error reports of a session ("(module,number) text" lines).
std::size_t errors_in(const std::string& out) { return count_of(out, "\n(") - count_of(out, "\n(c)"); }

class KrvhostLocations : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(project.built()) << project.build_errors();
        fs::create_directories(project.dir().path() / "lockwork");
        const std::string output = project.dir().file("locations.out");
        const int built = run_in_child([&] {
            ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
            ::setenv("MUVOWK", project.dir().file("lockwork").c_str(), 1);
            ::setenv("MKPROJECT_PASSWORD", SampleProject::password().c_str(), 1);
            if (std::freopen(output.c_str(), "w", stdout) == nullptr) return 126;
            if (std::freopen(output.c_str(), "a", stderr) == nullptr) return 126;
            ::execl(KRV_MKPROJECT, KRV_MKPROJECT, "--locations", KRV_SAMPLE_DATA_DIR, folders().c_str(), nullptr);
            return 127;
        });
        ASSERT_EQ(built, 0) << read_whole_file(output);
        // The driver library is found as the loader finds any other.
        project.add_environment("LD_LIBRARY_PATH", KRV_PLZDRI_DIR);
        start_daemon("AAA", daemon_a);
        start_daemon("BBB", daemon_b);
    }

    void TearDown() override {
        stop(daemon_a);
        stop(daemon_b);
    }

    std::string folders() const { return project.dir().file("locations"); }
    std::string folder(const std::string& location) const { return folders() + "/ABC-" + location.substr(0, 1); }

    void start_daemon(const std::string& location, std::unique_ptr<Child>& daemon) {
        const std::string where = folder(location);
        const std::string work = project.dir().file("daemon-" + location);
        fs::create_directories(work);
        daemon = std::make_unique<Child>([&] {
            ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
            ::setenv("MUVOWK", work.c_str(), 1);
            ::execl(KRV_PLZDAEMON, KRV_PLZDAEMON, "--location", location.c_str(), "--folder", where.c_str(), nullptr);
            return 127;
        });
        const fs::path heartbeat = fs::path(where) / "plurion" / "heartbeat";
        // A hang guard, not a speed check.
        for (int i = 0; i < 3000 && !fs::exists(heartbeat); ++i) std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(fs::exists(heartbeat)) << "the daemon of " << location << " did not start";
    }

    static int stop(std::unique_ptr<Child>& daemon) {
        if (!daemon) return -1;
        // A daemon a test stopped takes the termination only once going again.
        daemon->send(SIGCONT);
        daemon->send(SIGTERM);
        const int status = daemon->wait();
        daemon.reset();
        return status;
    }

    // The runs that follow work at the location.
    void at(const std::string& location) {
        project.add_environment("ABC000", folder(location) + "/abc000");
        project.add_environment("ABCMAC", folder(location) + "/abcmac");
    }

    std::vector<std::string> login() const {
        return {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"};
    }

    HostRun run_at(const std::string& location, const std::string& input) {
        at(location);
        HostRun run = project.run(login(), input + "FINISH\n");
        EXPECT_EQ(run.status, 0) << run.out;
        return run;
    }

    // At BBB: /E1 claimed into the extract (sent to AAA, then claimed again
    // once granted), described and saved.
    void describe_e1_at_b() {
        const HostRun run = run_at("BBB", "/E1\nEXTRACT CLAIM /E1\nEXTRACT CLAIM /E1\nDESC 'remote'\nSAVEWORK\n");
        EXPECT_EQ(count_of(run.out, "(2,636) The claim of EQUI /E1 has been sent to the primary location of "
                                    "*TEAM/MODEL-X1"),
                  1u)
            << run.out;
        EXPECT_EQ(errors_in(run.out), 1u) << "no other error: " << run.out;
    }

    // The day's commands AAA received from BBB's user, in order, each as
    // incoming() shows it.
    HostRun incoming_at_a(int commands) {
        std::string walk = "/*MS\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\nQ NAME\n"
                           "FIRST MEMBER\n";
        for (int i = 0; i < commands; ++i) {
            if (i > 0) walk += "NEXT\n";
            walk += "Q TRCNUM\nQ INCSTA\nQ ORILOC\nQ DESLOC\nQ TRLOCL\nQ TRPASS\nFIRST MEMBER\nQ TRONUM\n"
                    "Q OPSTAT\nEND\n";
        }
        return run_at("AAA", walk);
    }

    // A command AAA received from BBB as incoming_at_a() lists it: the
    // command's lines, then its operation's.
    struct Incoming {
        std::string command;
        std::string state;
        bool passed;
        std::string operation;
        std::string operation_state;
    };
    // Whether the listing shows the commands in that order.
    static bool lists_incoming(const std::string& out, const std::vector<Incoming>& commands) {
        std::size_t at = 0;
        for (const Incoming& c : commands) {
            const std::vector<std::string> parts{
                "TRCNUM " + c.command + "\n* Q INCSTA\nINCSTA " + c.state +
                    "\n* Q ORILOC\nORILOC BBB\n* Q DESLOC\nDESLOC AAA\n* Q TRLOCL\nTRLOCL false\n* Q TRPASS\nTRPASS " +
                    (c.passed ? "true\n" : "false\n"),
                "TRONUM " + c.operation + "\n* Q OPSTAT\nOPSTAT " + c.operation_state + "\n"};
            for (const std::string& part : parts) {
                at = out.find(part, at);
                if (at == std::string::npos) return false;
                at += part.size();
            }
        }
        return true;
    }

    SampleProject project{SampleProject::password(), {}, SampleModel::empty};
    std::string password_file = project.file_with("password", SampleProject::password() + "\n");
    std::unique_ptr<Child> daemon_a;
    std::unique_ptr<Child> daemon_b;
};

TEST_F(KrvhostLocations, WorkInTheExtractAtBIsClaimedAndIssuedAtAWhereAReaderSeesIt) {
    describe_e1_at_b();
    EXPECT_TRUE(has(run_at("AAA", "/E1\nQ DESC\n").out, "DESC \n")) << "nothing flushed yet";
    const HostRun issued = run_at("BBB", "EXTRACT ISSUE /E1 COMMENT 'remote work'\n");
    EXPECT_EQ(errors_in(issued.out), 0u) << issued.out;
    EXPECT_TRUE(has(run_at("AAA", "/E1\nQ DESC\n").out, "DESC remote")) << "a reader at AAA sees BBB's work";
    // BBB records what it asked for: the claim, then the issue, complete.
    const HostRun recorded = run_at("BBB",
                                    "/*MS\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\n"
                                    "LAST MEMBER\nQ TRCNUM\nQ INCSTA\nFIRST MEMBER\nQ TRONUM\nQ OPSTAT\n");
    EXPECT_EQ(errors_in(recorded.out), 0u) << recorded.out;
    // The stored codes are shown by their names.
    EXPECT_TRUE(has(recorded.out, "TRCNUM Extract Issue\n* Q INCSTA\nINCSTA Processed\n")) << recorded.out;
    EXPECT_TRUE(has(recorded.out, "TRONUM Extract Issue\n* Q OPSTAT\nOPSTAT Operation Complete\n")) << recorded.out;
    // AAA records what it carried out for BBB: the claim, then the issue,
    // under BBB's user and location.
    const HostRun received = incoming_at_a(2);
    EXPECT_EQ(errors_in(received.out), 0u) << received.out;
    EXPECT_TRUE(has(received.out, "/SYSTEM/BBB\n* FIRST MEMBER")) << received.out;
    EXPECT_TRUE(lists_incoming(received.out,
                               {{"Extract Claim", "Processed", true, "Claim In Owning Extract", "Operation Complete"},
                                {"Extract Issue at Parent", "Processed", true, "Extract Issue", "Operation Complete"}}))
        << received.out;
    // Given back at AAA and forgotten at BBB: the next change at BBB asks
    // AAA again.
    const HostRun again = run_at("BBB", "/E1\nDESC 'again'\n");
    EXPECT_TRUE(has(again.out, "(2,636) The claim of EQUI /E1 has been sent")) << again.out;
}

TEST_F(KrvhostLocations, WithAsDaemonStoppedTheIssueIs504AndNothingChanges) {
    describe_e1_at_b();
    EXPECT_EQ(stop(daemon_a), 0);
    const HostRun refused = run_at("BBB", "EXTRACT ISSUE /E1\n/E1\nQ DESC\n");
    EXPECT_TRUE(has(refused.out, "(1,504) The request from Location BBB of ABC was not answered")) << refused.out;
    EXPECT_TRUE(has(refused.out, "DESC remote")) << "BBB keeps its work: " << refused.out;
    EXPECT_TRUE(has(run_at("AAA", "/E1\nQ DESC\n").out, "DESC \n"));
    // With AAA's daemon back, the same issue goes through.
    start_daemon("AAA", daemon_a);
    const HostRun issued = run_at("BBB", "EXTRACT ISSUE /E1\n");
    EXPECT_EQ(errors_in(issued.out), 0u) << issued.out;
    EXPECT_TRUE(has(run_at("AAA", "/E1\nQ DESC\n").out, "DESC remote"));
}

// The record of an issue waiting at AAA, whose daemon is stopped, is
// cancelled by a second user at BBB: the cancel goes to the hub, which takes
// the request back before it is carried out. The issue ends cancelled, its
// record reads so, AAA has applied nothing, and the record cannot be
// cancelled twice.
TEST_F(KrvhostLocations, AnIssueWaitingAtAStoppedDaemonIsCancelledByItsRecord) {
    describe_e1_at_b();
    at("BBB");
    std::vector<std::unique_ptr<PipedHost>> hosts;
    for (const char* user : {"issuer", "canceller"}) {
        project.add_environment("SYUNIQ", user);
        hosts.push_back(std::make_unique<PipedHost>(project, login()));
        ASSERT_TRUE(hosts.back()->started());
        ASSERT_TRUE(hosts.back()->type("Q 'ready'\n"));
        ASSERT_TRUE(hosts.back()->wait_for("ready")) << hosts.back()->out();
    }
    PipedHost& issuer = *hosts[0];
    PipedHost& canceller = *hosts[1];
    const fs::path inbox = fs::path(folder("AAA")) / "plurion" / "in";
    const auto waiting_until = [&](std::size_t count) {
        // A hang guard, not a speed check.
        for (int i = 0; i < 2000; ++i) {
            std::size_t requests = 0;
            for (const auto& entry : fs::directory_iterator(inbox)) requests += entry.path().extension() == ".req";
            if (requests == count) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    };
    daemon_a->send(SIGSTOP);
    ASSERT_TRUE(issuer.type("EXTRACT ISSUE /E1\nQ 'issue ended'\n"));
    ASSERT_TRUE(waiting_until(1)) << issuer.out();
    // The record of the command waiting, found as the user finds it.
    const std::string record = "/*MS\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\n"
                               "LAST MEMBER\n";
    ASSERT_TRUE(canceller.type("GETWORK\n" + record + "Q INCSTA\nCANCEL CE\nQ 'cancel ended'\n"));
    ASSERT_TRUE(canceller.wait_for("* CANCEL CE")) << canceller.out();
    ASSERT_TRUE(waiting_until(2)) << "the cancel waits at the hub too";
    daemon_a->send(SIGCONT);
    EXPECT_TRUE(canceller.wait_for("cancel ended")) << canceller.out();
    EXPECT_TRUE(issuer.wait_for("issue ended")) << issuer.out();
    for (const std::unique_ptr<PipedHost>& host : hosts) {
        ASSERT_TRUE(host->type("FINISH\n"));
        host->close_input();
        EXPECT_EQ(host->end(kLocationSessionGuard), 0) << host->out();
    }
    EXPECT_TRUE(has(canceller.out(), "INCSTA Acknowledged\n")) << canceller.out();
    EXPECT_EQ(errors_in(canceller.out()), 0u) << canceller.out();
    EXPECT_TRUE(has(issuer.out(), "(1,570) The request from Location BBB of ABC was cancelled before it was carried out"))
        << issuer.out();
    EXPECT_TRUE(fs::is_empty(inbox)) << "neither request nor reply is left";
    EXPECT_TRUE(has(run_at("AAA", "/E1\nQ DESC\n").out, "DESC \n")) << "nothing applied at AAA";
    const HostRun after = run_at("BBB", record + "Q INCSTA\nQ TRPASS\nCANCEL CE\nFIRST MEMBER\nQ OPSTAT\n");
    EXPECT_TRUE(has(after.out, "INCSTA Cancelled\n* Q TRPASS\nTRPASS false\n")) << after.out;
    EXPECT_TRUE(has(after.out, "(1,567) ")) << "cancelled once only: " << after.out;
    EXPECT_TRUE(has(after.out, "OPSTAT Cancelled\n")) << after.out;
    // BBB keeps its work, which the same issue now carries to AAA.
    const HostRun issued = run_at("BBB", "EXTRACT ISSUE /E1\n");
    EXPECT_EQ(errors_in(issued.out), 0u) << issued.out;
    EXPECT_TRUE(has(run_at("AAA", "/E1\nQ DESC\n").out, "DESC remote"));
    // AAA received the cancel, and the issue it took back is recorded there
    // as cancelled, apart from the issue it then carried out.
    const HostRun received = incoming_at_a(4);
    EXPECT_TRUE(lists_incoming(received.out,
                               {{"Extract Claim", "Processed", true, "Claim In Owning Extract", "Operation Complete"},
                                {"Cancel Command", "Processed", true, "Undefined", "Operation Complete"},
                                {"Extract Issue at Parent", "Cancelled", false, "Extract Issue", "Cancelled"},
                                {"Extract Issue at Parent", "Processed", true, "Extract Issue", "Operation Complete"}}))
        << received.out;
}

// At BBB new elements are numbered from the extract's own buckets, which
// AAA's daemon grants when the extract has none left, and saved there; AAA
// numbers its own from buckets BBB was not given.
TEST_F(KrvhostLocations, ElementsMadeAtBAreNumberedFromItsBucketsSavedAndReadAgain) {
    // The extract starts with no buckets of its own: the first creation asks
    // AAA for one and is refused, the next is numbered from it.
    const HostRun made = run_at("BBB", "/Z1\nEXTRACT CLAIM /Z1\nEXTRACT CLAIM /Z1\nNEW EQUI /NB1\nNEW EQUI /NB2\n"
                                       "NEW EQUI /NB3\nSAVEWORK\n");
    EXPECT_TRUE(has(made.out, "(2,624)   DB /*TEAM/MODEL-X1 takes its reference numbers from location LOC /AAA"))
        << made.out;
    EXPECT_EQ(errors_in(made.out), 2u) << "the 636 and the 624 alone: " << made.out;
    const HostRun made_at_a = run_at("AAA", "/ZREP\nNEW EQUI /NA1\nSAVEWORK\nQ VAR !!CE\n");
    EXPECT_EQ(errors_in(made_at_a.out), 0u) << made_at_a.out;
    const HostRun read = run_at("BBB", "/NB2\nQ VAR !!CE\n/NB3\nQ VAR !!CE\n");
    EXPECT_EQ(errors_in(read.out), 0u) << "a second process at BBB finds both: " << read.out;
    const auto reference_of = [](const std::string& out, const std::string& name) {
        const std::size_t at = out.find("* " + name + "\n");
        const std::size_t ref = out.find("<DBREF> =", at == std::string::npos ? out.size() : at);
        return ref == std::string::npos ? std::string() : out.substr(ref + 9, out.find(' ', ref + 9) - ref - 9);
    };
    const std::string second = reference_of(read.out, "/NB2");
    const std::string third = reference_of(read.out, "/NB3");
    const std::string at_a = reference_of(made_at_a.out, "Q VAR !!CE");
    ASSERT_FALSE(second.empty() || third.empty() || at_a.empty()) << read.out << made_at_a.out;
    EXPECT_NE(second, third);
    // AAA never hands out a number of the bucket it granted BBB.
    EXPECT_NE(second.substr(0, second.find('/')), at_a.substr(0, at_a.find('/'))) << second << " " << at_a;
}

// Two users at BBB at once, each claiming and describing an element of its
// own through AAA's daemon: one issue afterwards carries both to AAA.
TEST_F(KrvhostLocations, TwoUsersAtBAtOnceKeepBothTheirWork) {
    at("BBB");
    std::vector<std::unique_ptr<PipedHost>> hosts;
    for (const char* user : {"user-1", "user-2"}) {
        project.add_environment("SYUNIQ", user);
        hosts.push_back(std::make_unique<PipedHost>(project, login()));
        ASSERT_TRUE(hosts.back()->started());
    }
    ASSERT_TRUE(hosts[0]->type("/E1\nEXTRACT CLAIM /E1\nEXTRACT CLAIM /E1\nDESC 'first'\nSAVEWORK\nFINISH\n"));
    ASSERT_TRUE(hosts[1]->type("/E2\nEXTRACT CLAIM /E2\nEXTRACT CLAIM /E2\nDESC 'second'\nSAVEWORK\nFINISH\n"));
    for (const std::unique_ptr<PipedHost>& host : hosts) {
        host->close_input();
        EXPECT_EQ(host->end(kLocationSessionGuard), 0) << host->out();
        EXPECT_EQ(errors_in(host->out()), 1u) << "the one 636: " << host->out();
    }
    const HostRun issued = run_at("BBB", "EXTRACT ISSUE /E1 /E2\n");
    EXPECT_EQ(errors_in(issued.out), 0u) << issued.out;
    const HostRun reader = run_at("AAA", "/E1\nQ DESC\n/E2\nQ DESC\n");
    EXPECT_TRUE(has(reader.out, "DESC first")) << reader.out;
    EXPECT_TRUE(has(reader.out, "DESC second")) << reader.out;
}

// Two users at BBB issuing an element each at once: both processes record
// their issue waiting in BBB's transaction database and settle it, and
// neither the work nor a record is lost.
TEST_F(KrvhostLocations, TwoIssuesAtBAtOnceKeepBothTheWorkAndBothRecords) {
    const HostRun described = run_at("BBB", "/E1\nEXTRACT CLAIM /E1\nEXTRACT CLAIM /E1\nDESC 'first'\n"
                                            "/E2\nEXTRACT CLAIM /E2\nEXTRACT CLAIM /E2\nDESC 'second'\nSAVEWORK\n");
    EXPECT_EQ(errors_in(described.out), 2u) << "the two 636: " << described.out;
    at("BBB");
    std::vector<std::unique_ptr<PipedHost>> hosts;
    for (const char* user : {"user-1", "user-2"}) {
        project.add_environment("SYUNIQ", user);
        hosts.push_back(std::make_unique<PipedHost>(project, login()));
        ASSERT_TRUE(hosts.back()->started());
    }
    ASSERT_TRUE(hosts[0]->type("EXTRACT ISSUE /E1\nFINISH\n"));
    ASSERT_TRUE(hosts[1]->type("EXTRACT ISSUE /E2\nFINISH\n"));
    for (const std::unique_ptr<PipedHost>& host : hosts) {
        host->close_input();
        EXPECT_EQ(host->end(kLocationSessionGuard), 0) << host->out();
        EXPECT_EQ(errors_in(host->out()), 0u) << host->out();
    }
    const HostRun reader = run_at("AAA", "/E1\nQ DESC\n/E2\nQ DESC\n");
    EXPECT_TRUE(has(reader.out, "DESC first")) << reader.out;
    EXPECT_TRUE(has(reader.out, "DESC second")) << reader.out;
    // The day's records at BBB: the claims and both issues, processed.
    std::string walk = "/*MS\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\n";
    for (int i = 0; i < 4; ++i) walk += "Q TRCNUM\nQ INCSTA\nNEXT\n";
    const HostRun recorded = run_at("BBB", walk);
    EXPECT_EQ(count_of(recorded.out, "TRCNUM Extract Issue\n* Q INCSTA\nINCSTA Processed\n"), 2u) << recorded.out;
}

// The EXTRACT command's database forms and the claim lists at both
// locations: a database primary elsewhere is refused before anything runs,
// the refresh names an extract of the family, and each location lists the
// claim the extract holds from its side.
TEST_F(KrvhostLocations, DatabaseFormsAndClaimListsAtBothLocations) {
    describe_e1_at_b();
    const HostRun b = run_at("BBB",
                             "Q CLAIMLIST EXTRACT\nQ CLAIMLIST\nEXTRACT REFRESH CLAIMS\n"
                             "EXTRACT FLUSH DBELEMENT /*TEAM/MODEL\n"
                             "EXTRACT REFRESH DB TEAM /MODEL-X1 EXTRACT 2\n"
                             "EXTRACT REFRESH DB TEAM /MODEL-X1 EXTRACT 7\n");
    EXPECT_TRUE(has(b.out, "* Q CLAIMLIST EXTRACT\n/E1\n* Q CLAIMLIST\nnone\n")) << b.out;
    EXPECT_TRUE(has(b.out, "(43,425)  The database of DB /*TEAM/MODEL is primary at another location")) << b.out;
    EXPECT_TRUE(has(b.out, "(43,388) *TEAM/MODEL-X1 has no extract 7")) << b.out;
    EXPECT_EQ(errors_in(b.out), 2u) << b.out;
    // The whole extract, named by its element, flushes at AAA too.
    const HostRun flushed = run_at("BBB", "EXTRACT FLUSH DBELEMENT /*TEAM/MODEL-X1\n");
    EXPECT_EQ(errors_in(flushed.out), 0u) << flushed.out;
    const HostRun a = run_at("AAA", "/E1\nQ DESC\nQ CLAIMLIST OTHERS\nQ CLAIMLIST FROM\nEXTRACT FLUSH DBELEMENT /*TEAM/MODEL-X1\n");
    EXPECT_TRUE(has(a.out, "DESC remote")) << a.out;
    EXPECT_TRUE(has(a.out, "* Q CLAIMLIST OTHERS\n/E1 Extract\n* Q CLAIMLIST FROM\n/E1 Extract\n")) << a.out;
    EXPECT_TRUE(has(a.out, "(43,425)  The database of DB /*TEAM/MODEL-X1 is primary at another location")) << a.out;
}

// A session at AAA as a macro at BBB sees it, asked of AAA's daemon: in the
// location's list while it runs, with its module, MDB and user; gone from
// the list once it has ended.
TEST_F(KrvhostLocations, TheSessionsOfAAreListedAndDescribedAtB) {
    at("AAA");
    project.add_environment("SYUNIQ", "user-at-a");
    PipedHost host(project, login());
    ASSERT_TRUE(host.started());
    ASSERT_TRUE(host.type("Q 'ready'\n"));
    ASSERT_TRUE(host.wait_for("ready")) << host.out();
    const std::string sessions = "!l = OBJECT LOCATION('/AAA')\n!s = !l.SESSIONS()\nQ VAR !s.SIZE()\n";
    const HostRun running = run_at("BBB", sessions +
                                              "Q VAR !s[1].UNIQUEID\nQ VAR !s[1].ISREMOTE\nQ VAR !s[1].MODULE()\n"
                                              "Q VAR !s[1].MDB().NAME\nQ VAR !s[1].USER().NAME\n");
    EXPECT_EQ(errors_in(running.out), 0u) << running.out;
    EXPECT_TRUE(has(running.out, "* Q VAR !s.SIZE()\n<REAL> 1\n* Q VAR !s[1].UNIQUEID\n<STRING> 'user-at-a"))
        << running.out;
    EXPECT_TRUE(has(running.out, "* Q VAR !s[1].ISREMOTE\n<BOOLEAN> TRUE\n* Q VAR !s[1].MODULE()\n<STRING> 'KORVAL'\n"
                                 "* Q VAR !s[1].MDB().NAME\n<STRING> 'DESIGN'\n"
                                 "* Q VAR !s[1].USER().NAME\n<STRING> 'SYSTEM'\n"))
        << running.out;
    ASSERT_TRUE(host.type("FINISH\n"));
    host.close_input();
    EXPECT_EQ(host.end(kLocationSessionGuard), 0) << host.out();
    const HostRun ended = run_at("BBB", sessions);
    EXPECT_TRUE(has(ended.out, "* Q VAR !s.SIZE()\n<REAL> 0\n")) << ended.out;
}

// A record's codes and states are set by their names, in any case, as they
// are shown; a state change the record's rule does not allow is refused by
// its name, and is made with the repair flag up.
TEST_F(KrvhostLocations, ARecordsCodesAndStatesAreSetByTheirNames) {
    describe_e1_at_b();
    const HostRun run = run_at("BBB",
                               "/*MS\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\nFIRST MEMBER\n"
                               "LAST MEMBER\nTRCNUM 'extract issue'\nQ TRCNUM\nTRMODU 'KORVAL'\nQ TRMODU\n"
                               "TRCNUM 'no such command'\nFIRST MEMBER\nTRONUM 'Extract Issue'\nQ TRONUM\n"
                               "OPSTAT 'Cancelled'\n$T8+\nOPSTAT 'Cancelled'\n$T8-\nQ OPSTAT\n");
    EXPECT_TRUE(has(run.out, "* Q TRCNUM\nTRCNUM Extract Issue\n* TRMODU 'KORVAL'\n* Q TRMODU\nTRMODU KORVAL\n"))
        << run.out;
    EXPECT_TRUE(has(run.out, "* TRCNUM 'no such command'\n(143,56)")) << run.out;
    EXPECT_TRUE(has(run.out, "* Q TRONUM\nTRONUM Extract Issue\n")) << run.out;
    EXPECT_TRUE(has(run.out, "* OPSTAT 'Cancelled'\n(143,53)  The state of this transaction record cannot be "
                             "changed to Cancelled\n"))
        << run.out;
    EXPECT_TRUE(has(run.out, "* Q OPSTAT\nOPSTAT Cancelled\n")) << run.out;
    EXPECT_EQ(errors_in(run.out), 2u) << run.out;
}

}  // namespace
}  // namespace krv::testing
