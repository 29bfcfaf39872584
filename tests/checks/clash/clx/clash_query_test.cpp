// QUERY CLASH on the sample's zone of boxes after a check: the clashes by
// number with their elements, kind and position, the totals, the settings
// with and without labels, the element lists and the box of a selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "checks/clash/clash_start.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/krvclx/clash_query.h"
#include "runtime/output/query_routines.h"
#include "clash_child_checks.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

// Puts one clash into the list through CLRADD instead of running a check, so its number, code and
// position are known in advance. Only the first element can be marked as a tube here.
void add_clash(const char* first, bool first_tube, const char* second, int32_t code, int32_t number,
               const std::array<float, 3>& at) {
    const std::array<int32_t, 2> a = sample_element(first);
    const std::array<int32_t, 2> b = sample_element(second);
    // A tube is told from its element by the sign of the first reference word alone; the second
    // word stays as it is. So /P100/B1 added with first_tube set is answered as "/P100/B1 (tube)".
    CLRADD(std::array<int32_t, 2>{first_tube ? -a[0] : a[0], a[1]}, b, code, number, at);
}

// Steps of QCLAS written straight into a query level of the mode.
std::string answered(int32_t mode, std::initializer_list<int32_t> steps) {
    // Step 1 goes first, before the steps asked for. The answers come back without labels, each
    // followed by a bar.
    return queried_text(mode, [&steps] {
        int32_t start = 1;
        QCLAS(start);
        for (int32_t step : steps) QCLAS(step);
    });
}

// The sections build on each other: settings, lists and clashes made in one stay in force for the
// next, so moving a line changes later answers.
int query_checks() {
    // The element boxes read the spatial map, as after the module start.
    MPCNIT();
    DCXINI();
    line("--- checks");
    line("- settings");
    // Asked before anything is set, this pins the defaults, such as a touch overlap of 2mm. The
    // same line is typed again after the changes, so the two blocks of answers can be compared
    // keyword by keyword.
    type_command_line("QUERY CLASH CLEARANCE OPTION LIMITS IGNORE OVERLAP GAP DUPLICATES LEVEL POSITION MIDPOINT");
    // IGNORE ZONE adds to the types already ignored: the answer goes from EQUI STRU SUBE TMPL to
    // the same four with ZONE after them.
    type_command_line("CLASH CLEARANCE 50 TOUCH GAP 2 TOUCH OVERLAP 3 OPTION BCHECK OPTION IGNORE ZONE OPTION MIDPOINT ON");
    // LEVEL, in contrast, replaces what was there: the default of clashes, touches and clearances
    // becomes HH, SS, NP and touches, with clearances gone.
    type_command_line("CLASH REPORT DUPLICATES FIRST ALL POSITION SITE LEVEL HH SS NP TOUCHES PRIMARY ON FORMAT OLD ON");
    // The corners are typed high to low on purpose. The answer sorts them on each axis, from 0 0 0
    // to 100 200 300.
    type_command_line("CLASH VOLUME E 100 N 200 U 300 TO E 0 N 0 U 0 LIMITS ON");
    type_command_line("QUERY CLASH CLEARANCE OPTION LIMITS IGNORE OVERLAP GAP DUPLICATES LEVEL POSITION MIDPOINT");
    type_command_line("QUERY CLASH PRIMARY FORMAT FEEDBACK HEADER SUMMARY MAIN OBSLIST NUMBERING APPROVED");
    type_command_line("QUERY CLASH REFERENCE TEMPLATE SIGNIFICANT");
    // The clearance, the branch option and the duplicates again, now as bare values: 50, BCHECK
    // and First All.
    line(answered(2, {2, 3, 21}));

    line("- lists, the window and the box of a selection");
    type_command_line("QUERY CLASH OBSTRUCTION EXCLUSION");
    // The obstruction list starts as All; it is emptied first so that the elements named next
    // become the whole list. They are answered in the order typed, /EQC3 before /EQC1.
    type_command_line("CLASH ALL REMOVE OBSTRUCTION");
    type_command_line("CLASH /EQC3 /EQC1 OBSTRUCTION ADD /EQC2 OBSTRUCTION EXCLUDE");
    type_command_line("QUERY CLASH OBSTRUCTION EXCLUSION");
    // The window becomes the box of /BC1, E 19500 to 20500. /EQC2 is found in it as well, because
    // its box starts at E 20400, 100 mm inside.
    type_command_line("CLASH VOLUME /BC1");
    type_command_line("QUERY CLASH WINDOW");
    type_command_line("QUERY CLASH BOX /EQC1");
    // Two elements give one box around both: E 19500 from /EQC1 to E 21400 from /EQC2.
    type_command_line("QUERY CLASH BOX /EQC1 /EQC2");

    line("- clashes by number");
    // The tens of the code give the kind and the units the pair: 1 is an HH clash, 11 an HH touch
    // and 25 an II clearance.
    add_clash("/BC1", false, "/BC2", 1, 1, {20450.0F, 0.0F, 500.0F});
    add_clash("/P100/B1", true, "/N1", 11, 2, {5000.0F, 2000.0F, 2200.0F});
    add_clash("/BC5", false, "/BC6", 25, 3, {31500.0F, 0.0F, 500.0F});
    type_command_line("QUERY CLASH NUMBER 1 CLASHER CLASHEE TYPE AT");
    // A second NUMBER on the same line changes the clash that the keywords after it refer to, so
    // the two TYPE answers differ.
    type_command_line("QUERY CLASH NUMBER 2 CLASHER TYPE NUMBER 3 TYPE");
    // An unknown number gives an error and ends the line: CLEARANCE after it is not answered.
    type_command_line("QUERY CLASH NUMBER 7 CLEARANCE");
    // With no number given, the last clash found still counts. The failed 7 did not replace 3, so
    // the clashee is /BC6.
    type_command_line("QUERY CLASH CLASHEE");
    ClashSettings& settings = clash_settings();
    // Cleared first, so only the counts set below can appear. Clashes are summed over entries, 1 +
    // 2 = 3, while entry 18 is answered as not proven and stays out of the 4 clearances.
    settings.totals = {};
    settings.totals[0] = 1;
    settings.totals[3] = 2;
    settings.totals[6] = 1;
    settings.totals[17] = 4;
    settings.totals[18] = 5;
    type_command_line("QUERY CLASH TOTAL CLASHES TOTAL TOUCHES TOTAL CLEARANCES TOTAL NP");
    line("--- end");
    return 0;
}

using ClashQuery = ProjectCommands;

TEST_F(ClashQuery, ClashesByNumberTotalsAndSettings) {
    const Outcome outcome = check_on_design(query_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- settings\n"
              "Clearance 0mm\n"
              "Branch check option: ACHECK\n"
              "None\n"
              "Clashes ignored within EQUI STRU SUBE TMPL \n"
              "Touch overlap 2mm\n"
              "Touches gap 0mm\n"
              "Report of Duplicate Clashes: First\n"
              "Report Level: All Clashes Touches Clearances\n"
              "Report Position: Off\n"
              "Mid-point option: OFF\n"
              "Clearance 50mm\n"
              "Branch check option: BCHECK\n"
              "Volumetric limits from E 0mm N 0mm U 0mm to E 100mm N 200mm U 300mm\n"
              "Clashes ignored within EQUI STRU SUBE TMPL ZONE \n"
              "Touch overlap 3mm\n"
              "Touches gap 2mm\n"
              "Report of Duplicate Clashes: First All\n"
              "Report Level: HHSSNP Touches\n"
              "Report Position: Site\n"
              "Mid-point option: ON\n"
              "Report of Primary Clashes only: On\n"
              "Report Format: Old\n"
              "Graphical Feedback: Off\n"
              "Report Header: On\n"
              "Report Summary: On\n"
              "Report Main: On\n"
              "Report Obstruction List: Off\n"
              "Report Numbering: Off\n"
              "Report of Approved Clashes: Off\n"
              "Report Reference: Off\n"
              "Report Macro Template: Off\n"
              "Report Significant: Off\n"
              "50|BCHECK|First All|\n"
              "- lists, the window and the box of a selection\n"
              "Obstruction list :-\n"
              "All\n"
              "Exclusion list :-\n"
              "None\n"
              "Obstruction list :-\n"
              "/EQC3\n"
              "/EQC1\n"
              "Exclusion list :-\n"
              "/EQC2\n"
              "Elements in 3D window E 19500mm S 500mm U 0mm to E 20500mm N 500mm U 1000mm are:- \n"
              "/EQC1\n"
              "/EQC2\n"
              " \n"
              "Box of the selected element: \n"
              "E 19500mm S 500mm U 0mm to E 20500mm N 500mm U 1000mm\n"
              "Box of the selected elements: \n"
              "E 19500mm S 500mm U 0mm to E 21400mm N 500mm U 1000mm\n"
              "- clashes by number\n"
              "Clash number: 1\n"
              "Clasher: /BC1\n"
              "Clashee: /BC2\n"
              "Type: HH CLASH\n"
              "Position: E 20450mm N 0mm U 500mm\n"
              "Clash number: 2\n"
              "Clasher: /P100/B1 (tube)\n"
              "Type: HH TOUCH\n"
              "Clash number: 3\n"
              "Type: II CLEARANCE\n"
              "(69,111)  There is no clash number 7\n"
              "QUERY CLASH NUMBER 7 CLEARANCE\n"
              "Clashee: /BC6\n"
              "Total Clashes: 3\n"
              "Total Touches: 1\n"
              "Total Clearances: 4\n"
              "Total Not proven: 5\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
