// The module's own commands at their steps: the debug command's modes as the
// modelling library's journal records them, the table of inter-database
// macro pairs and its refusals, and the clash display's automatic update.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "checks/clash/clash_display.h"
#include "command_trace.h"
#include "geometry/modeller/gm_forms_output.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_settings.h"
#include "module/interdb_macros.h"
#include "module/krvact/commands/module_commands.h"
#include "module/sp/token_accessors.h"

namespace krv::testing {
namespace {

std::size_t count_of(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

class ModuleCommands : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        gm_settings().journal_on = true;
        gm_output_streams().journal = &journal;
    }
    void TearDown() override {
        GMMLEV(0);
        gm_output_streams().journal = nullptr;
        gm_settings().journal_on = false;
        debug_command_record() = DebugCommandRecord{};
        interdb_macro_table() = InterDatabaseMacroTable{};
        interdb_macro_number() = 0;
        clash_display_lists().automatic_update = false;
        CommandLineTest::TearDown();
    }
    void debug(int32_t step, int32_t value = 0) {
        TKSVLI(value);
        KRVDBG(step);
    }
    std::string journal_lines() {
        std::string text = journal.str();
        journal.str("");
        return text;
    }
    std::ostringstream journal;
};

TEST_F(ModuleCommands, TheDebugLevelGoesWhereTheModeSays) {
    struct Case {
        int32_t mode;
        int32_t value;
        std::string journal;
    };
    const std::vector<Case> cases = {
        {1, 3, "gmdbug 3\n"},
        {2, 2, "gmmlev 2\n"},
        {2, 3, "gmmout\n"},
        // Above 3 the output is written and monitoring starts again.
        {2, 4, "gmmout\ngmmini\n"},
        {3, 4, ""},
        {0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.value));
        debug(6, c.mode);
        debug(7, c.value);
        std::string lines = journal_lines();
        // Only the routines the command calls are asked for.
        std::string kept;
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("gmdbug", 0) == 0 || line.rfind("gmm", 0) == 0) kept += line + "\n";
        EXPECT_EQ(kept, c.journal);
    }
    debug(11, 5);
    debug(12, 9);
    EXPECT_EQ(debug_command_record().range, (std::array<int32_t, 2>{5, 9}));
    debug(4);
    EXPECT_EQ(debug_command_record().mode, 0);
    EXPECT_EQ(debug_command_record().range, (std::array<int32_t, 2>{0, 1000}));
}

TEST_F(ModuleCommands, APairOfDatabasesIsRecordedOnceAndTheTableHoldsTen) {
    InterDatabaseMacroTable& table = interdb_macro_table();
    int32_t step = 3;
    for (int32_t second = 2; second <= 11; ++second) {
        table.first_database = 1;
        table.second_database = second;
        IDBMAC(step);
    }
    EXPECT_EQ(table.count, 10);
    // Without a project there is no macro database to allocate a number in:
    // each pair is kept with macro number 0, said once each.
    const std::string refused = reported_lines();
    EXPECT_EQ(count_of(refused, "(42,99)"), 10u) << refused;
    for (const auto& entry : table.entries) EXPECT_EQ(entry[2], 0);
    table.second_database = 2;
    IDBMAC(step);
    EXPECT_NE(reported_lines().find("(61,633)"), std::string::npos);
    table.first_database = 12;
    table.second_database = 13;
    IDBMAC(step);
    EXPECT_NE(reported_lines().find("(61,634)"), std::string::npos);
    EXPECT_EQ(table.count, 10);
    step = 4;
    IDBMAC(step);
    EXPECT_EQ(table.count, 0);
}

TEST_F(ModuleCommands, TheAutomaticClashUpdateFollowsOnAndOff) {
    int32_t step = 4;
    TKSONO(-1);
    KRVCL(step);
    EXPECT_TRUE(clash_display_lists().automatic_update);
    TKSONO(0);
    KRVCL(step);
    EXPECT_FALSE(clash_display_lists().automatic_update);
}

}  // namespace
}  // namespace krv::testing
