// The cut-back ends of members on ABC: what is not a member, what cannot be
// reached and what builds nothing each answer their status and leave the
// caller's points as they were.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/cut_back_plines.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

// Flushing after each line puts it out at once, so the lines already said are kept if a later call
// ends the process early.
void say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The error state is cleared after the lookup, so a name that fails to resolve shows only in the
// reference returned and leaves no error for the next call.
Ref named(std::string_view name) {
    Ref reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

// The casts cut toward zero, so 2.9 would print as 2; the whole-number points used here print
// exactly.
std::string point_text(const D3_Point& p) {
    return "(" + std::to_string(static_cast<int>(p.x())) + " " + std::to_string(static_cast<int>(p.y())) + " " +
           std::to_string(static_cast<int>(p.z())) + ")";
}

int cut_back_checks() {
    KRVPPG();
    CATPPG();
    say("--- checks");
    const Ref shell = named("/SHELL");
    DGOTO(shell);
    std::array<float, 3> start{1, 2, 3};
    std::array<float, 3> end{4, 5, 6};
    // Starts at -1, which no expected line holds, so a first call that left the status unset would
    // show.
    int32_t status = -1;
    PLCUTB(shell, start, end, status);
    say("not a member " + std::to_string(status) + " " + std::to_string(static_cast<int>(start[0])) + " " +
        std::to_string(static_cast<int>(end[2])));

    // A section: its item class builds nothing yet, which is no success.
    const Ref beam = named("/BEAM1");
    DGOTO(beam);
    // The arrays are not reset after the first call: 1 and 6 in this line also depend on that call
    // having left them alone.
    PLCUTB(beam, start, end, status);
    say("section without an item " + std::to_string(status) + " " + std::to_string(static_cast<int>(start[0])) +
        " " + std::to_string(static_cast<int>(end[2])));
    // Must come before the CutBackPline calls, as the last check compares the current element with
    // the shell.
    DGOTO(shell);

    D3_Point a(1, 2, 3);
    D3_Point b(4, 5, 6);
    CutBackPline(DB_Ref(shell[0], shell[1]), DB_Ref(shell[0], shell[1]), a, b, status);
    say("no member line " + std::to_string(status) + " " + point_text(a) + " " + point_text(b));
    CutBackPline(DB_Ref(12345, 999), DB_Ref(shell[0], shell[1]), a, b, status);
    say("unreachable " + std::to_string(status) + " " + point_text(a));
    // Read after both calls, so it covers the unreachable reference as well as the shell.
    const DB_Ref current = element_access::own_reference();
    say(std::string("current kept ") + (current == DB_Ref(shell[0], shell[1]) ? "T" : "F"));
    say("--- end");
    return 0;
}

class CutBackPlinesOnAbc : public ProjectCommands {};

TEST_F(CutBackPlinesOnAbc, EveryFailureHasItsStatusAndKeepsThePoints) {
    const Outcome outcome = check_on_design(cut_back_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    // Compares everything from the marker to the end of the output: text before it is ignored, but
    // a stray line after it fails the test.
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "not a member 1 1 6\n"
              "section without an item 211 1 6\n"
              // The shell carries no member line: the scan builds nothing.
              "no member line 211 (1 2 3) (4 5 6)\n"
              "unreachable 2 (1 2 3)\n"
              "current kept T\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
