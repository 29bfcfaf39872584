// Rule records and their execution on boxes of the sample project ABC: what
// is stored for plain and keyed rules, what is refused and what a damaged
// record does, and the values a rule puts (units, rounding, hundredths).
// Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/opcodes.h"
#include "model/catalogue/unit_settings.h"
#include "project_commands_fixture.h"
#include "rule_checks_support.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using namespace rule_checks;

constexpr int32_t kBox = name_code("BOX");
constexpr int32_t kDesp = name_code("DESP");

// The current element's record of the attribute: its words, or the kernel
// error when there is none.
std::string record_of(int32_t attribute) {
    std::array<int32_t, 1000> words{};
    int32_t count = 1000;
    DGETIA(-attribute, words, count);
    const int32_t error = db_last_error();
    db_clear_error();
    if (error != 0) return "error " + std::to_string(error);
    std::string text = "[";
    for (int32_t i = 0; i < count; ++i) {
        text += (i == 0 ? "" : " ") + std::to_string(words[static_cast<std::size_t>(i)]);
    }
    return text + "]";
}

std::string real_of(std::string_view element, int32_t attribute) {
    go(element);
    float value = 0.0F;
    DGETR(attribute, value);
    db_clear_error();
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// The number of entries of the element's dependency lists, and their
// master attributes.
std::string entries_of(std::string_view element) {
    std::array<int32_t, 1000> dependants{};
    std::array<int32_t, 500> masters{};
    std::array<int32_t, 500> rules{};
    int32_t count = 0;
    int32_t status = 0;
    SARRDS(500, named(element), count, dependants, masters, rules, status);
    std::string text = std::to_string(count) + " entries";
    for (int32_t i = 0; i < count; ++i) text += masters[static_cast<std::size_t>(i)] == kXlen ? " XLEN" : " other";
    return text;
}

// A stream the rule routines keep without looking inside.
std::vector<int32_t> opaque(int32_t words, int32_t fill) {
    std::vector<int32_t> stream(static_cast<std::size_t>(words), fill);
    stream[0] = words;
    return stream;
}

int set(int32_t attribute, int32_t kind, int32_t key, const std::vector<int32_t>& code, int32_t type,
        int32_t status_word) {
    int32_t status = -1;
    SARSET(attribute, kind, key, code, type, false, status_word, status);
    return status;
}

int record_checks() {
    print("--- checks");
    type_command_line("/E1");
    type_command_line("NEW BOX /BX1");
    type_command_line("XLEN 300");
    type_command_line("YLEN 200");
    go("/BX1");
    // The longest plain rule fills the record's 500 words.
    print("498 words: " + std::to_string(set(kZlen, kReal, 0, opaque(498, 7), kReal, 0)));
    print("stored " + std::to_string(record_of(kZlen).size() > 1000 ? 500 : 0));
    print("499 words: " + std::to_string(set(kZlen, kReal, 0, opaque(499, 7), kReal, 0)));
    print("word kind: " + std::to_string(set(kZlen, 6, 0, opaque(3, 7), kReal, 0)));
    print("real for a logical: " + std::to_string(set(kZlen, 3, 0, opaque(3, 7), kReal, 0)));
    print("catalogue parameter: " + std::to_string(set(name_code("PARA"), kReal, 0, opaque(3, 7), kReal, 0)));
    // Sub-rules keep the order they were added in; a key set again is
    // replaced where it stands.
    for (const auto& [label, key, fill] : {std::tuple{"key 3", 3, 30}, {"key 1", 1, 10}, {"key 3 again", 3, 33}}) {
        const int status = set(kDesp, kReal, key, opaque(key == 1 ? 3 : 2, fill), kReal, 0);
        print(std::string(label) + ": " + std::to_string(status) + " " + record_of(kDesp));
    }
    int32_t status = -1;
    SARDEL(named("/BX1"), kBox, kDesp, kReal, 7, status);
    print("delete key 7: " + std::to_string(status) + " " + record_of(kDesp));
    SARDEL(named("/BX1"), kBox, kDesp, kReal, 1, status);
    print("delete key 1: " + std::to_string(status) + " " + record_of(kDesp));
    SARDEL(named("/BX1"), kBox, kDesp, kReal, 3, status);
    print("delete key 3: " + std::to_string(status) + " " + record_of(kDesp));
    print("sub-rule on a plain rule: " + std::to_string(set(kZlen, kReal, 2, opaque(2, 1), kReal, 0)));
    // Damaged keyed records: a length word of -1, a count past the words.
    for (const std::vector<int32_t>& damaged :
         {std::vector<int32_t>{0, 10, 5, 1, -1, 7, 7}, std::vector<int32_t>{0, 10, 9, 2, 2, 7}}) {
        bool ok = false;
        BPUTIA(-kDesp, damaged, static_cast<int32_t>(damaged.size()), named("/BX1"), kBox, ok);
        std::array<int32_t, 10> starts{};
        std::array<int32_t, 10> keys{};
        std::array<int32_t, 10> order{};
        int32_t count = -1;
        QPTSRD(damaged, static_cast<int32_t>(damaged.size()), count, starts, keys, order);
        RuleValue value;
        SARGRL(kDesp, kReal, value, status);
        print("damaged: decoded " + std::to_string(count) + ", add " +
              std::to_string(set(kDesp, kReal, 4, opaque(2, 1), kReal, 0)) + ", evaluate " + std::to_string(status));
    }
    // A dynamic rule replaced with the status kept stays dynamic, with only
    // its new masters.
    status = set(kZlen, kReal, 0, compiled("(XLEN + YLEN)"), kReal, 1);
    print("dynamic: " + std::to_string(status) + " ZLEN " + real_of("/BX1", kZlen) + ", " + entries_of("/BX1"));
    go("/BX1");
    status = set(kZlen, kReal, 0, compiled("(XLEN * 2)"), kReal, -1);
    print("replaced: " + std::to_string(status) + " ZLEN " + real_of("/BX1", kZlen) + " status word " +
          record_of(kZlen).substr(1, 1) + ", " + entries_of("/BX1"));
    type_command_line("YLEN 10");
    type_command_line("XLEN 50");
    print("after the puts: ZLEN " + real_of("/BX1", kZlen));
    return 0;
}

int execution_checks() {
    print("--- checks");
    type_command_line("/E1");
    type_command_line("NEW BOX /BX1");
    type_command_line("XLEN 300");
    type_command_line("NEW BOX /BX2");
    // Numbers without a unit are in the distance unit set; values read from
    // elements are millimetres already.
    int32_t unit = name_code("INCH");
    SDISUN(unit);
    for (const std::string_view expression : {"(2)", "(2 * 3)", "(XLEN OF /BX1 * 1)"}) {
        go("/BX2");
        const int status = set(kXlen, kReal, 0, compiled(expression), kReal, 1);
        print(std::string(expression) + ": " + std::to_string(status) + " " + real_of("/BX2", kXlen));
    }
    SDISUN(unit);
    // Integers round halves away from zero; a value no integer holds is
    // not put.
    constexpr int32_t kRepresentation = name_code("NAPP");
    for (const std::string_view expression : {"(2.5)", "(0 - 2.5)", "(100000 * 100000 * 100000 * 100000)"}) {
        go("/BX2");
        const int status = set(kRepresentation, 1, 0, compiled(expression), kReal, 1);
        int32_t value = 0;
        go("/BX2");
        DGETI(kRepresentation, value);
        db_clear_error();
        print(std::string(expression) + ": " + std::to_string(status) + " " + std::to_string(value));
    }
    // Hundredths of a degree.
    constexpr int32_t kBang = name_code("BANG");
    type_command_line("/BEAM1");
    const int stored = set(kBang, 1, 0, compiled("(45)"), kReal, 0);
    int32_t status = -1;
    SAREXE(named("/BEAM1"), name_code("SCTN"), kBang, status);
    int32_t hundredths = 0;
    go("/BEAM1");
    DGETI(kBang, hundredths);
    db_clear_error();
    print("BANG: " + std::to_string(stored) + " " + std::to_string(status) + " " + std::to_string(hundredths));
    return 0;
}

std::string order_of(const std::vector<std::string_view>& names) {
    std::vector<int32_t> rules;
    for (const std::string_view name : names) {
        const std::array<int32_t, 2> r = named(name);
        rules.insert(rules.end(), {r[0], r[1], kBox, kXlen});
    }
    std::vector<int32_t> order;
    int32_t status = -1;
    SARSRT(rules, static_cast<int32_t>(names.size()), order, status);
    std::string text = std::to_string(status) + ":";
    for (const int32_t n : order) text += " " + std::string(names[static_cast<std::size_t>(n) - 1]);
    return text;
}

int order_checks() {
    for (const std::string_view line :
         {"/E1", "NEW BOX /RQ1", "RULE SET XLEN STATIC (7)", "/E1", "NEW BOX /RP1",
          "RULE SET XLEN STATIC (XLEN OF /RQ1 * 2)", "/E1", "NEW BOX /RA1", "/E1", "NEW BOX /RA2",
          "RULE SET XLEN STATIC (XLEN OF /RA1 + 1)", "/RA1", "RULE SET XLEN STATIC (XLEN OF /RA2 + 1)"}) {
        type_command_line(line);
    }
    print("--- checks");
    // A static rule runs after the static rule it reads, whatever the order
    // given; two that read each other keep the order given.
    print("P, Q: " + order_of({"/RP1", "/RQ1"}));
    print("Q, P: " + order_of({"/RQ1", "/RP1"}));
    print("A2, A1: " + order_of({"/RA2", "/RA1"}));
    // The command runs a selection's rules in that order.
    type_command_line("/E1");
    type_command_line("RULE EXECUTE XLEN FOR /RP1 /RQ1");
    print("RP1 " + real_of("/RP1", kXlen) + ", RQ1 " + real_of("/RQ1", kXlen));
    return 0;
}

class RuleRecordsOnAbc : public ProjectCommands {};

TEST_F(RuleRecordsOnAbc, StaticRulesRunAfterTheStaticRulesTheyRead) {
    const Outcome outcome = check_on_design(order_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\nP, Q: 0: /RQ1 /RP1\nQ, P: 0: /RQ1 /RP1\nA2, A1: 0: /RA2 /RA1\n/E1\n"
              "RP1 14.0, RQ1 7.0\n");
}

TEST_F(RuleRecordsOnAbc, RecordsAreStoredRefusedAndWalkedWithinTheirWords) {
    const Outcome outcome = check_on_design(record_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // A damaged record ends the walk where its words end: nothing stored
    // on top of it, nothing evaluated from outside it.
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\n/E1\n/BX1\n498 words: 0\nstored 500\n499 words: 28\nword kind: 34\n"
              "real for a logical: 34\ncatalogue parameter: 16\n"
              "key 3: 0 [0 10 1 3 2 30]\nkey 1: 0 [0 10 2 3 2 30 1 3 10 10]\n"
              "key 3 again: 0 [0 10 2 3 2 33 1 3 10 10]\ndelete key 7: 45 [0 10 2 3 2 33 1 3 10 10]\n"
              "delete key 1: 0 [0 10 1 3 2 33]\ndelete key 3: 0 error 18\nsub-rule on a plain rule: 43\n"
              "damaged: decoded 0, add 43, evaluate 27\n"
              "Sub-rule 2 of DESP of BOX /BX1 lies beyond the values held\n"
              "damaged: decoded 1, add 43, evaluate 27\n"
              "dynamic: 0 ZLEN 500.0, 2 entries XLEN other\n"
              "replaced: 0 ZLEN 600.0 status word 1, 1 entries XLEN\n"
              "after the puts: ZLEN 100.0\n");
}

TEST_F(RuleRecordsOnAbc, ExecutionPutsValuesInTheAttributesUnitsAndKinds) {
    const Outcome outcome = check_on_design(execution_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\n/E1\n/BX1\n/BX2\n(2): 0 50.8\n(2 * 3): 0 152.4\n"
              "(XLEN OF /BX1 * 1): 0 300.0\n(2.5): 0 3\n(0 - 2.5): 0 -3\n"
              "(100000 * 100000 * 100000 * 100000): 27 -3\n"
              "/BEAM1\nBANG: 0 0 4500\n");
}

}  // namespace
}  // namespace krv::testing
