// Selecting the schematic reference database of ABC: counted, found by its
// name, tested for its format and selected at the start, on the sample and
// on a copy whose marker "/**" is missing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "project_commands_fixture.h"
#include "runtime/trace/trace_flags.h"

namespace krv::testing {
namespace {

// One list of calls, selection_checks, runs against two projects: the sample as it stands and a
// copy with one line of abc004.txt removed. Each test hands the list to check_on_design and
// compares the printed lines with an expected text, so a result counts once it is printed. The
// calls share the selection held in MGOPTS(): MGINIT makes it at the start, MGREFD looks databases
// up by name, and MGSELE selects again under each value of trace flag 7.
void print(const std::string& line) { check_output_line(line); }

// Word 0 of the name is its length and the characters follow from index 1, one to a word. A length
// of 0 gives an empty text, which the refused start prints.
std::string selected_name() {
    const DatabaseName& name = MGOPTS().selected_name;
    std::string text;
    for (int32_t i = 1; i <= name[0]; ++i) text.push_back(static_cast<char>(name[static_cast<std::size_t>(i)]));
    return text;
}

// Builds the same counted form for a call: "SCHEM" becomes six words, 5 and then five character
// codes. An empty text would give the single word 0.
std::vector<int32_t> counted(std::string_view text) {
    std::vector<int32_t> words{static_cast<int32_t>(text.size())};
    for (char c : text) words.push_back(c);
    return words;
}

int selection_checks() {
    print("--- checks");
    // No expected line contains -1, so an output that a call leaves untouched shows up as a
    // mismatch.
    int32_t count = -1;
    int32_t only = -1;
    int32_t status = -1;
    MGQREF(false, count, only, status);
    print("reference databases " + std::to_string(count) + ", only " + std::to_string(only) + ", status " +
          std::to_string(status));
    // On the copy this gives status 1 and database 0, yet the lookups by name below still find
    // database 4: they do not depend on a selection.
    MGINIT(CMSPAR(), status);
    print("start " + std::to_string(status) + ", selected " + std::to_string(MGOPTS().selected_database) + " " +
          selected_name());
    int32_t database = -1;
    MGREFD(counted("*TEAM/"), counted("SCHEM"), database, status);
    print("found " + std::to_string(status) + " " + std::to_string(database));
    // The variable still holds 4 from the lookup before, so the expected 0 shows that a failed
    // lookup, status 502, clears it.
    MGREFD(counted("*TEAM/"), counted("schem"), database, status);
    print("lower case " + std::to_string(status) + " " + std::to_string(database));
    // As the command line gives it: without the team's marker, which it
    // cannot type; the marker alone names nothing.
    MGREFD(counted("TEAM"), counted("/SCHEM"), database, status);
    print("typed " + std::to_string(status) + " " + std::to_string(database));
    // The marker may be left out but no letter with it: "TEAM" matches "*TEAM", while "EAM" gives
    // 502.
    MGREFD(counted("EAM"), counted("/SCHEM"), database, status);
    print("shorter " + std::to_string(status) + " " + std::to_string(database));
    print(std::string("empty ") + (MGEMTY(4) ? "yes" : "no") + ", model empty " + (MGEMTY(1) ? "yes" : "no"));
    // On the sample both passes succeed with 2 required and 2 found. On the copy 1 is found both
    // times: flag 0 refuses it with status 1, flag 1 selects it.
    for (int32_t flag : {0, 1}) {
        MTRSFL(7, flag);
        MGEXIT();
        int32_t required = -1;
        int32_t found = -1;
        MGSELE(4, required, found, status);
        print("trace 7 at " + std::to_string(flag) + ": " + std::to_string(status) + ", required " +
              std::to_string(required) + ", found " + std::to_string(found) + ", selected " + selected_name());
    }
    // The loop ends with the flag at 1, which would leave the format test off.
    MTRSFL(7, 0);
    print("--- end");
    return 0;
}

class ReferenceSelection : public ProjectCommands {};

TEST_F(ReferenceSelection, TheOnlySchematicDatabaseIsSelectedAtTheStart) {
    const Outcome outcome = check_on_design(selection_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "reference databases 1, only 4, status 0\n"
              "start 0, selected 4 *TEAM/SCHEM\n"
              "found 0 4\n"
              "lower case 502 0\n"
              "typed 0 4\n"
              "shorter 502 0\n"
              "empty no, model empty no\n"
              "trace 7 at 0: 0, required 2, found 2, selected *TEAM/SCHEM\n"
              "trace 7 at 1: 0, required 2, found 2, selected *TEAM/SCHEM\n"
              "--- end\n");
}

class ReferenceWithoutMarker : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc004.txt", [](const std::string& text) {
                                const std::string marker = "    SCMARK /**  DBMK (201 0 0 0 0)\n";
                                std::string edited = text;
                                const std::size_t at = edited.find(marker);
                                // EXPECT lets the function go on, so the test below is still
                                // needed: erase at npos would throw.
                                EXPECT_NE(at, std::string::npos);
                                if (at != std::string::npos) edited.erase(at, marker.size());
                                return edited;
                            }}});
    }
};

TEST_F(ReferenceWithoutMarker, IsRefusedUnlessTheFormatTestIsOff) {
    const Outcome outcome = check_on_design(selection_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "reference databases 1, only 4, status 0\n"
              "start 1, selected 0 \n"
              "found 0 4\n"
              "lower case 502 0\n"
              "typed 0 4\n"
              "shorter 502 0\n"
              "empty no, model empty no\n"
              "trace 7 at 0: 1, required 2, found 1, selected \n"
              "trace 7 at 1: 0, required 2, found 1, selected *TEAM/SCHEM\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
