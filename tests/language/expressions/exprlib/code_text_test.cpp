// Compiled expressions printed back: the brackets the priorities ask for,
// the function forms, the operands of the model, the round trip through the
// compile actions, and streams that cannot be printed.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/expression_text.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/ppoint_text.h"
#include "language/expressions/printer_stack.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The status starts at -1, so a printer call that leaves it unwritten can't be mistaken for the 0
// of a text that was printed.
struct Printed {
    std::string text;
    int32_t status = -1;
};

// Prints a whole code stream through EXRTXT into a fixed character field and keeps just the part
// the printer reports as used. The tests below compare both the text and the status.
Printed print(std::span<const int32_t> code) {
    std::array<char, kCodeStreamWords> field{};
    Printed p;
    int32_t used = -1;
    EXRTXT(code, field, used, p.status);
    // The used length is held at 0 or above before the cast. A negative count, such as the -1 it
    // starts from, would otherwise turn into a huge size and the copy would run far past the
    // field.
    p.text.assign(field.data(), static_cast<std::size_t>(std::max(used, 0)));
    return p;
}

// The same wrapper for a p-point or p-line phrase block, which PPRTXT prints on its own. Word 0 of
// the block is its length in words, word 1 its form, and the items follow.
Printed phrase_text(std::span<const int32_t> block) {
    std::array<char, kCodeStreamWords> field{};
    Printed p;
    int32_t length = -1;
    PPRTXT(block, field, length, p.status);
    p.text.assign(field.data(), static_cast<std::size_t>(std::max(length, 0)));
    return p;
}

// A stream of the tokens: each letter a variable operand (104), each number
// an opcode.
std::vector<int32_t> stream(std::initializer_list<std::variant<char, int32_t>> tokens) {
    // The tokens stand in postfix order, operands before their operator. The tokens A, B and kPlus
    // give 2 + 5 + 5 + 1 = 13 words.
    std::vector<int32_t> words{0, kExpressionStreamKind};
    for (const auto& t : tokens) {
        if (std::holds_alternative<char>(t)) {
            // A variable is its opcode and then a name group: kind 1, index 0, a name of one
            // character, and that character. It is the same layout as the descriptor
            // set_macro_string builds.
            words.insert(words.end(), {op::kVariable, 1, 0, 1, std::get<char>(t)});
        } else {
            words.push_back(std::get<int32_t>(t));
        }
    }
    // The length counts the two leading words as well, so it can be filled in only once the tokens
    // are in place. A stream without tokens has length 2.
    words[0] = static_cast<int32_t>(words.size());
    return words;
}

using CodeText = ExpressionText;

TEST_F(CodeText, PrioritiesDecideTheBrackets) {
    // Each stream has one bracketing that keeps its order of evaluation. At equal priority a left
    // operand loses its brackets and a right one keeps them: A B - C - prints as A - B - C, but A
    // B C - - as A - ( B - C ). The stack opcodes leave no word of their own and only rearrange
    // the texts: A B C with a rotate becomes B C A, so the two minuses give C - A and then B - ( C
    // - A ).
    const std::vector<std::pair<std::vector<int32_t>, std::string>> cases{
        {stream({'A', 'B', 'C', op::kTimes, op::kPlus}), "( A + B * C )"},
        {stream({'A', 'B', op::kPlus, 'C', op::kTimes}), "( ( A + B ) * C )"},
        {stream({'A', 'B', 'C', op::kMinus, op::kMinus}), "( A - ( B - C ) )"},
        {stream({'A', 'B', op::kMinus, 'C', op::kMinus}), "( A - B - C )"},
        {stream({'A', 'B', 'C', op::kTimes, op::kDivide}), "( A / ( B * C ) )"},
        {stream({'A', 'B', op::kPlus, op::kNegate}), "( - ( A + B ) )"},
        {stream({'A', 'B', op::kAnd, op::kNot}), "( NOT ( A AND B ) )"},
        {stream({'A', 'B', op::kAnd, 'C', op::kOr}), "( A AND B OR C )"},
        {stream({'A', 'B', 'C', op::kOr, op::kAnd}), "( A AND ( B OR C ) )"},
        {stream({'A', 'B', op::kOrReals, 'C', op::kAndMixed}), "( ( A OR B ) AND C )"},
        {stream({'A', 'B', op::kPlus, 'C', 408}), "( A + B EQ C )"},
        {stream({'A', 'B', 'C', op::kBetween}), "( A BETWEEN B AND C )"},
        {stream({'A', 'B', op::kConcatenate, 'C', op::kConcatenate}), "( A + B + C )"},
        {stream({'A', 'B', op::kComp}), "( COMP A OF B )"},
        {stream({'A', 'B', op::kSwap, op::kMinus}), "( B - A )"},
        {stream({'A', op::kDuplicate, op::kTimes}), "( A * A )"},
        {stream({'A', 'B', 'C', op::kRotate, op::kMinus, op::kMinus}), "( B - ( C - A ) )"},
        {stream({'A', op::kVval}), "( VVAL A )"},
        {stream({'A', 'B', op::kVvalIndexed}), "( VVAL A(B ) )"},
        {stream({'A', 'B', op::kDefIndexed}), "( DEF ( A ( B )) )"},
        {stream({'A', 'B', op::kMax, 'C', op::kMin}), "( MIN ( MAX ( A , B ) , C ) )"},
        {stream({'A', 'B', 'C', 1305}), "( SUBS ( A , B , C ) )"},
        {stream({'A', op::kUnsetReferenceArray}), "( UNSET ( A ) )"},
    };
    // The expected text serves as the failure message too, since the code words alone would not
    // show which row failed.
    for (const auto& [code, text] : cases) {
        const Printed p = print(code);
        EXPECT_EQ(p.status, 0) << text;
        EXPECT_EQ(p.text, text);
    }
}

TEST_F(CodeText, CompiledFormsPrintAsTheyAreWritten) {
    // The variable gets its value before the line that names it is compiled. The printed form then
    // shows the VVAL which the written line leaves out.
    ASSERT_EQ(set_macro_string("!X", "1"), 0);
    // The texts on the right are not always the spelling on the left. A MAX nested as the first
    // argument is folded into one list, while one nested as the second stays nested, because its
    // operators come in another order in the stream. PROPORTION without an expression prints with
    // an explicit ( 0 ).
    const std::vector<std::pair<std::string, std::string>> cases{
        {"(MAX (MAX (1, 2), 3))", "( MAX ( 1 , 2 , 3 ) )"},
        {"(MAX (1, MAX (2, 3)))", "( MAX ( 1 , MAX ( 2 , 3 ) ) )"},
        {"('It''s')", "( 'It''s' )"},
        {"('')", "( '' )"},
        {"(!X INSET (1, 2))", "( VVAL !X INSET ( 1 , 2 ) )"},
        {"(DISTCONVERT (1))", "( DISTCONVERT( 1 ) )"},
        {"(XLEN OF /B1 )", "( ATTRIB XLEN OF /B1 )"},
        {"(WVOL[2] OF /B1 WRT /Z1 )", "( ATTRIB WVOL[2 ] OF /B1 WRT /Z1 )"},
        {"(MODIFIED())", "( MODIFIED() )"},
        {"(MODIFIED(XLEN DESCENDANTS, ) OF /B1 )", "( MODIFIED(XLEN DESCENDANTS,) OF /B1 )"},
        {"(CREATED() OF /B1 )", "( CREATED() OF /B1 )"},
        {"(PP 3 OF /EL1 )", "( PP 3 OF /EL1 )"},
        {"(PA CUTBACK)", "( PA CUTBACK )"},
        {"(PP 2 - OF /EL2 )", "( PP 2 - OF /EL2 )"},
        {"(DPP 2 PPOS BOLT 1 WRT /Z1 )", "( DPP 2 PPOS BOLT 1 WRT /Z1 )"},
        {"(NEXTPP SPRE RTEXT BDIA)", "( NEXTPP SPRE RTEXT BDIA )"},
        {"(PPLINE NA OF /S1 X DIR DISTANCE (5) FROM END)", "( PPLINE NA OF /S1 X DIR DISTANCE ( 5 ) FROM END )"},
        {"(PPLINE NA PROPORTION SEGMENT OFFSET)", "( PPLINE NA PROPORTION ( 0 ) SEGMENT OFFSET )"},
    };
    for (const auto& [line, text] : cases) {
        const Compiled c = compile(line);
        // A line that fails to compile ends the test here with the engine's own report, as its
        // empty word list would say nothing about the printer.
        ASSERT_EQ(c.status, 0) << line << c.errors;
        EXPECT_EQ(print(c.words).text, text) << line;
    }
}

// What the printer writes compiles to the very stream it came from.
TEST_F(CodeText, PrintedTextsCompileBackToTheirStreams) {
    // Each line goes through compile, print and compile again, and the two word streams are
    // compared, not the texts. Spacing and spelling may therefore change, but a bracket lost or
    // moved so that the order of the operators changes shows up as different words.
    for (const char* line : {
             "(1 + 2 * 3)", "((1 + 2) * 3)", "(1 - (2 - 3))", "((1 - 2) - 3)", "(1 / (2 * 3))", "(1 / 2 / 3)",
             "(-(1 + 2))", "(- 1 * 2)", "(NOT (TRUE AND FALSE))", "(TRUE AND FALSE OR TRUE)",
             "(TRUE AND (FALSE OR TRUE))", "(NOT TRUE EQ FALSE)", "(1 EQ 2)", "('A' NEQ 'B')", "(1 GT 2 OR 2 LT 3)",
             "(1 GE 2 AND 2 LE 3)", "(2 BETWEEN 1 AND 3)", "(2 SBETWEEN 1 AND 3)", "(2 INSET (1, 2, 3))",
             "('B' INSET ('A', 'B'))", "(SIN (30) + COS (60) * TAN (45))", "(ATANT (1, 2))", "(POW (2, 10))",
             "(SQRT (ABS (-4)))", "(INT (2.5) + NINT (2.5))", "(LOG (ALOG (1)))", "(MAX (MAX (1, 2), 3) - MIN (4, 5, 6))",
             "(LEN ('ABC') + MAT ('ABC', 'B'))", "(UPC ('a') + LOWC ('B'))", "(SUBS ('ABC', 2) + SUBS ('ABC', 1, 1))",
             "(AFT ('A.B', '.') + BEF ('A.B', '.'))", "(TRIM (' A '))", "(REAL ('12') + 1)", "(STR (12))",
             "(DISTCONVERT (25.4))", "(PI * 2)", "('It''s' + '')", "(XLEN OF /B1 + 1)", "(XLEN GT 10)",
             "(ID /B1 EQ ID /B2 )", "(MODIFIED() OR CREATED() OF /B1 )", "(PP 2 OF /EL2 )", "(PA CUTBACK)",
             "(PH OF /EL2 WRT /Z1 )", "(PPLINE NA X DIR DISTANCE (5))",
             // The other way round, and the places along a p-line.
             "(PP 2 - OF /EL2 )", "(PT - PPOS)", "(PPLINE NA - Z DIR)",
             "(PPLINE NA OF /S1 PROPORTION (2) FROM PPLINE NB PLDIST)", "(PPLINE NA FROM START UNBOUND VIA SPINE)",
         }) {
        const Compiled first = compile(line);
        ASSERT_EQ(first.status, 0) << line << first.errors;
        const Printed text = print(first.words);
        ASSERT_EQ(text.status, 0) << line;
        const Compiled again = compile(text.text);
        // When the second compile fails its word list stays empty, so the comparison fails as well
        // and the message carries the engine's errors for the printed text.
        EXPECT_EQ(again.words, first.words) << line << " printed as " << text.text << again.errors;
    }
}

TEST_F(CodeText, StreamsWithoutATextFormAreRefused) {
    // Starts from the two leading words alone and adds one constant more than the printer has
    // entries for. The length word has to be renewed after the pushes.
    std::vector<int32_t> too_many = stream({});
    for (int i = 0; i < kPrinterEntries + 1; ++i) too_many.push_back(op::kPi);
    too_many[0] = static_cast<int32_t>(too_many.size());
    // One constant fewer fills the entries exactly. It is still refused, because a finished stream
    // must leave a single text and this one leaves thirty.
    std::vector<int32_t> thirty = too_many;
    thirty.pop_back();
    thirty[0] = static_cast<int32_t>(thirty.size());
    // Most rows end in the general damage status; a rotate with too few entries has its own, 453.
    // In the row of four words the text constant claims 5 characters although the stream ends
    // right after the count. The last row has no words, so not even a length can be read from it.
    const std::vector<std::pair<std::vector<int32_t>, int32_t>> cases{
        {stream({'A', 1405}), kDamagedEvaluation},         // not an opcode of its family
        {stream({'A', 1600}), kDamagedEvaluation},         // a family without a text form
        {stream({'A', 99}), kDamagedEvaluation},
        {stream({op::kPlus}), kDamagedEvaluation},         // nothing to pop
        {stream({'A', 'B'}), kDamagedEvaluation},          // two texts left
        {stream({'A', 'B', op::kRotate}), 453},            // fewer than three to rotate
        {{5, 1, op::kLogical, 203, 0}, kDamagedEvaluation},  // no logical word
        {{4, 1, op::kText, 5}, kDamagedEvaluation},        // characters past the end
        {too_many, kDamagedEvaluation},                    // a 31st entry
        {thirty, kDamagedEvaluation},                      // 30 fit, but are not one text
        {{}, kDamagedEvaluation},
    };
    // A refusal must leave nothing behind: no partial text, no error word and no printer entry.
    // Otherwise the next row would start from the remains of this one.
    for (const auto& [code, status] : cases) {
        const Printed p = print(code);
        EXPECT_EQ(p.status, status) << ::testing::PrintToString(code);
        EXPECT_EQ(p.text, "");
        EXPECT_EQ(evaluation_stacks().error, 0) << "the error word is cleared";
        EXPECT_EQ(printer_stack().count, 0);
    }
    // The pool holds 1000 characters in all.
    EXINIT();
    // The first text fits the pool, and the second would bring it to 600 + 401 = 1001 characters,
    // one too many. The refused text is not counted, so one entry remains.
    EXPUTX(std::string(600, 'a'), 70);
    EXPUTX(std::string(401, 'b'), 70);
    EXPECT_EQ(evaluation_stacks().error, kDamagedEvaluation);
    EXPECT_EQ(printer_stack().count, 1);
    // Here the entries are pushed directly, without the printer call that clears the error word in
    // the rows above. The word lies in the shared evaluation stacks, so the test puts it back
    // itself.
    evaluation_stacks().error = 0;
    EXINIT();
}

// Operators whose two texts are put together where they lie print as the
// general way puts them together: the brackets, the cut at the longest
// working text and the full pool alike.
TEST_F(CodeText, OperatorsPutTogetherInPlacePrintAsTheGeneralWay) {
    // A text constant of n characters, its own quote among them.
    const auto text = [](std::vector<int32_t>& words, std::size_t n, char c) {
        // The quote in the middle is doubled in print and the constant gets quotes around it, so n
        // characters print as n + 3: the four of It's become the seven of 'It''s'.
        words.insert(words.end(), {op::kText, static_cast<int32_t>(n)});
        for (std::size_t i = 0; i < n; ++i) words.push_back(i == n / 2 ? '\'' : c);
    };
    std::vector<std::vector<int32_t>> streams;
    // The lengths near 500 move in small steps because the limits are met there. Two operands hold
    // 491 + 492 = 983 characters for 490, and 500 + 501 = 1001 for 499, on either side of the
    // pool's 1000 even before the added quotes.
    for (const std::size_t n : {1U, 120U, 240U, 300U, 320U, 330U, 490U, 495U, 496U, 497U, 499U}) {
        for (const auto& shape : std::vector<std::vector<int32_t>>{
                 {-1, -2, op::kPlus},
                 {-1, -2, op::kPlus, -3, op::kTimes},
                 {-1, -2, -3, op::kPlus, op::kMinus},
                 {-1, -2, op::kMinus, -3, -1, op::kPlus, op::kDivide},
                 {-1, -2, op::kOr, -3, op::kAnd, op::kNot},
                 {-1, -2, op::kConcatenate, -3, 408},
             }) {
            std::vector<int32_t> words{0, kExpressionStreamKind};
            for (const int32_t w : shape) {
                // A negative number in a shape stands for a text operand, and a positive one is an
                // opcode. With -2 and n = 120 the operand has 122 characters, all C but for the
                // quote, so operands differ in both length and letter and a swapped pair would
                // show.
                if (w < 0) text(words, n + static_cast<std::size_t>(-w), static_cast<char>('A' - w));
                else words.push_back(w);
            }
            words[0] = static_cast<int32_t>(words.size());
            streams.push_back(words);
        }
    }
    // Compiled lines join the built streams so that mixed priorities, functions and attributes
    // also go through both ways.
    for (const char* line : {"(1 + 2 * 3 - (4 - 5) / 6 GT MAX (7, 8) * SIN (9) AND LEN ('abc' + 'de') LE 14)",
                             "(-(1 + 2) * (3 - 4) / (5 * 6))", "(TRUE AND (FALSE OR TRUE) OR NOT TRUE EQ FALSE)",
                             "(XLEN OF /B1 + 1 GT 2 * (3 + 4))", "(2 INSET (1, 2, 3) AND 'A' + 'B' NEQ 'AB')"}) {
        const Compiled c = compile(line);
        ASSERT_EQ(c.status, 0) << line << c.errors;
        streams.push_back(c.words);
    }
    std::size_t cut = 0;
    std::size_t refused = 0;
    for (const std::vector<int32_t>& code : streams) {
        // The switch lies in the shared printer stack and has to be set before each print. It is
        // put back to false at once, so the in-place way is the one left on for whatever prints
        // next.
        printer_stack().general_splices = true;
        const Printed general = print(code);
        printer_stack().general_splices = false;
        const Printed in_place = print(code);
        // Status and text are compared for refused streams too, so both ways must give up with the
        // same status.
        EXPECT_EQ(in_place.status, general.status) << ::testing::PrintToString(code);
        EXPECT_EQ(in_place.text, general.text);
        if (general.status == 0 && general.text.size() == kPrinterTextCharacters) ++cut;
        if (general.status != 0) ++refused;
    }
    // Without these two counts the comparison could pass on short texts alone and never touch the
    // cut or the full pool.
    EXPECT_GT(cut, 0U) << "some texts reach the longest working text";
    EXPECT_GT(refused, 0U) << "some texts overflow the pool";
}

TEST_F(CodeText, PhraseTexts) {
    const int32_t na = name_code("NA");
    const std::vector<int32_t> five = compile("(5)").words;
    // The distance item 29 is followed by 23 and a complete expression stream with its own length
    // word. The outer length is set after the insertion, as it covers the embedded words too.
    std::vector<int32_t> distance{0, 11, na, 29, 23};
    distance.insert(distance.end(), five.begin(), five.end());
    distance[0] = static_cast<int32_t>(distance.size());
    EXPECT_EQ(phrase_text(distance).text, "PPLINE NA DISTANCE ( 5 )");
    // A distance that ends the block without an expression prints as ( 0 ).
    EXPECT_EQ(phrase_text(std::vector<int32_t>{4, 11, na, 29}).text, "PPLINE NA DISTANCE ( 0 )");
    // Item 25 needs one more word for its axis. The block ends right after it and is refused; the
    // next one adds the word 0 and prints Z DIR.
    EXPECT_EQ(phrase_text(std::vector<int32_t>{10, 1, 27, 24, 28, 32, 33, 35, 36, 25}).status, 259)
        << "an axis item without its word";
    EXPECT_EQ(phrase_text(std::vector<int32_t>{11, 1, 27, 24, 28, 32, 33, 35, 36, 25, 0}).text,
              "PA - FROM END FROM START NORMAL VIA SPINE BOUND UNBOUND Z DIR");
    // Words the phrase implies write nothing; others their dictionary name.
    EXPECT_EQ(phrase_text(std::vector<int32_t>{7, 11, na, 20, 10936069, 20, 90112030}).text, "PPLINE NA OFFSET");
    // The 0 after the dictionary word is read as a further item and refused with 259. The same
    // block one word shorter prints.
    EXPECT_EQ(phrase_text(std::vector<int32_t>{5, 5, 20, name_code("XLEN"), 0}).status, 259);
    EXPECT_EQ(phrase_text(std::vector<int32_t>{4, 5, 20, name_code("XLEN")}).text, "PT XLEN");
    // Forms 1 and 11 are accepted above; 0 and 12 lie just outside them.
    for (const int32_t form : {0, 12, -1}) EXPECT_EQ(phrase_text(std::vector<int32_t>{2, form}).status, 259);
    // A text longer than 1000 characters.
    std::vector<int32_t> long_phrase{0, 1};
    // Each 27 prints as a blank and a minus. The two letters of PA and 499 times two characters
    // make exactly 1000, which still fits; the item added below would make 1002 and gives status
    // 258.
    long_phrase.insert(long_phrase.end(), 499, 27);
    long_phrase[0] = static_cast<int32_t>(long_phrase.size());
    EXPECT_EQ(phrase_text(long_phrase).status, 0);
    EXPECT_EQ(phrase_text(long_phrase).text.size(), 1000u);
    long_phrase.push_back(27);
    long_phrase[0] = static_cast<int32_t>(long_phrase.size());
    EXPECT_EQ(phrase_text(long_phrase).status, 258);
}

}  // namespace
}  // namespace krv::testing
