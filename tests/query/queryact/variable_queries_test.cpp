// Q VAR from macro lines: numbered variables, values of each kind, arrays
// with and without set elements, nested arrays, the variable lists, objects
// that dereference to themselves, and the undo marks as an expression operand.
#include <gtest/gtest.h>

#include <string>

#include "language/macro/macro_objects.h"
#include "language/macro/scopes/macro_run.h"
#include "language/values/zizoz/value_operands.h"

namespace krv::testing {
namespace {

class VariableQueries : public MacroRunTest {
protected:
    // What the macro's queries answered on the request channels.
    std::string answers(const Lines& lines) {
        requests.lines.clear();
        const std::string reported = run_macro(lines);
        EXPECT_EQ(reported, "") << lines.back();
        std::string text;
        for (const std::string& line : requests.lines) text += line + "\n";
        return text;
    }
};

TEST_F(VariableQueries, ValuesAndNumberedVariables) {
    const struct {
        Lines lines;
        std::string answer;
    } cases[] = {
        {{"Q VAR 12"}, "Var 12 unset\n"},
        {{"!!V12 = 'twelve'", "Q VAR 12"}, "Var 12 twelve\n"},
        {{"!!R = 3", "Q VAR !!R"}, "<REAL> 3\n"},
        {{"!!T = 'a b'", "Q VAR !!T"}, "<STRING> 'a b'\n"},
        {{"!!B = TRUE", "Q VAR !!B"}, "<BOOLEAN> TRUE\n"},
        {{"Q VAR !!NOSUCH"}, "Undefined\n"},
        {{"!!E = ARRAY()", "Q VAR !!E"}, "<ARRAY> - Unset and Empty\n"},
        {{"!!A = ARRAY()", "!!A[1] = 'x'", "!!A[3] = 2", "Q VAR !!A"},
         "<ARRAY>\n   [1]  <STRING> 'x'\n   [3]  <REAL> 2\n"},
        {{"!!N = ARRAY()", "!!N[2] = ARRAY()", "!!N[2][1] = 'y'", "Q VAR !!N"}, "<ARRAY>\n   [2]  <ARRAY> 1 Elements\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answers(c.lines), c.answer) << c.lines.back();
        for (const char* name : {"V12", "R", "T", "B", "E", "A", "N"}) global(name);
    }
}

TEST_F(VariableQueries, ListsOfLocalAndGlobalVariables) {
    EXPECT_EQ(answers({"Q VAR LOCAL"}), "None\n");
    EXPECT_EQ(answers({"!x = 2", "!l = ARRAY()", "!l[1] = 'a'", "Q VAR LOCAL"}), "!L <ARRAY> 1 Elements\n!X <REAL> 2\n");
    // The engine's own objects are global variables too (ZEK always, ERROR
    // once an error was raised), and so is the message file's, listed by name.
    const std::string globals = answers({"!!G = 'g'", "Q VAR GLOBAL"});
    EXPECT_NE(globals.find("!!G <STRING> 'g'\n!!MESSAGEFILE <MESSAGEFILE> Unset\n!!ZEK <ZEK> Unset\n"),
              std::string::npos)
        << globals;
    global("G");
}

TEST_F(VariableQueries, UndoMarksAndSpecificationChoicesAreOperands) {
    EXPECT_EQ(answers({"!m = UNDOMARKS", "Q VAR !m"}), "<ARRAY> - Unset and Empty\n");
    // With no element current there is nothing to choose for: the choice's
    // refusal is the macro's error.
    const std::string reported = run_macro({"!s = SPECCHOICE ALL", "!!RAN = 1"});
    EXPECT_NE(reported.find("(61,161)"), std::string::npos) << reported;
    EXPECT_EQ(global("RAN"), "absent");
}

// A type that is no object with members, and whose DEREFERENCE answers the
// object itself.
int32_t itself(std::span<const int32_t> arguments, int32_t& /*count*/, int32_t& /*error*/) {
    return arguments.empty() ? -1 : arguments[0];
}
int32_t no_members(std::span<const int32_t> /*arguments*/, int32_t& /*count*/, int32_t& /*error*/) { return -1; }
int32_t always_set(std::span<const int32_t> /*arguments*/, int32_t& /*count*/, int32_t& /*error*/) {
    return nx_new_boolean(true);
}

TEST_F(VariableQueries, AnObjectThatDereferencesToItselfStopsAtFiftyLevels) {
    if (!ZEKSDX("SELFREF")) {
        ZEKDFO("SELFREF");
        ZEKDMB("X", "REAL");
        ZEKEDO();
        ZEKDMT("DEREFERENCE", itself);
        ZEKDAR("SELFREF");
        ZEKEMT();
        ZEKDMT("ATTRIBUTES", no_members);
        ZEKDAR("SELFREF");
        ZEKEMT();
        ZEKDMT("SET", always_set);
        ZEKDAR("SELFREF");
        ZEKEMT();
    }
    std::string answer = answers({"!!S = OBJECT SELFREF()", "Q VAR !!S"});
    global("S");
    // The display splits the long line with "$" marks.
    for (std::size_t at = answer.find("$\n"); at != std::string::npos; at = answer.find("$\n")) answer.erase(at, 2);
    std::string expected;
    for (int level = 0; level < 50; ++level) expected += "<SELFREF> -> ";
    EXPECT_EQ(answer, expected + " ...\n");
}

}  // namespace
}  // namespace krv::testing
