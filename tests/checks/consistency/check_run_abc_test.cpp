// DATACHECK typed on the sample project: the elements gathered (eleven at
// most, each once), the report's frame, and the variables that take the
// result instead, emptied or filled from the index they name.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>

#include "checks/consistency/check_run.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

void check_run_line(std::string_view line) {
    put_line(std::string(line) + ":");
    type_command_line(line);
}

int run_checks() {
    put_line("--- checks");
    check_run_line("DATACHECK /PDC/B1 /PDC/B2");
    check_run_line("DATACHECK /PDC/B1 /PDC/B1");
    check_run_line("DATACHECK /NOSUCH");
    check_run_line("DATACHECK /P1 /P2 /P3 /PDC /P100 /RP /PDC/B1 /PDC/B2 /P2/B1 /P2/B2 /P3/B1 /P3/B2 /B1");
    check_run_line("DATACHECK /*");
    type_command_line("!R = 'kept'");
    type_command_line("!S[1] = 'one'");
    type_command_line("!S[6] = 'six'");
    check_run_line("DATACHECK /PDC/B1 REFERENCES !R CODES !S[5]");
    check_run_line("Q VAR !R");
    check_run_line("Q VAR !S");
    check_run_line("DATACHECK /PDC-F1");
    type_command_line("/PDC/B2");
    check_run_line("DATACHECK /PDC/B1 REFERENCES !R");
    check_run_line("Q NAME");
    put_line("--- end");
    return 0;
}

// The header's date and time are the day's.
std::string date_masked(const std::string& text) {
    return std::regex_replace(text, std::regex("Date [0-9 ]{2} [A-Z][a-z]{2} [0-9]{4} Time [0-9]{2}:[0-9]{2}"),
                              "Date <date> Time <time>");
}

class CheckRunOnAbc : public ProjectCommands {};

TEST_F(CheckRunOnAbc, ElementsGatheredAndReportFramed) {
    const Outcome outcome = check_on_design(run_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(date_masked(checks_of(outcome.out)),
              "--- checks\n"
              "DATACHECK /PDC/B1 /PDC/B2:\n"
              "Date <date> Time <time>\n"
              "BRAN /PDC/B1\n"
              "BRAN /PDC/B2\n"
              "End of the data consistency report \n"
              "No error was found \n"
              "DATACHECK /PDC/B1 /PDC/B1:\n"
              "The element is named twice: it is checked once \n"
              "Date <date> Time <time>\n"
              "BRAN /PDC/B1\n"
              "End of the data consistency report \n"
              "No error was found \n"
              "DATACHECK /NOSUCH:\n"
              "No element to check was named \n"
              "(2,109)   /NOSUCH cannot be found\n"
              "DATACHECK /NOSUCH\n"
              "DATACHECK /P1 /P2 /P3 /PDC /P100 /RP /PDC/B1 /PDC/B2 /P2/B1 /P2/B2 /P3/B1 /P3/B2 /B1:\n"
              "At most 11 elements can be checked at once: this one is ignored \n"
              "At most 11 elements can be checked at once: this one is ignored \n"
              "Date <date> Time <time>\n"
              "PIPE /P1\n"
              " BRAN /B1\n"
              "PIPE /P2\n"
              " BRAN /P2/B1\n"
              " BRAN /P2/B2\n"
              "PIPE /P3\n"
              " BRAN /P3/B1\n"
              " BRAN /P3/B2\n"
              "PIPE /PDC\n"
              " BRAN /PDC/B1\n"
              " BRAN /PDC/B2\n"
              "PIPE /P100\n"
              " BRAN /P100/B1\n"
              "PIPE /RP\n"
              " BRAN /RP/B1\n"
              " BRAN /RP/B2\n"
              "BRAN /PDC/B1\n"
              "BRAN /PDC/B2\n"
              "BRAN /P2/B1\n"
              "BRAN /P2/B2\n"
              "BRAN /P3/B1\n"
              "End of the data consistency report \n"
              "No error was found \n"
              "DATACHECK /*:\n"
              "Date <date> Time <time>\n"
              "Elements of this type cannot be checked \n"
              "End of the data consistency report \n"
              "No error was found \n"
              "DATACHECK /PDC/B1 REFERENCES !R CODES !S[5]:\n"
              "Q VAR !R:\n"
              "<ARRAY> - Unset and Empty\n"
              "Q VAR !S:\n"
              "<ARRAY>\n"
              "   [1]  <STRING> 'one'\n"
              "   [6]  <STRING> 'six'\n"
              "DATACHECK /PDC-F1:\n"
              "Date <date> Time <time>\n"
              "FLAN /PDC-F1\n"
              "End of the data consistency report \n"
              "No error was found \n"
              "/PDC/B2\n"
              "DATACHECK /PDC/B1 REFERENCES !R:\n"
              "Q NAME:\n"
              "NAME /PDC/B2\n"
              "--- end\n")
        << outcome.err;
}

TEST(CheckRunVariables, TextsOfReferencesAndCodes) {
    const auto text = [](const std::vector<int32_t>& words) { return std::string(words.begin(), words.end()); };
    EXPECT_EQ(text(reference_text({8192, -42})), "=8192/-42");
    EXPECT_EQ(text(code_text(std::vector<int32_t>{62, -81, 83, 103})), "62 -81 83 103 ");
    EXPECT_EQ(text(code_text({})), "");
    // Every stored number goes in, however many: the text grows.
    const std::vector<int32_t> many(kCheckMaxCodes, -9999);
    EXPECT_EQ(code_text(many).size(), static_cast<std::size_t>(kCheckMaxCodes) * 6);
}

}  // namespace
}  // namespace krv::testing
