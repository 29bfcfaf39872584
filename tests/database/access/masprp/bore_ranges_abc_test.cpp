// The bore ranges of ABC's piping specification, read in a child on a copy
// of the sample whose specification /A1 begins with range selectors: one
// line a check, with what the call left of the current element.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/access/pline_values.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Kinds 2 to 4 and 7 stand for the quantities asked; a selector of ranges
// is of kind 1, /A1-FLAN of none.
constexpr std::string_view kRangeSelectors =
    "            SELE /R-TEE  TANS \"TEE\"  RNGK 1\n"
    "                SELE /R-TEE-50  ANSW 50  RNGK 7\n"
    "                    SELE  ANSW 5  MAXA 6\n"
    "            SELE /R-ELBOWS  TANS \"ELBOWS\"  RNGK 1\n"
    "                SELE /R-ELBO-50  ANSW 50  RNGK 2\n"
    "                    SELE  ANSW 10  MAXA 20\n"
    "                    SELE  ANSW 30  MAXA 40\n"
    "                SELE /R-ELBO-80  ANSW 80  RNGK 2\n"
    "                    SELE  ANSW 81  MAXA 82\n"
    "                    SELE /R-ELBO-80-HOT  RNGK 3\n"
    "                        SELE  ANSW 1  MAXA 2\n"
    "                        SELE  ANSW 3  MAXA 4\n"
    "                    SELE /R-ELBO-80-COLD  RNGK 4\n"
    "                        SELE /R-ELBO-80-DEEP  RNGK 3\n"
    "                            SELE  ANSW 5  MAXA 6\n";

void ranges(std::string_view name, std::string_view key, int32_t code) {
    const ElementRef element = sample_element(name);
    go_to_reference(element);
    const int32_t type = current_element_type();
    go_to_reference(sample_element("/PZ"));
    std::array<float, 200> values{};
    int32_t count = -1;
    int32_t status = -1;
    GTRANG(element, type, key.empty() ? 0 : pack_name(key), code, values, count, status);
    std::string line = std::string(name) + " " + (key.empty() ? "-" : std::string(key)) + " " +
                       std::to_string(code) + ": status " + std::to_string(status) + " [";
    for (int32_t i = 0; i < count; ++i) line += (i == 0 ? "" : " ") + std::to_string(static_cast<int>(values[i]));
    line += "]";
    if (current_reference() != sample_element("/PZ")) line += " MOVED";
    if (db_last_error() != 0) line += " ERROR";
    std::puts(line.c_str());
    std::fflush(stdout);
}

int range_checks() {
    KRVPPG();
    CATPPG();
    // The branch's own bore differs from the bore at which its first
    // component is left.
    type_command_line("/B1");
    type_command_line("HBOR 80");
    std::puts("--- checks");
    ranges("/EL1", "", 2);
    ranges("/EL2", "", 2);
    ranges("/EL1", "", 3);
    ranges("/B1", "ELBO", 2);
    ranges("/EL2", "TEE", 7);
    ranges("/T1", "", 7);
    ranges("/T1", "", 2);
    ranges("/FL1", "", 2);
    ranges("/P100/EL1", "", 2);
    ranges("/P1", "", 2);
    ranges("/BEAM1", "", 2);
    // A component after one without a catalogue component.
    type_command_line("/R1");
    type_command_line("NEW ELBO /EL9");
    type_command_line("NEW ELBO /EL10");
    ranges("/EL10", "", 2);
    // A branch that names no specification.
    go_to_reference(sample_element("/P100/B1"));
    DPUTF(name_code("PSPE"), ElementRef{});
    db_clear_error();
    ranges("/P100/EL1", "", 2);
    std::puts("--- end");
    std::fflush(stdout);
    return 0;
}

class BoreRangesOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_catalogue([](const std::string& catalogue) {
            std::string text = catalogue;
            const std::size_t at = text.find("            SELE /A1-TUBE ");
            if (at != std::string::npos) text.insert(at, kRangeSelectors);
            return text;
        });
    }
};

TEST_F(BoreRangesOnAbc, KeysBoresAndKindsPickTheRanges) {
    const Outcome outcome = check_on_design(range_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // The first component reads its branch's bore, the next one
              // the bore at which the first is left.
              "/EL1 - 2: status 0 [81 82 0 0 0 0]\n"
              "/EL2 - 2: status 0 [10 20 30 40]\n"
              // A kind the row lacks: the ranges of that kind below it.
              "/EL1 - 3: status 0 [1 2 3 4 5 6]\n"
              "/B1 ELBO 2: status 0 [81 82 0 0 0 0]\n"
              "/EL2 TEE 7: status 0 [5 6]\n"
              "/T1 - 7: status 0 [5 6]\n"
              "/T1 - 2: status 0 []\n"
              "/FL1 - 2: status 0 []\n"
              "/P100/EL1 - 2: status 0 []\n"
              "/P1 - 2: status 201 []\n"
              "/BEAM1 - 2: status 201 []\n"
              "/R1\n"
              "/EL9\n"
              "/EL10\n"
              "/EL10 - 2: status 252 []\n"
              "/P100/EL1 - 2: status 52 []\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
