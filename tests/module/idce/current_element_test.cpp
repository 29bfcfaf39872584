// The current element on a fresh sample project ABC (/S1 owns /Z1, which owns
// /E1, /E2 and an unnamed EQUI), in a child process after the project, the
// user and the MDB were opened by their commands: the return to the previous
// element, the name echo of the terminal mode and the "CE" variable.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "module/current_element.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

class CurrentElement : public ProjectCommands {
protected:
    static std::string opened() {
        return "PROJECT ABC\nUSER SYSTEM/" + std::string(kPassword) + "\nMDB /DESIGN\nEXIT\n";
    }
    Outcome run_check(int (*check)(), std::string_view script = {}) {
        RunOptions options;
        options.check = check;
        return run_script(opened() + std::string(script), "", options);
    }
};

std::array<int32_t, 2> named(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    return reference;
}

int32_t type_of(std::span<const int32_t, 2> reference) {
    int32_t type = 0;
    DGOTO(reference);
    DGETI(kElementTypeAttribute, type);
    return type;
}

bool is_current(std::span<const int32_t, 2> reference) {
    std::array<int32_t, 2> current{};
    int32_t type = 0;
    IDGTCE(current, type);
    return current[0] == reference[0] && current[1] == reference[1];
}

void run(std::string_view line) { ZEKDO1(line, static_cast<int32_t>(line.size())); }

// The world is current after the MDB opened; /E1 made current by hand, then
// SAME twice through the command line.
int same_twice() {
    std::array<int32_t, 2> world{};
    int32_t world_type = 0;
    IDGTCE(world, world_type);
    if (world_type != name_code("WORL")) return 10;
    const std::array<int32_t, 2> e1 = named("/E1");
    if (db_last_error() != 0) return 11;
    NEWCE2(e1, type_of(e1));
    if (!is_current(e1)) return 12;
    if (IDSAME() == 0 || !is_current(world)) return 13;
    if (IDSAME() == 0 || !is_current(e1)) return 14;
    std::puts("--- through the command line");
    run("SAME\n");
    if (!is_current(world)) return 15;
    run("SAME\n");
    if (!is_current(e1)) return 16;
    std::fflush(stdout);
    return 0;
}

TEST_F(CurrentElement, SameTwiceReturnsToTheStartAndEachChangeEchoesTheName) {
    const Outcome outcome = run_check(same_twice);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The echo shows each new current element once, the world by its name.
    EXPECT_NE(outcome.out.find("/E1\n/*\n/E1\n--- through the command line\n/*\n/E1\n"), std::string::npos)
        << outcome.out << outcome.err;
}

// The unnamed EQUI shows its constructed name; the same element again
// echoes nothing; TRACE OFF silences the echo and TRACE ON brings it back.
int echo_forms() {
    const std::array<int32_t, 2> z1 = named("/Z1");
    DGOTO(z1);
    DFIND(kDbDirectionFromEnd, 1);
    if (db_last_error() != 0) return 20;
    NEWCE();
    NEWCE();
    run("TRACE OFF\n");
    const std::array<int32_t, 2> e2 = named("/E2");
    NEWCE2(e2, type_of(e2));
    run("TRACE ON\n");
    std::puts("--- on again");
    NEWCE2(z1, type_of(z1));
    std::fflush(stdout);
    return IDTRAC() == -1 ? 0 : 21;
}

TEST_F(CurrentElement, TheEchoUsesTheFullNameAndFollowsTrace) {
    const Outcome outcome = run_check(echo_forms);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_NE(outcome.out.find("EQUI 3 of ZONE /Z1\n--- on again\n/Z1\n"), std::string::npos)
        << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.find("/E2"), std::string::npos) << outcome.out;
}

// After the MDB opened there is no previous element: SAME says so.
int same_without_previous() {
    run("SAME\n");
    std::fflush(stdout);
    return 0;
}

TEST_F(CurrentElement, SameWithoutAPreviousElementIsRefused) {
    const Outcome outcome = run_check(same_without_previous);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE((outcome.out + outcome.err).find("There is no previous element to return to"), std::string::npos)
        << outcome.out << outcome.err;
}

// The global variable CE, a DBREF, follows each change: after NEXT from /E1
// it holds /E2's reference and type word.
int mirror() {
    const std::array<int32_t, 2> e2 = named("/E2");
    const int32_t type = type_of(e2);
    std::array<char, 16> type_name{};
    const int32_t token = ZEKGTO("CE", 2, true, type_name);
    if (token == 0) return 30;
    if (std::string_view(type_name.data(), 5) != "DBREF") return 31;
    double ref1 = 0;
    double ref2 = 0;
    double stored_type = 0;
    if (!ZEKGOR(token, "REF1", ref1) || !ZEKGOR(token, "REF2", ref2) || !ZEKGOR(token, "TYPE", stored_type)) {
        return 32;
    }
    if (ref1 != e2[0] || ref2 != e2[1] || stored_type != type) return 33;
    return 0;
}

TEST_F(CurrentElement, TheCeVariableHoldsTheReferenceAndType) {
    const Outcome outcome = run_check(mirror, "/E1\nNEXT\n");
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
}

// A list position recorded at a member that is gone since is put after the
// last member; an element that cannot be reached leaves the kernel where it is.
int restore_positions() {
    const std::array<int32_t, 2> z1 = named("/Z1");
    DGOTO(z1);
    DFIND(kDbDirectionFromStart, 2);
    DRETUR();
    NEWCE();
    CurrentElementRecord& record = current_element_record();
    if (record.list_state != kListAtMember || record.list_position != 2) return 40;
    record.list_position = 7;
    IDREST();
    int32_t state = 0;
    int32_t number = 0;
    DLOCN(state, number);
    if (state != kListAfterLast || number != 3 || db_last_error() != 0) return 41;
    record.list_position = 2;
    IDREST();
    DLOCN(state, number);
    if (state != kListAtMember || number != 2) return 42;
    record.current = {77, 77};
    IDREST();
    if (db_last_error() != 0) return 43;
    record.current = {};
    IDGOCE();
    std::array<int32_t, 2> current{};
    int32_t type = 0;
    IDGTCE(current, type);
    return type == name_code("WORL") ? 0 : 44;
}

TEST_F(CurrentElement, RestoringKeepsTheListPositionWhereItCan) {
    const Outcome outcome = run_check(restore_positions);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
}

}  // namespace
}  // namespace krv::testing
