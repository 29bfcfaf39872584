// The consistency check of rules and the bound of one propagation, on boxes
// of the sample project ABC made by typed commands: entries taken off a
// master or left on a former one are reported and repaired; a chain of
// rules longer than the work list is brought up to date as far as it goes
// and the user is told.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/objects/db_undo.h"
#include "project_commands_fixture.h"
#include "rule_checks_support.h"

namespace krv::testing {
namespace {

using namespace rule_checks;

void typed(std::string_view line) {
    print("> " + std::string(line));
    type_command_line(line);
}

struct Lists {
    std::array<int32_t, 1000> dependants{};
    std::array<int32_t, 500> masters{};
    std::array<int32_t, 500> rules{};
    int32_t count = 0;
};

// The element's lists as the kernel holds them, and put back through the
// kernel alone, as a damaged or outdated database would hold them.
Lists held_lists(std::string_view element) {
    go(element);
    Lists l;
    int32_t held = 500;
    DGETFA(name_code("RULDEP"), l.dependants, held);
    l.count = held;
    held = 500;
    DGETIA(name_code("RULMAS"), l.masters, held);
    held = 500;
    DGETIA(name_code("RULATT"), l.rules, held);
    db_clear_error();
    return l;
}

void put_held_lists(std::string_view element, const Lists& l, int32_t count) {
    go(element);
    DPUTFA(name_code("RULDEP"), l.dependants, count);
    DPUTIA(name_code("RULMAS"), l.masters, count);
    DPUTIA(name_code("RULATT"), l.rules, count);
    db_clear_error();
}

int consistency_checks() {
    for (const std::string_view line : {"/E1", "NEW BOX /BX1", "XLEN 300", "YLEN 200",
                                        "RULE SET ZLEN DYNAMIC (XLEN + YLEN)"}) {
        type_command_line(line);
    }
    print("--- checks");
    // /BX1 lists XLEN and YLEN for its own rule; the second is lost.
    put_held_lists("/BX1", held_lists("/BX1"), 1);
    for (const std::string_view line : {"RULE CHECK /E1", "RULE CHECK REPAIR /E1", "RULE CHECK /E1"}) typed(line);
    // /BX2's rule reads /BX1 and then /BX3; /BX1 keeps the entry.
    for (const std::string_view line : {"/E1", "NEW BOX /BX3", "XLEN 5", "/E1", "NEW BOX /BX2",
                                        "RULE SET XLEN DYNAMIC (ZLEN OF /BX1 * 2)"}) {
        type_command_line(line);
    }
    const Lists former = held_lists("/BX1");
    type_command_line("/BX2");
    typed("RULE SET XLEN DYNAMIC (XLEN OF /BX3 * 2)");
    put_held_lists("/BX1", former, former.count);
    for (const std::string_view line : {"RULE CHECK /BX1", "RULE CHECK REPAIR /BX1", "RULE CHECK /BX1"}) typed(line);
    const Lists kept = held_lists("/BX1");
    print("/BX1 keeps " + std::to_string(kept.count) + " entries, " +
          (kept.masters[0] == kXlen && kept.masters[1] == kYlen ? "XLEN then YLEN" : "out of order"));
    return 0;
}

// Each box's XLEN one more than the box before's.
int chain_checks() {
    type_command_line("/E1");
    type_command_line("NEW BOX /C0");
    for (int i = 1; i <= 1000; ++i) {
        type_command_line("/E1");
        type_command_line("NEW BOX /C" + std::to_string(i));
        type_command_line("RULE SET XLEN DYNAMIC (XLEN OF /C" + std::to_string(i - 1) + " + 1)");
    }
    print("--- checks");
    typed("/C0");
    typed("XLEN 100");
    for (const std::string_view line : {"Q XLEN OF /C499", "Q XLEN OF /C500", "Q XLEN OF /C501"}) typed(line);
    // From the middle the rest of the chain fits.
    typed("/C501");
    typed("RULE EXECUTE XLEN");
    typed("Q XLEN OF /C1000");
    return 0;
}

// A put that runs two rules, undone: the three values and the lists come
// back as they were.
int undo_checks() {
    for (const std::string_view line : {"/E1", "NEW BOX /BX1", "XLEN 300", "YLEN 200",
                                        "RULE SET ZLEN DYNAMIC (XLEN + YLEN)", "/E1", "NEW BOX /BX2",
                                        "RULE SET XLEN DYNAMIC (ZLEN OF /BX1 * 2)", "/BX1"}) {
        type_command_line(line);
    }
    print("--- checks");
    const auto values = [] {
        go("/BX1");
        float x = 0.0F;
        float z = 0.0F;
        DGETR(kXlen, x);
        DGETR(kZlen, z);
        go("/BX2");
        float x2 = 0.0F;
        DGETR(kXlen, x2);
        db_clear_error();
        return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(z)) + " " +
               std::to_string(static_cast<int>(x2)) + ", lists " + std::to_string(held_lists("/BX1").count);
    };
    print("before: " + values());
    print(std::string("mark: ") + (DB_Undo::instance()->lowLevelMark() ? "set" : "refused"));
    type_command_line("/BX1");
    typed("XLEN 400");
    print("after: " + values());
    print(std::string("undo: ") + (DB_Undo::instance()->undo() ? "done" : "refused"));
    print("undone: " + values());
    return 0;
}

class RuleConsistencyOnAbc : public ProjectCommands {};

TEST_F(RuleConsistencyOnAbc, UndoBringsBackTheValuesTheRulesChanged) {
    const Outcome outcome = check_on_design(undo_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\nbefore: 300 500 1000, lists 3\nmark: set\n> XLEN 400\n"
              "after: 400 600 1200, lists 3\nundo: done\nundone: 300 500 1000, lists 3\n");
}

TEST_F(RuleConsistencyOnAbc, MissingAndFalseEntriesAreReportedAndRepaired) {
    const Outcome outcome = check_on_design(consistency_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\n"
              "> RULE CHECK /E1\n"
              "BOX /BX1 does not list the rule of ZLEN of BOX /BX1, which reads its YLEN\n"
              "> RULE CHECK REPAIR /E1\n"
              "BOX /BX1 does not list the rule of ZLEN of BOX /BX1, which reads its YLEN\n"
              "The entry for the rule of ZLEN of BOX /BX1 has been added\n"
              "> RULE CHECK /E1\n"
              "/E1\n"
              "/BX3\n"
              "/E1\n"
              "/BX2\n"
              "> RULE SET XLEN DYNAMIC (XLEN OF /BX3 * 2)\n"
              "> RULE CHECK /BX1\n"
              "BOX /BX1 lists the rule of XLEN of BOX /BX2 as reading its ZLEN, which it does not\n"
              "> RULE CHECK REPAIR /BX1\n"
              "BOX /BX1 lists the rule of XLEN of BOX /BX2 as reading its ZLEN, which it does not\n"
              "The entry for the rule of XLEN of BOX /BX2 has been removed\n"
              "> RULE CHECK /BX1\n"
              "/BX1 keeps 2 entries, XLEN then YLEN\n");
}

TEST_F(RuleConsistencyOnAbc, APropagationBeyondItsWorkListSaysSo) {
    const Outcome outcome = check_on_design(chain_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\n"
              "> /C0\n"
              "/C0\n"
              "> XLEN 100\n"
              "(2,42)    Not all rules depending on XLEN of BOX /C0 were brought up to date\n"
              "XLEN 100\n"
              "> Q XLEN OF /C499\n"
              "XLEN 599mm\n"
              "> Q XLEN OF /C500\n"
              "XLEN 500mm\n"
              "> Q XLEN OF /C501\n"
              "XLEN 501mm\n"
              "> /C501\n"
              "/C501\n"
              "> RULE EXECUTE XLEN\n"
              "> Q XLEN OF /C1000\n"
              "XLEN 1000mm\n");
}

}  // namespace
}  // namespace krv::testing
