// Element operands on the sample project ABC, opened by the project commands
// in a child process: a BOX /BX1 made below /E1 with XLEN 300 and YLEN 200,
// its expressions compiled from text at the element and evaluated there and
// from elsewhere, the fast path, a list of members, computed indexes, the
// attributes read, the nesting limit; and on a variant with data access
// control, a rule member whose condition is a stored expression. Each check
// prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/operand_list.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kBox = name_code("BOX");

// The grammar the child compiles with: made by the test before the child
// starts, so that the child has its copy.
const TraceGrammar*& child_grammar() {
    static const TraceGrammar* grammar = nullptr;
    return grammar;
}

void show(const std::string& line) {
    zek_report_pending_error();
    std::fflush(stdout);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::array<int32_t, 2> named(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

void go(std::string_view name) {
    DGOTO(named(name));
    db_clear_error();
}

struct ChildCompiled {
    std::vector<int32_t> words;
    int32_t status = -1;
};

ChildCompiled compiled(std::string_view text) {
    const std::array<int32_t, 2> here = current_reference();
    install_trace_grammar(*child_grammar(), true);
    const std::string line = std::string(text) + "\n";
    ZEKDO1(line, static_cast<int32_t>(line.size()));
    DGOTO(here);
    db_clear_error();
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    ChildCompiled c;
    EXGTST(code, type, c.status);
    if (c.status == 0) c.words.assign(code.begin(), code.begin() + code[0]);
    return c;
}

std::string real_line(std::string_view label, std::string_view text) {
    const ChildCompiled c = compiled(text);
    float value = 0.0f;
    int32_t unit = 0;
    int32_t status = c.status;
    if (status == 0) EXEVRE(c.words, false, value, unit, status);
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", static_cast<double>(value));
    return std::string(label) + ": " + std::to_string(status) + " " + number + " " + std::to_string(unit);
}

std::array<int32_t, 2> box(std::string_view name, float xlen, float ylen) {
    go("/E1");
    const std::vector<int32_t> letters(name.begin(), name.end());
    bool done = false;
    CRNOUN(kBox, kDbDirectionFromEnd, letters, static_cast<int32_t>(letters.size()), done);
    const std::array<int32_t, 2> made = current_reference();
    bool ok = false;
    BPUTR(name_code("YLEN"), ylen, made, kBox, ok);
    BPUTR(name_code("XLEN"), xlen, made, kBox, ok);
    return made;
}

bool stacks_empty() {
    const EvaluationStacksRecord& s = evaluation_stacks();
    return s.values == 0 && s.error == 0;
}

int operand_checks() {
    show("--- checks");
    go("/S1");
    SWOVWR();
    db_clear_error();
    EXINI();
    MLAINI();
    const std::array<int32_t, 2> b1 = box("/BX1", 300.0f, 200.0f);
    go("/BX1");
    show(real_line("at /BX1", "(XLEN * 2 + YLEN)"));
    const ChildCompiled sum = compiled("(XLEN * 2 + YLEN)");
    go("/Z1");
    show(real_line("from /Z1", "(XLEN OF /BX1 * 2 + YLEN OF /BX1 )"));
    float fast = 0.0f;
    int32_t status = 0;
    const bool taken = EXFAST(b1, kBox, sum.words, fast, status);
    show("fast: " + std::string(taken ? "yes " : "no ") + std::to_string(static_cast<int>(fast)));
    go("/BX1");
    const ChildCompiled comparison = compiled("(XLEN GT 1)");
    show(std::string("fast comparison: ") + (EXFAST(b1, kBox, comparison.words, fast, status) ? "yes" : "no"));
    // The members of /Z1 as a list of references: MEMB is computed by the
    // every-type family, three references of three words.
    go("/Z1");
    const ChildCompiled members = compiled("(MEMB)");
    int32_t list = 0;
    int32_t count = 0;
    EXEVFA(members.words, false, list, count, status);
    show("members: " + std::to_string(status) + " " + std::to_string(count) + " " +
         std::to_string(list != 0 && HQEXST(list) ? HQLNIR(list) : -1));
    if (list != 0 && HQEXST(list)) HDLTEL(list);
    // A constant index beyond the position's values, and a computed one.
    go("/BX1");
    show("constant index: " + std::to_string(compiled("(POS[4])").status));
    show(real_line("computed index", "(POS[(2 + 2)])"));
    // The attributes an evaluation read.
    std::array<int32_t, 4> attributes{};
    std::array<int32_t, 8> references{};
    std::array<int32_t, 4> types{};
    bool simple = false;
    real_line("", "(XLEN + XLEN)");
    EXATST(attributes, references, types, count, simple);
    show("read twice: " + std::to_string(count) + (simple ? " simple" : " not simple"));
    real_line("", "(XLEN)");
    EXATST(attributes, references, types, count, simple);
    show("read once: " + std::to_string(count) + (simple ? " simple" : " not simple"));
    // Ten nested element operands succeed, eleven do not.
    const ChildCompiled one = compiled("(XLEN)");
    float value = 0.0f;
    int32_t unit = 0;
    EXPNSV(1, 9);
    EXEVRE(one.words, false, value, unit, status);
    show("tenth: " + std::to_string(status));
    EXPNSV(1, 10);
    EXEVRE(one.words, false, value, unit, status);
    show("eleventh: " + std::to_string(status) + (stacks_empty() ? " empty" : " left"));
    // A real asked as a logical.
    int32_t logical = 0;
    EXEVLG(sum.words, false, logical, status);
    show("real as logical: " + std::to_string(status) + (stacks_empty() ? " empty" : " left"));
    return 0;
}

int condition_checks() {
    show("--- checks");
    go("/S1");
    SWOVWR();
    db_clear_error();
    EXINI();
    box("/BX1", 300.0f, 200.0f);
    box("/B2", 50.0f, 200.0f);
    for (const char* name : {"/BX1", "/B2"}) {
        go(name);
        const bool allowed = BTSELE(name_code("YLEN"), true);
        show(std::string(name) + (allowed ? " allowed" : " refused"));
    }
    return 0;
}

class OperandsOnAbc : public ProjectCommands {
protected:
    Outcome run_checks(int (*checks)()) {
        RunOptions options;
        options.check = checks;
        options.batch = false;  // a batch session opens the model for reading only
        return run_script("PROJECT ABC\nUSER SYSTEM/" + std::string(kPassword) + "\nMDB /DESIGN\nEXIT\n", "", options);
    }
    static std::string checks_of(const Outcome& outcome) {
        const std::size_t at = outcome.out.find("--- checks\n");
        return at == std::string::npos ? "(no checks ran)\n" + outcome.out + outcome.err : outcome.out.substr(at + 11);
    }
    TraceGrammar grammar_ = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
};

TEST_F(OperandsOnAbc, AttributesOfABoxInExpressions) {
    grammar_.start_at("EXPRG");
    child_grammar() = &grammar_;
    const Outcome outcome = run_checks(operand_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const std::string mm = std::to_string(name_code("MM"));
    EXPECT_EQ(checks_of(outcome),
              "at /BX1: 0 800.0 " + mm + "\n"
              "from /Z1: 0 800.0 " + mm + "\n"
              "fast: yes 800\n"
              "fast comparison: no\n"
              "members: 0 3 9\n"
              "constant index: 5\n"
              "computed index: 477 0.0 " + std::to_string(unit_code::kPlain) + "\n"
              "read twice: 1 not simple\n"
              "read once: 1 simple\n"
              "tenth: 0\n"
              "eleventh: 208 empty\n"
              "real as logical: 425 empty\n");
}

class ConditionsOnAbc : public OperandsOnAbc {
protected:
    ConditionsOnAbc() { sample_data = KRV_CONDITION_DATA_DIR; }
};

TEST_F(ConditionsOnAbc, ARuleMemberWithAConditionMatchesTheElementsItHoldsFor) {
    const Outcome outcome = run_checks(condition_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The refusal is reported with the line whose command ran the checks.
    EXPECT_EQ(checks_of(outcome),
              "(2,502)   Access denied: Big boxes are frozen\n In line 4 of Command/Form Input\nEXIT\n"
              "/BX1 refused\n/B2 allowed\n");
}

}  // namespace
}  // namespace krv::testing
