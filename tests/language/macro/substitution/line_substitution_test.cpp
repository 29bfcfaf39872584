// $-substitution of input lines: the reference forms and their suffixes, what
// is left alone, the rescanning of inserted text with its bound, and every
// failure leaving the line empty with its error pending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/substitution/line_substitution.h"
#include "language/macro/scopes/macro_run.h"
#include "system/text/charset/char_modes.h"

namespace krv::testing {
namespace {

class Substitution : public MacroRunTest {
protected:
    void SetUp() override {
        MacroRunTest::SetUp();
        ASSERT_EQ(run_macro({"!!A = 'HELLO'", "!!B = ARRAY()", "!!B[1] = 'one'", "!!B[2] = 'two'", "!!I = 2.7",
                             "!!C = '$$!!A'", "!!SELF = '$$!!SELF'", "!!V12 = 5", "!!GROW = 'x$$!!GROW'",
                             "!!FAR = 100000 * 100000 * 100000 * 100000"}),
                  "");
        for (const char* name : {"A", "B", "I", "C", "SELF", "V12", "GROW", "FAR"}) global(name);
    }

    // The line after substitution within the capacity, or "(module,number)"
    // of the error left pending (the line then empty).
    static std::string substituted(const std::string& text, int32_t capacity = 400) {
        std::vector<int32_t> line(static_cast<std::size_t>(capacity), 0);
        std::copy(text.begin(), text.end(), line.begin());
        int32_t length = static_cast<int32_t>(text.size());
        substituteLine(line, capacity, length);
        const int32_t error = zek_take_pending_error();
        if (error != 0) {
            std::string module;
            std::string message;
            zek_error_numbers(error, module, message);
            EXPECT_EQ(length, 0) << text;
            return "(" + module + "," + message + ")";
        }
        return std::string(line.begin(), line.begin() + length);
    }
};

TEST_F(Substitution, ReferencesAreReplacedByTheirValuesText) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"PRINT $!!A", "PRINT HELLO"},
        {"X $!!A Y $!!A", "X HELLO Y HELLO"},
        {"$!!B[2]", "two"},
        {"$!!B[ $!!I ]", "two"},
        {"$!!B[2.7]", "two"},
        {"$!!<A>B", "HELLOB"},
        {"$V12 ok", "5 ok"},
        // A value holding a reference is substituted again.
        {"$!!C!", "HELLO!"},
        // Left alone: the doubled escape, a protected region, a comment, the
        // last two positions.
        {"$$!!A", "$$!!A"},
        {"$( $!!A $) $!!A", "$( $!!A $) HELLO"},
        {"$!!A $* $!!A", "HELLO $* $!!A"},
        {"ab$!", "ab$!"},
        {"$P text $Q", "$P text $Q"},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(substituted(line), expected) << line;
}

TEST_F(Substitution, EveryFailureAbandonsTheWholeLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Q $!!NOSUCH", "(46,28)"},
        {"$V13 x", "(46,28)"},
        {"$!!<A", "(46,67)"},
        {"$!!I. x", "(46,65)"},
        {"$!!<A) x", "(46,66)"},
        {"$!!B[x] ", "(46,41)"},
        {"$!!B[2 x", "(46,41)"},
        {"$!!B[9] ", "(2,752)"},
        // Indices that no array's index reaches.
        {"$!!B[8888888888] ", "(2,752)"},
        {"$!!B[-8888888888] ", "(2,752)"},
        {"$!!B[ $!!FAR ] ", "(2,752)"},
        {"$!!" + std::string(65, 'N') + " x", "(48,29)"},
        // Self-reproducing values: replaced at one place no more than 100 times,
        // or growing until the line is full.
        {"$!!SELF x", "(46,102)"},
        {"$!!GROW x", "(43,5)"},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(substituted(line), expected) << line;
    EXPECT_EQ(substituted("$!!A", 5), "HELLO");
    EXPECT_EQ(substituted("$!!A", 4), "(43,5)");
}

TEST_F(Substitution, AMemberSuffixReadsTheObjectsMember) {
    if (!ZEKSDX("SUBSTPOINT")) {
        ZEKDFO("SUBSTPOINT");
        ZEKDMB("X", "REAL");
        ZEKEDO();
        zek_add_attribute_methods("SUBSTPOINT");
    }
    ASSERT_EQ(run_macro({"!!P = OBJECT SUBSTPOINT()", "!!P.X = 7"}), "");
    global("P");
    EXPECT_EQ(substituted("at $!!P.X mm"), "at 7 mm");
    EXPECT_EQ(substituted("$!!P.NOPE x"), "(2,759)");
    // Without a form, "_a_b" is the member b of the global a.
    EXPECT_EQ(substituted("at $_P_X mm"), "at 7 mm");
    EXPECT_EQ(substituted("$_NOFORM x"), "(61,125)");
}

TEST_F(Substitution, InAMultibyteModeADollarInsideAnEscapeIsACharacter) {
    const int32_t mode = USMBYT(2);
    // The "$" of a pair is doubled and passed over; adjoining escapes join.
    EXPECT_EQ(substituted("&~$! &$!!A"), "&~$$! &HELLO");
    EXPECT_EQ(substituted("&~ab &&~cd &$!!A"), "&~abcd &HELLO");
    USMBYT(mode);
}

TEST_F(Substitution, MacroLinesRunWithTheirLocalValues) {
    EXPECT_EQ(run_macro({"!A = 'HELLO'", "!L = ARRAY()", "!L[2] = 'two'", "!I = 2.7", "!!R1 = '$!A'",
                         "!!R2 = '$!L[ $!I ]'", "!!R3 = 'x$!<A>y'"}),
              "");
    EXPECT_EQ(global("R1"), "'HELLO'");
    EXPECT_EQ(global("R2"), "'two'");
    EXPECT_EQ(global("R3"), "'xHELLOy'");
    // The failing line runs not at all: R4 is never assigned.
    const std::string reported = run_macro({"!!R4 = '$!NOSUCH'"});
    EXPECT_NE(reported.find("(46,28)"), std::string::npos) << reported;
    EXPECT_EQ(global("R4"), "absent");
}

}  // namespace
}  // namespace krv::testing
