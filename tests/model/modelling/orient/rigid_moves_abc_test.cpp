// Rigid moves on the sample project ABC opened as the host opens it: a group
// whose members hang below differently turned owners moved by one world
// shift, access control after every way out of a move, and the section
// angle's snaps. Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/changes/access_control.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/macro/macro_errors.h"
#include "model/modelling/orient/rigid_moves.h"
#include "command_trace.h"
#include "language/macro/command_engine.h"
#include "model/modelling/position/positioning_state.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;
using Transform = std::array<float, 12>;

std::string reals(std::string_view name, std::string_view label, int32_t attribute) {
    DGOTO(element(name));
    std::array<float, 3> values{};
    if (!ppoint_reads::three_reals(attribute, values)) return std::string(label) + " unread";
    std::string text = std::string(label) + " (";
    for (std::size_t i = 0; i < 3; ++i) text += (i == 0 ? "" : " ") + rounded(values[i]);
    return text + ")";
}

std::string position(std::string_view name) { return reals(name, "POS", name_code("POS")); }
// "ORI unset" for an element whose orientation was never written.
std::string orientation(std::string_view name) {
    const std::string text = reals(name, "ORI", name_code("ORI"));
    return text == "ORI unread" ? "ORI unset" : text;
}

bool access_control_on() {
    const bool was_on = DACOFF();
    if (was_on) DACON();
    return was_on;
}

// A group list below the world with one group holding the two elements.
Ref group_of(std::string_view first, std::string_view second) {
    type_command_line("/*");
    type_command_line("NEW GPWL /MOVES");
    type_command_line("NEW GROU /MOVED");
    const Ref group = element("/MOVED");
    for (const std::string_view member : {first, second}) {
        DGOTO(group);
        DINSER(kDbDirectionFromEnd, element(member));
        if (db_last_error() != 0) put_line("not inserted " + std::string(member));
        db_clear_error();
    }
    return group;
}

int rigid_move_checks() {
    put_line("--- checks");
    put_line("--- group");
    const Ref group = group_of("/PUMP", "/SADDLE1");
    put_line("owner of /SADDLE1 " + std::to_string(element("/VESSEL") == (DGOTO(element("/SADDLE1")), current_owner())));
    const Transform east{1, 0, 0, 0, 1, 0, 0, 0, 1, 100, 0, 0};
    DGOTO(group);
    ROTGRO(group, name_code("GROU"), east, true);
    put_line("/PUMP " + position("/PUMP") + " " + orientation("/PUMP"));
    put_line("/SADDLE1 " + position("/SADDLE1") + " " + orientation("/SADDLE1"));
    put_line("/CASING " + position("/CASING"));
    // The same through the command a user types at the group.
    type_command_line("/MOVED");
    type_command_line("BY E 100");
    put_line("/PUMP " + position("/PUMP") + " /SADDLE1 " + position("/SADDLE1"));

    put_line("--- turned");
    // A quarter turn about the world's Z through the world's origin: the
    // pump's position and orientation turn with it.
    const Transform quarter{0, 1, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0};
    DGOTO(element("/PUMP"));
    ROTEL(element("/PUMP"), name_code("EQUI"), kMoveBothEnds, quarter, false);
    put_line("/PUMP " + position("/PUMP") + " " + orientation("/PUMP"));
    // A translation leaves directions alone.
    DGOTO(element("/P100/B1"));
    ROTEL(element("/P100/B1"), name_code("BRAN"), kMoveHeadEnd, east, true);
    put_line("/P100/B1 " + reals("/P100/B1", "HPOS", name_code("HPOS")) + " " + reals("/P100/B1", "HDIR", name_code("HDIR")) + " " +
             reals("/P100/B1", "TPOS", name_code("TPOS")));

    put_line("--- access control");
    DACON();
    DGOTO(element("/P100"));
    ROTEL(element("/P100"), name_code("PIPE"), kMoveBothEnds, east, false);
    put_line("after a pipe move " + std::to_string(access_control_on()));
    put_line("/P100/B1 " + reals("/P100/B1", "TPOS", name_code("TPOS")) + " /P100/EL1 " + position("/P100/EL1"));
    // A locked branch refuses the pipe's move before anything is written.
    bool ok = false;
    BPUTL(name_code("LOCK"), -1, element("/P100/B1"), name_code("BRAN"), ok);
    put_line("locked " + std::to_string(ok));
    DGOTO(element("/P100"));
    ROTEL(element("/P100"), name_code("PIPE"), kMoveBothEnds, east, false);
    db_clear_error();
    put_line("after a refusal " + std::to_string(access_control_on()));
    put_line("/P100/B1 " + reals("/P100/B1", "TPOS", name_code("TPOS")));
    // An element without any position is refused with its message.
    DGOTO(element("/MOVES"));
    ROTEL(element("/MOVES"), name_code("GPWL"), kMoveBothEnds, east, true);
    put_line("after a group list " + std::to_string(access_control_on()));
    put_line("--- end");
    return 0;
}

// The p-line phrase compiled as a command compiles it, through the module's
// own actions; the grammar then starts at that graph, so no command follows.
void compile_pline_phrase(std::string_view text) {
    static TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    grammar.start_at("PLINE");
    install_trace_grammar(grammar, true);
    const std::string line = std::string(text) + "\n";
    ZEKDO1(line, static_cast<int32_t>(line.size()));
}

std::string section_angle(std::string_view name) {
    DGOTO(element(name));
    int32_t angle = 0;
    DGETI(name_code("BANG"), angle);
    db_clear_error();
    return "BANG " + std::to_string(angle);
}

int pline_rotation_checks() {
    put_line("--- checks");
    compile_pline_phrase("PPLINE TOS OF /BEAM1");
    // The top of steel runs east along its own Y with its Z up: a turn about
    // that Y until the Z is north is a quarter turn about the beam's axis,
    // its ends kept.
    DGOTO(element("/BEAM1"));
    posaux().given_direction = {0.0F, 1.0F, 0.0F};
    posaux().given_direction_set = true;
    for (int32_t step : {1, 2, 7, 10, 11, 6}) ROALG(step);
    put_line(reals("/BEAM1", "POSS", name_code("POSS")) + " " + reals("/BEAM1", "POSE", name_code("POSE")) + " " +
             section_angle("/BEAM1"));
    // The p-line's Z now north: already aligned, a turn by nothing.
    DGOTO(element("/BEAM1"));
    for (int32_t step : {1, 2, 7, 10, 11, 6}) ROALG(step);
    put_line(section_angle("/BEAM1"));
    // A target along the axis: no turn about it brings the Z round.
    DGOTO(element("/BEAM1"));
    posaux().given_direction = {1.0F, 0.0F, 0.0F};
    for (int32_t step : {1, 2, 7, 10, 11}) ROALG(step);
    put_line("--- end");
    return 0;
}

class RigidMovesOnAbc : public ProjectCommands {};

TEST_F(RigidMovesOnAbc, PlineAxesTurnASectionInItsOwnersFrame) {
    const Outcome outcome = check_on_design(pline_rotation_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "POSS (0 0 3000) POSE (4000 0 3000) BANG -9000\n"
              "BANG -9000\n"
              "(73,2)    No direction is given, or there is no axis, centre or angle to rotate by\n"
              "PPLINE TOS OF /BEAM1\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(RigidMovesOnAbc, GroupsMoveEachMemberInItsOwnersFrame) {
    const Outcome outcome = check_on_design(rigid_move_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "--- group\n"
              "/MOVES\n"
              "/MOVED\n"
              "owner of /SADDLE1 1\n"
              // The world's shift east is the vessel's shift along its -Y.
              "/PUMP POS (5100 4000 0) ORI unset\n"
              "/SADDLE1 POS (-1000 -100 500) ORI unset\n"
              "/CASING POS (0 0 1500)\n"
              "/PUMP POS (5200 4000 0) /SADDLE1 POS (-1000 -200 500)\n"
              "--- turned\n"
              "/PUMP POS (-4000 5200 0) ORI (0 0 90)\n"
              // The head alone, its direction kept by a translation.
              "/P100/B1 HPOS (5100 2000 2200) HDIR (0 0 1) TPOS (6000 2000 3000)\n"
              "--- access control\n"
              "after a pipe move 1\n"
              "/P100/B1 TPOS (6100 2000 3000) /P100/EL1 POS (5100 2000 3000)\n"
              "locked 1\n"
              "(2,18)    BRAN /P100/B1 is locked\n"
              "BY E 100\n"
              "after a refusal 1\n"
              "/P100/B1 TPOS (6100 2000 3000)\n"
              "(61,5)    GPWL /MOVES has no position of its own and cannot be moved\n"
              "BY E 100\n"
              "after a group list 1\n"
              "--- end\n")
        << outcome.err;
}

// The section angle after a turn, in hundredths of a degree: exact 0 and
// 18000 within 2e-6 of the natural up (world Z for a level section), the up
// of a vertical section taken from the world's Y axis, and the sign by the
// side the Y axis leans to.
TEST(SectionAngle, SnapsToTheNaturalUpAndItsOpposite) {
    struct Case {
        const char* what;
        std::array<float, 9> orientation;  // X, Y, Z columns; Z the section's axis
        Transform turn;
        int32_t angle;
    };
    const Transform unit{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    const Transform about_x{1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 0, 0};
    const std::array<Case, 6> cases{{
        {"level, Y up", {0, 1, 0, 0, 0, 1, 1, 0, 0}, unit, 0},
        {"level, Y down", {0, -1, 0, 0, 0, -1, 1, 0, 0}, unit, 18000},
        // A cosine of 0.999999 would be 8 hundredths without the snap.
        {"level, Y up within 2e-6", {0, 1, 0, 0, 0.0014F, 0.99999902F, 1, 0, 0}, unit, 0},
        {"level, Y north", {0, 0, -1, 0, 1, 0, 1, 0, 0}, unit, -9000},
        {"level, turned a quarter about X", {0, 1, 0, 0, 0, 1, 1, 0, 0}, about_x, 9000},
        {"vertical, Y along the world's Y", {1, 0, 0, 0, 1, 0, 0, 0, 1}, unit, 0},
    }};
    for (const Case& c : cases) EXPECT_EQ(section_angle_after(c.orientation, c.turn), c.angle) << c.what;
}

}  // namespace
}  // namespace krv::testing
