// Rule cases on boxes of the sample project ABC beside the records and the
// propagation: keyed sub-rules over the values an array holds, the masters
// a rule registers with, the tolerance of verification, a rule sequence and
// a repair the database refuses. Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "project_commands_fixture.h"
#include "rule_checks_support.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using namespace rule_checks;

constexpr int32_t kBoxType = name_code("BOX");
constexpr int32_t kDesignParameters = name_code("DESP");
constexpr int32_t kStatic = 0;
constexpr int32_t kDynamicRule = 1;

int store_rule(int32_t attribute, int32_t kind, int32_t key, const std::vector<int32_t>& code, int32_t status_word) {
    int32_t status = -1;
    SARSET(attribute, kind, key, code, kind, false, status_word, status);
    return status;
}

std::string reals_of(std::string_view element, int32_t attribute) {
    go(element);
    std::array<float, 10> values{};
    int32_t count = static_cast<int32_t>(values.size());
    DGETRA(attribute, values, count);
    db_clear_error();
    std::string text = "[";
    for (int32_t i = 0; i < count; ++i) {
        text += (i == 0 ? "" : " ") + std::to_string(std::lround(values[static_cast<std::size_t>(i)]));
    }
    return text + "]";
}

std::string code_name(int32_t code) {
    for (const auto& [name, value] : {std::pair{"POS", name_code("POS")}, {"ORI", name_code("ORI")},
                                      {"XLEN", kXlen}, {"ZLEN", kZlen}, {"YLEN", kYlen}}) {
        if (value == code) return name;
    }
    return std::to_string(code);
}

std::string length_of(std::string_view element) {
    go(element);
    float value = 0.0F;
    DGETR(kXlen, value);
    db_clear_error();
    return std::to_string(std::lround(value));
}

// The master attributes and rule attributes of the element's lists.
std::string masters_listed(std::string_view element) {
    std::array<int32_t, 1000> dependants{};
    std::array<int32_t, 500> masters{};
    std::array<int32_t, 500> rules{};
    int32_t count = 0;
    int32_t status = -1;
    SARRDS(500, named(element), count, dependants, masters, rules, status);
    std::string text = std::string(element) + " lists " + std::to_string(status) + ":";
    for (int32_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        text += " " + code_name(masters[k]) + ">" + code_name(rules[k]);
    }
    return text;
}

int sub_rule_checks() {
    print("--- checks");
    type_command_line("/E1");
    type_command_line("NEW BOX /BX1");
    type_command_line("DESP 1 2 3");
    // Sub-rule 5 has no value to replace among the three held.
    go("/BX1");
    print("key 2: " + std::to_string(store_rule(kDesignParameters, kReal, 2, compiled("(20)"), kStatic)));
    go("/BX1");
    print("key 5: " + std::to_string(store_rule(kDesignParameters, kReal, 5, compiled("(50)"), kStatic)));
    int32_t status = -1;
    SAREXE(named("/BX1"), kBoxType, kDesignParameters, status);
    print("executed " + std::to_string(status) + " " + reals_of("/BX1", kDesignParameters));
    // A later sub-rule reads the value an earlier one has just given.
    type_command_line("/E1");
    type_command_line("NEW BOX /BX2");
    type_command_line("XLEN 300");
    type_command_line("DESP 0 0");
    go("/BX2");
    store_rule(kDesignParameters, kReal, 1, compiled("(XLEN * 2)"), kStatic);
    go("/BX2");
    store_rule(kDesignParameters, kReal, 2, compiled("(DESP[1] + 1)"), kStatic);
    SAREXE(named("/BX2"), kBoxType, kDesignParameters, status);
    print("executed " + std::to_string(status) + " " + reals_of("/BX2", kDesignParameters));
    return 0;
}

// Registers the dynamic record of a real rule of the current element as
// SARSET builds it, and prints the status.
void register_rule(std::string_view label, int32_t attribute, const std::vector<int32_t>& code) {
    std::vector<int32_t> record{kDynamicRule, kReal};
    record.insert(record.end(), code.begin(), code.end());
    int32_t status = -1;
    SARSDL(attribute, current_reference(), kBoxType, record, static_cast<int32_t>(record.size()), status);
    print(std::string(label) + ": " + std::to_string(status));
}

int master_checks() {
    print("--- checks");
    type_command_line("/E1");
    type_command_line("NEW BOX /BX1");
    type_command_line("XLEN 300");
    type_command_line("/E1");
    type_command_line("NEW BOX /BX2");
    // The world position is registered as the position and orientation it
    // is made of: the stream reads WORPOS of /BX1 where the query read XLEN.
    go("/BX2");
    std::vector<int32_t> world = compiled("(XLEN OF /BX1 )");
    std::replace(world.begin(), world.end(), kXlen, name_code("WORPOS"));
    go("/BX2");
    register_rule("world position", kZlen, world);
    print(masters_listed("/BX1"));
    // An attribute the master's type lacks cannot be registered; the other
    // masters are.
    go("/BX2");
    const std::vector<int32_t> lacking = compiled("(XLEN OF /B1 + XLEN OF /BX1 )");
    go("/BX2");
    register_rule("lacking", kYlen, lacking);
    print(masters_listed("/B1"));
    print(masters_listed("/BX1"));
    return 0;
}

bool verified(std::string_view element, int32_t type, int32_t attribute) {
    bool consistent = false;
    int32_t status = -1;
    SARVER(named(element), type, attribute, false, consistent, status);
    return status == 0 && consistent;
}

int tolerance_checks() {
    print("--- checks");
    type_command_line("/E1");
    type_command_line("NEW BOX /BX1");
    go("/BX1");
    store_rule(kZlen, kReal, 0, compiled("(10)"), kStatic);
    for (const float held : {10.00005F, 10.0002F}) {
        go("/BX1");
        DPUTR(kZlen, held);
        db_clear_error();
        print("ZLEN " + std::to_string(held) + (verified("/BX1", kBoxType, kZlen) ? " equal" : " differs"));
    }
    // A direction ruled to be the beam's start direction, held 1 degree and
    // 0.005 degree away from it.
    constexpr int32_t kStartDirection = name_code("DRNS");
    constexpr int32_t kEndDirection = name_code("DRNE");
    constexpr int32_t kDirection = 7;
    go("/BEAM1");
    const std::array<float, 3> east{1.0F, 0.0F, 0.0F};
    DPUTRA(kStartDirection, east, 3);
    db_clear_error();
    const std::vector<int32_t> start = compiled("(DRNS)");
    go("/BEAM1");
    print("direction rule: " + std::to_string(store_rule(kEndDirection, kDirection, 0, start, kStatic)));
    for (const double degrees : {1.0, 0.005}) {
        const double angle = degrees * std::numbers::pi / 180.0;
        const std::array<float, 3> held{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), 0.0F};
        go("/BEAM1");
        DPUTRA(kEndDirection, held, 3);
        db_clear_error();
        print("DRNE " + std::to_string(degrees) + " degree" +
              (verified("/BEAM1", name_code("SCTN"), kEndDirection) ? " equal" : " differs"));
    }
    return 0;
}

// A rule sequence at the site listing /BB, /BC and /BD: /BC is not active,
// so only /BB's rules run; the walk below the site runs the rest once.
int sequence_checks() {
    print("--- checks");
    for (const std::string_view line :
         {"/E1", "NEW BOX /BB", "RLACT 1", "RULE SET XLEN STATIC (7)", "/E1", "NEW BOX /BC", "RLACT 0",
          "RULE SET XLEN STATIC (8)", "/E1", "NEW BOX /BD", "RLACT 1", "RULE SET XLEN STATIC (9)", "/S1",
          "NEW RLST /SEQ"}) {
        type_command_line(line);
    }
    go("/SEQ");
    std::vector<int32_t> listed;
    for (const std::string_view name : {"/BB", "/BC", "/BD"}) {
        const std::array<int32_t, 2> member = named(name);
        listed.insert(listed.end(), member.begin(), member.end());
    }
    DPUTFA(name_code("RLMEMB"), listed, 3);
    print("listed: " + std::to_string(db_last_error()));
    db_clear_error();
    std::vector<int32_t> members;
    int32_t executed = -1;
    SARXSQ(named("/SEQ"), members, executed);
    print("executed " + std::to_string(executed) + ": BB " + length_of("/BB") + " BC " +
          length_of("/BC") + " BD " + length_of("/BD"));
    print(std::string("done: BB ") + (SARDON(named("/BB"), members, executed) ? "yes" : "no") + " BD " +
          (SARDON(named("/BD"), members, executed) ? "yes" : "no"));
    SARXAL(named("/S1"));
    print("hierarchy: BC " + length_of("/BC") + " BD " + length_of("/BD"));
    // A repair needs the database open for writing: the catalogue is not.
    type_command_line("RULE CHECK REPAIR /A1");
    return 0;
}

class RuleCasesOnAbc : public ProjectCommands {};

TEST_F(RuleCasesOnAbc, ASequenceRunsItsActiveMembersFirst) {
    const Outcome outcome = check_on_design(sequence_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\n/E1\n/BB\n/E1\n/BC\n/E1\n/BD\n/S1\n/SEQ\nlisted: 0\n"
              "executed 1: BB 7 BC 0 BD 0\ndone: BB yes BD no\nhierarchy: BC 8 BD 9\n"
              "SPEC /A1 cannot be repaired: the database is not open for writing\n");
}

TEST_F(RuleCasesOnAbc, SubRulesReplaceOnlyTheValuesHeldAndSeeEachOthersValues) {
    const Outcome outcome = check_on_design(sub_rule_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\n/E1\n/BX1\nkey 2: 0\nkey 5: 0\n"
              "Sub-rule 5 of DESP of BOX /BX1 lies beyond the values held\n"
              "executed 0 [1 20 3]\n"
              "/E1\n/BX2\n1\nexecuted 0 [600 601]\n");
}

TEST_F(RuleCasesOnAbc, MastersAreRegisteredByWhatTheyHold) {
    const Outcome outcome = check_on_design(master_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\n/E1\n/BX1\n/E1\n/BX2\nXLEN 300mm\nworld position: 0\n/BX1 lists 0: POS>ZLEN ORI>ZLEN\n"
              "(2,201)   Attribute XLEN of BRAN /B1 cannot be read\nQ (XLEN OF /B1 + XLEN OF /BX1 )\n"
              "The rule of YLEN of BOX /BX2 reads XLEN of BRAN /B1, which cannot be registered\n"
              "lacking: 0\n/B1 lists 0:\n/BX1 lists 0: POS>ZLEN ORI>ZLEN XLEN>YLEN\n");
}

TEST_F(RuleCasesOnAbc, VerificationToleratesRoundingButNotADegree) {
    const Outcome outcome = check_on_design(tolerance_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\n/E1\n/BX1\nZLEN 10.000050 equal\nZLEN 10.000200 differs\nDRNS E\n"
              "direction rule: 0\nDRNE 1.000000 degree differs\nDRNE 0.005000 degree equal\n");
}

}  // namespace
}  // namespace krv::testing
