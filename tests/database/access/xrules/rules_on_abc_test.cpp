// Attribute rules on boxes of the sample project ABC, made by typed
// commands at /E1: a rule is stored from the expression a query compiled
// last, and the values are read back with Q as a user reads them. Each
// check prints lines; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/opcodes.h"
#include "project_commands_fixture.h"
#include "rule_checks_support.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using namespace rule_checks;

constexpr int32_t kDynamic = 1;

std::string name_text(int32_t code) {
    if (code == kXlen) return "XLEN";
    if (code == kYlen) return "YLEN";
    if (code == kZlen) return "ZLEN";
    return std::to_string(code);
}

// Typed as the host types it; what it printed goes to standard output.
void type(std::string_view line) {
    print("> " + std::string(line));
    type_command_line(line);
    std::fflush(stdout);
}

// Stores a dynamic real rule on the current element and prints its status.
void rule(std::string_view attribute, int32_t code, std::string_view expression, int32_t status_word = kDynamic) {
    const std::vector<int32_t> stream = compiled(expression);
    int32_t status = -1;
    SARSET(code, kReal, 0, stream, kReal, false, status_word, status);
    print("rule " + std::string(attribute) + " " + std::string(expression) + ": " + std::to_string(status));
}

// The three dependency lists' lengths of the element.
std::string lists_of(std::string_view name) {
    std::array<int32_t, 1000> dependants{};
    std::array<int32_t, 500> masters{};
    std::array<int32_t, 500> rules{};
    int32_t count = -1;
    int32_t status = -1;
    SARRDS(500, named(name), count, dependants, masters, rules, status);
    std::string text = std::string(name) + " lists " + std::to_string(count) + " status " + std::to_string(status);
    for (int32_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        text += " (" + std::string(dependants[2 * k] == named("/BX1")[0] && dependants[2 * k + 1] == named("/BX1")[1]
                                           ? "/BX1"
                                           : "/BX2") +
                " " + name_text(masters[k]) + " " + name_text(rules[k]) + ")";
    }
    return text;
}

int propagation_checks() {
    print("--- checks");
    type("/E1");
    type("NEW BOX /BX1");
    type("XLEN 300");
    type("YLEN 200");
    rule("ZLEN", kZlen, "(XLEN + YLEN)");
    type("Q ZLEN");
    type("XLEN 400");
    type("Q ZLEN");
    type("/E1");
    type("NEW BOX /BX2");
    rule("XLEN", kXlen, "(ZLEN OF /BX1 * 2)");
    type("Q XLEN");
    type("/BX1");
    type("XLEN 500");
    type("Q XLEN OF /BX2");
    print(lists_of("/BX1"));
    // Overwriting a ruled value warns once; its dependants follow the value.
    type("ZLEN 100");
    type("Q XLEN OF /BX2");
    int32_t status = -1;
    SAREXE(named("/BX1"), name_code("BOX"), kZlen, status);
    SARDEP(named("/BX1"), name_code("BOX"), kZlen, status);
    print("executed: " + std::to_string(status));
    type("Q ZLEN");
    type("Q XLEN OF /BX2");
    // A cycle: each rule runs once, then the one found stale runs again.
    rule("YLEN", kYlen, "(XLEN OF /BX2 / 10)");
    type("Q YLEN");
    type("Q ZLEN");
    type("Q XLEN OF /BX2");
    bool consistent = true;
    for (const int32_t attribute : {kXlen, kYlen, kZlen}) {
        SARVER(named("/BX1"), name_code("BOX"), attribute, true, consistent, status);
        print(name_text(attribute) + (consistent ? " consistent" : " differs"));
    }
    // Deleting a dynamic rule takes its entries off every master.
    type("/BX2");
    SARDEL(named("/BX2"), name_code("BOX"), kXlen, kReal, 0, status);
    print("deleted: " + std::to_string(status));
    print(lists_of("/BX1"));
    SARDEL(named("/BX2"), name_code("BOX"), kXlen, kReal, 0, status);
    print("deleted again: " + std::to_string(status));
    return 0;
}

int command_checks() {
    print("--- checks");
    for (const std::string_view line :
         {"/E1", "NEW BOX /BX1", "XLEN 300", "YLEN 200", "RULE SET ZLEN DYNAMIC (XLEN + YLEN)", "Q ZLEN", "XLEN 400",
          "Q ZLEN", "/E1", "NEW BOX /BX2", "RULE SET XLEN DYNAMIC (ZLEN OF /BX1 * 2)", "Q XLEN", "/BX1", "ZLEN 100",
          "Q XLEN OF /BX2", "RULE VERIFY ALL", "RULE EXECUTE ZLEN", "Q ZLEN", "Q XLEN OF /BX2", "RULE VERIFY ALL",
          "RULE CHECK /BX1", "RULE STATIC ZLEN", "XLEN 10", "Q ZLEN", "RULE DYNAMIC ZLEN", "Q ZLEN",
          "RULE DELETE ZLEN", "RULE VERIFY ZLEN", "RULE DELETE ZLEN",
          // Refusals: an attribute barred, an unknown word, an attribute the
          // type lacks, an expression of the wrong kind.
          "RULE SET PARA (1)", "RULE FROB", "RULE SET BORE (1)", "RULE SET XLEN (TRUE)", "Q XLEN",
          "RULE SET ZLEN (XLEN) FOR ALL BOX WITH (XLEN GT 100000)", "RULE EXECUTE HIERARCHY"}) {
        type(line);
    }
    return 0;
}

class RulesOnAbc : public ProjectCommands {};

TEST_F(RulesOnAbc, TheRuleCommandSetsVerifiesExecutesSwitchesChecksAndDeletes) {
    const Outcome outcome = check_on_design(command_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // Refused commands store nothing: XLEN keeps its value after a rule of the
    // wrong kind, and an empty selection changes nothing.
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\n"
              "> /E1\n"
              "/E1\n"
              "> NEW BOX /BX1\n"
              "/BX1\n"
              "> XLEN 300\n"
              "> YLEN 200\n"
              "> RULE SET ZLEN DYNAMIC (XLEN + YLEN)\n"
              "> Q ZLEN\n"
              "ZLEN 500mm\n"
              "> XLEN 400\n"
              "> Q ZLEN\n"
              "ZLEN 600mm\n"
              "> /E1\n"
              "/E1\n"
              "> NEW BOX /BX2\n"
              "/BX2\n"
              "> RULE SET XLEN DYNAMIC (ZLEN OF /BX1 * 2)\n"
              "> Q XLEN\n"
              "XLEN 1200mm\n"
              "> /BX1\n"
              "/BX1\n"
              "> ZLEN 100\n"
              "The value of ZLEN of BOX /BX1 differs from its rule\n"
              "> Q XLEN OF /BX2\n"
              "XLEN 200mm\n"
              "> RULE VERIFY ALL\n"
              "The value of ZLEN of BOX /BX1 differs from its rule\n"
              "> RULE EXECUTE ZLEN\n"
              "> Q ZLEN\n"
              "ZLEN 600mm\n"
              "> Q XLEN OF /BX2\n"
              "XLEN 1200mm\n"
              "> RULE VERIFY ALL\n"
              "> RULE CHECK /BX1\n"
              "> RULE STATIC ZLEN\n"
              "> XLEN 10\n"
              "> Q ZLEN\n"
              "ZLEN 600mm\n"
              "> RULE DYNAMIC ZLEN\n"
              "> Q ZLEN\n"
              "ZLEN 210mm\n"
              "> RULE DELETE ZLEN\n"
              "> RULE VERIFY ZLEN\n"
              "> RULE DELETE ZLEN\n"
              "(2,29)    ZLEN has no rule\n"
              "RULE DELETE ZLEN\n"
              "> RULE SET PARA (1)\n"
              "(2,43)    The rule of PARA of BOX /BX1 cannot be stored\n"
              "RULE SET PARA (1)\n"
              "> RULE FROB\n"
              "(47,15)   Command not recognised here\n"
              "RULE ^^FROB\n"
              "> RULE SET BORE (1)\n"
              "(2,6)     BORE is not an attribute of this element type, or not in the dictionary\n"
              "RULE SET BORE (1)\n"
              "> RULE SET XLEN (TRUE)\n"
              "(2,34)    The expression is of the wrong kind for attribute XLEN\n"
              "RULE SET XLEN (TRUE)\n"
              "> Q XLEN\n"
              "XLEN 10mm\n"
              "> RULE SET ZLEN (XLEN) FOR ALL BOX WITH (XLEN GT 100000)\n"
              "(2,30)    No elements have been selected\n"
              "RULE SET ZLEN (XLEN) FOR ALL BOX WITH (XLEN GT 100000)\n"
              "> RULE EXECUTE HIERARCHY\n");
}

TEST_F(RulesOnAbc, DynamicRulesFollowTheValuesTheyReadAndWarnWhenOverwritten) {
    const Outcome outcome = check_on_design(propagation_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The figures a user sees: each overwrite of a ruled value warns once,
    // and the cycle ZLEN -> XLEN of /BX2 -> YLEN -> ZLEN runs each rule once,
    // then YLEN again, found stale, leaving ZLEN stale for RULE VERIFY.
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\n> /E1\n/E1\n> NEW BOX /BX1\n/BX1\n> XLEN 300\n> YLEN 200\n"
              "rule ZLEN (XLEN + YLEN): 0\n> Q ZLEN\nZLEN 500mm\n> XLEN 400\n> Q ZLEN\nZLEN 600mm\n"
              "> /E1\n/E1\n> NEW BOX /BX2\n/BX2\nrule XLEN (ZLEN OF /BX1 * 2): 0\n"
              "> Q XLEN\nXLEN 1200mm\n> /BX1\n/BX1\n> XLEN 500\n> Q XLEN OF /BX2\nXLEN 1400mm\n"
              "/BX1 lists 3 status 0 (/BX1 XLEN ZLEN) (/BX1 YLEN ZLEN) (/BX2 ZLEN XLEN)\n"
              "> ZLEN 100\nThe value of ZLEN of BOX /BX1 differs from its rule\n"
              "> Q XLEN OF /BX2\nXLEN 200mm\n"
              "executed: 0\n> Q ZLEN\nZLEN 700mm\n> Q XLEN OF /BX2\nXLEN 1400mm\n"
              ""
              "The value of YLEN of BOX /BX1 differs from its rule\n"
              "The rule of YLEN of BOX /BX1 is part of a cycle and has been executed again\n"
              "rule YLEN (XLEN OF /BX2 / 10): 0\n"
              "> Q YLEN\nYLEN 128mm\n> Q ZLEN\nZLEN 640mm\n> Q XLEN OF /BX2\nXLEN 1280mm\n"
              "XLEN consistent\nYLEN consistent\nThe value of ZLEN of BOX /BX1 differs from its rule\nZLEN differs\n"
              "> /BX2\n/BX2\ndeleted: 0\n/BX1 lists 2 status 0 (/BX1 XLEN ZLEN) (/BX1 YLEN ZLEN)\n"
              "deleted again: 29\n");
}

}  // namespace
}  // namespace krv::testing
