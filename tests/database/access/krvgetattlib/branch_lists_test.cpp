// Element lists of the sample's second pipe /P2 (gap-free neighbours and
// straight legs) and the connections of its structure /FRAME, given a joint
// reference and a panel with linked vertices in the child. Run in a child
// on the sample project that prints one line a check.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/branch_lists.h"
#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Names the list's entries among the known elements; "?" for another.
std::string list_entries(int32_t list, int32_t count, const std::vector<std::pair<std::string, ElementRef>>& known) {
    std::string text;
    for (int32_t k = 0; k < count; ++k) {
        std::array<int32_t, 3> words{};
        HGETIA(list, 3 * k + 1, words, 3);
        std::string name = "?";
        for (const auto& [label, reference] : known) {
            if (reference[0] == words[0] && reference[1] == words[1]) name = label;
        }
        text += " " + name;
    }
    return text;
}

std::vector<std::pair<std::string, ElementRef>> second_pipe_members() {
    std::vector<std::pair<std::string, ElementRef>> known;
    for (const char* name : {"/P2-E1", "/P2-T1", "/P2-FL1", "/P2-G1", "/P2-V1", "/P2-G2", "/P2-FL2", "/P2-E2"}) {
        known.emplace_back(name, sample_element(name));
    }
    return known;
}

using BranchList = void (*)(std::span<const int32_t, 2>, int32_t, int32_t, int32_t&, int32_t&);

std::string branch_list(BranchList routine, std::string_view name, int32_t list) {
    const ElementRef element = sample_element(name);
    go_to_reference(element);
    const int32_t type = current_element_type();
    go_to_reference(sample_element("/P2-T1"));
    int32_t count = -1;
    int32_t status = -1;
    routine(element, type, list, count, status);
    std::string line = std::string(name) + list_entries(list, count, second_pipe_members()) + " /" + std::to_string(status);
    if (current_reference() != sample_element("/P2-T1")) line += " moved";
    return line;
}

// A new member of the current element, left current.
ElementRef made_member(std::string_view type) {
    db_create_element(kDbDirectionFromEnd, pack_name(type));
    return current_reference();
}

std::string connected_text(std::string_view name, int32_t list,
                        const std::vector<std::pair<std::string, ElementRef>>& known) {
    int32_t count = -1;
    int32_t status = -1;
    GATCON(sample_element(name), list, count, status);
    return std::string(name) + list_entries(list, count, known) + " /" + std::to_string(status);
}

int branch_list_checks() {
    KRVPPG();
    int32_t area = 0;
    HCRTAR(" ", area);
    int32_t list = 0;
    HCRTEL(area, 0, 0, list);
    check_output_line("--- checks");
    check_output_line("gap-free " + branch_list(BRCON, "/P2-V1", list));
    check_output_line("gap-free " + branch_list(BRCON, "/P2-E1", list));
    check_output_line("leg " + branch_list(BRLEG, "/P2-V1", list));
    // The first member: nothing before it.
    check_output_line("leg " + branch_list(BRLEG, "/P2-E1", list));
    check_output_line("not a component " + branch_list(BRCON, "/P2/B1", list) + " " + branch_list(BRLEG, "/BOXA", list));
    // Through the host every element of a list is printed, one a line.
    type_command_line("/P2-V1");
    type_command_line("Q BRCON");
    type_command_line("Q BRCON OF /P2-E1");
    type_command_line("Q BRLEG OF /P2-E4");
    type_command_line("Q MEMB OF /P2/B2");

    // The joint names the beam; a panel's leading vertex lists the two it
    // leads, whose own lists (and the leader's) are not followed again.
    go_to_reference(sample_element("/J2"));
    const ElementRef beam = sample_element("/BEAM1");
    DPUTF(name_code("CREF"), beam);
    go_to_reference(sample_element("/FRAME1"));
    made_member("PANE");
    made_member("PLOO");
    const ElementRef loop = current_reference();
    const ElementRef leader = made_member("PAVE");
    go_to_reference(loop);
    const ElementRef second = made_member("PAVE");
    go_to_reference(loop);
    const ElementRef third = made_member("PAVE");
    const std::array<int32_t, 4> led{second[0], second[1], third[0], third[1]};
    const std::array<int32_t, 4> back{leader[0], leader[1], beam[0], beam[1]};
    go_to_reference(leader);
    DPUTFA(name_code("LNFA"), led, 2);
    for (const ElementRef& follower : {second, third}) {
        go_to_reference(follower);
        DPUTF(name_code("MVER"), leader);
        DPUTFA(name_code("LNFA"), back, 2);
    }
    db_clear_error();
    const std::vector<std::pair<std::string, ElementRef>> known{
        {"beam", beam}, {"leader", leader}, {"second", second}, {"third", third}};
    check_output_line("connected " + connected_text("/FRAME", list, known));
    check_output_line("connected " + connected_text("/FRAME1", list, known));
    check_output_line("connected " + connected_text("/P2-V1", list, known) + " " + connected_text("/BOXA", list, known));
    // A stored list through the host: a slot left null is not shown.
    go_to_reference(sample_element("/J2"));
    const std::array<int32_t, 4> slots{0, 0, beam[0], beam[1]};
    DPUTFA(name_code("CRFA"), slots, 2);
    db_clear_error();
    type_command_line("Q CRFA OF /J2");
    go_to_reference(second);
    type_command_line("Q LNFA");
    HDLTAR(area);
    check_output_line("--- end");
    return 0;
}

class BranchListsOnAbc : public ProjectCommands {};

TEST_F(BranchListsOnAbc, SecondPipeAndFrame) {
    const Outcome outcome = check_on_design(branch_list_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // The flanged valve's parts sit face to face up to the tubes.
              "gap-free /P2-V1 /P2-G2 /P2-FL2 /P2-G1 /P2-FL1 /0\n"
              "gap-free /P2-E1 /0\n"
              // The leg runs east from the first elbow to the second, each
              // elbow turning out of it the last one listed.
              "leg /P2-V1 /P2-G2 /P2-FL2 /P2-E2 /P2-G1 /P2-FL1 /P2-T1 /P2-E1 /0\n"
              "leg /P2-E1 /P2-T1 /P2-FL1 /P2-G1 /P2-V1 /P2-G2 /P2-FL2 /P2-E2 /0\n"
              "not a component /P2/B1 /201 /BOXA /201\n"
              // Through the host.
              "/P2-V1\n"
              "BRCON \n"
              " 1 /P2-G2\n"
              " 2 /P2-FL2\n"
              " 3 /P2-G1\n"
              " 4 /P2-FL1\n"
              "BRCON unset\n"
              "BRLEG \n"
              " 1 /P2-V2\n"
              " 2 /P2-E3\n"
              // The members list as Q prints MEMB: type and place of each.
              "MEMB \n"
              " 1 ELBO 1  /P2-E3\n"
              " 2 VALV 1  /P2-V2\n"
              " 3 ELBO 2  /P2-E4\n"
              " \n"
              "connected /FRAME beam second third /0\n"
              "connected /FRAME1 beam second third /0\n"
              "connected /P2-V1 /201 /BOXA /201\n"
              "CRFA \n"
              " 2 /BEAM1\n"
              "LNFA \n"
              " 1 PAVE 1 of PLOO 1 of PANE 1 of FRMW /FRAME1\n"
              " 2 /BEAM1\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
