// Expressions compiled from command text: the code streams of literals,
// operators, functions and operands, the type each expression ends with, and
// the compile errors (the first one winning); the ends that want a type; the
// buffer's and the type stack's limits; nested expressions; the steps the
// actions do not know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/changes/dbscroutines/work_notifications.h"
#include "database/project/command_abort.h"
#include "database/project/files/db_module_table.h"
#include "language/expressions/compile_actions.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_text.h"
#include "language/expressions/operand_types.h"
#include "language/expressions/save_stack.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_variables.h"
#include "model/catalogue/ppoint_results.h"
#include "module/module_plugs.h"
#include "module/scmechanism/plug_table.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using CompileTable = ExpressionText;

// Feeds step numbers to a compile action in the order given, which lets a test drive the compiler
// without command text or a grammar. The actions take their step by reference, so the loop
// variable is a copy they can bind to and may change.
void steps(void (*action)(int32_t&), std::initializer_list<int32_t> numbers) {
    for (int32_t step : numbers) action(step);
}

// A failed compile hands back no words, and back() on an empty vector is undefined, so 0 stands
// for no last word.
int32_t last_word(const Compiled& c) { return c.words.empty() ? 0 : c.words.back(); }

// A stream is its own length, a 1, and then operands before their operators. (TRUE AND NOT FALSE)
// gives 8, 1, then 103 201 for TRUE, 103 202 for FALSE, 303 for NOT and 302 for AND.
TEST_F(CompileTable, LiteralsOperatorsAndFunctionsGiveTheirStreams) {
    struct Case {
        std::string text;
        std::vector<int32_t> words;
        int32_t type;
    };
    // The operand types choose the opcode: + is 802 between numbers and 1309 between texts, EQ is
    // 402 for texts and 403 for logicals. A text literal is 102, its character count and its
    // characters. A leading + adds no word at all, and INSET uses 701 to 703 for numbers but 704
    // to 706 for texts.
    const std::vector<Case> cases{
        {"TRUE", {4, 1, 103, 201}, operand::kLogical},
        {"FALSE", {4, 1, 103, 202}, operand::kLogical},
        {"(TRUE AND NOT FALSE)", {8, 1, 103, 201, 103, 202, 303, 302}, operand::kLogical},
        {"(LEN('AB'))", {7, 1, 102, 2, 65, 66, 1301}, operand::kReal},
        {"'AB'", {6, 1, 102, 2, 65, 66}, operand::kText},
        {"('A' + 'B')", {9, 1, 102, 1, 65, 102, 1, 66, 1309}, operand::kText},
        {"(PI)", {3, 1, 111}, operand::kReal},
        {"(- PI)", {4, 1, 111, 801}, operand::kReal},
        {"(+ PI)", {3, 1, 111}, operand::kReal},
        {"(PI * PI / PI - PI)", {9, 1, 111, 111, 804, 111, 805, 111, 803}, operand::kReal},
        {"(PI GE PI)", {5, 1, 111, 111, 605}, operand::kLogical},
        {"(PI LE PI)", {5, 1, 111, 111, 607}, operand::kLogical},
        {"(PI GT PI)", {5, 1, 111, 111, 601}, operand::kLogical},
        {"(PI LT PI)", {5, 1, 111, 111, 603}, operand::kLogical},
        {"(PI NE PI)", {5, 1, 111, 111, 501}, operand::kLogical},
        {"(PI NEQ PI)", {5, 1, 111, 111, 501}, operand::kLogical},
        {"('A' EQ 'B')", {9, 1, 102, 1, 65, 102, 1, 66, 402}, operand::kLogical},
        {"(TRUE EQ FALSE)", {7, 1, 103, 201, 103, 202, 403}, operand::kLogical},
        {"(PI BETWEEN PI AND PI)", {6, 1, 111, 111, 111, 609}, operand::kLogical},
        {"(PI SBETWEEN PI AND PI)", {6, 1, 111, 111, 111, 610}, operand::kLogical},
        {"(PI INSET (PI, PI))", {9, 1, 111, 701, 111, 702, 111, 702, 703}, operand::kLogical},
        {"('A' INSET ('B'))", {11, 1, 102, 1, 65, 704, 102, 1, 66, 705, 706}, operand::kLogical},
        {"(SUBS('A', PI, PI))", {8, 1, 102, 1, 65, 111, 111, 1305}, operand::kText},
        {"(SUBS('A', PI))", {7, 1, 102, 1, 65, 111, 1304}, operand::kText},
        {"(STR(PI, 'D2'))", {8, 1, 111, 102, 2, 68, 50, 1403}, operand::kText},
        {"(STR(TRUE))", {5, 1, 103, 201, 1410}, operand::kText},
        {"(MAX(PI, PI))", {5, 1, 111, 111, 1008}, operand::kReal},
        {"(UNSET('A'))", {6, 1, 102, 1, 65, 1803}, operand::kLogical},
        {"(VALID(PI))", {4, 1, 111, 1812}, operand::kLogical},
        {"(MATCHWILD('A', 'B', 'C', 'D'))", {15, 1, 102, 1, 65, 102, 1, 66, 102, 1, 67, 102, 1, 68, 1319},
         operand::kLogical},
        {"(DIST(PI, TRUE, TRUE, FALSE, PI, TRUE))", {13, 1, 111, 103, 201, 103, 201, 103, 202, 111, 103, 201, 1406},
         operand::kText},
        {"WORD XLEN", {4, 1, 114, name_code("XLEN")}, operand::kReal},
    };
    for (const Case& c : cases) {
        // WORD is compiled through the graph EXDESP and the other texts through EXPRG; the stream
        // has the same form either way.
        const Compiled compiled = compile(c.text, c.text.starts_with("WORD") ? "EXDESP" : "EXPRG");
        EXPECT_EQ(compiled.status, 0) << c.text << compiled.errors;
        EXPECT_EQ(compiled.words, c.words) << c.text;
        EXPECT_EQ(compiled.type, c.type) << c.text;
    }
    // A number is its value-with-units record; OR and AND take reals.
    EXPECT_EQ(compile("(1 OR TRUE)").words.back(), 304);
    EXPECT_EQ(compile("(1 OR 2)").words.back(), 305);
    EXPECT_EQ(compile("(TRUE OR FALSE)").words.back(), 301);
    EXPECT_EQ(compile("(TRUE AND 1)").words.back(), 306);
    EXPECT_EQ(compile("(1 AND 2)").words.back(), 307);
    // 2 as an exact power of two: mantissa 32768 at exponent 1.
    const Compiled number = compile("(2 SQ FT)");
    // The 7 after 101 counts itself and the six words of the record, so the stream is 3 + 7 = 10
    // words long.
    EXPECT_EQ(number.words, (std::vector<int32_t>{10, 1, 101, 7, 32768, 0, 1, 0, 12, 4}));
    // Brackets leave no trace in the stream: it is the same one that WORD XLEN gives in the table.
    EXPECT_EQ(compile("(WORD XLEN)", "EXDESP").words, (std::vector<int32_t>{4, 1, 114, name_code("XLEN")}));
}

// An error is kept once it is set, so the status names the fault compiled first and not the last
// or the outermost one.
TEST_F(CompileTable, TypeErrorsAreTheFirstErrorOfTheExpression) {
    struct Case {
        std::string text;
        int32_t status;
    };
    // Statuses belong to the operator or function and not to the operand at fault. NOT refuses a
    // number with 405 although OR and AND take one. In the last case 'A' + 1 is compiled before
    // NOT 1, so 409 stays and the 405 that would follow is dropped.
    const std::vector<Case> cases{
        {"(NOT 1)", 405},
        {"('A' OR TRUE)", 405},
        {"('A' + 1)", 409},
        {"(PI - 'A')", 409},
        {"('A' * 'B')", 409},
        {"(- 'A')", 408},
        {"('A' GT 'B')", 407},
        {"('A' EQ 1)", 406},
        {"(PI BETWEEN 'A' AND PI)", 456},
        {"(TRUE INSET (TRUE))", 458},
        {"(1 INSET ('A'))", 459},
        {"(SUBS(1, 'A'))", 421},
        {"(STR('A'))", 420},
        {"(STR('A', 'D2'))", 420},
        {"(LEN(1))", 418},
        {"(SQRT('A'))", 414},
        {"(COMP PI OF PI)", 457},
        {"(ARRAYSIZE(!A[1]))", 467},
        {"(ARRAYWIDTH(!A[1]))", 467},
        {"(UNSET(LEVE))", 481},
        {"(VALID(LEVE))", 494},
        {"(ARRAY(PI))", 482},
        {"(BADREF(PI))", 480},
        {"(!A[TRUE])", 477},
        {"((NOT 1) OR ('A' + 1))", 405},
        {"(LEN('A') + ('A' + 1) + (NOT 1))", 409},
    };
    for (const Case& c : cases) {
        const Compiled compiled = compile(c.text);
        EXPECT_EQ(compiled.status, c.status) << c.text << compiled.errors;
        // The words compiled before the error are not handed out, so a caller cannot evaluate half
        // an expression.
        EXPECT_TRUE(compiled.words.empty()) << c.text;
    }
}

TEST_F(CompileTable, EachEndWantsItsType) {
    struct Case {
        std::string graph;
        std::string text;
        int32_t status;
    };
    // The wrong type gives 402 where text is wanted, 403 for a logical and 404 for a real. A real
    // is let through as a logical, so (PI) ends EXPRL, but a text is not. EXPZL and EXPRZ take
    // operators without brackets around the expression.
    const std::vector<Case> cases{
        {"EXPRT", "(PI)", 402},       {"EXPRT", "('A')", 0},     {"EXPRT", "'A'", 0},
        {"EXPRL", "(PI)", 0},         {"EXPRL", "('A')", 403},   {"EXPRL", "TRUE", 0},
        {"EXPRR", "('A')", 404},      {"EXPRR", "(PI)", 0},      {"EXPRR", "2", 0},
        {"EXPZL", "TRUE AND FALSE", 0}, {"EXPRZ", "PI * 2", 0}, {"EXPRZ", "'A'", 404},
        {"EXPRG", "(ID /E1 )", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compile(c.text, c.graph).status, c.status) << c.graph << " " << c.text;
    }
    // A macro variable whose type no function chose cannot end EXPRG.
    steps(EXPRG, {1});
    steps(EXVAR, {1});
    // Ends the expression with step 6, where the other step-driven tests end with 8. The action
    // takes a reference, so the number needs a variable. The error of this end comes out later, as
    // the status of EXGTST.
    int32_t step = 6;
    EXPRG(step);
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    EXPECT_EQ(status, 447);
}

TEST_F(CompileTable, OperandsOfTheModelCompileWithTheirParts) {
    const Compiled current = compile("(XLEN * 2 + YLEN)");
    // Fatal, because the ranges below are cut out of the words and a failed compile gives none.
    ASSERT_EQ(current.status, 0) << current.errors;
    // Skips the length and the 1. The operand is 106, 2, the attribute, the first and last value
    // and a 0; 1601 then stands for the current element and 1701 for no WRT part.
    EXPECT_EQ(std::vector<int32_t>(current.words.begin() + 2, current.words.begin() + 10),
              (std::vector<int32_t>{106, 2, name_code("XLEN"), 1, 1, 0, 1601, 1701}));
    EXPECT_EQ(last_word(current), 802);
    // OF and WRT name their elements by identifier blocks.
    const Compiled other = compile("(ATTRIB XLEN OF /B1 WRT /Z1 )");
    ASSERT_EQ(other.status, 0) << other.errors;
    EXPECT_EQ(other.words[8], 1602);
    // The identifier block after 1602 begins with its own length, which counts itself. Adding it
    // to the block's position 9 therefore lands on the word after the block, the 1702 of the WRT
    // part.
    const int32_t block = other.words[9];
    EXPECT_EQ(other.words[static_cast<std::size_t>(9 + block)], 1702);
    EXPECT_EQ(other.type, operand::kReal);
    // Operand types from the kind and the values chosen.
    struct Case {
        std::string text;
        int32_t type;
    };
    // One value picked from an array has the type real even when the array holds integers: LEVE is
    // an integer array but LEVE[1] is a real.
    for (const Case& c : std::vector<Case>{{"(POS)", operand::kPosition},
                                           {"(POS[2])", operand::kReal},
                                           {"(LEVE)", operand::kIntegerArray},
                                           {"(LEVE[1])", operand::kReal},
                                           {"(DESC)", operand::kText},
                                           {"(PURP)", operand::kText},
                                           {"(MEMB)", operand::kReferenceArray},
                                           {"(OWNER)", operand::kReference},
                                           {"(ORI)", operand::kOrientation},
                                           {"(ID /E1 )", operand::kReference},
                                           {"(MODIFIED())", operand::kLogical}}) {
        const Compiled compiled = compile(c.text);
        EXPECT_EQ(compiled.status, 0) << c.text << compiled.errors;
        EXPECT_EQ(compiled.type, c.type) << c.text;
    }
    // A constant index beyond the values fails at once (the operand's own
    // status); a computed one is taken from the stack when evaluated.
    EXPECT_EQ(compile("(POS[4])").status, 5);
    // The index 2 + 2 is 4, just as far out as the constant refused above, yet it compiles. The
    // first and last value are written as -1, which marks them as coming from the stack, so the
    // range can be tested no earlier than at evaluation.
    const Compiled computed = compile("(POS[(2 + 2)])");
    ASSERT_EQ(computed.status, 0) << computed.errors;
    EXPECT_EQ(std::vector<int32_t>(computed.words.end() - 8, computed.words.end()),
              (std::vector<int32_t>{106, 8, name_code("POS"), -1, -1, 0, 1601, 1701}));
    // The change tests.
    EXPECT_EQ(compile("(MODIFIED())").words, (std::vector<int32_t>{5, 1, 1901, 0, 1601}));
    EXPECT_EQ(compile("(CREATED())").words, (std::vector<int32_t>{4, 1, 1902, 1601}));
    EXPECT_EQ(compile("(DELETED())").words, (std::vector<int32_t>{4, 1, 1903, 1601}));
    const Compiled entries = compile("(MODIFIED(XLEN DESCENDANTS, PRIMARY, YLEN, OFFSPRING, SIGNIFICANT) OF /E1 )");
    ASSERT_EQ(entries.status, 0) << entries.errors;
    // Five entries of three words follow the count: an attribute or 0, a 0, and a number for the
    // qualifier. XLEN DESCENDANTS is XLEN, 0, 1; PRIMARY alone is 0, 0, 2; OFFSPRING and
    // SIGNIFICANT end in 3 and 4, and plain YLEN in 0.
    EXPECT_EQ(std::vector<int32_t>(entries.words.begin() + 2, entries.words.begin() + 20),
              (std::vector<int32_t>{1901, 5, name_code("XLEN"), 0, 1, 0, 0, 2, name_code("YLEN"), 0, 0, 0, 0, 3, 0,
                                    0, 4, 1602}));
}

TEST_F(CompileTable, MacroVariablesTakeTheirTypeFromTheirValue) {
    // kind, index, name length and the name; a counted text.
    const auto set = [](int32_t kind, int32_t index, std::string_view name, std::string_view value) {
        // ASSERT returns from the lambda alone, so after a failed set the test goes on and the
        // table below runs without that variable.
        ASSERT_EQ(set_macro_string(name, value, kind, index), 0) << name;
    };
    set(1, 0, "!NUMBER", "12.5");
    set(1, 0, "!!NUMBER", "12.5");
    set(1, 0, "!WORDS", "TWELVE");
    set(2, 1, "!LIST", "3");
    // A REAL (a loop's counter) reads as the text of its value.
    const int32_t counter = ZEKCV("COUNTER", 7, "REAL", 4, false);
    ZEKSRV(counter, 3.0);
    struct Case {
        std::string text;
        int32_t opcode;
        int32_t type;
    };
    // The type is fixed at compile time from the value the variable has then: 12.5 makes a real,
    // TWELVE a text, and a variable that does not exist counts as text. VTEXT and VLOG override
    // this, so the same !NUMBER gives 1203 or 1202 in place of 1201.
    for (const Case& c : std::vector<Case>{{"(!NUMBER)", 1201, operand::kReal},
                                           {"(!WORDS)", 1203, operand::kText},
                                           {"(!MISSING)", 1203, operand::kText},
                                           {"(!LIST[1])", 1206, operand::kReal},
                                           {"(!LIST[(1 + 1)])", 1206, operand::kReal},
                                           {"(!!NUMBER)", 1201, operand::kReal},
                                           {"(VTEXT(!NUMBER))", 1203, operand::kText},
                                           {"(VLOG(!NUMBER))", 1202, operand::kLogical},
                                           {"(DEF(!LIST[1]))", 1209, operand::kLogical},
                                           {"(UNDEF(!NUMBER))", 1205, operand::kLogical},
                                           {"(ARRAYSIZE(!LIST))", 1211, operand::kReal},
                                           {"(!COUNTER)", 1201, operand::kReal}}) {
        const Compiled compiled = compile(c.text);
        EXPECT_EQ(compiled.status, 0) << c.text << compiled.errors;
        EXPECT_EQ(last_word(compiled), c.opcode) << c.text;
        EXPECT_EQ(compiled.type, c.type) << c.text;
    }
    // The group of the variable: kind, index, n and "!" with the name.
    EXPECT_EQ(compile("(!WORDS)").words, (std::vector<int32_t>{13, 1, 104, 1, 0, 6, '!', 'W', 'O', 'R', 'D', 'S', 1203}));
    // The test created this variable itself and deletes it by its handle, so that later tests do
    // not find a COUNTER with a value.
    ZEKDVT(counter);
}

TEST_F(CompileTable, TheBufferAndTheTypeStackHaveTheirLimits) {
    // With 999 words in use one word more fails, a block of one succeeds.
    CompileStateRecord& c = compile_state();
    // Positions in the buffer count from 1 and next is the place for the coming word, so 1000
    // means 999 words are in use. The single-word append refuses that last place, while the block
    // append fills it and fails from 1001 on.
    c.next = 1000;
    EXBOS1(7);
    EXPECT_EQ(c.status, kBufferFull);
    EXPECT_EQ(c.next, 1000);
    // Cleared by hand, since the first error of a compile stays and would hide the result of the
    // next append.
    c.status = 0;
    const std::array<int32_t, 1> one{7};
    EXBOST(one, 1);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.next, 1001);
    EXPECT_EQ(c.buffer[1000], 7);
    EXBOST(one, 1);
    EXPECT_EQ(c.status, kBufferFull);
    EXAINI();
    // An expression longer than the buffer ends with 401.
    const std::string long_text = "'" + std::string(250, 'A') + "'";
    // Each text takes 102, its count and 250 characters, 252 words in all. Three make 756 and
    // still fit; the fourth brings the total to 1008, beyond the buffer.
    const Compiled long_one = compile("(" + long_text + " + " + long_text + " + " + long_text + " + " + long_text + ")");
    EXPECT_EQ(long_one.status, kBufferFull);
    // Thirty pending operands fill the type stack.
    steps(EXPRG, {1});
    // No operator takes these constants off, so the type stack grows by one each time. The check
    // on top shows that a full stack is not written beyond its last entry.
    for (int i = 0; i < 30; ++i) steps(EXCONS, {1});
    EXPECT_EQ(c.status, kTypeStackFull);
    EXPECT_LE(c.top, kTypeStackEntries + 1);
    // The end of an expression does not clear the error: the status reaches the caller through
    // EXGTST.
    steps(EXPRG, {8});
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    EXPECT_EQ(status, kTypeStackFull);
}

TEST_F(CompileTable, ANestedExpressionLeavesTheOuterOneAsItWas) {
    // Outer: TRUE AND (nested FALSE, taken away) NOT FALSE.
    steps(EXPRG, {1});
    steps(EXCONS, {1});
    // A copy and not a reference, as the nested expression works in this same record and the
    // comparison needs the state from before it.
    const CompileStateRecord before = compile_state();
    // A start while another expression is open begins a nested one behind it. Its words FALSE OR
    // FALSE come out as a stream of their own, with its own length 7 and none of the outer words.
    steps(EXPRG, {1});
    steps(EXCONS, {2, 2});
    steps(EXPR, {1});
    steps(EXPRG, {8});
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    // Must come before the outer expression goes on: the finished stream still lies in the buffer,
    // and the next append writes over it.
    EXGTST(code, type, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(code.begin(), code.begin() + 7), (std::vector<int32_t>{7, 1, 103, 202, 103, 202, 301}));
    EXPECT_EQ(type, operand::kLogical);
    const CompileStateRecord& after = compile_state();
    EXPECT_EQ(after.next, before.next);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.status, before.status);
    EXPECT_EQ(after.types[1], before.types[1]);
    // The outer one goes on over the nested one's space.
    steps(EXCONS, {2});
    // The type of the outer TRUE is still on the stack under the new FALSE, so AND finds its two
    // logicals. The stream reads as if the nested expression had never been there.
    steps(EXNOT, {1});
    steps(EXAND, {1});
    steps(EXPRG, {8});
    EXGTST(code, type, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(code.begin(), code.begin() + 8),
              (std::vector<int32_t>{8, 1, 103, 201, 103, 202, 303, 302}));
    // A nested error stays the nested one's.
    steps(EXPRG, {1});
    steps(EXCONS, {1});
    steps(EXPRG, {1});
    // Constant 4 is no logical, so the NOT in the nested expression fails with 405. The outer
    // status is 0 again once the nested one has ended, and the outer TRUE can still be finished.
    steps(EXCONS, {4});
    steps(EXNOT, {1});
    steps(EXPRG, {8});
    EXGTST(code, type, status);
    EXPECT_EQ(status, 405);
    EXPECT_EQ(compile_state().status, 0);
    steps(EXPRG, {8});
    EXGTST(code, type, status);
    EXPECT_EQ(status, 0);
}

TEST_F(CompileTable, AFinishedExpressionStaysUntilTheNextAppend) {
    steps(EXPRG, {1});
    steps(EXCONS, {1});
    steps(EXPRG, {8});
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    EXPECT_EQ(status, 0);
    // Starting and appending to a second expression gives up the first one's stream. Until the
    // second is ended there is nothing to hand out, even though words are in the buffer.
    steps(EXPRG, {1});
    steps(EXCONS, {2});
    EXGTST(code, type, status);
    EXPECT_EQ(status, kNothingFinished);
    steps(EXPRG, {8});
    EXGTST(code, type, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(code[3], kFalseWord);
    // Too little room for the stream: nothing written.
    std::array<int32_t, 3> small{9, 9, 9};
    EXGTST(small, type, status);
    EXPECT_EQ(status, kStackFull);
    EXPECT_EQ(small, (std::array<int32_t, 3>{9, 9, 9}));
    EXAINI();
    EXGTST(code, type, status);
    EXPECT_EQ(status, kNothingFinished);
}

TEST_F(CompileTable, UnknownStepsAbandonTheCommand) {
    struct Case {
        void (*action)(int32_t&);
        int32_t step;
    };
    // Numbers from both sides of the known ranges, such as 0 and 11 for EXPRG. For EXFUNC, 22, 36
    // and 41 are gaps inside the range, as steps like 58 and 71 are known, so a test of the
    // highest number alone would not catch them.
    for (const Case& c : std::vector<Case>{{&EXPRG, 11}, {&EXPRG, 0},  {&EXPR, 2},   {&EXAND, 2},  {&EXNOT, 2},
                                           {&EXEQ, 12},  {&EXADD, 5},  {&EXMUL, 3},  {&EXRPN, 4},  {&EXUOP, 14},
                                           {&EXBOP, 9},  {&EXOOP, 3},  {&EXCONS, 6}, {&EXVAR, 6},  {&EXDOPE, 3},
                                           {&EXID, 2},   {&EXPP, 6},   {&EXATTR, 11}, {&EXFUNC, 22}, {&EXFUNC, 36},
                                           {&EXFUNC, 41}, {&EXFUNC, 72}}) {
        // The case is const and the action wants a reference it may write to, hence the copy.
        int32_t step = c.step;
        c.action(step);
        std::string errors;
        // An empty command brings out the error the action left. Doing this in the loop keeps the
        // message of one case from satisfying the check of the next.
        run_commands("", errors);
        EXPECT_NE(errors.find("The action does not know this step"), std::string::npos) << c.step;
    }
    // EXMODI passes over them.
    int32_t step = 99;
    EXMODI(step);
    std::string errors;
    run_commands("", errors);
    EXPECT_EQ(errors, "");
}

// These actions append an opcode without looking at the types, so a whole row of operators can
// follow with no operands for them. The order of the opcodes is the order of the step numbers, not
// of the codes: step 4 of EXUOP gives 1001 and step 5 gives 801.
TEST_F(CompileTable, TheUntypedActionsAppendTheirOpcodes) {
    steps(EXPRG, {1});
    steps(EXRPN, {2, 3});
    steps(EXUOP, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    steps(EXBOP, {1, 2, 3, 4, 5, 6, 7, 8});
    steps(EXOOP, {1, 2});
    const CompileStateRecord& c = compile_state();
    // The expression starts at position 1 with its length and the 1, so its first opcode is at 3;
    // next is one past the last word, which makes it the end of the range.
    const std::vector<int32_t> appended(c.buffer.begin() + 3, c.buffer.begin() + c.next);
    EXPECT_EQ(appended, (std::vector<int32_t>{111, 1501, 901, 902, 903, 1001, 801, 904, 905, 906, 1003, 1004, 1007,
                                              1005, 1006, 802, 803, 804, 805, 1002, 907, 1008, 1009, 1503, 1502}));
    EXPECT_EQ(c.top, 1) << "the type stack is left alone";
}

TEST_F(CompileTable, OperandsTakenFromOtherActionsPassTheirStatuses) {
    // No position and no p-point was compiled.
    PPAINI();
    steps(EXPRG, {1});
    steps(EXDOPE, {1, 2});
    EXPECT_EQ(compile_state().status, 364);
    // Needed between the cases: the first error stays in the compile state, and 364 would
    // otherwise be found again in place of the next status.
    EXAINI();
    steps(EXPRG, {1});
    steps(EXPP, {1});
    EXPECT_EQ(compile_state().status, kNoPhraseCompiled);
    EXAINI();
    steps(EXPRG, {1});
    steps(EXID, {1});
    EXPECT_EQ(compile_state().status, 133);
    // A warning leaves the compile going.
    EXAINI();
    // The message is reported to the user, but the status stays 0, so a compile in progress would
    // not be abandoned for it.
    steps(EXATTR, {10});
    std::string errors;
    run_commands("", errors);
    EXPECT_NE(errors.find("(2,487)"), std::string::npos) << errors;
    EXPECT_EQ(compile_state().status, 0);
}

TEST_F(CompileTable, TheSaveStackRefusesABeyondItsEntries) {
    ATPINI();
    // Pushes the numbers 0 to kSaveStackEntries - 1 under tag 5, which fills the stack exactly and
    // reports nothing.
    for (int32_t i = 0; i < kSaveStackEntries; ++i) ATPUSH(i, 5);
    EXPECT_EQ(reported_lines(), "");
    // The refused push stores nothing. The pop further down still gives kSaveStackEntries - 1, not
    // 999.
    ATPUSH(999, 5);
    const std::string refusal = reported_lines();
    EXPECT_EQ(refusal.rfind("(2,288)   Command too deeply nested\n", 0), 0u) << refusal;
    int32_t value = 0;
    int32_t status = 0;
    // A pop with another tag than the entry's fails and leaves the entry in place, so the pop with
    // tag 5 that follows still finds it.
    ATPOP(value, 6, status);
    EXPECT_EQ(status, kSaveStackWrongTag);
    ATPOP(value, 5, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, kSaveStackEntries - 1);
    ATPINI();
    ATPOP(value, 5, status);
    EXPECT_EQ(status, kSaveStackEmpty);
}

TEST_F(CompileTable, AnAbandonedCommandLeavesNoCompileStateBehind) {
    // The module's plug of an abandoned command resets every compile action.
    set_current_module(78);
    // Has to run before the abort, with the module number set, for the module's plug to be there
    // when LABORT is called.
    DEMPGI();
    steps(EXPRG, {1});
    steps(EXCONS, {1, 2});
    // Leaves two expressions open, one inside the other, so that there is compile state and a
    // saved start on the save stack to be cleared.
    steps(EXPRG, {1});
    ASSERT_GT(compile_state().next, 1);
    LABORT();
    const CompileStateRecord& c = compile_state();
    EXPECT_EQ(c.next, 1);
    EXPECT_EQ(c.top, 1);
    EXPECT_EQ(c.status, 0);
    int32_t value = 0;
    int32_t status = 0;
    // An empty stack shows that the starts saved for open expressions are gone too; one left
    // behind would be taken by the end of some later expression.
    ATPOP(value, kExpressionStartTag, status);
    EXPECT_EQ(status, kSaveStackEmpty);
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    EXGTST(code, type, status);
    EXPECT_EQ(status, kNothingFinished);
    std::string errors;
    // Takes away the messages of the abandoned command. The plug and the module number outlive the
    // test as well, and are put back for the tests that follow.
    run_commands("", errors);
    STPLUG(kAbandonedActionPlug, PlugValue{});
    set_current_module(-1);
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// Types are given as numbers here: 1 is logical, 2 real, 3 text and 10 the array made by ARRAY.
// The name of a function does not fix its opcode; the types and the number of its arguments do.
TEST_F(CompileTable, EveryFunctionStepWithItsArguments) {
    struct Case {
        std::string text;
        int32_t opcode;
        int32_t type;
    };
    const std::string e = "(ID /E1 )";
    // STR shows both choices: a real gives 1402, with a format 1403, and a position 1411, with a
    // format 1412. TRIM runs from 1314 to 1316 with one to three arguments. A direction and an
    // orientation share 1103 under ARRAY but have separate opcodes under STR and UNSET.
    const std::vector<Case> cases{
        {"SIN(PI)", 901, 2},                      {"COS(PI)", 902, 2},
        {"TAN(PI)", 903, 2},                      {"SQRT(PI)", 1001, 2},
        {"ASIN(PI)", 904, 2},                     {"ACOS(PI)", 905, 2},
        {"ATAN(PI)", 906, 2},                     {"ATANT(PI, PI)", 907, 2},
        {"POW(PI, PI)", 1002, 2},                 {"LOG(PI)", 1003, 2},
        {"ALOG(PI)", 1004, 2},                    {"ABS(PI)", 1007, 2},
        {"INT(PI)", 1005, 2},                     {"NINT(PI)", 1006, 2},
        {"LEN('A')", 1301, 2},                    {"REAL('A')", 1401, 2},
        {"MAT('A', 'A')", 1308, 2},               {"MAX(PI, PI)", 1008, 2},
        {"MIN(PI, PI)", 1009, 2},                 {"VVAL(!A)", 1201, 2},
        {"AFT('A', 'A')", 1306, 3},               {"BEF('A', 'A')", 1307, 3},
        {"STR(PI)", 1402, 3},                     {"STR(" + e + ")", 1409, 3},
        {"STR(TRUE)", 1410, 3},                   {"STR(POS)", 1411, 3},
        {"STR(HDIR)", 1413, 3},                   {"STR(ORI)", 1415, 3},
        {"STR(PI, 'D2')", 1403, 3},               {"STR(POS, 'D2')", 1412, 3},
        {"STR(HDIR, 'D2')", 1414, 3},             {"UPC('A')", 1302, 3},
        {"LOWC('A')", 1303, 3},                   {"SUBS('A', PI)", 1304, 3},
        {"SUBS('A', PI, PI)", 1305, 3},           {"DIST(PI)", 1404, 3},
        {"VTEXT(!A)", 1203, 3},                   {"DEF(!A)", 1204, 1},
        {"UNDEF(!A)", 1205, 1},                   {"VLOG(!A)", 1202, 1},
        {"VTEXT(!A[1])", 1208, 3},                {"VLOG(!A[1])", 1207, 1},
        {"UNDEF(!A[1])", 1210, 1},                {"ARRAYSIZE(!A)", 1211, 2},
        {"COMP (HDIR) OF POS", 1101, 2},            {"DLEN('A')", 1310, 2},
        {"DMAT('A', 'A')", 1311, 2},              {"DSUBS('A', PI)", 1312, 3},
        {"DSUBS('A', PI, PI)", 1313, 3},          {"TRIM('A')", 1314, 3},
        {"TRIM('A', 'L')", 1315, 3},              {"TRIM('A', 'L', 'X')", 1316, 3},
        {"ARRAYWIDTH(!A)", 1212, 2},              {"MATCHWILD('A', 'B')", 1317, 1},
        {"MATCHWILD('A', 'B', 'C')", 1318, 1},    {"DIST(PI, TRUE, TRUE, TRUE, PI, TRUE)", 1406, 3},
        {"NOMBORE(TRUE, PI)", 1010, 2},           {"PART('A', PI)", 1407, 3},
        {"PART('A', PI, 'B')", 1408, 3},          {"UNSET(PI)", 1802, 1},
        {"UNSET(TRUE)", 1804, 1},                 {"UNSET(" + e + ")", 1805, 1},
        {"UNSET(POS)", 1806, 1},                  {"UNSET(HDIR)", 1807, 1},
        {"UNSET(ORI)", 1808, 1},                  {"UNSET(ARRAY(POS))", 1809, 1},
        {"UNSET(MEMB)", 1811, 1},                 {"BADREF(" + e + ")", 1801, 1},
        {"ARRAY(POS)", 1102, 10},                 {"ARRAY(HDIR)", 1103, 10},
        {"ARRAY(ORI)", 1103, 10},                 {"EMPTY('A')", 1320, 1},
        {"OCCUR('A', 'A')", 1321, 2},             {"REPLACE('A', 'B', 'C')", 1322, 3},
        {"REPLACE('A', 'B', 'C', PI)", 1323, 3},  {"REPLACE('A', 'B', 'C', PI, PI)", 1324, 3},
        {"DISTCONVERT(PI)", 1011, 2},             {"IDOCCUR(MEMB, " + e + ")", 1325, 1},
        {"AFTERD('A', 'B')", 1326, 1},            {"HASH('A')", 1416, 2},
        {"UNHASH(PI)", 1417, 3},                  {"VALID('A')", 1813, 1},
        {"VALID(MEMB)", 1821, 1},                 {"VALID(HDIR)", 1817, 1},
    };
    for (const Case& c : cases) {
        // Brackets are added because EXPRG is given its functions inside them throughout these
        // tables.
        const Compiled compiled = compile("(" + c.text + ")");
        EXPECT_EQ(compiled.status, 0) << c.text << compiled.errors;
        EXPECT_EQ(compiled.words.empty() ? 0 : compiled.words.back(), c.opcode) << c.text;
        EXPECT_EQ(compiled.type, c.type) << c.text;
    }
    // Negation by step, and the logical array of UNSET and VALID.
    steps(EXPRG, {1});
    steps(EXCONS, {3});
    steps(EXFUNC, {5});
    // next is the place of the coming word, so the last word appended is one before it.
    EXPECT_EQ(compile_state().buffer[static_cast<std::size_t>(compile_state().next - 1)], 801);
    // The type is pushed directly, with no operand words before it, because the function action
    // chooses its opcode from the type stack alone.
    push_operand_type(operand::kLogicalArray);
    steps(EXFUNC, {58});
    EXPECT_EQ(compile_state().buffer[static_cast<std::size_t>(compile_state().next - 1)], 1810);
    push_operand_type(operand::kIntegerArray);
    steps(EXFUNC, {71});
    EXPECT_EQ(compile_state().status, 494) << "no VALID of integer arrays";
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

TEST_F(CompileTable, ExpressionsHandedOutAndEvaluatedAreTracedUnderFlag38) {
    // Each call returns the setting it replaces, kept to be put back below. Saving the lines is
    // switched on and writing them out is switched off, so the test can read the trace itself.
    const bool enabled = MTRSEN(true);
    const bool saved = MTRSSV(true);
    const bool written = MTRSOU(false);
    MTRSFL(kExpressionTextFlag, 1);
    compile("(TRUE)");
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    int32_t logical = 0;
    EXEVLG(code, false, logical, status);
    // Everything is set back before the first assertion, so a fatal failure cannot leave tracing
    // switched on for other tests.
    MTRSFL(kExpressionTextFlag, 0);
    MTRSEN(enabled);
    MTRSSV(saved);
    MTRSOU(written);
    const std::string lines = trace_saved_lines();
    // Once handed out and once evaluated.
    std::size_t at = lines.find(".The expression evaluated is:( true )\n");
    ASSERT_NE(at, std::string::npos) << lines;
    // Searching from one past the first match finds a second line, as one alone could come from
    // just the handing out or just the evaluation.
    EXPECT_NE(lines.find(".The expression evaluated is:( true )\n", at + 1), std::string::npos) << lines;
}

}  // namespace
}  // namespace krv::testing
