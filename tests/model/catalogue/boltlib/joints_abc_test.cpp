// The bolting of ABC's flanged joints, asked from either end: /FL1 faces
// /V1 across the gasket /G1, /P2-FL1 and /P2-FL2 face /P2-V1 across a
// gasket each. Both ends' bolt sets give four M16 studs, each with a washer
// of the bolt catalogue: flange 18 + valve 20 + gasket 3 + extra 1.5 and
// washer 3 make 45.5, fitted to the standard 45.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <tuple>
#include <string>
#include <string_view>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/bolting.h"
#include "model/catalogue/catalogue_queries.h"
#include "bolting_fixture.h"
#include "project_commands_fixture.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

std::string name_of(const Ref& reference) { return bolting_name(reference); }
std::string number(float value) { return bolting_number(value); }

void show_getters() {
    const Ref fl1 = sample_element("/FL1");
    const int32_t flange = element_type(fl1);
    int32_t status = -1;
    int32_t total = -1;
    BGTBTO(fl1, flange, 2, total, status);
    check_output_line("BGTBTO " + std::to_string(status) + " " + std::to_string(total));
    float value = -1.0F;
    BGTLEN(fl1, flange, 2, 2, value, status);
    check_output_line("BGTLEN 2 " + std::to_string(status) + " " + number(value));
    BGTDI(fl1, flange, 2, 1, value, status);
    check_output_line("BGTDI 1 " + std::to_string(status) + " " + number(value));
    int32_t count = -1;
    BGTNOF(fl1, flange, 2, 2, count, status);
    check_output_line("BGTNOF 2 " + std::to_string(status) + " " + std::to_string(count));
    Ref reference{7, 7};
    BGTSP(fl1, flange, 2, 2, reference, status);
    check_output_line("BGTSP 2 " + std::to_string(status) + " " + name_of(reference));
    reference = {7, 7};
    BGTSP(fl1, flange, 2, 3, reference, status);
    check_output_line("BGTSP 3 " + std::to_string(status) + " " + name_of(reference));
    std::array<int32_t, 40> text{};
    int32_t length = -1;
    BGTTXT(fl1, flange, name_code("BQTXT"), 2, 1, text, length, status);
    check_output_line("BGTTXT BQTXT " + std::to_string(status) + " " + std::to_string(length));
    BGTTXT(fl1, flange, name_code("BRTXT"), 2, 1, text, length, status);
    check_output_line("BGTTXT BRTXT " + std::to_string(status) + " " + std::to_string(length));
    // Which end each p-point is, cut at the caller's room.
    for (const auto& [name, ppoint, room] : {std::tuple{"/FL1", 1, 10}, std::tuple{"/FL1", 2, 10},
                                             std::tuple{"/V1", 1, 10}, std::tuple{"/FL1", 2, 2},
                                             std::tuple{"/R1", 1, 10}}) {
        DGOTO(sample_element(name));
        std::array<int32_t, 10> words{};
        length = -1;
        BGTBJN(ppoint, std::span<int32_t>(words.data(), static_cast<std::size_t>(room)), length, status);
        std::string shown;
        for (int32_t i = 0; i < std::max(length, 0); ++i) shown.push_back(static_cast<char>(words[i]));
        check_output_line(std::string("BGTBJN ") + name + " " + std::to_string(ppoint) + " room " +
                          std::to_string(room) + ": " + std::to_string(status) + " \"" + shown + "\"");
    }
}

void show_ends() {
    for (const auto& [name, ppoint] : {std::pair{"/V1", 1}, std::pair{"/FL1", 2}, std::pair{"/FL1", 1}}) {
        DGOTO(sample_element(name));
        int32_t side = -1;
        Ref connection{7, 7};
        BPPEND(ppoint, side, connection);
        check_output_line(std::string("BPPEND ") + name + " " + std::to_string(ppoint) + ": " +
                          std::to_string(side) + " " + name_of(connection));
    }
}

void show_joint(std::string_view name, int32_t ppoint) { check_output_line(joint_line(name, ppoint)); }

int joint_checks() {
    start_bolting();
    know_names({"/FL1", "/G1", "/V1", "/R1", "/P2-FL1", "/P2-V1", "/P2-FL2", "/EL2", "/A1-STUD-16", "/A1-WASH-16",
                "/C-FLAN-50-BS", "/C-VALV-50-BS"});
    check_output_line("--- checks");
    // The debug lines of the set-ups are written while the libraries' trace
    // flag is set.
    MTRSFL(kLibrariesFlag, 1);
    show_joint("/FL1", 2);
    show_joint("/FL1", 2);
    show_joint("/V1", 1);
    MTRSFL(kLibrariesFlag, 0);
    show_joint("/P2-V1", 2);
    show_joint("/P2-FL1", 2);
    show_joint("/V1", 2);
    show_joint("/V1", 2);
    show_joint("/EL2", 2);
    show_joint("/R1", 1);
    show_joint("/FL1", 2);
    show_getters();
    show_ends();
    return 0;
}

class BoltingOnAbc : public ProjectCommands {};

TEST_F(BoltingOnAbc, JointsAreBoltedFromEitherEndAndReusedWhileTheEndStays) {
    const Outcome outcome = check_on_design(joint_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string out = checks_of(outcome.out);
    EXPECT_EQ(without_debug_lines(out),
              "--- checks\n"
              // From /FL1's leave end the joint runs down the branch to /V1;
              // each of the four bolts lists a washer and a stud.
              "/FL1 2: 0 start /FL1 /C-FLAN-50-BS to /V1 /C-VALV-50-BS, gaskets 1 3; /A1-WASH-16 16 x 3 off 4 kind 1; "
              "/A1-STUD-16 16 x 45 off 4 kind 0\n"
              "/FL1 2: 0 start /FL1 /C-FLAN-50-BS to /V1 /C-VALV-50-BS, gaskets 1 3; /A1-WASH-16 16 x 3 off 4 kind 1; "
              "/A1-STUD-16 16 x 45 off 4 kind 0 (no bolt selection)\n"
              // From /V1's arrive end it runs up the branch to the same joint.
              "/V1 1: 0 end /FL1 /C-FLAN-50-BS to /V1 /C-VALV-50-BS, gaskets 1 3; /A1-WASH-16 16 x 3 off 4 kind 1; "
              "/A1-STUD-16 16 x 45 off 4 kind 0\n"
              // /P2-FL2 is arrived at by its p-point 2.
              "/P2-V1 2: 0 start /P2-V1 /C-VALV-50-BS to /P2-FL2 /C-FLAN-50-BS, gaskets 1 3; /A1-WASH-16 16 x 3 off 4 "
              "kind 1; /A1-STUD-16 16 x 45 off 4 kind 0\n"
              "/P2-FL1 2: 0 start /P2-FL1 /C-FLAN-50-BS to /P2-V1 /C-VALV-50-BS, gaskets 1 3; /A1-WASH-16 16 x 3 off 4 "
              "kind 1; /A1-STUD-16 16 x 45 off 4 kind 0\n"
              // /V1's leave end faces the reducer's butt weld: no joint, and
              // asked again it is walked again, not read from a list.
              "/V1 2: 610638, entries 0 (no bolt selection)\n"
              "/V1 2: 610638, entries 0 (no bolt selection)\n"
              "/EL2 2: 610641, entries 0 (no bolt selection)\n"
              "/R1 1: 610641, entries 0 (no bolt selection)\n"
              "/FL1 2: 0 start /FL1 /C-FLAN-50-BS to /V1 /C-VALV-50-BS, gaskets 1 3; /A1-WASH-16 16 x 3 off 4 kind 1; "
              "/A1-STUD-16 16 x 45 off 4 kind 0\n"
              "BGTBTO 0 2\n"
              "BGTLEN 2 0 45\n"
              "BGTDI 1 0 16\n"
              "BGTNOF 2 0 4\n"
              "BGTSP 2 0 /A1-STUD-16\n"
              "BGTSP 3 610646 =7/7\n"
              "BGTTXT BQTXT 201 -1\n"
              // ABC's bolting components carry no description texts.
              "BGTTXT BRTXT 0 0\n"
              "BGTBJN /FL1 1 room 10: 0 \"None\"\n"
              "BGTBJN /FL1 2 room 10: 0 \"Start\"\n"
              "BGTBJN /V1 1 room 10: 0 \"End\"\n"
              "BGTBJN /FL1 2 room 2: 0 \"St\"\n"
              "BGTBJN /R1 1 room 10: 0 \"None\"\n"
              "BPPEND /V1 1: 1 =0/0\n"
              "BPPEND /FL1 2: 2 =0/0\n"
              "BPPEND /FL1 1: 1 =0/0\n");
    // The debug lines of a set-up entered at either side, indented among the
    // traced routines.
    for (const std::string_view line : {"Joint Start /=", "Joint End =", "Joint Terminated =",
                                        "Total Gasket length =3.00", "Bolt length = 45.00",
                                        "Total no of bolts excluding JACK 4"}) {
        EXPECT_NE(out.find(line), std::string::npos) << line;
    }
    // None once the flag is clear again.
    EXPECT_EQ(out.find("Joint Start /=", out.find("/P2-V1 2:")), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
