// The spool drawing's lists on ABC: a spool put on the draw list builds the
// segments of what it lists only in the spooling module, and the refresh of
// a drawing's branches leaves the current element and no memory area behind
// on every path; TABLESET's entries past its number slots are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/project/files/db_module_table.h"
#include "draw_list_fixture.h"
#include "drawings/spool/krv_spool/spooling_commands.h"
#include "drawings/spool/spool_drawing.h"
#include "graphics/drawlist/drawing_services.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "language/macro/macro_errors.h"

namespace krv::testing {
namespace {

constexpr int32_t kSpoolingModule = 83;
constexpr int32_t kModellingModule = 78;

// Whether each element the spool /P2-SP1 lists (the elbow and the tee with
// their implied tubes, the flange) has its segment; a tube's is named by its
// component with the first word negated.
std::string listed_segments() {
    std::string text;
    for (const auto& [name, tube] : {std::pair{"/P2-E1", false}, std::pair{"/P2-E1", true}, std::pair{"/P2-T1", false},
                                     std::pair{"/P2-T1", true}, std::pair{"/P2-FL1", false}}) {
        const std::array<int32_t, 2> element = sample_element(name);
        const std::array<int32_t, 2> segment{tube ? -element[0] : element[0], element[1]};
        bool found = false;
        SEGOPN(segment, found);
        text += std::string(" ") + (tube ? "tube of " : "") + name + (found ? " yes" : " no");
    }
    return text;
}

std::string current_name() {
    const ElementRef here = current_reference();
    return here == sample_element("/P2-V1") ? "/P2-V1" : "another";
}

// The next area number the manager hands out: one left behind by a routine
// moves it on.
int32_t next_area() {
    int32_t area = 0;
    HCRTAR(" ", area);
    HDLTAR(area);
    return area;
}

// A check's line after the messages of the calls before it, which are
// written out as at the end of a command.
void line(const std::string& text) {
    zek_report_pending_error();
    std::fflush(stdout);
    check_output_line(text);
}

int drawing_list_checks() {
    start_draw_list();
    ISOPPG();
    go_to_reference(sample_element("/P2-V1"));
    check_output_line("--- checks");

    set_current_module(kModellingModule);
    ADDISO(sample_element("/P2-SP1"), 194, 0, false);
    line("modelling module:" + listed_segments() + ", current " + current_name());

    set_current_module(kSpoolingModule);
    ADDISO(sample_element("/P2-SP1"), 194, 0, false);
    line("spooling module:" + listed_segments() + ", current " + current_name());
    // A listed element that is not a spool or field is refused.
    ADDISO(sample_element("/P2-SD"), 194, 0, false);
    line("drawing refused");

    const int32_t free_area = next_area();
    REPISO(sample_element("/P2-SD"), false);
    line("refresh: current " + current_name() + ", area " +
                      (next_area() == free_area ? "gone" : "left"));
    const std::array<int32_t, 2> missing{};
    REPISO(missing, false);
    line("refresh of nothing: current " + current_name() + ", area " +
                      (next_area() == free_area ? "gone" : "left"));
    return 0;
}

// The checks with each message cut to its (module,number): the texts are
// the message file's.
std::string with_message_numbers(const std::string& checks) {
    std::string kept;
    for (std::size_t start = 0; start < checks.size();) {
        const std::size_t end = std::min(checks.find('\n', start), checks.size());
        std::string line = checks.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("Message not defined") || line.starts_with("Message number")) continue;
        if (line.starts_with("(")) line = line.substr(0, line.find(')') + 1);
        kept += line + "\n";
    }
    return kept;
}

class SpoolDrawingListsOnAbc : public ProjectCommands {};

// TABLESET's entries beyond the twenty number slots, which one command line
// cannot hold: the entries of the line typed, then more of the same.
int table_set_room_checks() {
    check_output_line("--- checks");
    type_command_line("TABLESET NONE ELEMENT /P2-E1");
    for (int32_t entry = 2; entry <= 21; ++entry) {
        int32_t step = 8;
        TBLSET(step);
    }
    line("after twenty-one entries");
    int32_t step = 16;
    TBLSET(step);
    line("after an entry without number");
    return 0;
}

TEST_F(SpoolDrawingListsOnAbc, TableSetRefusesEntriesBeyondTwenty) {
    const Outcome outcome = check_on_design(table_set_room_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(with_message_numbers(checks_of(outcome.out)),
              // One refusal in twenty calls: the twenty-first entry's, with
              // the line the entries came from.
              "--- checks\n"
              "(83,501)\n"
              "TABLESET NONE ELEMENT /P2-E1\n"
              "after twenty-one entries\n"
              "(83,501)\n"
              "TABLESET NONE ELEMENT /P2-E1\n"
              "after an entry without number\n");
}

TEST_F(SpoolDrawingListsOnAbc, SpoolSegmentsOnlyInTheSpoolingModuleAndTheRefreshLeavesNothing) {
    const Outcome outcome = check_on_design(drawing_list_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(with_message_numbers(checks_of(outcome.out)),
              "--- checks\n"
              "(83,7)\n"
              "modelling module: /P2-E1 no tube of /P2-E1 no /P2-T1 no tube of /P2-T1 no /P2-FL1 no, current /P2-V1\n"
              "spooling module: /P2-E1 yes tube of /P2-E1 yes /P2-T1 yes tube of /P2-T1 yes /P2-FL1 yes, current "
              "/P2-V1\n"
              "(83,499)\n"
              "drawing refused\n"
              "refresh: current /P2-V1, area gone\n"
              "(61,282)\n"
              "refresh of nothing: current /P2-V1, area gone\n");
}

}  // namespace
}  // namespace krv::testing
