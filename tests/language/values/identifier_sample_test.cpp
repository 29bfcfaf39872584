// Element identifiers evaluated on the sample project ABC
// (/S1 SITE > /Z1 ZONE > /E1, /E2 and an unnamed EQUI), opened by the
// project commands in a child process. Each child prints one line per
// evaluation: the status, the element found and where the current element
// is afterwards; the test compares the lines.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_names.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "identifier_blocks.h"
#include "language/macro/command_engine.h"
#include "language/values/element_identifiers.h"
#include "module/current_element.h"
#include "project_commands_fixture.h"
#include "runtime/output/channels.h"
#include "sample_checks.h"

namespace krv::testing {
namespace {

int32_t stacks() {
    int32_t number = 0;
    DQNSTK(number);
    return number;
}

std::string position() {
    int32_t state = 0;
    int32_t number = 0;
    DLOCN(state, number);
    db_clear_error();
    return std::to_string(state) + "," + std::to_string(number);
}

// "label: status found [type] | here".
void show(std::string_view label, const Block& block, bool with_type = false) {
    const std::vector<int32_t> words = block.words();
    std::array<int32_t, 2> found{};
    int32_t type = 0;
    int32_t status = -1;
    IDEVSF(words, false, found, type, status);
    std::string line = std::string(label) + ": " + std::to_string(status) + " " + name_of(found);
    if (with_type) line += " " + std::to_string(type);
    line += " | " + here() + "\n";
    std::fputs(line.c_str(), stdout);
}

class IdentifiersOnAbc : public ProjectCommands {
protected:
    Outcome run_checks(int (*checks)()) {
        RunOptions options;
        options.check = checks;
        return run_script("PROJECT ABC\nUSER SYSTEM/" + std::string(kPassword) + "\nMDB /DESIGN\nEXIT\n", "", options);
    }
};

int navigation_checks() {
    marker();
    using K = Block;
    go("/E2");
    show("next from /E2", K(K::kLook).word(kind::kNext));
    show("previous from /E2", K(K::kLook).word(kind::kPrevious));
    show("next 2 from /E1", K(K::kLook).word(kind::kNext).count(2).word(kind::kOf).name("/E1"));
    show("first equi of /Z1", K(K::kLook).word(kind::kFirst).type("EQUI").word(kind::kOf).name("/Z1"));
    show("last equi of /Z1", K(K::kLook).word(kind::kLast).type("EQUI").word(kind::kOf).name("/Z1"));
    show("first member of /Z1", K(K::kLook).word(kind::kFirst).word(kind::kMember).word(kind::kOf).name("/Z1"));
    go("/E1");
    show("first zone from /E1", K(K::kLook).word(kind::kFirst).type("ZONE"));
    show("zone from /E1", K(K::kLook).type("ZONE"));
    show("site from /E1", K(K::kLook).type("SITE"));
    show("zone at /Z1", K(K::kLook).type("ZONE").word(kind::kOf).name("/Z1"));
    show("box above /E1", K(K::kLook).type("BOX"));
    show("end from /E1", K(K::kLook).word(kind::kEnd));
    show("end of /Z1", K(K::kLook).word(kind::kEnd).word(kind::kOf).name("/Z1"));
    show("ce", K(K::kLook).word(kind::kCurrent));
    show("owner of /E1", K(K::kLook).attribute("OWNER", 1));
    show("count 3 of /Z1", K(K::kLook).count(3).word(kind::kOf).name("/Z1"));
    show("count 4 of /Z1", K(K::kLook).count(4).word(kind::kOf).name("/Z1"));
    show("equi 2 of /Z1", K(K::kLook).type("EQUI").count(2).word(kind::kOf).name("/Z1"));
    show("/E1 as equi", K(K::kLook).name("/E1").type("EQUI"));
    show("/E1 as zone", K(K::kLook).name("/E1").type("ZONE"));
    show("no such name", K(K::kLook).name("/NOSUCH"));
    show("no such reference", K(K::kLook).reference(1, 999999));
    show("null reference", K(K::kLook).reference(0, 0), true);
    show("null reference navigated to", K(K::kNavigate).reference(0, 0));
    show("attribute after null", K(K::kLook).attribute("OWNER", 1).reference(0, 0));
    show("item after null", K(K::kLook).word(kind::kNext).word(kind::kOf).reference(0, 0));
    show("bare member", K(K::kLook).word(kind::kMember));
    show("same", K(K::kLook).word(kind::kSame));
    show("unknown item", K(K::kLook).word(99));
    show("world has no owner", K(K::kLook).word(kind::kEnd).word(kind::kOf).name("/*"));
    return 0;
}

TEST_F(IdentifiersOnAbc, PhrasesFindTheirElementsAndLookingLeavesTheCurrentElement) {
    const Outcome outcome = run_checks(navigation_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(after_marker(outcome.out),
              "next from /E2: 0 EQUI 3 of ZONE /Z1 | /E2\n"
              "previous from /E2: 0 /E1 | /E2\n"
              "next 2 from /E1: 0 EQUI 3 of ZONE /Z1 | /E2\n"
              "first equi of /Z1: 0 /E1 | /E2\n"
              "last equi of /Z1: 0 EQUI 3 of ZONE /Z1 | /E2\n"
              "first member of /Z1: 0 /E1 | /E2\n"
              "first zone from /E1: 0 /Z1 | /E1\n"
              "zone from /E1: 0 /Z1 | /E1\n"
              "site from /E1: 0 /S1 | /E1\n"
              "zone at /Z1: 0 /Z1 | /E1\n"
              "box above /E1: 111 null | /E1\n"
              "end from /E1: 0 /Z1 | /E1\n"
              "end of /Z1: 0 /S1 | /E1\n"
              "ce: 0 /E1 | /E1\n"
              "owner of /E1: 0 /Z1 | /E1\n"
              "count 3 of /Z1: 0 EQUI 3 of ZONE /Z1 | /E1\n"
              "count 4 of /Z1: 113 null | /E1\n"
              "equi 2 of /Z1: 0 /E2 | /E1\n"
              "/E1 as equi: 0 /E1 | /E1\n"
              "/E1 as zone: 108 null | /E1\n"
              "no such name: 109 null | /E1\n"
              "no such reference: 107 null | /E1\n"
              "null reference: 0 null " + std::to_string(pack_name("NULL")) + " | /E1\n"
              "null reference navigated to: 106 null | /E1\n"
              "attribute after null: 114 null | /E1\n"
              "item after null: 115 null | /E1\n"
              "bare member: 117 null | /E1\n"
              "same: 117 null | /E1\n"
              "unknown item: 117 null | /E1\n"
              "world has no owner: 112 null | /E1\n")
        << outcome.err;
}

int backward_checks() {
    marker();
    using K = Block;
    go("/E2");
    BACKWA();
    std::printf("forward: %d\n", IDQFOR() ? 1 : 0);
    show("backward next from /E2", K(K::kNavigate).word(kind::kNext));
    show("backward first equi", K(K::kLook).word(kind::kFirst).type("EQUI").word(kind::kOf).name("/Z1"));
    show("backward count 1 of /Z1", K(K::kLook).count(1).word(kind::kOf).name("/Z1"));
    FORWAR();
    std::printf("forward: %d\n", IDQFOR() ? 1 : 0);
    show("forward next", K(K::kNavigate).word(kind::kNext));
    return 0;
}

TEST_F(IdentifiersOnAbc, BackwardModeExchangesNextWithPreviousAndFirstWithLast) {
    const Outcome outcome = run_checks(backward_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(after_marker(outcome.out),
              "forward: 0\n"
              "backward next from /E2: 0 /E1 | /E1\n"
              // The unnamed EQUI; constructed names count from the last
              // member while the search runs backwards.
              "backward first equi: 0 EQUI 1 of ZONE /Z1 | /E1\n"
              "backward count 1 of /Z1: 0 EQUI 1 of ZONE /Z1 | /E1\n"
              "forward: 1\n"
              "forward next: 0 /E2 | /E2\n")
        << outcome.err;
}

int failure_restore_checks() {
    marker();
    using K = Block;
    // The unnamed EQUI reached from /Z1, so that its place in the stack and
    // the list position of /Z1 can be seen.
    go("/Z1");
    DFIND(kDbDirectionFromStart, 3);
    db_clear_error();
    const auto state = [] { return here() + " " + position() + " stacks " + std::to_string(stacks()) + "\n"; };
    std::fputs(("before: " + state()).c_str(), stdout);
    show("next past the last", K(K::kNavigate).word(kind::kNext));
    std::fputs(("after: " + state()).c_str(), stdout);
    show("previous 5", K(K::kNavigate).word(kind::kPrevious).count(5));
    std::fputs(("after: " + state()).c_str(), stdout);
    show("looked at /E1", K(K::kLook).name("/E1"));
    std::fputs(("after: " + state()).c_str(), stdout);
    show("navigated to /E1", K(K::kNavigate).name("/E1"));
    std::fputs(("after: " + state()).c_str(), stdout);
    return 0;
}

TEST_F(IdentifiersOnAbc, FailuresAndLooksLeaveTheCurrentElementAndItsStack) {
    const Outcome outcome = run_checks(failure_restore_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(after_marker(outcome.out),
              "before: EQUI 3 of ZONE /Z1 -1,0 stacks 1\n"
              "next past the last: 113 null | EQUI 3 of ZONE /Z1\n"
              "after: EQUI 3 of ZONE /Z1 -1,0 stacks 1\n"
              "previous 5: 113 null | EQUI 3 of ZONE /Z1\n"
              "after: EQUI 3 of ZONE /Z1 -1,0 stacks 1\n"
              "looked at /E1: 0 /E1 | EQUI 3 of ZONE /Z1\n"
              "after: EQUI 3 of ZONE /Z1 -1,0 stacks 1\n"
              "navigated to /E1: 0 /E1 | /E1\n"
              // /E1 holds its view section.
              "after: /E1 -1,1 stacks 1\n")
        << outcome.err;
}

int query_checks() {
    go("/E1");
    NEWCE();
    OCFLSH();
    marker();
    std::fflush(stdout);
    // One command each, as typed: the refused one ends itself only.
    for (const std::string_view line : {"Q NAME", "Q OWNER", "QUERY TYPE", "Q DESC", "Q NOSUCH", "Q NAME"}) {
        ZEKDO1(line, static_cast<int32_t>(line.size()));
    }
    std::fflush(stdout);
    return 0;
}

TEST_F(IdentifiersOnAbc, QueryOfAnAttributePrintsItsValueLine) {
    const Outcome outcome = run_checks(query_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string shown = after_marker(outcome.out) + outcome.err;
    EXPECT_NE(shown.find("NAME /E1\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("OWNER /Z1\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("TYPE EQUI\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("(47,15)"), std::string::npos) << "a word that is no attribute fails the line: " << shown;
    EXPECT_NE(shown.find("NAME /E1\n"), shown.rfind("NAME /E1\n")) << "the command after the refused one runs: " << shown;
}

}  // namespace
}  // namespace krv::testing
