// DATACHECK typed on the sample project: the elements gathered (eleven at
// most, each once), the report of the planted faults of /PDC, and the
// variables that take the result instead, emptied or filled from the index
// they name.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>

#include "checks/consistency/check_run.h"
#include "tests/checks/consistency/check_run_lines.h"
#include "database/access/family_registration.h"
#include "project_commands_fixture.h"
#include "runtime/trace/trace_flags.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// Command lines are run on the sample project and their printed output is compared with an
// expected text. run_checks and traced_checks are bodies handed to check_on_design, and both
// register the p-point getters before the first DATACHECK. State carries over from line to line:
// variables, the current element and the trace flag set by one step are used by later ones, so the
// order of the lines is part of the test. The last test needs no project and calls the builders of
// the reference and code texts directly.
int run_checks() {
    // The p-point getters the module's start registers.
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    check_run_line("DATACHECK /PDC/B1 /PDC/B2");
    // The repeated name draws a message ahead of the report, and the branch is then reported once.
    check_run_line("DATACHECK /PDC/B1 /PDC/B1");
    // With nothing left to check no report is framed: neither the date line nor the closing line
    // is printed, just the message and the error for the name.
    check_run_line("DATACHECK /NOSUCH");
    // Thirteen names against a limit of eleven: /RVOLS and /ROBST are dropped with one message
    // each, and the eleven before them are still checked.
    check_run_line("DATACHECK /E1 /E2 /S1-PLANES /PUMPA /EQC1 /EQC2 /EQC3 /PLATE /BIG /RFRAME /RPLANES /RVOLS /ROBST");
    // An element of a type that cannot be checked still gets a framed report, which closes with no
    // error found.
    check_run_line("DATACHECK /*");
    // !R starts as a plain string, so the later query shows that naming it without an index
    // replaces it with an array.
    type_command_line("!R = 'kept'");
    type_command_line("!S[1] = 'one'");
    // Entries 1 and 6 lie on either side of index 5, where the codes are to go. Both must survive:
    // an indexed name fills from that index and does not empty the array first.
    type_command_line("!S[6] = 'six'");
    // One element is checked, so one entry is written to each variable: its reference at !R[1] and
    // its codes at !S[5]. The report itself is not printed.
    check_run_line("DATACHECK /PDC/B1 REFERENCES !R CODES !S[5]");
    check_run_line("Q VAR !R");
    check_run_line("Q VAR !S");
    // The report is printed again here, so sending a result to variables holds for one command.
    // Checked by itself, the flange stands at the outer level without the number it has as a
    // member of /PDC/B2.
    check_run_line("DATACHECK /PDC-F1");
    // Sets the current element that Q NAME must answer once the next check is done.
    type_command_line("/PDC/B2");
    // Entries of the two arrays pair by position: !R[1] and !C[1] belong to /PDC/B1, !R[2] and
    // !C[2] to /PDC/B2. The codes of /PDC/B1 equal those stored in !S[5] before, four for the four
    // findings its printed report lists.
    check_run_line("DATACHECK /PDC/B1 /PDC/B2 REFERENCES !R CODES !C");
    check_run_line("Q VAR !R");
    check_run_line("Q VAR !C");
    check_run_line("Q NAME");
    check_run_line("DATACHECK /P2/B2");
    put_line("--- end");
    return 0;
}

// A branch checked while the general commands' trace flag is set, then
// again once it is clear.
int traced_checks() {
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    MTRSFL(kGeneralCommandsFlag, 1);
    type_command_line("DATACHECK /P2/B2");
    // The flag must be cleared before the divider is printed, since the test takes everything
    // after the divider as untraced output.
    MTRSFL(kGeneralCommandsFlag, 0);
    put_line("--- untraced");
    // The same command on the same branch, so the flag is the one thing that differs between the
    // two halves.
    type_command_line("DATACHECK /P2/B2");
    return 0;
}

// Adds no SetUp of its own, so the tests run on the sample without edits.
class CheckRunOnAbc : public ProjectCommands {};

// The gap at each open end and, at the tail, the alignment values go to the
// trace output as labelled reals while the flag is set, and only then.
TEST_F(CheckRunOnAbc, DebugValuesOfTheGapsWhileTheGeneralFlagIsSet) {
    const Outcome outcome = check_on_design(traced_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t untraced = outcome.out.find("--- untraced");
    // Without the divider the searches starting from it would find nothing and pass, so the test
    // stops here.
    ASSERT_NE(untraced, std::string::npos) << outcome.out;
    const std::string traced = outcome.out.substr(0, untraced);
    for (const char* label : {" DISTANCE P1,P2 ", " R1 = ", " A1= ", " A = ", " DISTANCE= "}) {
        // The replacement puts a backslash before a comma or full stop in the label, so " DISTANCE
        // P1,P2 " is searched for literally. A number with a decimal point and at least two
        // decimals must follow, such as 12.50 or -3.00.
        const std::regex value(std::regex_replace(label, std::regex("[,.]"), "\\$&") + " *-?[0-9]+\\.[0-9]{2}");
        EXPECT_TRUE(std::regex_search(traced, value)) << label << "\n" << traced;
        // A plain search for the label is stricter than the pattern above: after the divider the
        // label must be absent whatever follows it.
        EXPECT_EQ(outcome.out.find(label, untraced), std::string::npos) << label;
    }
}

TEST_F(CheckRunOnAbc, ElementsGatheredAndReportFramed) {
    const Outcome outcome = check_on_design(run_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Date and time change with each run, so they are masked before the comparison; the rest must
    // match exactly, including the space that ends many report lines.
    EXPECT_EQ(date_masked(checks_of(outcome.out)),
              "--- checks\n"
              "DATACHECK /PDC/B1 /PDC/B2:\n"
              "Date <date> Time <time>\n"
              "BRAN /PDC/B1\n"
              "                B 10 TAIL  is connected to nothing and its connection type is no open end \n"
              "                C500 The tube from head to tail is shorter than the minimum tube: 50mm\n"
              "                C520 The head bore differs from the tail bore \n"
              "        C540 No member of the branch could be tested \n"
              "BRAN /PDC/B2\n"
              " FLAN 1 /PDC-F1\n"
              "         D100 The component has no specification \n"
              "End of the data consistency report \n"
              "DATACHECK /PDC/B1 /PDC/B1:\n"
              "The element is named twice: it is checked once \n"
              "Date <date> Time <time>\n"
              "BRAN /PDC/B1\n"
              "                B 10 TAIL  is connected to nothing and its connection type is no open end \n"
              "                C500 The tube from head to tail is shorter than the minimum tube: 50mm\n"
              "                C520 The head bore differs from the tail bore \n"
              "        C540 No member of the branch could be tested \n"
              "End of the data consistency report \n"
              "DATACHECK /NOSUCH:\n"
              "No element to check was named \n"
              "(2,109)   /NOSUCH cannot be found\n"
              "DATACHECK /NOSUCH\n"
              "DATACHECK /E1 /E2 /S1-PLANES /PUMPA /EQC1 /EQC2 /EQC3 /PLATE /BIG /RFRAME /RPLANES /RVOLS /ROBST:\n"
              "At most 11 elements can be checked at once: this one is ignored \n"
              "At most 11 elements can be checked at once: this one is ignored \n"
              "Date <date> Time <time>\n"
              "EQUI /E1\n"
              " VSEC /VS1\n"
              "EQUI /E2\n"
              "PLLB /S1-PLANES\n"
              " FPLA /S1-FP1\n"
              " PPLA /S1-PP1\n"
              " SPLA /S1-SP1\n"
              "  WPOS =8193/11\n"
              "  WPOS =8193/12\n"
              "  WPOS =8193/13\n"
              "EQUI /PUMPA\n"
              "EQUI /EQC1\n"
              "EQUI /EQC2\n"
              "EQUI /EQC3\n"
              "EQUI /PLATE\n"
              "EQUI /BIG\n"
              "EQUI /RFRAME\n"
              "EQUI /RPLANES\n"
              "End of the data consistency report \n"
              "No error was found \n"
              "DATACHECK /*:\n"
              "Date <date> Time <time>\n"
              "Elements of this type cannot be checked \n"
              "End of the data consistency report \n"
              "No error was found \n"
              "DATACHECK /PDC/B1 REFERENCES !R CODES !S[5]:\n"
              "Q VAR !R:\n"
              "<ARRAY>\n"
              "   [1]  <STRING> '=8193/159'\n"
              "Q VAR !S:\n"
              "<ARRAY>\n"
              "   [1]  <STRING> 'one'\n"
              "   [5]  <STRING> '62 -81 83 103 '\n"
              "   [6]  <STRING> 'six'\n"
              "DATACHECK /PDC-F1:\n"
              "Date <date> Time <time>\n"
              "FLAN /PDC-F1\n"
              "        D100 The component has no specification \n"
              "End of the data consistency report \n"
              "/PDC/B2\n"
              "DATACHECK /PDC/B1 /PDC/B2 REFERENCES !R CODES !C:\n"
              "Q VAR !R:\n"
              "<ARRAY>\n"
              "   [1]  <STRING> '=8193/159'\n"
              "   [2]  <STRING> '=8193/161'\n"
              "Q VAR !C:\n"
              "<ARRAY>\n"
              "   [1]  <STRING> '62 -81 83 103 '\n"
              "   [2]  <STRING> '22 '\n"
              "Q NAME:\n"
              "NAME /PDC/B2\n"
              // The tee's third p-point meets the head; the valve's flanged
              // ends meet butt-welded tubes; no detail names a symbol key.
              "DATACHECK /P2/B2:\n"
              "Date <date> Time <time>\n"
              "BRAN /P2/B2\n"
              "                B 10 TAIL  is connected to nothing and its connection type is no open end \n"
              " ELBO 1 /P2-E3\n"
              "         D800 The specification names no detail \n"
              " VALV 1 /P2-V2\n"
              "         D800 The specification names no detail \n"
              "         D430 The arrive connection type does not fit the open end's \n"
              "         D610 The leave tube's connection type does not fit the leave point's \n"
              " ELBO 2 /P2-E4\n"
              "         D800 The specification names no detail \n"
              "End of the data consistency report \n"
              "--- end\n")
        << outcome.err;
}

TEST(CheckRunVariables, TextsOfReferencesAndCodes) {
    // The builders return one character to a word, which this turns back into a string for
    // comparison.
    const auto text = [](const std::vector<int32_t>& words) { return std::string(words.begin(), words.end()); };
    // A negative second number keeps its sign after the slash.
    EXPECT_EQ(text(reference_text({8192, -42})), "=8192/-42");
    // A space follows each number, the last one too, so the four codes take 3 + 4 + 3 + 4 = 14
    // characters.
    EXPECT_EQ(text(code_text(std::vector<int32_t>{62, -81, 83, 103})), "62 -81 83 103 ");
    // No codes give an empty text, without even a space.
    EXPECT_EQ(text(code_text({})), "");
    // Every stored number goes in, however many: the text grows.
    const std::vector<int32_t> many(kCheckMaxCodes, -9999);
    // Each -9999 takes five characters and its space, hence six times the number of codes.
    EXPECT_EQ(code_text(many).size(), static_cast<std::size_t>(kCheckMaxCodes) * 6);
}

}  // namespace
}  // namespace krv::testing
