// Macro statements typed as commands, parsed by the main grammar and run by
// its actions: assignments of expressions to variables and elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_trace.h"
#include "shown_values.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"

namespace krv::testing {
namespace {

// A command goes in as typed text through run, and its effect comes back on two paths: the
// reported lines, where an empty string means that nothing was raised, and the variables left in
// the store, which value_of reads by name. The tests share the short names X, N, U and S and the
// globals G and H, so a variable left behind would impose its type on the next use of that name.
class MacroStatements : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        CISMOD(KRVSYN, KRVACT);
    }
    // Runs the lines; what was reported.
    std::string run(std::string_view text) {
        // The text may hold several commands parted by newlines. The tests count on the answer
        // covering this run alone: a clean run straight after a failed one must give an empty
        // string.
        ZEKDO1(text, static_cast<int32_t>(text.size()));
        return reported_lines();
    }
    // The value without its type: "7", "TRUE", "'text'", or the type of a
    // value without one.
    static std::string value_of(std::string_view name) {
        // The last argument picks the name space: false looks up a "!X" name, true a "!!G" name.
        const int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), false);
        if (token == 0) return "absent";
        const std::string text = shown(token);
        // The cut is at the first blank, so "REAL 7" gives "7" and blanks inside a quoted text
        // survive. A bare type without a blank comes back whole, because npos + 1 wraps to 0.
        return text.ends_with(" unset") ? text : text.substr(text.find(' ') + 1);
    }
    // The deletes come before the base class tears down. A token of 0 means that the test made no
    // such variable, and the name is passed over.
    void TearDown() override {
        for (const std::string_view name : {"X", "N", "U", "S"}) {
            if (const int32_t token = ZEKGTK(name, 1, false)) ZEKDVT(token);
        }
        for (const std::string_view name : {"G", "H"}) {
            if (const int32_t token = ZEKGTK(name, 1, true)) ZEKDVT(token);
        }
        CommandLineTest::TearDown();
    }
};

// A case passes when the assignment reports nothing and !X then shows the expected value. The type
// is not compared, but quotes still tell the text '2.5' from the number 2.5.
TEST_F(MacroStatements, AssignmentsComputeTheirValue) {
    struct Case {
        std::string expression;
        std::string value;
    };
    // Some values rest on rules that are easy to miss. PI is the single-precision constant shown
    // with 15 digits. 1 GT 0.9999995 is FALSE because a difference of 5e-7 counts as equal. In 3
    // EQ 1 + 2 the sum is taken before the comparison, and a list after EQ asks whether one of its
    // members matches, even when their types differ.
    const std::vector<Case> cases = {
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"- 2 + 5", "3"},
        {"PI", "3.14159274101257"},
        {"'AB' & 'CD'", "'ABCD'"},
        {"'B' & 12", "'B12'"},
        {"1 GT 0.9999995", "FALSE"},
        {"1 GE 1.0000005", "TRUE"},
        {"2 BETWEEN 2 AND 3", "TRUE"},
        {"2 SBETWEEN 2 AND 3", "FALSE"},
        {"TRUE AND NOT FALSE", "TRUE"},
        {"MAX(1, 5, 3)", "5"},
        {"INT(-2.7)", "-2"},
        {"NINT(-2.5)", "-3"},
        {"POWER(-2, 3)", "-8"},
        {"REAL('0.1')", "0.100000001490116"},
        {"STRING(2.5)", "'2.5'"},
        {"BOOLEAN('YE')", "TRUE"},
        {"DEFINED(!NOSUCH)", "FALSE"},
        {"STRING(TRUE)", "'TRUE'"},
        {"SUBSTRING('abcdef', 3, -2)", "'bc'"},
        {"PART('one two three', -1)", "'three'"},
        {"LENGTH('AB') + 1", "3"},
        {"MATCHWILD('readme.txt', 'read?e.txt')", "TRUE"},
        {"!NOSUCH OR TRUE", "TRUE"},
        {"OBJECT REAL('2.5')", "2.5"},
        {"OBJECT BOOLEAN()", "BOOLEAN unset"},
        {"3 EQ (1, 2, 3)", "TRUE"},
        {"3 EQ (1, 2)", "FALSE"},
        {"'b' EQ ('a', 'b')", "TRUE"},
        {"3 EQ (3)", "TRUE"},
        {"3 EQ ('3', 3)", "TRUE"},
        {"3 EQ 1 + 2", "TRUE"},
        {"DLENGTH('abc')", "3"},
        {"DSUBSTRING('abcdef', 2, 2)", "'bc'"},
        {"VVALUE('2.5') * 2", "5"},
        {"VLOGICAL('NO')", "FALSE"},
        {"VTEXT('x')", "'x'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run("!X = " + c.expression), "") << c.expression;
        EXPECT_EQ(value_of("X"), c.value) << c.expression;
        // A variable keeps the type of its first value.
        ZEKDVT(ZEKGTK("X", 1, false));
    }
}

TEST_F(MacroStatements, ExpressionErrorsAbandonTheAssignment) {
    // The quotes belong to the expression. Joining two such literals would make 400 characters,
    // which is refused with (2,442).
    const std::string two_hundred = "'" + std::string(200, 'a') + "'";
    struct Case {
        std::string expression;
        std::string error;
    };
    // Limits are met by results as well as by operands: 1e38 and 3e38 are both accepted, but their
    // sum of 4e38 gives (2,429). NINT of 3e9 gives (2,437), being beyond a 32-bit integer.
    const std::vector<Case> cases = {
        {"!NOSUCH OR FALSE", "(2,751)"},
        {"!NOSUCH OR 3", "(2,405)"},
        {"MAX()", "(2,778)"},
        {"DEFINED(!A, 1, 2)", "(2,770)"},
        {"BOOLEAN('OF')", "(2,775)"},
        {"BOOLEAN('true')", "(2,775)"},
        {"REAL('12 m')", "(2,441)"},
        {two_hundred + " & " + two_hundred, "(2,442)"},
        {"POWER(10, 38) + POWER(10, 38) * 3", "(2,429)"},
        {"1 / 0", "(2,430)"},
        {"POWER(-8, 1 / 3)", "(2,438)"},
        {"POWER(0, 0)", "(2,440)"},
        {"POWER(10, 39)", "(2,439)"},
        {"NINT(3 * POWER(10, 9))", "(2,437)"},
        {"ACOS(1.0000001)", "(2,432)"},
        {"TRIM('a', '')", "(41,148)"},
        {"TRIM('a', 'L', '')", "(41,147)"},
        {"DLENGTH(1)", "(2,780)"},
    };
    for (const Case& c : cases) {
        const std::string shown = run("!X = " + c.expression);
        EXPECT_NE(shown.find(c.error), std::string::npos) << c.expression << ": " << shown;
        // Nothing is deleted in this loop, because a failed assignment must not create !X. If one
        // case did create it, the cases after it would fail here too.
        EXPECT_EQ(value_of("X"), "absent") << c.expression;
    }
    struct Value {
        std::string expression;
        std::string value;
    };
    // An undefined operand is no error once the other side decides the answer: AND FALSE gives
    // FALSE, whereas OR FALSE in the table above leaves the answer open and gives (2,751).
    for (const Value& c : std::vector<Value>{{"STRING(0.1)", "'0.1'"},
                                             {"!NOSUCH AND FALSE", "FALSE"}}) {
        EXPECT_EQ(run("!X = " + c.expression), "") << c.expression;
        EXPECT_EQ(value_of("X"), c.value) << c.expression;
        ZEKDVT(ZEKGTK("X", 1, false));
    }
    // Degrees, within single precision.
    for (const auto& [expression, expected] : std::vector<std::pair<std::string, double>>{{"SINE(30)", 0.5},
                                                                                         {"ATANT(1, -1)", 135.0}}) {
        EXPECT_EQ(run("!X = " + expression), "") << expression;
        double value = 0.0;
        ASSERT_TRUE(ZEKGRV(ZEKGTK("X", 1, false), value)) << expression;
        // The tolerance is relative: 135 may be off by 1.35e-5, 0.5 by 5e-8.
        EXPECT_NEAR(value, expected, 1e-7 * expected) << expression;
        ZEKDVT(ZEKGTK("X", 1, false));
    }
}

TEST_F(MacroStatements, AFailedAssignmentLeavesNoNewVariable) {
    const std::string shown = run("!N = !NOSUCH + 1");
    EXPECT_NE(shown.find("(2,751)"), std::string::npos) << shown;
    EXPECT_NE(shown.find("!NOSUCH"), std::string::npos) << shown;
    EXPECT_EQ(value_of("N"), "absent");
    EXPECT_EQ(run("!N = 1"), "");
    // !N became REAL with its first value, so the text is refused. The report names the target's
    // type before the value's, and the old value 1 stays.
    const std::string refused = run("!N = 'TEXT'");
    EXPECT_NE(refused.find("(2,761)"), std::string::npos) << refused;
    EXPECT_NE(refused.find("REAL=STRING"), std::string::npos) << refused;
    EXPECT_EQ(value_of("N"), "1");
}

// One ARRAY copies into another unless one holds the other: then the copy is
// refused with (2, 782), not the (2, 761) of other types, and both stay.
TEST_F(MacroStatements, AnArrayCopiedIntoOrOutOfItsOwnElementIsRefused) {
    // !S ends with two elements: [1], an ARRAY holding 'in' at 2, and [2], a copy of !U holding 7
    // at 3.
    EXPECT_EQ(run("!S = ARRAY()\n!S[1] = ARRAY()\n!S[1][2] = 'in'\n!U = ARRAY()\n!U[3] = 7\n!S[2] = !U"), "");
    EXPECT_EQ(run("!X = !S[2][3]"), "");
    EXPECT_EQ(value_of("X"), "7") << "an array copies into another";
    // The next value of !X is a STRING, which a REAL !X would refuse.
    ZEKDVT(ZEKGTK("X", 1, false));
    for (const std::string_view line : {"!S[1] = !S", "!S = !S[1]"}) {
        const std::string shown = run(line);
        // The 53 characters are the whole message line, its newline and " In"; what follows is not
        // compared.
        EXPECT_EQ(shown.substr(0, 53), "(2,782)   One ARRAY cannot be assigned to another\n In") << line << shown;
        // One text checks both parts: 'in' shows that the inner element survived, and 2 that !S
        // kept its size.
        EXPECT_EQ(run("!X = !S[1][2] & !S.SIZE()"), "") << line;
        EXPECT_EQ(value_of("X"), "'in2'") << line;
        ZEKDVT(ZEKGTK("X", 1, false));
    }
}

TEST_F(MacroStatements, AnElementOfANewArrayIsCreatedByItsAssignment) {
    EXPECT_EQ(run("!U[2] = 1"), "");
    EXPECT_EQ(value_of("U"), "ARRAY unset") << "an ARRAY is never set itself";
    EXPECT_EQ(run("!X = !U[2] + 1"), "");
    EXPECT_EQ(value_of("X"), "2");
    // SIZE counts the elements present, not the highest index: !U holds just [2], so the answer is
    // 1. !X stays REAL and needs no delete before this line.
    EXPECT_EQ(run("!X = !U.SIZE()"), "");
    EXPECT_EQ(value_of("X"), "1");
    ZEKDVT(ZEKGTK("X", 1, false));
    // The index and the value are both expressions over !U[2], which is 1, so the element made is
    // !S[1] with the text 'B1'.
    EXPECT_EQ(run("!S = ARRAY()\n!S[!U[2]] = 'B' & !U[2]\n!X = !S[1]"), "");
    EXPECT_EQ(value_of("X"), "'B1'");
}

TEST_F(MacroStatements, GlobalTargetsAndCallStatements) {
    EXPECT_EQ(run("!!G = 5\n!X = !!G + 1"), "");
    EXPECT_EQ(value_of("X"), "6");
    EXPECT_EQ(run("!!H[3] = 'c'\n!N = !!H.SIZE()"), "");
    EXPECT_EQ(value_of("N"), "1");
    const std::string refused = run("!!G = 'TEXT'");
    EXPECT_NE(refused.find("(2,761)"), std::string::npos) << refused;
    // A function the library does not hold is the call's error result, which
    // abandons the statement; its arguments are unpacked first, so an
    // undefined one is the error. (With CALL the word raises (2, 66) first
    // here, where no attribute data is loaded, and that error stands.)
    const std::string shown = run("!!NOSUCH()");
    EXPECT_NE(shown.find("ZEK: Function not found"), std::string::npos) << shown;
    EXPECT_NE(run("CALL !!NOSUCH()"), "");
    // Called inside an expression, the function's error is the operand's.
    const std::string operand = run("!X = !!NOSUCH(2) + 1");
    EXPECT_NE(operand.find("ZEK: Function not found"), std::string::npos) << operand;
    // 6 was set by the first run of this test, so the failed operand has not overwritten it.
    EXPECT_EQ(value_of("X"), "6") << "the assignment was abandoned";
    const std::string form = run("!X = _NOGADGET");
    EXPECT_NE(form.find("(61,125)"), std::string::npos) << form;
    const std::string undefined = run("CALL !!NOSUCH(!UNSET)");
    EXPECT_NE(undefined.find("(2,751)"), std::string::npos) << undefined;
}

// A call standing alone as a statement reports nothing when it succeeds, and the lines after it
// still run. On an undefined variable it reports the error without creating the variable.
TEST_F(MacroStatements, AnExpressionStatementDropsItsValueAndStopsAtItsError) {
    EXPECT_EQ(run("!S = 'abc'\n!S.LENGTH()\n!X = !S.UPCASE()"), "");
    EXPECT_EQ(value_of("X"), "'ABC'");
    const std::string missing = run("!NOSUCH.LENGTH()");
    EXPECT_NE(missing.find("(2,751)"), std::string::npos) << missing;
    EXPECT_EQ(value_of("NOSUCH"), "absent");
    // A method call's result is a value, not a target.
    const std::string target = run("!S.UPCASE() = 'x'");
    EXPECT_NE(target.find("(2,760)"), std::string::npos) << target;
}

}  // namespace
}  // namespace krv::testing
