// The walks of a check run on the sample project: a group that holds a
// subgroup, a branch and an equipment, walked with a title line per element
// and one margin step per level, the owner-membership check of elements
// held by a group, and an attachment without its flag passed over once
// unflagged attachments are not included (a flagged one is still checked;
// the structural walk of a hanger lists its attachment either way, and the
// hanger-component check finds that it has no arrive p-point).
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <string_view>

#include "checks/consistency/element_walks.h"
#include "database/access/family_registration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// The line is printed with a colon before it runs, so in the compared text each report stands
// under the command that wrote it.
void walk_line(std::string_view line) {
    put_line(std::string(line) + ":");
    type_command_line(line);
}

// Makes the group current, then inserts the member into it. A failed insert prints a "not held"
// line and its error is cleared, so it does not carry over to the commands that follow. The
// expected text begins at "--- checks", so a failure here shows there as an element lacking from
// the report of /OUTER.
void hold(std::string_view group, std::string_view member) {
    DGOTO(element(group));
    DINSER(kDbDirectionFromEnd, element(member));
    if (db_last_error() != 0) put_line("not held " + std::string(member));
    db_clear_error();
}

int walk_checks() {
    KRVPPG();
    CATPPG();
    type_command_line("/*");
    type_command_line("NEW GPWL /CHECKED");
    type_command_line("NEW GROU /OUTER");
    // /INNER is created with /CHECKED current, and comes under /OUTER only through the hold below.
    type_command_line("/CHECKED");
    type_command_line("NEW GROU /INNER");
    // The report follows the order of these calls: /INNER with its branch is listed before /E2.
    hold("/OUTER", "/INNER");
    hold("/OUTER", "/E2");
    hold("/INNER", "/PDC/B2");
    type_command_line("/PDC-F1");
    type_command_line("NEW ATTA /PDC-A1");
    type_command_line("NEW ATTA /PDC-A2");
    // The flag goes to the element created last, /PDC-A2, while /PDC-A1 stays without it. The two
    // attachments differ in the later reports for that reason alone.
    type_command_line("SPKBRK true");
    put_line("--- checks");
    walk_line("Q SPKBRK OF /PDC-A2");
    walk_line("DATACHECK /OUTER");
    // A name that cannot be found does not stop the run: /PZ-R1 is still walked, and the (2,109)
    // message follows the end of the report.
    walk_line("DATACHECK /REST-NOSUCH /PZ-R1");
    walk_line("DATACHECK /PDC/B2");
    // The rest and the branch are checked before and after this line, so the reports can be
    // compared. Afterwards /PDC-A1 drops out of the branch, yet /PDC-A2 is still titled ATTA 2:
    // the skipped attachment keeps its place in the numbering.
    walk_line("TOLERANCE ATTACHMENT OFF");
    walk_line("DATACHECK /PZ-R1");
    walk_line("DATACHECK /PDC/B2");
    put_line("--- end");
    return 0;
}

// Each DATACHECK prints its own header, and all of them are replaced. The day may be padded with a
// blank, as in " 7", hence the blank in the first character class.
std::string date_blanked(const std::string& text) {
    return std::regex_replace(text, std::regex("Date [0-9 ]{2} [A-Z][a-z]{2} [0-9]{4} Time [0-9]{2}:[0-9]{2}"),
                              "Date <date> Time <time>");
}

// The report sent out at every title line, as one too large to be held
// goes out in pieces, and held whole: the same lines.
int report_checks() {
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    constexpr std::size_t kHeld = 16777215 - 65536;
    // The held run must come first: the test cuts its text from "held:" up to "line by line:".
    for (const std::size_t words : {kHeld, std::size_t{1}}) {
        set_report_flush_words(words);
        put_line(words == 1 ? "line by line:" : "held:");
        for (const char* checked : {"DATACHECK /PIPING /SITEDC", "DATACHECK /SITES"}) type_command_line(checked);
    }
    // Leaves the large limit set, so that a report written later in the same process is not sent
    // out at every title line.
    set_report_flush_words(kHeld);
    put_line("--- end");
    return 0;
}

class GroupWalkOnAbc : public ProjectCommands {};

TEST_F(GroupWalkOnAbc, AReportSentOutAsItGrowsIsTheReportHeldWhole) {
    const Outcome outcome = check_on_design(report_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The headers are masked before the halves are compared, since the two runs may fall in
    // different minutes.
    const std::string checks = date_blanked(checks_of(outcome.out));
    const std::size_t held = checks.find("held:\n");
    const std::size_t pieces = checks.find("line by line:\n");
    // Without these two checks a missing label would go unnoticed by substr: npos + 6 wraps round
    // to 5, and some other stretch of text would be compared.
    ASSERT_NE(held, std::string::npos) << checks;
    ASSERT_NE(pieces, std::string::npos) << checks;
    // 6 and 14 are the lengths of the two labels with their line ends. With "held:" at 11 and
    // "line by line:" at 500, the first part starts at 17 and is 483 characters long.
    const std::string whole = checks.substr(held + 6, pieces - held - 6);
    const std::string sent = checks.substr(pieces + 14, checks.find("--- end") - pieces - 14);
    EXPECT_EQ(whole, sent);
    // Two empty reports would also be equal, so the text must hold more than 20 lines.
    EXPECT_GT(std::count(whole.begin(), whole.end(), '\n'), 20) << whole;
}

TEST_F(GroupWalkOnAbc, GroupsSubgroupsAndAttachments) {
    const Outcome outcome = check_on_design(walk_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Error lines are indented by 8 blanks plus the element's level: D100 has 11 below /OUTER,
    // where the flange is at level 3, and 9 when /PDC/B2 is checked by itself. A hanger's member
    // appears twice, without a number from the structural walk and with one from the component
    // check.
    EXPECT_EQ(date_blanked(checks_of(outcome.out)),
              "--- checks\n"
              "Q SPKBRK OF /PDC-A2:\n"
              "SPKBRK true\n"
              "DATACHECK /OUTER:\n"
              "Date <date> Time <time>\n"
              "GROU /OUTER\n"
              " GROU /INNER\n"
              "  BRAN /PDC/B2\n"
              "   FLAN 1 /PDC-F1\n"
              "           D100 The component has no specification \n"
              "   ATTA 1 /PDC-A1\n"
              "           D100 The component has no specification \n"
              "   ATTA 2 /PDC-A2\n"
              "           D100 The component has no specification \n"
              " EQUI /E2\n"
              "End of the data consistency report \n"
              "DATACHECK /REST-NOSUCH /PZ-R1:\n"
              "Date <date> Time <time>\n"
              "REST /PZ-R1\n"
              " HANG 1 /H1\n"
              "  ATTA /H1-A1\n"
              "  ATTA 1 /H1-A1\n"
              "          D200 The arrive p-point is missing \n"
              " HANG 2 /H2\n"
              "  ROD /H2-R1\n"
              "  ROD 1 /H2-R1\n"
              "          D200 The arrive p-point is missing \n"
              "  ATTA /H2-A1\n"
              "  ATTA 1 /H2-A1\n"
              "          D200 The arrive p-point is missing \n"
              "End of the data consistency report \n"
              "(2,109)   /REST-NOSUCH cannot be found\n"
              "DATACHECK /REST-NOSUCH /PZ-R1\n"
              "DATACHECK /PDC/B2:\n"
              "Date <date> Time <time>\n"
              "BRAN /PDC/B2\n"
              " FLAN 1 /PDC-F1\n"
              "         D100 The component has no specification \n"
              " ATTA 1 /PDC-A1\n"
              "         D100 The component has no specification \n"
              " ATTA 2 /PDC-A2\n"
              "         D100 The component has no specification \n"
              "End of the data consistency report \n"
              "TOLERANCE ATTACHMENT OFF:\n"
              "DATACHECK /PZ-R1:\n"
              "Date <date> Time <time>\n"
              "REST /PZ-R1\n"
              " HANG 1 /H1\n"
              "  ATTA /H1-A1\n"
              "  ATTA 1 /H1-A1\n"
              "          D200 The arrive p-point is missing \n"
              " HANG 2 /H2\n"
              "  ROD /H2-R1\n"
              "  ROD 1 /H2-R1\n"
              "          D200 The arrive p-point is missing \n"
              "  ATTA /H2-A1\n"
              "  ATTA 1 /H2-A1\n"
              "          D200 The arrive p-point is missing \n"
              "End of the data consistency report \n"
              "DATACHECK /PDC/B2:\n"
              "Date <date> Time <time>\n"
              "BRAN /PDC/B2\n"
              " FLAN 1 /PDC-F1\n"
              "         D100 The component has no specification \n"
              " ATTA 2 /PDC-A2\n"
              "         D100 The component has no specification \n"
              "End of the data consistency report \n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
