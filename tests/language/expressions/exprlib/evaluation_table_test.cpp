// Expressions evaluated: numbers and their unit codes, the operators with
// their tolerances and statuses, unset and failed operands, the getters
// that convert lengths, the entries and their result kinds, and the limits
// of the stacks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "language/expressions/compile_actions.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/expression_text.h"
#include "language/expressions/exprlib/operator_families.h"
#include "language/expressions/operand_types.h"
#include "model/catalogue/unit_settings.h"
#include "module/sp/token_accessors.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// What a real evaluation hands back: the number, the code of the unit it is held in, and the
// status that belongs to the value. The status starts at -1 so that an unwritten one is noticed.
struct Real {
    float value = 0.0f;
    int32_t unit = 0;
    int32_t status = -1;
};

// The logical counterpart, with the engine's logical word already turned into a bool by truth().
struct Logical {
    bool value = false;
    int32_t status = -1;
};

// True when neither a value of any kind nor an error word is left over. The stacks are shared by
// all evaluations, so a value left behind would become an operand of the next one.
bool stacks_empty() {
    const EvaluationStacksRecord& s = evaluation_stacks();
    return s.values == 0 && s.reals.count == 0 && s.texts.count == 0 && s.logicals.count == 0 && s.error == 0;
}

// Compiles a text and evaluates it in one step for the tables below. The base fixture starts the
// evaluator afresh and restores the units, so a test may change the distance unit freely.
class EvaluationTable : public EvaluatedText {
protected:
    Real real(const std::string& text) {
        const Compiled c = compile(text);
        // An EXPECT is used because the function returns a value, and the fatal ASSERT forms work
        // only in functions returning void. After a failed compile the evaluation still runs, on
        // an empty stream.
        EXPECT_EQ(c.status, 0) << text << c.errors;
        Real r;
        EXEVRE(c.words, false, r.value, r.unit, r.status);
        return r;
    }
    Logical logical(const std::string& text) {
        const Compiled c = compile(text);
        EXPECT_EQ(c.status, 0) << text << c.errors;
        Logical l;
        int32_t word = 7;
        EXEVLG(c.words, false, word, l.status);
        l.value = truth(word);
        return l;
    }
};

// Runs one opcode over the values pushed before it.
void run_opcode(int32_t opcode, int32_t& status) {
    // Three words make the smallest stream: length, kind and the one opcode. Its operands are
    // whatever the test has pushed before, and its result stays on the stacks until it is popped.
    const std::array<int32_t, 3> stream{3, 1, opcode};
    EXEVSK(stream, 0, status);
}

// Takes the result off the stacks together with its own status. That differs from the status of
// run_opcode: an overflowing product runs with status 0, and the value popped carries 429.
Real pop_real_result() {
    Real r;
    EXPORE(r.value, r.unit, r.status);
    return r;
}

Logical pop_logical_result() {
    Logical l;
    int32_t word = 0;
    EXPOLE(word, l.status);
    l.value = truth(word);
    return l;
}

TEST_F(EvaluationTable, NumbersCarryTheirUnitCodesAndGettersConvertLengths) {
    // Numbers written without a unit come out with the length code, not yet converted. The getters
    // further down do the converting.
    const Real nine = real("((1 + 2) * 3)");
    EXPECT_EQ(nine.status, 0);
    EXPECT_FLOAT_EQ(nine.value, 9.0f);
    EXPECT_EQ(nine.unit, unit_code::kLength);
    EXPECT_TRUE(stacks_empty());
    // Converted to millimetres by the distance unit.
    compile("((1 + 2) * 3)");
    // EXGERU is given just a unit name and works on the expression compiled last, so each call
    // below has a compile of its own in front of it.
    float value = 0.0f;
    EXPECT_TRUE(EXGERU(name_code("DIST"), value));
    EXPECT_FLOAT_EQ(value, 9.0f);
    int32_t inches = name_code("INCH");
    SDISUN(inches);
    compile("((1 + 2) * 3)");
    EXPECT_TRUE(EXGERU(name_code("DIST"), value));
    // With inches as the distance unit the same 9 becomes 9 * 25.4 = 228.6 millimetres.
    EXPECT_FLOAT_EQ(value, 228.6f);
    compile("((1 + 2) * 3)");
    EXPECT_TRUE(EXGERU(name_code("BORE"), value));
    // Distance and bore have separate units, and changing the one must not scale values asked for
    // as the other.
    EXPECT_FLOAT_EQ(value, 9.0f) << "the bore unit is still millimetres";
    // The scanner's value for the command, a length in millimetres.
    grammar_.start_at("UVAL");
    install(grammar_);
    dispatch_through_module(true);
    std::string errors;
    run_commands("(2 * 3)\n", errors);
    EXPECT_EQ(errors, "");
    // The value reaches the token accessor through the module's own command: 2 * 3 = 6 inches, or
    // 6 * 25.4 = 152.4 millimetres.
    EXPECT_FLOAT_EQ(TKSETV(), 152.4f);
    // Units given with a number: feet in millimetres.
    const Real feet = real("(2 FT)");
    // Two feet are 24 inches, 24 * 25.4 = 609.6. The number is already held in millimetres, while
    // its unit code names the inches it is to be shown in.
    EXPECT_NEAR(feet.value, 609.6f, 1e-3f);
    EXPECT_EQ(feet.unit, name_code("INCH"));
    EXPECT_EQ(real("(PI)").unit, unit_code::kPlain);
    // A text wanted as a real, and a getter that fails abandons.
    compile("('A')");
    EXPECT_FALSE(EXGERU(name_code("DIST"), value));
    // The empty command line is run only to collect the message that the failed getter has left.
    run_commands("", errors);
    EXPECT_NE(errors.find("The expression must give a real"), std::string::npos) << errors;
}

TEST_F(EvaluationTable, OperatorsGiveTheirValuesAndStatuses) {
    struct Case {
        std::string text;
        float value;
        int32_t status;
    };
    // Failing rows expect a value of 0 beside their status. Among the others, INT cuts towards
    // zero while NINT takes halves away from it, so -2.5 gives -3. POW accepts a negative base for
    // whole exponents only: -2 to the power -3 is 1 / -8 = -0.125, but -8 to the power 1 / 3
    // fails. Too large a result is an error, and too small a one quietly becomes 0, as ALOG(100)
    // and ALOG(-100) show. Angles are in degrees.
    const std::vector<Case> reals{
        {"(SQRT(-1))", 0.0f, 434},       {"(1 / 0)", 0.0f, 430},         {"(POW(-8, 1 / 3))", 0.0f, 438},
        {"(POW(-2, 3))", -8.0f, 0},      {"(POW(-2, -3))", -0.125f, 0},  {"(POW(-2, 2))", 4.0f, 0},
        {"(POW(0, 0))", 0.0f, 440},      {"(POW(0, 2))", 0.0f, 0},       {"(POW(10, 40))", 0.0f, 439},
        {"(POW(10, -40))", 0.0f, 0},     {"(INT(-2.7))", -2.0f, 0},      {"(NINT(-2.5))", -3.0f, 0},
        {"(NINT(2.5))", 3.0f, 0},        {"(ABS(-4))", 4.0f, 0},         {"(MAX(2, 7))", 7.0f, 0},
        {"(MIN(2, 7))", 2.0f, 0},        {"(SQRT(16))", 4.0f, 0},        {"(LOG(0))", 0.0f, 435},
        {"(ALOG(100))", 0.0f, 436},      {"(ALOG(-100))", 0.0f, 0},      {"(ASIN(2))", 0.0f, 432},
        {"(ASIN(1))", 90.0f, 0},         {"(ATANT(0, 0))", 0.0f, 433},   {"(ATANT(1, 1))", 45.0f, 0},
        {"(COS(60))", 0.5f, 0},          {"(TAN(45))", 1.0f, 0},         {"(10 - 4 * 2)", 2.0f, 0},
        {"(- (3 + 1))", -4.0f, 0},       {"(INT(3000000000))", 0.0f, 437}, {"(DISTCONVERT(5))", 5.0f, 0},
    };
    for (const Case& c : reals) {
        const Real r = real(c.text);
        EXPECT_EQ(r.status, c.status) << c.text;
        EXPECT_NEAR(r.value, c.value, 1e-5f) << c.text;
        // Checked on failing rows too, since an operand left by one expression would spoil the
        // rows after it.
        EXPECT_TRUE(stacks_empty()) << c.text;
    }
    struct LogicalCase {
        std::string text;
        bool value;
        int32_t status;
    };
    // Equality of reals allows a difference in proportion to their size: 1000000 and 1000000.5
    // count as equal, yet 0 and 0.0000001 do not. A failed operand counts only where it could
    // decide the result, so FALSE AND (1 / 0) is FALSE with status 0, while TRUE AND (1 / 0) keeps
    // 430. VALID turns the failure into a plain FALSE, but UNSET passes it on.
    const std::vector<LogicalCase> logicals{
        {"(1 EQ 1.0000005)", true, 0},         {"(1000000 EQ 1000000.5)", true, 0},
        {"(0 EQ 0.0000001)", false, 0},        {"(VALID(1 / 0))", false, 0},
        {"(UNSET(1 / 0))", false, 430},        {"(VALID(2))", true, 0},
        {"(2 GT 1)", true, 0},                 {"(2 LT 1)", false, 0},
        {"(1 GE 1)", true, 0},                 {"(1 LE 0.9)", false, 0},
        {"(1 NE 1)", false, 0},                {"(2 BETWEEN 1 AND 3)", true, 0},
        {"(3 BETWEEN 1 AND 3)", true, 0},      {"(3 SBETWEEN 1 AND 3)", false, 0},
        {"(2 INSET (1, 2, 3))", true, 0},      {"(4 INSET (1, 2, 3))", false, 0},
        {"('B' INSET ('A', 'B'))", true, 0},   {"('A ' EQ 'A')", true, 0},
        {"('A' NEQ 'B')", true, 0},            {"(TRUE EQ (1 GT 0))", true, 0},
        {"(NOT (1 GT 0) OR FALSE)", false, 0}, {"(1 AND 0)", false, 0},
        {"(0 OR 2)", true, 0},                 {"(TRUE AND (1 / 0))", false, 430},
        {"(FALSE AND (1 / 0))", false, 0},     {"(TRUE OR (1 / 0))", true, 0},
        {"(UNSET('') AND UNSET(2))", false, 0}, {"(UNSET(''))", true, 0},
    };
    for (const LogicalCase& c : logicals) {
        const Logical l = logical(c.text);
        EXPECT_EQ(l.status, c.status) << c.text;
        // The value is compared on failing rows as well, and there it has to read as FALSE.
        EXPECT_EQ(l.value, c.value) << c.text;
        EXPECT_TRUE(stacks_empty()) << c.text;
    }
}

TEST_F(EvaluationTable, ReconciledUnitsOfLengthsAreasAndVolumes) {
    int32_t inches = name_code("INCH");
    SDISUN(inches);
    // A length not converted meets one held in millimetres, shown in inches.
    EXPURE(1.0f, unit_code::kLength, 0);
    EXPURE(25.4f, unit_code::kInches, 0);
    int32_t status = 0;
    run_opcode(op::kPlus, status);
    Real r = pop_real_result();
    EXPECT_FLOAT_EQ(r.value, 50.8f);
    EXPECT_EQ(r.unit, unit_code::kInches);
    // Inches times inches is an area; an area over inches is inches.
    EXPURE(2.0f, unit_code::kInches, 0);
    EXPURE(3.0f, unit_code::kInches, 0);
    run_opcode(op::kTimes, status);
    // Only the unit code is looked at for products and quotients. Inches over inches cancel to a
    // plain number further down.
    EXPECT_EQ(pop_real_result().unit, unit_code::kArea);
    EXPURE(6.0f, unit_code::kArea, 0);
    EXPURE(3.0f, unit_code::kInches, 0);
    run_opcode(op::kDivide, status);
    EXPECT_EQ(pop_real_result().unit, unit_code::kInches);
    EXPURE(6.0f, unit_code::kInches, 0);
    EXPURE(6.0f, unit_code::kInches, 0);
    run_opcode(op::kDivide, status);
    EXPECT_EQ(pop_real_result().unit, unit_code::kPlain);
    // In millimetres nothing is scaled.
    int32_t mm = name_code("MM");
    // The same two operands now add up to 1 + 25.4 = 26.4. The result is labelled millimetres
    // although one operand carried the inch code, so the label follows the current distance unit.
    SDISUN(mm);
    EXPURE(1.0f, unit_code::kLength, 0);
    EXPURE(25.4f, unit_code::kInches, 0);
    run_opcode(op::kPlus, status);
    r = pop_real_result();
    EXPECT_FLOAT_EQ(r.value, 26.4f);
    EXPECT_EQ(r.unit, unit_code::kMillimetres);
    EXPURE(1.0f, unit_code::kLength, 0);
    EXPURE(1.0f, unit_code::kPlain, 0);
    run_opcode(op::kPlus, status);
    // A length that meets a plain number gives a plain number.
    EXPECT_EQ(pop_real_result().unit, unit_code::kPlain);
}

TEST_F(EvaluationTable, ProductsPastTheLargestRealAndUnsetOperands) {
    int32_t status = -1;
    // The product would be 1e40, beyond what a float can hold. The opcode itself succeeds and the
    // failure travels with the value, so later operators can still judge it as an operand.
    EXPURE(1e20f, unit_code::kPlain, 0);
    EXPURE(1e20f, unit_code::kPlain, 0);
    run_opcode(op::kTimes, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(pop_real_result().status, 429);
    // The product 1e-40 could still be held as a subnormal float, but exactly 0 without an error
    // is expected.
    EXPURE(1e-20f, unit_code::kPlain, 0);
    EXPURE(1e-20f, unit_code::kPlain, 0);
    run_opcode(op::kTimes, status);
    Real r = pop_real_result();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.value, 0.0f);
    // The sum 1.2e38 is below the largest float of about 3.4e38 and is refused all the same, so
    // the limit on results is lower than that of the type.
    EXPURE(6e37f, unit_code::kPlain, 0);
    EXPURE(6e37f, unit_code::kPlain, 0);
    run_opcode(op::kPlus, status);
    EXPECT_EQ(pop_real_result().status, 429);
    // An unset real compares as different from everything, without error.
    struct Case {
        int32_t opcode;
        bool value;
        int32_t status;
    };
    // The unset operand is pushed with the number 0, and 0 is less than 1. LT and LE must still
    // give FALSE, which shows that the stored number of an unset value is not compared.
    for (const Case& c : std::vector<Case>{{op::kEqReal, false, 0}, {op::kNeqReal, true, 0}, {op::kGtReal, false, 0},
                                           {op::kLtReal, false, 0}, {op::kGeReal, false, 0}, {op::kLeReal, false, 0}}) {
        EXPURE(0.0f, unit_code::kPlain, kValueUnset);
        EXPURE(1.0f, unit_code::kPlain, 0);
        run_opcode(c.opcode, status);
        const Logical l = pop_logical_result();
        EXPECT_EQ(l.value, c.value) << c.opcode;
        EXPECT_EQ(l.status, c.status) << c.opcode;
    }
    // Unlike the plain comparisons, BETWEEN keeps the unset status in its result. The operands are
    // pushed as value, lower bound and upper bound.
    EXPURE(0.0f, unit_code::kPlain, kValueUnset);
    EXPURE(1.0f, unit_code::kPlain, 0);
    EXPURE(2.0f, unit_code::kPlain, 0);
    run_opcode(op::kBetween, status);
    Logical l = pop_logical_result();
    EXPECT_FALSE(l.value);
    EXPECT_EQ(l.status, kValueUnset);
    // x OR y: unset and TRUE is TRUE; both unset FALSE without error.
    EXPULE(kFalseLogical, kValueUnset);
    EXPULE(kTrueLogical, 0);
    run_opcode(op::kOr, status);
    l = pop_logical_result();
    EXPECT_TRUE(l.value);
    EXPECT_EQ(l.status, 0);
    EXPULE(kFalseLogical, kValueUnset);
    EXPULE(kFalseLogical, kValueUnset);
    run_opcode(op::kOr, status);
    l = pop_logical_result();
    EXPECT_FALSE(l.value);
    EXPECT_EQ(l.status, 0);
    // NOT keeps an unset logical unset.
    EXPULE(kTrueLogical, kValueUnset);
    run_opcode(op::kNot, status);
    l = pop_logical_result();
    EXPECT_FALSE(l.value);
    EXPECT_EQ(l.status, kValueUnset);
    // Every value pushed in this test has been used up by an opcode and its result popped, so
    // nothing may remain.
    EXPECT_TRUE(stacks_empty());
}

TEST_F(EvaluationTable, StacksAndDamagedStreamsStopTheEvaluation) {
    // 31 values pushed before any operator.
    std::vector<int32_t> pis{33, 1};
    for (int i = 0; i < 31; ++i) pis.push_back(op::kPi);
    int32_t status = 0;
    EXEVSK(pis, 0, status);
    EXPECT_EQ(status, kStackFull);
    EXPECT_TRUE(stacks_empty());
    // Thirty fit.
    pis[0] = 32;
    // The span is cut to 32 words to agree with the new length word, which leaves out the last
    // constant.
    EXEVSK(std::span<const int32_t>(pis).first(32), 0, status);
    EXPECT_EQ(status, 0);
    // A successful run leaves its results for the caller to pop. These thirty are thrown away
    // here, or the checks for empty stacks below would start from a full one.
    EXINIE();
    struct Case {
        std::string label;
        std::vector<int32_t> words;
        int32_t status;
    };
    // Lengths and counts inside a stream must be checked against its end before they are used. In
    // the row 5, 1, 102, 9, 65 the text claims nine characters and one word is left. Other rows
    // lack operands: 111 pushes a single real where 802 needs two, and a rotate needs three and
    // answers with its own status 453.
    const std::vector<Case> cases{
        {"opcode 1299", {3, 1, 1299}, 425},
        {"opcode 2001", {3, 1, 2001}, 425},
        {"a number the table lacks", {3, 1, 1405}, 425},
        {"a logical word", {4, 1, 103, 203}, 425},
        {"a sub-part alone", {3, 1, 1601}, 425},
        {"one real popped too many", {4, 1, 111, 802}, 425},
        {"rotating two reals", {5, 1, 111, 111, 1503}, 453},
        {"a text longer than its stream", {5, 1, 102, 9, 65}, 425},
        {"a negative text length", {5, 1, 102, -3, 65}, 425},
        {"a value block past the end", {4, 1, 101, 40}, 425},
        {"a value block of length 0", {5, 1, 101, 0, 6}, 425},
        {"a variable group past the end", {6, 1, 104, 1, 0, 7}, 425},
        {"an attribute without its words", {5, 1, 106, 2, 9}, 425},
        {"an element part that is none", {10, 1, 106, 2, 810996, 1, 1, 0, 1605, 1701}, 425},
        {"a frame part that is none", {10, 1, 106, 2, 810996, 1, 1, 0, 1601, 1705}, 425},
        {"an identifier past the end", {5, 1, 105, 30, 1}, 425},
        {"MODIFIED with too many entries", {5, 1, 1901, 400, 1601}, 425},
        {"MODIFIED with a negative count", {5, 1, 1901, -1, 1601}, 425},
        {"a first word past the span", {900, 1, 111}, 425},
        {"a stream shorter than three words", {2, 1}, 425},
    };
    for (const Case& c : cases) {
        EXEVSK(c.words, 0, status);
        EXPECT_EQ(status, c.status) << c.label;
        EXPECT_TRUE(stacks_empty()) << c.label;
    }
    // The first opcode runs whatever word 1 says.
    EXEVSK(std::vector<int32_t>{1, 1, 111}, 0, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(pop_real_result().value, 3.1415927f);
    // A stream of 900 words claimed in a span of 500 reads nothing.
    std::vector<int32_t> claimed(500, op::kPi);
    claimed[0] = 900;
    claimed[1] = 1;
    EXEVSK(claimed, 0, status);
    EXPECT_EQ(status, 425);
    EXPECT_TRUE(stacks_empty());
}

TEST_F(EvaluationTable, EntriesPopTheirKindOrLeaveTheStacksEmpty) {
    const Compiled real_stream = compile("(1 + 1)");
    // The 7 is a marker: when the result has the wrong kind, the caller's word must stay as it
    // was.
    int32_t logical = 7;
    int32_t status = 0;
    EXEVLG(real_stream.words, false, logical, status);
    EXPECT_EQ(status, 425);
    EXPECT_EQ(logical, 7);
    EXPECT_TRUE(stacks_empty());
    // A text, and one that does not fit.
    const Compiled text = compile("('ABC')");
    std::array<int32_t, 10> words{};
    int32_t length = 0;
    EXEVTX(text.words, false, words, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(words[2], 'C');
    // Two words cannot take three characters. The text is refused as a whole and not cut, and the
    // fives show that nothing was written.
    std::array<int32_t, 2> small{5, 5};
    EXEVTX(text.words, false, small, length, status);
    EXPECT_EQ(status, kStackFull);
    EXPECT_EQ(small, (std::array<int32_t, 2>{5, 5}));
    // This entry gives characters instead of words and fills the rest of the field with blanks, so
    // the three letters end up in a field of six.
    std::array<char, 6> bytes{};
    EXEVST(text.words, false, bytes, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(bytes.data(), bytes.size()), "ABC   ");
    // A real asked as a text: the real goes and the stacks are clean.
    EXEVTX(real_stream.words, false, words, length, status);
    EXPECT_EQ(status, 425);
    EXPECT_TRUE(stacks_empty());
    // A text function's real.
    const Compiled len = compile("(LEN('AB'))");
    // The operand of LEN is a text and its result a real, so both kinds of stack have to be empty
    // again afterwards.
    float value = 0.0f;
    int32_t unit = 0;
    EXEVRE(len.words, false, value, unit, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_TRUE(stacks_empty());
    // A logical as a real through EXGELG's reading of reals.
    compile("(2 - 2)");
    int32_t truth_word = 5;
    EXPECT_TRUE(EXGELG(truth_word));
    EXPECT_FALSE(truth(truth_word));
    compile("(TRUE)");
    EXPECT_TRUE(EXGELG(truth_word));
    EXPECT_TRUE(truth(truth_word));
    // A position asked of a real stream.
    std::array<float, 3> position{};
    EXEVPE(real_stream.words, false, position, status);
    EXPECT_EQ(status, 425);
    EXPECT_TRUE(stacks_empty());
    // Nothing but a list of references is handed out as one.
    int32_t list = 1;
    int32_t count = 1;
    EXEVFA(real_stream.words, false, list, count, status);
    EXPECT_EQ(status, 425);
    EXPECT_EQ(list, 0);
}

TEST_F(EvaluationTable, TheLibraryItsBannerAndTheMappingOfAttributes) {
    // The name and number take 11 characters, and the other three of the 14 are filled with
    // blanks. The length counts the text only.
    std::array<char, 14> banner{};
    int32_t length = 0;
    EXBANN(banner, length);
    EXPECT_EQ(std::string(banner.data(), banner.size()), "EXPRLIB 1.1   ");
    EXPECT_EQ(length, 11);
    EXPECT_EQ(expression_limits().largest_exponent, 38);
    EXPECT_EQ(expression_limits().largest_index, 2147483647);
    // The largest argument of the exponential follows from the largest exponent: 38 times the
    // natural logarithm of 10, about 2.302585, is 87.498.
    EXPECT_NEAR(expression_limits().largest_exponential, 87.498f, 1e-3f);
    struct Case {
        bool user;
        int32_t kind;
        int32_t count;
        int32_t type;
        int32_t status;
    };
    // The result type depends on the count as well as on the kind: kind 1 gives type 2 for one
    // value and type 13 for three. Kind 6 with two values gives 13, but 3 when the user flag is
    // set. Kinds 0 and 10 lie outside the mapping and return status 1.
    for (const Case& c : std::vector<Case>{{false, 1, 1, 2, 0},  {false, 1, 3, 13, 0}, {false, 2, 3, 10, 0},
                                           {false, 3, 2, 11, 0}, {false, 4, 5, 3, 0},  {false, 5, 1, 4, 0},
                                           {false, 5, 0, 12, 0}, {false, 6, 1, 3, 0},  {false, 6, 2, 13, 0},
                                           {true, 6, 2, 3, 0},   {false, 7, 3, 7, 0},  {false, 8, 1, 2, 0},
                                           {false, 8, 3, 6, 0},  {false, 9, 3, 8, 0},  {false, 0, 1, 0, 1},
                                           {false, 10, 1, 0, 1}}) {
        int32_t type = 0;
        int32_t status = -1;
        EXMAP(c.user, c.kind, c.count, type, status);
        EXPECT_EQ(status, c.status) << c.kind << " " << c.count;
        // The type is compared only after a success, so the 0 in the refused rows is no
        // expectation.
        if (c.status == 0) {
            EXPECT_EQ(type, c.type) << c.kind << " " << c.count;
        }
    }
    // The power function on its own.
    struct Power {
        float base;
        float exponent;
        float result;
        int32_t status;
    };
    // Called directly, a failing power gives the result 1 along with its status, whereas the same
    // failures inside an expression read as 0 in the table of reals above. A result too small,
    // such as 2 to the power -200, is 0 without an error.
    for (const Power& p : std::vector<Power>{{-2, -3, -0.125f, 0}, {-2, 3, -8, 0},   {-2, -2, 0.25f, 0},
                                             {-8, 0.5f, 1, 438},   {0, -1, 1, 440},  {2, 200, 1, 439},
                                             {2, -200, 0, 0},      {9, 0.5f, 3, 0}}) {
        // The result starts at -1, so the 1 expected from the failing rows must have been written
        // by the call.
        float result = -1;
        int32_t status = -1;
        EXPOW(p.base, p.exponent, result, status);
        EXPECT_EQ(status, p.status) << p.base << "^" << p.exponent;
        EXPECT_NEAR(result, p.result, 1e-6f) << p.base << "^" << p.exponent;
    }
}

}  // namespace
}  // namespace krv::testing
