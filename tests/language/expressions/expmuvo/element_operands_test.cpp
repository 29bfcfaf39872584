// The element operands of expressions on a database of every value kind:
// each kind of attribute read into its stack and handed out by its entry,
// with its unit code; elements named by identifiers; indexes computed when
// evaluated; invisible attributes; the nesting limit; the fast path; the
// list of the attributes an evaluation read, the query plug and the renaming
// of attribute codes in a stored stream.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <vector>

#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/expression_text.h"
#include "language/expressions/operand_list.h"
#include "language/expressions/operand_types.h"
#include "language/values/value_with_units.h"
#include "model/catalogue/unit_settings.h"
#include "put_fixture.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Evaluates compiled expressions against a small database and checks values, unit codes and
// statuses. SetUp puts attributes of different kinds on element a and one real on element b, then
// makes a the current element, because a text such as (RVAL) names no element and reads the
// current one. The compile helper turns a text into a stream of code words, and the tests hand
// that stream to the entry for the wanted type. Unit settings, the debugging flag and the nesting
// count live outside the fixture, so a test that changes them affects later evaluations until they
// are set back.
class ElementOperands : public PutDatabase {
protected:
    void SetUp() override {
        PutDatabase::SetUp();
        // A fatal assertion returns just from the function it stands in, so a failed base set-up
        // has to be asked for here, before the puts use a and b.
        if (HasFatalFailure()) return;
        EXINI();
        MLAINI();
        bool ok = false;
        // The numbers are chosen to be traced by hand: with RVAL 2.5 and IVAL 7, (RVAL * 2 + IVAL)
        // is 12. RVAL comes back with the plain unit code, XLEN and BORE with a length's.
        BPUTR(name_code("RVAL"), 2.5f, a, item, ok);
        BPUTR(name_code("XLEN"), 300.0f, a, item, ok);
        BPUTR(name_code("BORE"), 80.0f, a, item, ok);
        const std::array<float, 3> trio{10.0f, 20.0f, 30.0f};
        BPUTRA(name_code("TRIO"), trio, 3, a, item, ok);
        BPUTI(name_code("IVAL"), 7, a, item, ok);
        const std::array<int32_t, 3> integers{1, 2, 3};
        BPUTIA(name_code("IARR"), integers, 3, a, item, ok);
        BPUTL(name_code("LVAL"), -1, a, item, ok);
        const std::array<int32_t, 3> logicals{-1, 0, -1};
        BPUTLA(name_code("LARR"), logicals, 3, a, item, ok);
        BPUTF(name_code("FVAL"), b, a, item, ok);
        // A reference takes two words, so these six words are the three entries b, a, b, and the
        // count passed is 3. The middle one differs so that a test can tell the entries apart.
        const std::array<int32_t, 6> references{b[0], b[1], a[0], a[1], b[0], b[1]};
        BPUTFA(name_code("FARR"), references, 3, a, item, ok);
        EXPECT_TRUE(db_go_to_element(a));  // the word put writes the current element
        BPUTW(name_code("WVAL"), name_code("INCH"), a, item, ok);
        // The first word is the number of characters; the characters follow, one to a word.
        const std::array<int32_t, 4> text{3, 'B', 'O', 'X'};
        BPUTTX(name_code("DESC"), text, 3, a, item, ok);
        // The same attribute with another value on b: 4.0 from (RVAL OF /B ) and 2.5 from (RVAL)
        // show which element was read.
        BPUTR(name_code("RVAL"), 4.0f, b, item, ok);
        printed();
        ASSERT_TRUE(db_go_to_element(a));
    }
    void TearDown() override {
        // Set back here and not just in the tests, because an ASSERT that fails leaves its test at
        // once, possibly with the debugging flag still on or another distance unit chosen.
        unit_settings() = UnitSettingsRecord{};
        MTRSFL(kDebugListingFlag, 0);
        MLAINI();
        EXINIE();
        PutDatabase::TearDown();
    }
    // Expects success, so a text that should be refused must go to compile_text directly. The
    // check is not fatal: after a failure the caller still runs with whatever words came back.
    Compiled compile(std::string_view text) {
        const Compiled c = compile_text(grammar_, [this] { return reported_lines(); }, text);
        EXPECT_EQ(c.status, 0) << text << c.errors;
        return c;
    }
    // Leaves the status to the caller, so that tests of failing evaluations can use it too; the
    // overload taking just a text expects 0. The compile itself must succeed in both.
    float real(std::string_view text, int32_t& unit, int32_t& status) {
        float value = 0.0f;
        EXEVRE(compile(text).words, false, value, unit, status);
        return value;
    }
    float real(std::string_view text) {
        int32_t unit = 0;
        // Starts at -1 so that an evaluation which never sets the status is seen as a failure.
        int32_t status = -1;
        const float value = real(text, unit, status);
        EXPECT_EQ(status, 0) << text;
        return value;
    }

    TraceGrammar grammar_ = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
};

// Goes through the entries by result type. The count or length an entry gives back says how much
// of the caller's array was filled; the words behind it mean nothing to the test.
TEST_F(ElementOperands, EveryKindIsReadByItsEntry) {
    EXPECT_FLOAT_EQ(real("(RVAL)"), 2.5f);
    EXPECT_FLOAT_EQ(real("(RVAL * 2 + IVAL)"), 12.0f);
    EXPECT_FLOAT_EQ(real("(TRIO[2])"), 20.0f);
    EXPECT_FLOAT_EQ(real("(IARR[3])"), 3.0f);
    EXPECT_FLOAT_EQ(real("(RVAL OF /B )"), 4.0f);
    int32_t status = -1;
    int32_t logical = 0;
    EXEVLG(compile("(LVAL)").words, false, logical, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(truth(logical));
    std::array<float, 5> reals{};
    int32_t count = 0;
    int32_t unit = 0;
    EXEVRA(compile("(TRIO)").words, false, reals, count, unit, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 3);
    EXPECT_FLOAT_EQ(reals[2], 30.0f);
    // Room for two of the three values: the entry fails and reports a count of 0 instead of
    // handing out the first two.
    EXEVRA(compile("(TRIO)").words, false, std::span<float>(reals).first(2), count, unit, status);
    EXPECT_EQ(status, kStackFull) << "an array that does not fit";
    EXPECT_EQ(count, 0);
    std::array<int32_t, 5> words{};
    EXEVIA(compile("(IARR)").words, false, words, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(words.begin(), words.begin() + count), (std::vector<int32_t>{1, 2, 3}));
    EXEVLA(compile("(LARR)").words, false, words, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(words.begin(), words.begin() + count), (std::vector<int32_t>{-1, 0, -1}));
    std::array<int32_t, 10> text{};
    int32_t length = 0;
    EXEVTX(compile("(DESC)").words, false, text, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(text.begin(), text.begin() + length), (std::vector<int32_t>{'B', 'O', 'X'}));
    // A word attribute is stored as one name code but evaluates as text, so INCH comes back as
    // four character words through the same entry as DESC.
    EXEVTX(compile("(WVAL)").words, false, text, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(text.begin(), text.begin() + length), (std::vector<int32_t>{'I', 'N', 'C', 'H'}));
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    EXEVF(compile("(FVAL)").words, false, reference, type, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(reference, b);
    // An ID expression gives a reference just as a reference attribute does, and the entry also
    // reports the type of the element referred to.
    EXEVF(compile("(ID /B )").words, false, reference, type, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(reference, b);
    EXPECT_EQ(type, item);
    // A list of references: three words an entry, owned by the caller.
    int32_t list = 0;
    EXEVFA(compile("(FARR)").words, false, list, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 3);
    ASSERT_TRUE(HQEXST(list));
    // Three entries of three words make 9. Positions count from 1, so word 4 starts the second
    // entry, which is a. The list has to be deleted here, as the entry leaves it to its caller.
    EXPECT_EQ(HQLNIR(list), 9);
    EXPECT_EQ(HGETI1(list, 4), a[0]);
    HDLTEL(list);
    EXPECT_TRUE(db_go_to_element(a));
}

TEST_F(ElementOperands, RealsCarryTheUnitsOfTheirDimensions) {
    int32_t unit = 0;
    int32_t status = -1;
    EXPECT_FLOAT_EQ(real("(XLEN)", unit, status), 300.0f);
    EXPECT_EQ(unit, name_code("MM"));
    real("(RVAL)", unit, status);
    EXPECT_EQ(unit, unit_code::kPlain);
    real("(BORE)", unit, status);
    EXPECT_EQ(unit, name_code("MM"));
    int32_t inches = name_code("FINC");
    // The chosen distance unit changes the unit code handed out and not the number: XLEN is still
    // 300, now labelled INCH.
    SDISUN(inches);
    EXPECT_FLOAT_EQ(real("(XLEN)", unit, status), 300.0f) << "values stay millimetres";
    EXPECT_EQ(unit, name_code("INCH"));
    // The code follows the dimensions of the operands: length times length gives the area code,
    // while a plain factor of 2 leaves the length's own code.
    real("(XLEN * XLEN)", unit, status);
    EXPECT_EQ(unit, unit_code::kArea);
    real("(XLEN * 2)", unit, status);
    EXPECT_EQ(unit, name_code("INCH"));
}

TEST_F(ElementOperands, IndexesComputedWhenEvaluated) {
    // The inner brackets make the index an expression of its own, worked out during evaluation:
    // 2.9 becomes 2, which picks 20 and not the third value.
    EXPECT_FLOAT_EQ(real("(TRIO[(2.9)])"), 20.0f) << "truncated toward zero";
    EXPECT_FLOAT_EQ(real("(TRIO[(1 + 2)])"), 30.0f);
    // Zero and -1 lie below the first value. 3000000000 is more than an int32_t can hold
    // (2147483647), so it has to be refused as a real, before any conversion to an integer.
    for (const char* text : {"(TRIO[(0)])", "(TRIO[(-1)])", "(TRIO[(3000000000)])"}) {
        int32_t unit = 0;
        int32_t status = 0;
        real(text, unit, status);
        EXPECT_EQ(status, kIndexOutOfRange) << text;
    }
    EXPECT_TRUE(db_go_to_element(a));
}

TEST_F(ElementOperands, InvisibleAttributesAreRefused) {
    bool done = false;
    ASSERT_TRUE(db_go_to_element(world));
    ASSERT_TRUE(db_create_element(name_code("LAST"), name_code("TMPL")));
    const std::array<int32_t, 2> template_element = kernel_current();
    ASSERT_TRUE(db_go_to_element(template_element));
    static_cast<void>(done);
    // Calls compile_text directly because the fixture's helper would count the refusal as a test
    // failure.
    const Compiled refused = compile_text(grammar_, [this] { return reported_lines(); }, "(POS)");
    EXPECT_NE(refused.errors.find("(2,230)"), std::string::npos) << refused.errors;
    EXPECT_NE(refused.status, 0);
    // Under the debugging flag it compiles, and evaluates to 230 still
    // unless the flag is kept.
    MTRSFL(kDebugListingFlag, 1);
    ASSERT_TRUE(db_go_to_element(template_element));
    const Compiled passed = compile_text(grammar_, [this] { return reported_lines(); }, "(POS)");
    EXPECT_EQ(passed.status, 0) << passed.errors;
    MTRSFL(kDebugListingFlag, 0);
    // (POS) names no element, so the template element must be current for the evaluation as well
    // as for the compile. With the flag now off, the visibility test made during evaluation
    // refuses words that compiled without error.
    ASSERT_TRUE(db_go_to_element(template_element));
    std::array<float, 3> position{};
    int32_t status = 0;
    EXEVPE(passed.words, false, position, status);
    EXPECT_EQ(status, kInvisibleAttribute);
}

TEST_F(ElementOperands, TheNestingCountStopsAtTen) {
    // Sets the count by hand to nine evaluations in progress, so that a single call reaches the
    // limit without ten nested expressions.
    EXPNSV(1, 9);
    int32_t unit = 0;
    int32_t status = -1;
    real("(RVAL)", unit, status);
    EXPECT_EQ(status, 0) << "the tenth succeeds";
    EXPNSV(1, 10);
    const Compiled c = compile("(RVAL)");
    // Set again after the compile, so that the evaluation surely starts from ten whatever
    // compiling did to the count.
    EXPNSV(1, 10);
    float value = 0.0f;
    EXEVRE(c.words, false, value, unit, status);
    EXPECT_EQ(status, kTooDeeplyNested);
    int32_t nesting = -1;
    EXPNGT(1, nesting);
    EXPECT_EQ(nesting, 0) << "the stacks and the count are reset after a failure";
    // Taking one away from a count of 0 leaves it at 0 and is no error, so an extra decrement
    // after a reset cannot make it negative.
    EXPUPN(1, -1, status);
    EXPNGT(1, nesting);
    EXPECT_EQ(nesting, 0);
    EXPECT_EQ(status, 0);
}

TEST_F(ElementOperands, TheFastPathTakesSimpleRealsOnly) {
    float value = 0.0f;
    int32_t status = -1;
    // The result says whether the fast path took the expression; when it is false the caller has
    // to evaluate the general way. Here 2.5 * 2 + 100 gives 105.
    EXPECT_TRUE(EXFAST(a, item, compile("(RVAL * 2 + 100)").words, value, status));
    EXPECT_FLOAT_EQ(value, 105.0f);
    EXPECT_TRUE(EXFAST(a, item, compile("(TRIO[(3)] - PI)").words, value, status));
    EXPECT_FLOAT_EQ(value, 30.0f - 3.1415927f);
    // Operands come before their operators in a stream, so this text has four numbers waiting
    // before its first addition. The refused text below with one more level has five.
    EXPECT_TRUE(EXFAST(a, item, compile("(1 + (1 + (1 + 1)))").words, value, status));
    EXPECT_FLOAT_EQ(value, 4.0f);
    struct Case {
        const char* text;
    };
    // Refused in turn: a comparison, five waiting numbers, another element, a whole array, a
    // division by zero, an integer attribute and a function. The division is handed back as not
    // taken, which leaves the error to the general evaluation.
    for (const char* text : {"(RVAL GT 1)", "(1 + (1 + (1 + (1 + 1))))", "(RVAL OF /B )", "(TRIO)", "(1 / 0)",
                             "(IVAL)", "(SQRT(4))"}) {
        EXPECT_FALSE(EXFAST(a, item, compile(text).words, value, status)) << text;
    }
    int32_t nesting = -1;
    EXPNGT(1, nesting);
    EXPECT_EQ(nesting, 0);
    // The first word of a stream is its length. This one claims two words and has one, and is
    // refused.
    EXPECT_FALSE(EXFAST(a, item, std::vector<int32_t>{2}, value, status));
}

// Whole-number literals are taken in integers; the fast path gives the same
// value bit for bit with them evaluated the general way, and so does the
// interpreter.
TEST_F(ElementOperands, TheFastPathsWholeNumbersAreTheGeneralEvaluations) {
    // The numbers lie around the limit of a float's whole numbers: 16777215 is 2^24 - 1 and is
    // held exactly, 16777217 is 2^24 + 1 and is not, so a different order of rounding would show.
    for (const char* text : {"(RVAL * 2 + 100)", "(16777215 - RVAL / 3)", "(16777217 + 0.5)", "(-7 * RVAL - 0.25)",
                             "(TRIO[(3)] / 1000000)", "(0 - 2.5 * 4)"}) {
        const Compiled c = compile(text);
        std::array<float, 3> values{};
        std::array<bool, 3> taken{};
        for (std::size_t way = 0; way < 2; ++way) {
            // The switch outlasts the call: the first pass takes whole numbers as integers, the
            // second the general way. It is turned on again after the loop, before the
            // interpreter's run and for later tests.
            vl_set_whole_numbers_exact(way == 0);
            int32_t status = -1;
            taken[way] = EXFAST(a, item, c.words, values[way], status);
        }
        vl_set_whole_numbers_exact(true);
        int32_t unit = 0;
        int32_t status = -1;
        EXEVRE(c.words, false, values[2], unit, status);
        EXPECT_EQ(status, 0) << text;
        EXPECT_TRUE(taken[0]) << text;
        EXPECT_EQ(taken[0], taken[1]) << text;
        // Compares bit patterns, since EXPECT_FLOAT_EQ lets values a few units in the last place
        // apart pass as equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(values[0]), std::bit_cast<uint32_t>(values[1])) << text;
        EXPECT_EQ(std::bit_cast<uint32_t>(values[0]), std::bit_cast<uint32_t>(values[2])) << text;
    }
}

TEST_F(ElementOperands, TheAttributesAnEvaluationRead) {
    std::array<int32_t, 10> attributes{};
    std::array<int32_t, 20> references{};
    std::array<int32_t, 10> types{};
    int32_t count = 0;
    bool simple = false;
    real("(RVAL + RVAL)");
    EXATST(attributes, references, types, count, simple);
    // RVAL is read twice on the same element but listed once. The simple mark stays false, because
    // the expression is more than a single attribute; (RVAL) alone sets it.
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(simple);
    EXPECT_EQ(attributes[0], name_code("RVAL"));
    EXPECT_EQ(references[0], a[0]);
    EXPECT_EQ(references[1], a[1]);
    EXPECT_EQ(types[0], item);
    real("(RVAL)");
    EXATST(attributes, references, types, count, simple);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(simple);
    real("(RVAL + IVAL + RVAL OF /B )");
    EXATST(attributes, references, types, count, simple);
    // RVAL of the current element and RVAL of /B are separate entries, so an entry is told apart
    // by its element as well as its attribute.
    EXPECT_EQ(count, 3);
    // As many as the caller has room for.
    EXATST(std::span<int32_t>(attributes).first(2), references, types, count, simple);
    EXPECT_EQ(count, 2);
    int32_t list = 0;
    EXATS2(list);
    ASSERT_NE(list, 0);
    // Four words for each of the three entries. The short room given to the call before did not
    // shorten the record itself.
    EXPECT_EQ(HQLNIR(list), 12);
    HDLTEL(list);
    // An evaluation that reads no attribute leaves an empty list, so nothing of the evaluation
    // before it remains.
    real("(2)");
    EXATST(attributes, references, types, count, simple);
    EXPECT_EQ(count, 0);
}

TEST_F(ElementOperands, TheQueryPlugReadsOneAttribute) {
    std::array<int32_t, kQueryPlugWords> stream{};
    int32_t type = 0;
    int32_t status = -1;
    // The third and fourth arguments are the first and last value wanted, found again in words 5
    // and 6 of the stream. A last value of 0 means up to the end: 2 to 0 becomes 2 to 3 of TRIO.
    EXPLUG(name_code("TRIO"), 0, 2, 0, stream, type, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(stream, (std::array<int32_t, kQueryPlugWords>{10, 1, 106, 2, name_code("TRIO"), 2, 3, 0, 1601, 1701}));
    EXPECT_EQ(type, operand::kRealArray);
    // First and last the same makes the result a single real instead of an array. A last value
    // beyond the end, such as the 9 below, is cut to 3.
    EXPLUG(name_code("TRIO"), 0, 2, 2, stream, type, status);
    EXPECT_EQ(stream[5], 2);
    EXPECT_EQ(stream[6], 2);
    EXPECT_EQ(type, operand::kReal);
    EXPLUG(name_code("TRIO"), 0, 1, 9, stream, type, status);
    EXPECT_EQ(stream[6], 3);
    float value = 0.0f;
    int32_t unit = 0;
    EXPLUG(name_code("TRIO"), 0, 3, 3, stream, type, status);
    // The plugged stream runs through the same entry as a compiled one: value 3 of TRIO on the
    // current element is 30.
    EXEVRE(stream, false, value, unit, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(value, 30.0f);
    EXPLUG(name_code("NOSUCH"), 0, 1, 1, stream, type, status);
    EXPECT_NE(status, 0);
}

TEST_F(ElementOperands, StoredStreamsTakeRenamedAttributes) {
    std::vector<int32_t> stream = compile("(RVAL + IVAL OF /B )").words;
    // RVAL stands in the list twice, first paired with XLEN and then with TRIO, to settle which
    // pair counts. In the stream its code is word 4, after the length, the 1, the 106 and the 2.
    const std::array<int32_t, 3> old_codes{name_code("RVAL"), name_code("IVAL"), name_code("RVAL")};
    const std::array<int32_t, 3> new_codes{name_code("XLEN"), name_code("IARR"), name_code("TRIO")};
    bool changed = false;
    bool stopped = true;
    EXUPGR(stream, old_codes, new_codes, 3, changed, stopped);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(stopped);
    EXPECT_EQ(stream[4], name_code("TRIO")) << "the last pair wins";
    EXPECT_EQ(std::count(stream.begin(), stream.end(), name_code("IARR")), 1);
    // A p-point operand stops the walk; what follows it stays.
    std::vector<int32_t> with_ppoint{12, 1, 112, 2, 7, 1701, 106, 2, name_code("RVAL"), 1, 1, 0};
    EXUPGR(with_ppoint, old_codes, new_codes, 3, changed, stopped);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(changed);
    EXPECT_EQ(with_ppoint[8], name_code("RVAL"));
    // A block that does not fit stops it too, and nothing is written past the stream.
    std::vector<int32_t> damaged{5, 1, 101, 99, 0};
    EXUPGR(damaged, old_codes, new_codes, 3, changed, stopped);
    EXPECT_TRUE(stopped);
}

TEST_F(ElementOperands, BadReferencesAndChangeTests) {
    EXPECT_FALSE(EXBADF(a));
    // The second word is changed to a number no element of this database is expected to have. The
    // check after it shows that testing a reference leaves the current element alone.
    EXPECT_TRUE(EXBADF(std::array<int32_t, 2>{a[0], 999999}));
    EXPECT_EQ(kernel_current(), a);
    int32_t status = -1;
    int32_t logical = 7;
    // SetUp has just put values on a, and still none of these change tests is true.
    for (const char* text : {"(MODIFIED())", "(CREATED())", "(DELETED() OF /B )", "(MODIFIED(RVAL, IVAL DESCENDANTS))"}) {
        EXEVLG(compile(text).words, false, logical, status);
        EXPECT_EQ(status, 0) << text;
        EXPECT_FALSE(truth(logical)) << text;
    }
    EXEVLG(compile("(BADREF(FVAL))").words, false, logical, status);
    EXPECT_FALSE(truth(logical));
    // An element part that finds no element is unset.
    float value = 0.0f;
    int32_t unit = 0;
    // The unknown name compiles, since the helper expects status 0; the element is looked up
    // during evaluation, and the failure shows there.
    EXEVRE(compile("(RVAL OF /NOSUCH )").words, false, value, unit, status);
    EXPECT_NE(status, 0);
}

}  // namespace
}  // namespace krv::testing
