// High and low points of the sample's second pipe /P2 and the vertical
// sense of the branch its tee carries; the branch and an elbow are then
// changed in the child to show what cancels a point. Run in a child on the
// sample project that prints one line a check.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "database/access/family_registration.h"
#include "database/access/run_high_points.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

std::string point_word(int32_t word) {
    constexpr std::array<std::pair<int32_t, const char*>, 6> kWords{{{name_code("HIGH"), "HIGH"},
                                                                     {name_code("LOW"), "LOW"},
                                                                     {name_code("NONE"), "NONE"},
                                                                     {name_code("UNSET"), "UNSET"},
                                                                     {name_code("UP"), "UP"},
                                                                     {name_code("DOWN"), "DOWN"}}};
    for (const auto& [code, text] : kWords) {
        if (word == code) return text;
    }
    return std::to_string(word);
}

// The word and status at each element, and whether the current element
// moved.
std::string points(std::initializer_list<const char*> names) {
    std::string line;
    for (const char* name : names) {
        go_to_reference(sample_element("/P2-T1"));
        const ElementRef element = sample_element(name);
        int32_t type = 0;
        {
            go_to_reference(element);
            type = current_element_type();
            go_to_reference(sample_element("/P2-T1"));
        }
        int32_t word = 0;
        int32_t status = -1;
        GATPOC(type, element, word, status);
        line += std::string(line.empty() ? "" : " ") + name + " " + point_word(word) + "/" + std::to_string(status);
        if (current_reference() != sample_element("/P2-T1")) line += " moved";
    }
    return line;
}

std::string tee_branch_sense() {
    go_to_reference(sample_element("/P2-T1"));
    int32_t word = 0;
    GATDRA(word);
    return point_word(word);
}

int high_point_checks() {
    KRVPPG();
    check_output_line("--- checks");
    check_output_line(points({"/P2-V1", "/P2-E1", "/P2-FL1", "/P2-V2", "/P2-E3", "/P2-E2", "/P2-E4"}));
    check_output_line("tee branch " + tee_branch_sense());
    // Not a component: 201; no element: the start word.
    check_output_line(points({"/P2/B1", "/NOSUCH"}));
    type_command_line("/P2-V1");
    type_command_line("Q HLPT");
    type_command_line("Q HLPT OF /P2-E2");

    // The tee's branch led off level: its sense is that of its first member
    // leaving the level (the last elbow turns up).
    go_to_reference(sample_element("/P2/B2"));
    const std::array<float, 3> level{0, 1, 0};
    const std::array<float, 3> upward{0, 0, 1};
    db_put_real_array(name_code("HDIR"), level, 3);
    check_output_line("level tee branch " + tee_branch_sense());
    // Turned up, it cancels the high point at the valve.
    go_to_reference(sample_element("/P2/B2"));
    db_put_real_array(name_code("HDIR"), upward, 3);
    check_output_line("up tee branch " + tee_branch_sense() + " " + points({"/P2-V1"}));
    // The last elbow leaving level (to its arrive end): the run reaches the
    // branch end.
    go_to_reference(sample_element("/P2-E2"));
    DPUTI(name_code("LEAV"), 1);
    go_to_reference(sample_element("/P2/B2"));
    db_put_real_array(name_code("HDIR"), std::array<float, 3>{0, 0, -1}, 3);
    check_output_line("to the end " + points({"/P2-V1"}));
    check_output_line("--- end");
    return 0;
}

class HighPointsOnAbc : public ProjectCommands {};

TEST_F(HighPointsOnAbc, SecondPipe) {
    const Outcome outcome = check_on_design(high_point_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // The main run falls at both elbows: high, the tee's branch
              // pointing down cancelling only a low point. The tee's branch
              // rises at both elbows: low. Elbows leaving the level: none.
              "/P2-V1 HIGH/0 /P2-E1 HIGH/0 /P2-FL1 HIGH/0 /P2-V2 LOW/0 /P2-E3 LOW/0 /P2-E2 NONE/0 "
              "/P2-E4 NONE/0\n"
              "tee branch DOWN\n"
              "/P2/B1 UNSET/201 /NOSUCH UNSET/0\n"
              // Through the host: navigation echoes the element.
              "/P2-V1\n"
              "HLPT HIGH\n"
              "HLPT NONE\n"
              "level tee branch UP\n"
              "up tee branch UP /P2-V1 NONE/0\n"
              "to the end /P2-V1 NONE/0\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
