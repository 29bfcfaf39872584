// The methods of the built-in value types and of every object, called the
// way the operators and functions of expressions call them: through the
// engine's method entry on temporaries of the current store.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "command_trace.h"
#include "shown_values.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_errors.h"
#include "language/values/expression_library.h"
#include "system/text/charset/char_modes.h"

namespace krv::testing {
namespace {

// Stands for an operand that has a type but no value. As a struct of its own it cannot be confused
// with the std::string alternative of Value, which is a text operand.
struct Unset {
    std::string type;
};
using Value = std::variant<double, std::string, bool, Unset>;

// Makes a temporary, under a blank name, whose type follows from the alternative held, and answers
// its token. Two calls with equal values are expected to give different tokens, which the MAX and
// MIN test depends on.
int32_t make(const Value& value) {
    if (const auto* unset = std::get_if<Unset>(&value)) {
        // Returns before a setter is reached, so the variable stays without a value.
        return ZEKCV(" ", 1, unset->type, static_cast<int32_t>(unset->type.size()), false);
    }
    // Unset has already been dealt with, so what is neither double nor bool is a text.
    const std::string type = std::holds_alternative<double>(value)   ? "REAL"
                             : std::holds_alternative<bool>(value) ? "BOOLEAN"
                                                                   : "STRING";
    const int32_t token = ZEKCV(" ", 1, type, static_cast<int32_t>(type.size()), false);
    if (const auto* real = std::get_if<double>(&value)) ZEKSRV(token, *real);
    if (const auto* flag = std::get_if<bool>(&value)) ZEKSBV(token, *flag);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Texts cross this interface as one 32-bit word for each character, with the count passed
        // separately.
        std::vector<int32_t> words(text->begin(), text->end());
        ZEKSSV(token, words, static_cast<int32_t>(words.size()));
    }
    return token;
}

// Operands are written as C++ values, made into tokens in the order given and passed to ZEKMIN,
// and the result token is turned into text by shown. A refused call also answers a value, of type
// ERROR, so a table can list "ERROR 2,754" beside ordinary results and compare both in the same
// way.
class ValueMethods : public CommandLineTest {
protected:
    // The method called on the values (the object first).
    std::string call(std::string_view method, const std::vector<Value>& values) {
        std::vector<int32_t> tokens;
        for (const Value& value : values) tokens.push_back(make(value));
        int32_t result = 0;
        ZEKMIN(method, tokens, static_cast<int32_t>(tokens.size()), result);
        // The result starts at 0, so a method that answers nothing reads as "none" rather than
        // being asked for its type.
        return result == 0 ? "none" : shown(result);
    }
};

// One row of a table: values[0] is the object and the rest are the arguments, while expected is
// the complete text from shown, type included.
struct MethodCase {
    std::string method;
    std::vector<Value> values;
    std::string expected;
};

TEST_F(ValueMethods, RealArithmeticKeepsItsBoundsAndTolerance) {
    // The bound on results lies above 3e38 and below 4e38: 3 * big is accepted as an operand, big
    // + 3 * big is refused, and -big + 3 * big gives 2e38.
    const double big = 1e38;
    // INT drops the fraction (-2.7 gives -2), while NINT rounds a half away from zero (-2.5 gives
    // -3). Comparisons allow a small difference: 0.9999995 counts as equal to 1, but 0.999998 is
    // less. BETWEEN does not swap its limits, so 2 between 3 and 1 is FALSE. ALOG is the
    // exponential, the inverse of LOG: 1 gives e in single precision, and 89 is refused because
    // its result would exceed the single-precision range.
    const std::vector<MethodCase> cases = {
        {"+", {2.0, 3.5}, "REAL 5.5"},
        {"+", {big, 3 * big}, "ERROR 2,429"},
        {"-", {big, -3 * big}, "ERROR 2,429"},
        {"+", {-big, 3 * big}, "REAL 2e+38"},
        {"*", {1e20, 1e19}, "ERROR 2,429"},
        {"/", {1.0, 0.0}, "ERROR 2,430"},
        {"/", {0.0, 0.0}, "ERROR 2,430"},
        {"/", {7.0, 2.0}, "REAL 3.5"},
        {"POWER", {-8.0, 1.0 / 3.0}, "ERROR 2,438"},
        {"POWER", {-2.0, 3.0}, "REAL -8"},
        {"POWER", {0.0, 0.0}, "ERROR 2,440"},
        {"POWER", {10.0, 39.0}, "ERROR 2,439"},
        {"INT", {-2.7}, "REAL -2"},
        {"NINT", {-2.5}, "REAL -3"},
        {"NINT", {2.5}, "REAL 3"},
        {"NINT", {3e9}, "ERROR 2,437"},
        {"INT", {-2147483647.0}, "ERROR 2,437"},
        {"INT", {2147483646.0}, "REAL 2147483646"},
        {"ATANT", {0.0, 0.0}, "ERROR 2,433"},
        {"ACOS", {1.0000001}, "ERROR 2,432"},
        {"TANGENT", {0.0}, "REAL 0"},
        {"SQRT", {-1.0}, "ERROR 2,434"},
        {"LOG", {0.0}, "ERROR 2,435"},
        {"LOG", {1.0}, "REAL 0"},
        {"ALOG", {1.0}, "REAL 2.71828174591064"},
        {"ALOG", {89.0}, "ERROR 2,436"},
        {"GT", {1.0, 0.9999995}, "BOOLEAN FALSE"},
        {"GT", {1.0, 0.999998}, "BOOLEAN TRUE"},
        {"GEQ", {1.0, 1.0000005}, "BOOLEAN TRUE"},
        {"LT", {1.0, 1.0000005}, "BOOLEAN FALSE"},
        {"LEQ", {1.0000005, 1.0}, "BOOLEAN TRUE"},
        {"BETWEEN", {2.0, 2.0, 3.0}, "BOOLEAN TRUE"},
        {"SBETWEEN", {2.0, 2.0, 3.0}, "BOOLEAN FALSE"},
        {"BETWEEN", {2.0, 3.0, 1.0}, "BOOLEAN FALSE"},
        {"UNARY -", {4.0}, "REAL -4"},
        {"ABS", {-4.0}, "REAL 4"},
        {"EQ", {1.0, 1.0000001}, "BOOLEAN TRUE"},
        {"+", {Unset{"REAL"}, 1.0}, "ERROR 2,754"},
        {"SINE", {Unset{"REAL"}}, "ERROR 2,754"},
    };
    for (const MethodCase& c : cases) {
        EXPECT_EQ(call(c.method, c.values), c.expected) << c.method;
    }
    // Degrees go through the single-precision factors: right to within
    // single precision.
    const std::vector<std::pair<MethodCase, double>> near = {
        {{"SINE", {30.0}, ""}, 0.5},        {{"ATANT", {1.0, -1.0}, ""}, 135.0},
        {{"ASIN", {1.0}, ""}, 90.0},        {{"COSINE", {60.0}, ""}, 0.5},
        {{"TANGENT", {45.0}, ""}, 1.0},     {{"ATAN", {1.0}, ""}, 45.0},
    };
    for (const auto& [c, expected] : near) {
        const std::string answer = call(c.method, c.values);
        // Without this stop an error could pass for a number: cutting five characters from "ERROR
        // 2,433" leaves " 2,433", which std::stod reads as 2.
        ASSERT_EQ(answer.rfind("REAL ", 0), 0U) << c.method << ": " << answer;
        // The allowance grows with the answer: 2.7e-5 for 135, 1e-7 for 0.5.
        EXPECT_NEAR(std::stod(answer.substr(5)), expected, std::abs(expected) * 2e-7) << c.method;
    }
}

// MAX and MIN hand back the token of the winning operand instead of making a temporary, so whoever
// changes the result changes that operand.
TEST_F(ValueMethods, MaxAndMinAnswerAnOperandsOwnToken) {
    // The values are equal but the tokens differ, so comparing tokens shows which operand won: on
    // a tie it is the first.
    const std::array<int32_t, 2> equal{make(3.0), make(3.0)};
    int32_t result = 0;
    ASSERT_EQ(ZEKMIN("MAX", equal, 2, result), 1);
    EXPECT_EQ(result, equal[0]);
    const std::array<int32_t, 2> rising{make(1.0), make(5.0)};
    ASSERT_EQ(ZEKMIN("MAX", rising, 2, result), 1);
    EXPECT_EQ(result, rising[1]);
    ASSERT_EQ(ZEKMIN("MIN", rising, 2, result), 1);
    EXPECT_EQ(result, rising[0]);
}

// One unset operand is tolerated by AND and OR, but two unset operands of OR give (2,753). NOT has
// no second operand to fall back on and gives (2,754).
TEST_F(ValueMethods, LogicalsCountAnUnsetOperandAsFalse) {
    // EQ on texts heeds case, so "ab" and "AB" differ. Operands of different types are an error
    // for NEQ as well as EQ; they do not simply count as unequal.
    const std::vector<MethodCase> cases = {
        {"AND", {true, true}, "BOOLEAN TRUE"},
        {"AND", {false, Unset{"BOOLEAN"}}, "BOOLEAN FALSE"},
        {"OR", {true, Unset{"BOOLEAN"}}, "BOOLEAN TRUE"},
        {"OR", {Unset{"BOOLEAN"}, Unset{"BOOLEAN"}}, "ERROR 2,753"},
        {"NOT", {true}, "BOOLEAN FALSE"},
        {"NOT", {Unset{"BOOLEAN"}}, "ERROR 2,754"},
        {"EQ", {true, true}, "BOOLEAN TRUE"},
        {"EQ", {std::string("ab"), std::string("AB")}, "BOOLEAN FALSE"},
        {"NEQ", {std::string("ab"), std::string("AB")}, "BOOLEAN TRUE"},
        {"NEQ", {2.0, true}, "ERROR 2,779"},
        {"EQ", {2.0, true}, "ERROR 2,779"},
    };
    for (const MethodCase& c : cases) {
        EXPECT_EQ(call(c.method, c.values), c.expected) << c.method;
    }
}

TEST_F(ValueMethods, ConversionsGoThroughSinglePrecision) {
    // Reading '0.1' gives the nearest single-precision number, which shows as 0.100000001490116,
    // yet STRING of 0.1 is '0.1'. Blank or empty text converts to an unset value, not to an error,
    // and an unset REAL becomes an empty text. BOOLEAN takes the shortened 'YE' and ignores
    // trailing blanks, but refuses 'OF' and lower case; from a number, even 0.001 is TRUE.
    const std::vector<MethodCase> cases = {
        {"REAL", {std::string("0.1")}, "REAL 0.100000001490116"},
        {"REAL", {std::string("12 m")}, "ERROR 2,441"},
        {"REAL", {std::string("   ")}, "REAL unset"},
        {"REAL", {true}, "REAL 1"},
        {"STRING", {0.1}, "STRING '0.1'"},
        {"STRING", {2.0}, "STRING '2'"},
        {"STRING", {2.5}, "STRING '2.5'"},
        {"STRING", {-1.5}, "STRING '-1.5'"},
        {"STRING", {false}, "STRING 'FALSE'"},
        {"STRING", {Unset{"REAL"}}, "STRING ''"},
        {"BOOLEAN", {std::string("YE")}, "BOOLEAN TRUE"},
        {"BOOLEAN", {std::string("N")}, "BOOLEAN FALSE"},
        {"BOOLEAN", {std::string("OFF  ")}, "BOOLEAN FALSE"},
        {"BOOLEAN", {std::string("OF")}, "ERROR 2,775"},
        {"BOOLEAN", {std::string("true")}, "ERROR 2,775"},
        {"BOOLEAN", {std::string("")}, "BOOLEAN unset"},
        {"BOOLEAN", {0.0}, "BOOLEAN FALSE"},
        {"BOOLEAN", {0.001}, "BOOLEAN TRUE"},
        {"OBJECTTYPE", {true}, "STRING 'BOOLEAN'"},
        {"SET", {Unset{"REAL"}}, "BOOLEAN FALSE"},
        {"UNSET", {Unset{"REAL"}}, "BOOLEAN TRUE"},
        {"SET", {1.0}, "BOOLEAN TRUE"},
        {"QUERYSTRING", {4.0}, "STRING '4'"},
        {"&", {std::string("B"), 12.0}, "STRING 'B12'"},
        {"&", {true, std::string("!")}, "STRING 'TRUE!'"},
        {"&", {std::string(200, 'a'), std::string(200, 'b')}, "ERROR 2,442"},
        {"+", {std::string("ab"), Unset{"STRING"}}, "ERROR 2,754"},
    };
    for (const MethodCase& c : cases) {
        EXPECT_EQ(call(c.method, c.values), c.expected) << c.method;
    }
}

TEST_F(ValueMethods, AnExponentTravelsAsEXAndComesBack) {
    const std::string text = call("STRING", {1.5e20});
    ASSERT_NE(text.find("EX"), std::string::npos) << text;
    // Strips the frame that shown puts round a text: eight characters of "STRING '" in front and
    // the closing quote, nine in all.
    const std::string digits = text.substr(8, text.size() - 9);
    // The expected digits are formatted here from the float 1.5e20F with the same "%.15g" as shown
    // uses, since the value that comes back is the single-precision neighbour of 1.5e20.
    EXPECT_EQ(call("REAL", {digits}), "REAL " + [] {
        char shown_value[64];
        std::snprintf(shown_value, sizeof shown_value, "%.15g", static_cast<double>(1.5e20F));
        return std::string(shown_value);
    }());
    // A format's "d" is read as "F".
    EXPECT_EQ(call("STRING", {2.25, std::string("d8.3")}), call("STRING", {2.25, std::string("F8.3")}));
    EXPECT_EQ(call("STRING", {2.25, Unset{"STRING"}}), "ERROR 2,754");
}

// NXERNM describes a method call, with the first token's type as the object, and NXERNF a function
// call. Both answer the token of an ERROR value, whose numbers are read by ZEKQER and whose
// wording is its TEXT member.
TEST_F(ValueMethods, SignaturesNameTheTypesAndStayWithinTheirBuffer) {
    const std::array<int32_t, 2> tokens{make(1.0), make(std::string("x"))};
    int32_t module = 0;
    int32_t message = 0;
    const auto text_of = [](int32_t error) {
        // The buffer is well above the 256 characters at which the long name is cut, so a longer
        // run would be seen here and not hidden by this read.
        std::vector<int32_t> words(1000);
        int32_t count = 0;
        ZEKGOS(error, "TEXT", words, 1000, count);
        return std::string(words.begin(), words.begin() + count);
    };
    const int32_t method = NXERNM("SINE", 4, tokens, 2);
    ZEKQER(method, module, message);
    EXPECT_EQ(message, 779);
    EXPECT_NE(text_of(method).find("<REAL>.SINE(<STRING>)"), std::string::npos) << text_of(method);
    // The name alone is longer than the signature can hold.
    const int32_t function = NXERNF(std::string(300, 'F'), 300, tokens, 2);
    ZEKQER(function, module, message);
    EXPECT_EQ(message, 780);
    const std::string cut = text_of(function);
    EXPECT_NE(cut.find(std::string(256, 'F')), std::string::npos) << cut;
    // With the check above, this fixes the longest run of F at exactly 256: one more would mean
    // that the cut came too late.
    EXPECT_EQ(cut.find(std::string(257, 'F')), std::string::npos) << cut;
    EXPECT_EQ(cut.find("F("), std::string::npos) << "the cut signature keeps no argument list";
    const std::string reported = reported_lines();
    EXPECT_EQ(reported, "") << "an error built is a value, not yet raised";
}

TEST_F(ValueMethods, StringMethodsSearchExtractAndTrim) {
    // The letters repeat so that the first match can be told from the second: AFTER 'b' is 'cabc',
    // not 'c'. When nothing matches, AFTER is empty and BEFORE is the whole text; an empty search
    // text gives the reverse.
    const std::string abc = "abcabc";
    // SUBSTRING counts from 1, and a negative start counts from the end, so -2 is 'e'. A negative
    // length takes characters that end at the start position: 3, -2 gives 'bc'. A negative start
    // without a length takes all up to that position, 'abcde'. Start 0 with length 2 covers
    // positions 0 and 1, of which just 'a' exists. Very large numbers are clipped to the text and
    // must not wrap round.
    const std::string def = "abcdef";
    // LT ignores case, unlike EQ: 'abc' comes before 'ABD', and a text that begins another comes
    // before it. The third operand of MATCHWILD takes the place of '*', and trailing blanks of a
    // pattern do not count. TRIM complains of an empty set of characters with (41,147) before it
    // looks at empty options, (41,148).
    const std::vector<MethodCase> cases = {
        {"AFTER", {abc, std::string("b")}, "STRING 'cabc'"},
        {"BEFORE", {abc, std::string("b")}, "STRING 'a'"},
        {"AFTER", {abc, std::string("x")}, "STRING ''"},
        {"BEFORE", {abc, std::string("x")}, "STRING 'abcabc'"},
        {"AFTER", {abc, std::string("")}, "STRING 'abcabc'"},
        {"BEFORE", {abc, std::string("")}, "STRING ''"},
        {"MATCH", {abc, std::string("ca")}, "REAL 3"},
        {"MATCH", {abc, std::string("x")}, "REAL 0"},
        {"OCCURS", {abc, std::string("bc")}, "REAL 2"},
        {"OCCURS", {abc, std::string("")}, "REAL 0"},
        {"SUBSTRING", {def, 3.0}, "STRING 'cdef'"},
        {"SUBSTRING", {def, 3.0, 2.0}, "STRING 'cd'"},
        {"SUBSTRING", {def, 3.0, -2.0}, "STRING 'bc'"},
        {"SUBSTRING", {def, -2.0, 1.0}, "STRING 'e'"},
        {"SUBSTRING", {def, -1.0, -2.0}, "STRING 'ef'"},
        {"SUBSTRING", {def, 0.0}, "STRING 'abcdef'"},
        {"SUBSTRING", {def, -2.0}, "STRING 'abcde'"},
        {"SUBSTRING", {def, 2.0, 0.0}, "STRING ''"},
        {"SUBSTRING", {def, 9.0}, "STRING ''"},
        {"SUBSTRING", {def, 0.0, 2.0}, "STRING 'a'"},
        {"SUBSTRING", {def, Unset{"REAL"}}, "ERROR 2,754"},
        {"SUBSTRING", {def, -2e9, -2e9}, "STRING ''"},
        {"SUBSTRING", {def, 2.0, 2e9}, "STRING 'bcdef'"},
        {"PART", {std::string("one two three"), 2.0}, "STRING 'two'"},
        {"PART", {std::string("one two three"), -1.0}, "STRING 'three'"},
        {"PART", {std::string("a,b"), 2.0, std::string(",")}, "STRING 'b'"},
        {"PART", {std::string("a"), 3e9}, "ERROR 2,437"},
        {"TRIM", {std::string("  a  b  ")}, "STRING 'a  b'"},
        {"TRIM", {std::string("  a  b  "), std::string("M")}, "STRING ' a b '"},
        {"TRIM", {std::string("xxaxx"), std::string("L"), std::string("x")}, "STRING 'axx'"},
        {"TRIM", {std::string("a"), std::string("")}, "ERROR 41,148"},
        {"TRIM", {std::string("a"), std::string(""), std::string("")}, "ERROR 41,147"},
        {"LT", {std::string("abc"), std::string("ABD")}, "BOOLEAN TRUE"},
        {"LT", {std::string("ab"), std::string("abc")}, "BOOLEAN TRUE"},
        {"LT", {std::string("abc"), std::string("ab")}, "BOOLEAN FALSE"},
        {"MATCHWILD", {std::string("readme.txt"), std::string("*.txt")}, "BOOLEAN TRUE"},
        {"MATCHWILD", {std::string("readme.txt"), std::string("read?e.txt")}, "BOOLEAN TRUE"},
        {"MATCHWILD", {std::string("readme.txt"), std::string("%.txt"), std::string("%")}, "BOOLEAN TRUE"},
        {"MATCHWILD", {std::string("readme.txt"), std::string("*.doc")}, "BOOLEAN FALSE"},
        {"MATCHWILD", {std::string(""), std::string("*  ")}, "BOOLEAN TRUE"},
        {"REPLACE", {abc, std::string("b"), std::string("XY")}, "STRING 'aXYcaXYc'"},
        {"LENGTH", {def}, "REAL 6"},
        {"EMPTY", {std::string("")}, "BOOLEAN TRUE"},
        {"UPCASE", {std::string("aBc1")}, "STRING 'ABC1'"},
        {"LOWCASE", {std::string("aBc1")}, "STRING 'abc1'"},
        {"AFTER", {Unset{"STRING"}, std::string("b")}, "ERROR 2,754"},
    };
    for (const MethodCase& c : cases) {
        EXPECT_EQ(call(c.method, c.values), c.expected) << c.method;
    }
    const std::array<int32_t, 1> text{make(std::string("one two three"))};
    int32_t parts = 0;
    // The result is an ARRAY whose elements are numbered from 1, so the last of the three words is
    // at index 3.
    ASSERT_EQ(ZEKMIN("SPLIT", text, 1, parts), 1);
    EXPECT_EQ(ZEKNSE(parts), 3);
    EXPECT_EQ(shown(ZEKGET(parts, 3)), "STRING 'three'");
    EXPECT_EQ(call("SPLIT", {std::string("")}), "ARRAY unset") << "an empty ARRAY";
}

TEST_F(ValueMethods, DisplayFormsAndValuesOfTexts) {
    const std::string def = "abcdef";
    // DLENGTH of a text with a newline is the length of its longest line: "ab\nabcd" gives 4, not
    // 7. DSUBSTRING treats negative positions and lengths as SUBSTRING does.
    const std::vector<MethodCase> cases = {
        {"DLENGTH", {def}, "REAL 6"},
        {"DLENGTH", {std::string("ab\nabcd")}, "REAL 4"},
        {"DMATCH", {def, std::string("cd")}, "REAL 3"},
        {"DMATCH", {def, std::string("x")}, "REAL 0"},
        {"DSUBSTRING", {def, 3.0}, "STRING 'cdef'"},
        {"DSUBSTRING", {def, 3.0, -2.0}, "STRING 'bc'"},
        {"DSUBSTRING", {def, -2.0}, "STRING 'abcde'"},
        {"DSUBSTRING", {def, Unset{"REAL"}}, "ERROR 2,754"},
        {"VTEXT", {def}, "STRING 'abcdef'"},
        {"VVALUE", {std::string("12.5")}, "REAL 12.5"},
        {"VVALUE", {std::string("12 m")}, "ERROR 2,441"},
        {"VLOGICAL", {std::string("YES")}, "BOOLEAN TRUE"},
        {"VLOGICAL", {std::string("maybe")}, "ERROR 2,775"},
    };
    for (const MethodCase& c : cases) {
        EXPECT_EQ(call(c.method, c.values), c.expected) << c.method;
    }
    // VTEXT answers the object itself, not a copy.
    const std::array<int32_t, 1> text{make(def)};
    int32_t same = 0;
    ASSERT_EQ(ZEKMIN("VTEXT", text, 1, same), 1);
    EXPECT_EQ(same, text[0]);
    // On an ARRAY the index picks a STRING element.
    const int32_t array = make(Unset{"ARRAY"});
    int32_t error = 0;
    ASSERT_TRUE(ZEKRCE(array, 1, make(std::string("7")), error));
    ASSERT_TRUE(ZEKRCE(array, 2, make(3.0), error));
    ASSERT_TRUE(ZEKRCE(array, 3, make(std::string("TRUE")), error));
    // The lambda passes the same array token on every call and makes a fresh temporary for the
    // index.
    const auto element = [&](std::string_view method, const Value& index) {
        const std::array<int32_t, 2> tokens{array, make(index)};
        int32_t result = 0;
        ZEKMIN(method, tokens, 2, result);
        return shown(result);
    };
    EXPECT_EQ(element("VVALUE", 1.0), "REAL 7");
    // The index loses its fraction and is not rounded: 1.9 picks element 1.
    EXPECT_EQ(element("VTEXT", 1.9), "STRING '7'");
    EXPECT_EQ(element("VLOGICAL", 3.0), "BOOLEAN TRUE");
    EXPECT_EQ(element("VLOGICAL", 1.0), "ERROR 2,775") << "a number is no logical";
    EXPECT_EQ(element("VTEXT", 2.0), "ERROR 2,769");
    EXPECT_EQ(element("VTEXT", 5.0), "ERROR 2,752");
    // An unset index has an error of its own, (2,756), not the (2,754) given for an unset argument
    // of DSUBSTRING.
    EXPECT_EQ(element("VTEXT", Unset{"REAL"}), "ERROR 2,756");
}

TEST_F(ValueMethods, MultibyteTextsAreCodesToTheMethodsAndEscapedInTheValue) {
    // One double-byte character (code 0x8182) between two single ones.
    const std::vector<int32_t> codes{'a', 0x8182, 'b'};
    const int32_t token = make(std::string(""));
    // USMBYT answers the mode that was in force, which is kept to be put back at the end, because
    // the mode outlasts the call.
    const int32_t previous = USMBYT(2);
    NXSFSV(token, codes, 3);
    std::vector<int32_t> kept(32);
    int32_t count = 0;
    // ZEKGSV reads the words as they are stored. The three codes take eight words: 0x8182 is split
    // into 0x81 and 0x82 and framed by '&' '~' in front and ' ' '&' behind.
    ASSERT_TRUE(ZEKGSV(token, kept, 32, count));
    EXPECT_EQ(std::vector<int32_t>(kept.begin(), kept.begin() + count),
              (std::vector<int32_t>{'a', '&', '~', 0x81, 0x82, ' ', '&', 'b'}));
    std::vector<int32_t> back(8);
    int32_t length = 0;
    // NXGFSV undoes the escape that NXSFSV wrote, so the eight words become the original three
    // codes.
    ASSERT_TRUE(NXGFSV(token, back, 8, length));
    EXPECT_EQ(std::vector<int32_t>(back.begin(), back.begin() + length), codes);
    // The methods count the double-byte character once, and two columns wide.
    const std::array<int32_t, 1> one{token};
    int32_t result = 0;
    ZEKMIN("LENGTH", one, 1, result);
    EXPECT_EQ(shown(result), "REAL 3");
    ZEKMIN("DLENGTH", one, 1, result);
    EXPECT_EQ(shown(result), "REAL 4");
    // 'b' is the third character but starts in the fourth column, after one column for 'a' and two
    // for the double-byte character. MATCH therefore gives 3 and DMATCH 4.
    const std::array<int32_t, 2> found{token, make(std::string("b"))};
    ZEKMIN("MATCH", found, 2, result);
    EXPECT_EQ(shown(result), "REAL 3");
    ZEKMIN("DMATCH", found, 2, result);
    EXPECT_EQ(shown(result), "REAL 4");
    USMBYT(0);
    // In single-byte mode the words pass unchanged, and a missing value is
    // no value.
    NXSFSV(token, codes, 1);
    ASSERT_TRUE(NXGFSV(token, back, 8, length));
    EXPECT_EQ(length, 1);
    EXPECT_FALSE(NXGFSV(make(Unset{"STRING"}), back, 8, length));
    USMBYT(previous);
}

// The variable gets a real name, unlike the temporaries of make, so that its absence can be
// checked by looking the name up afterwards.
TEST_F(ValueMethods, DeleteRemovesTheVariable) {
    const int32_t token = ZEKCV("DOOMED", 6, "REAL", 4, false);
    const std::array<int32_t, 1> object{token};
    // Starting at -1 shows that DELETE itself sets the result to 0, the token for no value.
    int32_t result = -1;
    EXPECT_EQ(ZEKMIN("DELETE", object, 1, result), 1);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ZEKGTK("DOOMED", 6, false), 0);
}

}  // namespace
}  // namespace krv::testing
