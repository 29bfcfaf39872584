// The reuse flag of a catalogue component of ABC recomputed from its reuse
// expressions, as the catalogue commands have it recomputed after writing
// one: the expressions are set as rules (a text-valued one is moved into
// place from a text attribute's rule, as the catalogue commands store any
// expression while the check flag is off).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/macro/macro_errors.h"
#include "model/catalogue/expression_checks.h"
#include "module/krvcases/plug_support.h"
#include "module/reuse_flag.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Sets, moves and deletes the reuse expressions of one catalogue component and prints the
// recomputed flag after each step. For chosen steps it also prints what CATCHK finds in the
// expression, which explains why the flag falls to 0. The steps share the component's two rules,
// REUSEA and REUSEB, so each result depends on what earlier lines left there. A second check
// stores expressions at the edge of the record's size. Both need the catalogue open for writing,
// which the fixture arranges by editing the project's system text before the run.
constexpr int32_t kReuseA = name_code("REUSEA");
constexpr int32_t kReuseB = name_code("REUSEB");
constexpr int32_t kDescription = name_code("DESC");

void typed(std::string_view line) { type_command_line(std::string(line)); }

std::string flag_of(std::string_view component) {
    const std::array<int32_t, 2> element = sample_element(component);
    SCRUSE(element);
    // Returns to the component before the read, because DGETI reads the current element and SCRUSE
    // was given its element by reference.
    go_to_reference(element);
    int32_t flag = -1;
    DGETI(name_code("REUSE"), flag);
    // The error has to be picked up before it is cleared; it is what tells "unset", an element on
    // which the flag cannot be read, from a flag of 0.
    const int32_t error = db_last_error();
    db_clear_error();
    return error != 0 ? "unset" : std::to_string(flag);
}

void check_flag(const std::string& what) { check_output_line(what + ": " + flag_of("/C-TUBE-50")); }

// The rule record of the attribute on the current element moved to another.
void move_rule(int32_t from, int32_t to) {
    std::vector<int32_t> record(1000);
    // The count goes in as the room available and comes back as the number of words read, which is
    // then the number written to the other attribute.
    int32_t count = static_cast<int32_t>(record.size());
    // A negative attribute number addresses the attribute's rule instead of its value. Deleting
    // the source rule afterwards makes this a move, not a copy.
    DGETIA(-from, record, count);
    DPUTIA(-to, record, count);
    DRMUDA(-from);
    db_clear_error();
}

// CATCHK of the reuse expression the rule of REUSEA holds now.
void check_conditions(const std::string& what) {
    const std::array<int32_t, 2> element = sample_element("/C-TUBE-50");
    go_to_reference(element);
    std::vector<int32_t> record(1000);
    int32_t count = static_cast<int32_t>(record.size());
    DGETIA(-kReuseA, record, count);
    db_clear_error();
    // The first two words are the record's head and the code starts at the third. With no record
    // the count may be below 2; taking at least 2 then gives an empty code instead of a range that
    // ends before it starts.
    const std::vector<int32_t> code(record.begin() + 2, record.begin() + std::max(count, 2));
    // All three findings start as true, so a 0 in the output shows that CATCHK really wrote it.
    bool textual = true;
    bool foreign = true;
    bool badattr = true;
    int32_t attribute = -1;
    CATCHK(element, code, textual, foreign, badattr, attribute);
    check_output_line(what + ": textual " + std::to_string(textual) + ", foreign " + std::to_string(foreign) +
                      ", bad " + std::to_string(badattr) + " " +
                      (attribute == 0 ? std::string("none") : attribute_name(attribute)));
}

int reuse_checks() {
    typed("/C-TUBE-50");
    check_output_line("--- checks");
    check_flag("no expression");
    typed("RULE SET REUSEA (PARA[1] GT 0)");
    check_conditions("own parameter");
    check_flag("own parameter");
    // REUSEA alone gave 1. One expression that looks at another component is enough to bring the
    // flag to 0, and deleting it brings back the 1.
    typed("RULE SET REUSEB (PARA[2] OF /C-ELBO-50-SR GT 0)");
    check_flag("and another component's parameter");
    typed("RULE DELETE REUSEB");
    check_flag("the other one deleted");
    // Replaces the good expression with one on an attribute that CATCHK reports as bad by name,
    // and the flag falls to 0 with it.
    typed("RULE SET REUSEA (REUSE GT 0)");
    check_conditions("a plain attribute");
    check_flag("a plain attribute");
    typed("RULE SET DESC ('TUBES')");
    typed("/C-TUBE-50");
    move_rule(kDescription, kReuseA);
    check_conditions("a text");
    check_flag("a text");
    typed("RULE SET REUSEA (PARA[2] OF /C-ELBO-50-SR GT 0)");
    check_conditions("another component's parameter");
    typed("RULE DELETE REUSEA");
    // Without any expression the flag is 0, as at the start: it takes an acceptable expression to
    // raise it.
    check_flag("none left");
    check_output_line("an elbow's design element: " + flag_of("/EL2"));
    return 0;
}

// A rule record holds 1000 words, two of them before the code: a code of 998
// words fits, one of 999 is refused with the put's own message.
int longest_reuse_expression() {
    typed("/C-TUBE-50");
    check_output_line("--- checks");
    const std::array<int32_t, 2> element = sample_element("/C-TUBE-50");
    // The order matters: the 998 words are stored first, so after the refusal of 999 the held size
    // of 998 shows that the earlier expression was left untouched.
    for (const int32_t length : {998, 999}) {
        std::vector<int32_t> code(static_cast<std::size_t>(length), 0);
        // The code's first word holds its own length; the remaining words are zero, as only the
        // size counts here.
        code[0] = length;
        bool ok = true;
        put_reuse_expression(kReuseA, code, 2, element, current_element_type(), ok);
        zek_report_pending_error();
        std::fflush(stdout);
        // The held code is looked up by attribute alone, so the component is made current again
        // after the put.
        go_to_reference(element);
        check_output_line(std::to_string(length) + " words: ok " + std::to_string(ok) + ", held " +
                          std::to_string(reuse_expression_code(kReuseA).size()));
    }
    return 0;
}

// ABC with its catalogue open for writing in the module.
class ReuseFlagOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abcsys.txt", [](const std::string& system) {
                                const std::string read_only = "CMMO  TYNU 2  MODE \"R\"";
                                std::string edited = system;
                                const std::size_t at = edited.find(read_only);
                                if (at != std::string::npos) {
                                    // Changes just the first match, and only the mode within it.
                                    // The result has another length, so the position found is used
                                    // before anything else is edited.
                                    edited.replace(at, read_only.size(), "CMMO  TYNU 2  MODE \"Write\"");
                                }
                                return edited;
                            }}});
    }
};

TEST_F(ReuseFlagOnAbc, TheFlagFollowsTheReuseExpressions) {
    const Outcome outcome = check_on_design(reuse_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "no expression: 0\n"
              "own parameter: textual 0, foreign 0, bad 0 none\n"
              "own parameter: 1\n"
              "and another component's parameter: 0\n"
              "the other one deleted: 1\n"
              "a plain attribute: textual 0, foreign 0, bad 1 REUSE\n"
              "a plain attribute: 0\n"
              "a text: textual 1, foreign 0, bad 0 none\n"
              "a text: 0\n"
              "another component's parameter: textual 0, foreign 1, bad 0 none\n"
              "none left: 0\n"
              "an elbow's design element: unset\n")
        << outcome.err;
}

TEST_F(ReuseFlagOnAbc, AnExpressionTooLongForTheRuleRecordIsRefusedWithAMessage) {
    const Outcome outcome = check_on_design(longest_reuse_expression);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The refusal's message and the echoed command line stand before the second result, because
    // the pending error is reported before that line is printed.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "998 words: ok 1, held 998\n"
              "(41,303)  Too many values, or a text too long, for REUSEA\n"
              "/C-TUBE-50\n"
              "999 words: ok 0, held 998\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
