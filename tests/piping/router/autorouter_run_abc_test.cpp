// The auto-router's routing run on the sample with a site of its own: the
// order in which branches can be routed, what keeps a branch out of it, the
// network of connected branches, and the entry interface the router's
// commands use. Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "autorouter_site.h"
#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/routing_entry.h"
#include "piping/autorouter/routing_run.h"
#include "project_commands_fixture.h"
#include "runtime/trace/trace_flags.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

std::string run_branch_name(const DB_Element& element) { return element.isNull() ? "null" : element->asPrintString(); }

std::string order_of(RR_ToBeRouted& run) {
    std::string order;
    for (DB_Element next = run.nextBranch(); !next.isNull(); next = run.nextBranch())
        order += (order.empty() ? "" : " ") + run_branch_name(next);
    return order;
}

void put_ordering(std::string_view label, std::initializer_list<std::string_view> branches,
                  std::initializer_list<std::string_view> pipes) {
    RR_ToBeRouted run;
    for (const std::string_view branch : branches) run.addBranch(named(branch));
    for (const std::string_view pipe : pipes) run.addPipe(named(pipe));
    const int code = run.prioritiseBranches();
    put_line(std::string(label) + ": " + std::to_string(code) + " [" + order_of(run) + "] pending " +
             std::to_string(run.pendingCount()));
}

int ordering_checks() {
    put_line("--- checks");
    put_ordering("empty", {}, {});
    put_ordering("hangs on", {"/AR/B2", "/AR/B1"}, {});
    put_ordering("pipe", {}, {"/AR"});
    put_ordering("half placed", {"/AX/BH", "/AR/B1"}, {});
    put_ordering("not made", {}, {"/AX"});
    put_ordering("not a branch", {"/AR"}, {});
    put_ordering("not a pipe", {}, {"/AR/B1"});
    {
        RR_ToBeRouted run;
        run.addBranch(named("/AR/B2"));
        run.addBranch(named("/AR/B1"));
        run.prioritiseBranches();
        run.addBranch(named("/AR/B3"));
        const int again = run.prioritiseBranches();
        put_line("again: " + std::to_string(again) + " ordered " + std::to_string(run.orderedCount()) + " [" +
                 order_of(run) + "]");
        // The cursor starts over after the end.
        put_line("next after the end: " + run_branch_name(run.nextBranch()));
    }
    for (const std::string_view first : {"/AR/B1", "/AC/B1"}) {
        RR_ToBeRouted run;
        run.addBranch(named(first));
        run.addConnectedBranches();
        put_line(std::string("connected to ") + std::string(first) + ": [" + order_of(run) + "]");
    }
    put_line("--- end");
    return 0;
}

int entry_checks() {
    put_line("--- checks");
    rr_createToBeRouted();
    // The second replaces the first, which goes (ASan sees it otherwise).
    // The debug flags are trace flag 21 as it was when the run was made.
    trace_flags().value[20] = 1 << kDebugProgress;
    rr_createToBeRouted();
    trace_flags().value[20] = 0;
    put_line("one run: " + std::to_string(rr_currentRun() != nullptr) + " debug " +
             std::to_string(rr_isDebugBitSet(kDebugProgress)));
    std::array<int32_t, 2> branch{7, 7};
    int32_t status = -1;
    rr_getNextBranch(branch, status);
    put_line("empty next: " + std::to_string(status) + " " + std::to_string(branch[0]) + "/" + std::to_string(branch[1]));
    rr_getNextBranch(branch, status);
    put_line("again: " + std::to_string(status));
    std::array<char, 8> text{'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    int32_t length = -1;
    rr_getWorkPointName(0, text, static_cast<int32_t>(text.size()), length, status);
    put_line("work point 0: " + std::to_string(status) + " length " + std::to_string(length) + " " +
             std::string(text.data(), text.size()));
    rr_addBranch(element("/AR/B2"));
    rr_addBranch(element("/AR/B1"));
    rr_addPipe(element("/AR/B1"));
    put_line("prioritise: " + std::to_string(rr_prioritiseBranches()));
    std::string listed;
    for (rr_getNextBranch(branch, status); status == 0; rr_getNextBranch(branch, status))
        listed += " " + std::to_string(branch[1] == element("/AR/B1")[1] ? 1 : 2);
    put_line("listed:" + listed + " then " + std::to_string(status));
    // The end of the listing empties the run.
    rr_getNextBranch(branch, status);
    put_line("after the end: " + std::to_string(status) + " order " + std::to_string(rr_prioritiseBranches()));
    put_line("route: " + std::to_string(rr_routeBranches()));
    rr_createToBeRouted();
    put_line("debug after a new run: " + std::to_string(rr_isDebugBitSet(kDebugProgress)));
    rr_deleteToBeRouted();
    put_line("deleted: " + std::to_string(rr_currentRun() == nullptr));
    rr_deleteToBeRouted();
    put_line("--- end");
    return 0;
}

class AutorouterOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc001.txt", [](const std::string& text) { return with_autorouter_site(text); }}});
    }
};

TEST_F(AutorouterOnAbc, BranchesAreOrderedAfterTheBranchesTheirEndsHangOn) {
    const Outcome outcome = check_on_design(ordering_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // /AR/B2 hangs on /AR/B1's tail and waits one pass for it, as a branch of
    // an added pipe too, where /AR/B3, free of both, goes in the first pass.
    // A half-placed end component stops the ordering of added branches at
    // once; in a pipe the branches that cannot be made are left out, one
    // that cannot get its head waits for good, and the others are ordered.
    // A second ordering changes nothing; the network of /AC's two branches,
    // each with a tee on the other, is walked once.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "empty: 8 [] pending 0\n"
              "hangs on: 8 [/AR/B1 /AR/B2] pending 0\n"
              "pipe: 8 [/AR/B1 /AR/B3 /AR/B2] pending 0\n"
              "(61,736) TEE /AX-T1 is positioned but not oriented: the branch end cannot be derived\n"
              "half placed: 7 [] pending 0\n"
              "(61,736) TEE /AX-T1 is positioned but not oriented: the branch end cannot be derived\n"
              "(61,834) BRAN /AX/BW hangs on a branch whose tail is not connected to it\n"
              "(61,812) The head position of BRAN /AX/BT cannot be derived: the branch is not routed\n"
              "not made: 0 [/AX/BN /AX/BL] pending 1\n"
              "(61,729) PIPE /AR is not a branch and is not routed\n"
              "not a branch: 8 [] pending 0\n"
              "(61,730) BRAN /AR/B1 is not a pipe and is not routed\n"
              "not a pipe: 8 [] pending 0\n"
              "again: 8 ordered 2 [/AR/B1 /AR/B2]\n"
              "next after the end: /AR/B1\n"
              "connected to /AR/B1: [/AR/B1 /AR/B2]\n"
              "connected to /AC/B1: [/AC/B1 /AC/B2]\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(AutorouterOnAbc, TheEntryKeepsOneRunAndEndsItsListings) {
    const Outcome outcome = check_on_design(entry_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // A listing ends with status 1, and again after its end; a work point
    // asked for by index 0 leaves the caller's text and length alone.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "one run: 1 debug 1\n"
              "empty next: 1 0/0\n"
              "again: 1\n"
              "work point 0: 1 length -1 xxxxxxxx\n"
              "(61,730) BRAN /AR/B1 is not a pipe and is not routed\n"
              "prioritise: 8\n"
              "listed: 1 2 then 1\n"
              "after the end: 1 order 8\n"
              "route: 8\n"
              "debug after a new run: 0\n"
              "deleted: 1\n"
              "--- end\n")
        << outcome.err;
}

// A pipe of 60 branches in chains, each head hanging on the tail of the
// branch before it in its chain, listed out of order, and two branches that
// hang on each other.
constexpr int kNetworkBranches = 60;

std::string with_branch_network(const std::string& model) {
    std::string text = model + "    SITE /NETWORKS\n        ZONE /NZ\n            PIPE /AN  PSPE /A1\n";
    // Chains of 1 to 9 branches; branch b's place in the pipe is scattered.
    std::vector<std::string> lines(kNetworkBranches);
    int b = 1;
    for (int chain = 0; b <= kNetworkBranches - 2; ++chain) {
        const int length = std::min(1 + (chain * 5) % 9, kNetworkBranches - 1 - b);
        for (int n = 0; n < length; ++n, ++b) {
            std::string line = "                BRAN /AN/B" + std::to_string(b) + "  PSPE /A1  HBOR 100";
            line += n == 0 ? "  HPOS (0 " + std::to_string(1000 * b) + " 0)  HDIR (1 0 0)  LHEA true"
                           : "  HREF /AN/B" + std::to_string(b - 1);
            if (n + 1 < length) line += "  TREF /AN/B" + std::to_string(b + 1);
            lines[static_cast<std::size_t>((b * 37) % kNetworkBranches)] = line;
        }
    }
    const std::string x = "/AN/B" + std::to_string(kNetworkBranches - 1);
    const std::string y = "/AN/B" + std::to_string(kNetworkBranches);
    lines[static_cast<std::size_t>(((kNetworkBranches - 1) * 37) % kNetworkBranches)] =
        "                BRAN " + x + "  PSPE /A1  HBOR 100  HREF " + y + "  TREF " + y;
    lines[0] = "                BRAN " + y + "  PSPE /A1  HBOR 100  HREF " + x + "  TREF " + x;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

int network_checks() {
    put_line("--- checks");
    std::vector<std::string> branches;
    for (int b = kNetworkBranches; b >= 1; --b) branches.push_back("/AN/B" + std::to_string((b * 23) % kNetworkBranches + 1));
    for (const bool readiness : {true, false}) {
        set_routing_order_by_readiness(readiness);
        put_line(readiness ? "by readiness" : "by passes");
        {
            RR_ToBeRouted run;
            for (const std::string& branch : branches) run.addBranch(named(branch));
            // One added twice, and the pipe's branches after the added ones.
            run.addBranch(named(branches[3]));
            run.addPipe(named("/AN"));
            const int code = run.prioritiseBranches();
            put_line("added: " + std::to_string(code) + " [" + order_of(run) + "] pending " +
                     std::to_string(run.pendingCount()));
        }
        put_ordering("pipe", {}, {"/AN"});
        put_ordering("some", {"/AN/B7", "/AN/B3", "/AN/B2", "/AN/B12", "/AN/B11"}, {"/AR", "/AN"});
    }
    set_routing_order_by_readiness(true);
    put_line("--- end");
    return 0;
}

class AutorouterNetwork : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc001.txt", [](const std::string& text) {
                                return with_branch_network(with_autorouter_site(text));
                            }}});
    }
};

// The routing order found from each branch's needs, taken once, against
// the passes that ask every pending branch's ends again: the same orders,
// codes, pending branches and messages.
TEST_F(AutorouterNetwork, TheOrderByReadinessIsTheOrderOfThePasses) {
    const Outcome outcome = check_on_design(network_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    const std::size_t passes = checks.find("by passes\n");
    ASSERT_NE(passes, std::string::npos) << checks;
    const std::string readiness = checks.substr(checks.find("by readiness\n") + 13, passes - checks.find("by readiness\n") - 13);
    const std::string by_passes = checks.substr(passes + 10, checks.find("--- end") - passes - 10);
    EXPECT_EQ(readiness, by_passes);
    // The two that hang on each other stay out, and are said.
    EXPECT_NE(readiness.find("pending 2\n"), std::string::npos) << readiness;
    EXPECT_NE(readiness.find("(61,812)"), std::string::npos) << readiness;
}

}  // namespace
}  // namespace krv::testing
