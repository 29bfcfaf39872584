// The ARRAY methods as macro statements call them: each case builds its
// arrays, calls one method and shows the array, the result or the error
// (index:value, in index order).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_trace.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "shown_values.h"

namespace krv::testing {
namespace {

// Each case goes through the engine as macro text, and the variables it leaves are then read back
// by name. The cases keep to the names A, B and R, because those are the ones TearDown deletes.
class ArrayMethods : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        CISMOD(KRVSYN, KRVACT);
    }
    void TearDown() override {
        // The lookup below passes a fixed length of 1, so a name added here must be a single
        // letter. A name without a variable gives token 0 and is skipped, as happens when a case
        // makes no !R.
        for (const std::string_view name : {"A", "B", "R"}) {
            if (const int32_t token = ZEKGTK(name, 1, false)) ZEKDVT(token);
        }
        CommandLineTest::TearDown();
    }
    // Runs the text, which may hold several statements divided by newlines, and gives back what
    // was reported. An empty string means that no statement reported anything.
    std::string run(std::string_view text) {
        ZEKDO1(text, static_cast<int32_t>(text.size()));
        return reported_lines();
    }
    // "1:'a' 3:2" for an array, the value for another variable.
    static std::string listed(std::string_view name) {
        const int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), false);
        if (token == 0) return "absent";
        const std::string whole = shown(token);
        // shown() puts the type before the value, so "REAL 2" is cut to "2". Without a space, find
        // gives npos, npos + 1 wraps to 0 and the whole text is returned.
        if (!whole.starts_with("ARRAY")) return whole.substr(whole.find(' ') + 1);
        std::string text;
        int32_t index = 0;
        int32_t element = 0;
        // restart is true for the first call, which begins the walk, and false afterwards, so that
        // each call moves on from the last index. Holes are passed over, and an array without
        // elements gives "", which differs from "absent".
        for (bool restart = true; ZEKNAI(token, restart, true, index, element); restart = false) {
            const std::string value = shown(element);
            text += (text.empty() ? "" : " ") + std::to_string(index) + ":" + value.substr(value.find(' ') + 1);
        }
        return text;
    }
};

// "!A = 1, 2, 3" makes !A an array of those values at 1, 2, 3; an empty
// value leaves a hole.
std::string array_lines(std::string_view name, const std::vector<std::string>& values) {
    // The array is made even when values is empty, so a method can be called on an array without
    // elements. Position i becomes index i + 1: for A, {"1", "", "5"} assigns !A[1] and !A[5 - 2],
    // that is index 3, and nothing at 2.
    std::string lines = "!" + std::string(name) + " = ARRAY()";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i].empty()) lines += "\n!" + std::string(name) + "[" + std::to_string(i + 1) + "] = " + values[i];
    }
    return lines;
}

TEST_F(ArrayMethods, EachMethodChangesOrAnswersAsItShould) {
    struct Case {
        // Values are written as macro source, so a string brings its own quotes, as in "'a'".
        std::vector<std::string> a;
        std::vector<std::string> b;
        std::string call;    // the statement, on !A (and !B)
        std::string shown;   // the variable to show: A or R
        // In the form listed() gives; "" stands for an array that is there but has no elements.
        std::string expected;
    };
    const std::vector<std::string> five = {"1", "2", "3", "4", "5"};
    // DELETEFROM(2, 2) on five takes elements 2 and 3 and leaves 4 and 5 at their indices, while
    // REMOVEFROM(2, 2) moves them down to 2 and 3. INSERT at 2 shifts the old element 2 into the
    // hole at 3, so 4 stays where it is. REINDEX reads !B as the old index for each new place: 3,
    // 1, 2 puts 'c', 'a', 'b' at 1, 2, 3. SORTEDINDICES answers in the same form. SORT leaves
    // 1.0000001 ahead of 1, so it takes the two as equal.
    const std::vector<Case> cases = {
        {{"1", "", "", "", "5"}, {}, "!A.APPEND(6)", "A", "1:1 5:5 6:6"},
        {five, {}, "!R = !A.DELETEFROM(2, 2)", "R", "1:2 2:3"},
        {five, {}, "!R = !A.DELETEFROM(2, 2)", "A", "1:1 4:4 5:5"},
        {five, {}, "!R = !A.REMOVEFROM(2, 2)", "A", "1:1 2:4 3:5"},
        {five, {}, "!R = !A.REMOVEFROM(2, 2)", "R", "1:2 2:3"},
        {five, {}, "!R = !A.DELETETO(3)", "A", "4:4 5:5"},
        {five, {}, "!R = !A.TO(3, 2)", "R", "1:2 2:3"},
        {five, {}, "!R = !A.FROM(4)", "R", "1:4 2:5"},
        {five, {}, "!R = !A.REMOVETO(2)", "A", "1:3 2:4 3:5"},
        {five, {}, "!R = !A.REMOVE(2)", "A", "1:1 2:3 3:4 4:5"},
        {five, {}, "!R = !A.REMOVEFIRST()", "R", "1"},
        {five, {}, "!R = !A.REMOVELAST()", "A", "1:1 2:2 3:3 4:4"},
        {{"1", "2", "", "4"}, {}, "!A.INSERT(2, 9)", "A", "1:1 2:9 3:2 4:4"},
        {{"1", "2"}, {"8", "", "9"}, "!A.INSERTARRAY(2, !B)", "A", "1:1 2:8 4:9 5:2"},
        {{"1", "2", "3"}, {"8", "9"}, "!R = !A.OVERLAY(2, !B)", "A", "1:1 2:8 3:9"},
        {{"1", "2", "3"}, {"8", "9"}, "!R = !A.OVERLAY(2, !B)", "R", "1:2 2:3"},
        {{"1", "2"}, {"8", "", "9"}, "!A.APPENDARRAY(!B)", "A", "1:1 2:2 3:8 5:9"},
        {{"", "2", "", "4"}, {}, "!A.COMPRESS()", "A", "1:2 2:4"},
        {{"1", "", "3"}, {}, "!A.INVERT()", "A", "1:3 3:1"},
        {{"'a'", "'b'", "'c'"}, {"3", "1", "2"}, "!A.REINDEX(!B)", "A", "1:'c' 2:'a' 3:'b'"},
        {{"3", "1", "2"}, {}, "!A.SORT()", "A", "1:1 2:2 3:3"},
        {{"3", "1", "2"}, {}, "!R = !A.SORTEDINDICES()", "R", "1:2 2:3 3:1"},
        {{"1.0000001", "1"}, {}, "!A.SORT()", "A", "1:1.00000011920929 2:1"},
        {{"'b'", "'A'", "'a'"}, {}, "!A.SORTUNIQUE()", "A", "1:'A' 2:'a' 3:'b'"},
        {{"'a'", "'A'", "'a'"}, {}, "!A.UNIQUE()", "A", "1:'a' 2:'A' 3:'a'"},
        {{"1", "2", "1", "3"}, {}, "!A.UNIQUE()", "A", "1:1 2:2 3:3"},
        {{"2", "'x'", "TRUE"}, {}, "!A.SORT()", "A", "1:TRUE 2:2 3:'x'"},
        {{"1", "2"}, {"2", "3"}, "!R = !A.UNION(!B)", "R", "1:1 2:2 3:3"},
        {{"1", "2"}, {"2", "3"}, "!R = !A.INTERSECT(!B)", "R", "1:2"},
        {{"1", "2"}, {"2", "3"}, "!R = !A.DIFFERENCE(!B)", "R", "1:1"},
        {{"1", "2", "1"}, {}, "!R = !A.FIND(1)", "R", "1:1 2:3"},
        {{"1", "2", "1"}, {}, "!R = !A.FINDFIRST(2)", "R", "2"},
        {{"", "'ab'", "'abcd'"}, {}, "!R = !A.WIDTH()", "R", "4"},
        {{"", "7"}, {}, "!R = !A.MININDEX()", "R", "2"},
        {{}, {}, "!R = !A.EMPTY()", "R", "TRUE"},
        {five, {}, "!A.CLEAR()", "A", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call + " " + c.shown);
        std::string lines = array_lines("A", c.a) + "\n" + array_lines("B", c.b) + "\n" + c.call;
        EXPECT_EQ(run(lines), "");
        EXPECT_EQ(listed(c.shown), c.expected);
        // Resetting by hand gives each row fresh variables; otherwise an !R from an earlier row
        // could pass for the answer of this one. The calls stay paired, since the framework's own
        // SetUp precedes the loop and its TearDown follows it.
        TearDown();
        SetUp();
    }
}

TEST_F(ArrayMethods, RefusalsNameWhatIsWrongAndChangeNothing) {
    struct Case {
        std::vector<std::string> a;
        std::string call;
        // Compared as a prefix: "(2,771)" checks the number alone, a longer text also the element
        // named.
        std::string error;
        std::string left;
    };
    // The two REINDEX rows give index lists that do not cover 1 to 3: 1, 1, 2 leaves out 3, and 3,
    // 1 leaves out 2, the element its message names.
    const std::vector<Case> cases = {
        {{"1", "2", "3", "4", "5"}, "!R = !A.REMOVE(7)", "(2,752)   Array element 7 is not defined", "1:1 2:2 3:3 4:4 5:5"},
        {{"1", "2"}, "!R = !A.DELETEFROM(0)", "(2,771)", "1:1 2:2"},
        {{"1", "2"}, "!R = !A.FROM(1, -1)", "(2,773)", "1:1 2:2"},
        {{}, "!R = !A.FIRST()", "(2,752)   Array element FIRST is not defined", ""},
        {{"'a'", "'b'", "'c'"}, "!B = ARRAY()\n!B[1] = 1\n!B[2] = 1\n!B[3] = 2\n!A.REINDEX(!B)", "(2,752)",
         "1:'a' 2:'b' 3:'c'"},
        {{"'a'", "'b'", "'c'"}, "!B = ARRAY()\n!B[1] = 3\n!B[2] = 1\n!A.REINDEX(!B)", "(2,752)   Array element 2",
         "1:'a' 2:'b' 3:'c'"},
        {{"1"}, "!A.APPENDARRAY(!A)", "(2,781)", "1:1"},
        // Indices beyond the 32-bit whole numbers name no element, and none
        // can be made there.
        {{"1", "2"}, "!R = !A[8888888888]", "(2,752)", "1:1 2:2"},
        {{"1", "2"}, "!A[8888888888] = 3", "(2,437)   The value is too large for a whole number", "1:1 2:2"},
        {{"1", "2"}, "!A[-8888888888] = 3", "(2,437)", "1:1 2:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        const std::string shown_error = run(array_lines("A", c.a) + "\n" + c.call);
        EXPECT_EQ(shown_error.substr(0, c.error.size()), c.error) << shown_error;
        EXPECT_EQ(listed("A"), c.left);
        TearDown();
        SetUp();
    }
    // An element at index 0 stops every method but those of indexing and size.
    EXPECT_EQ(run("!A = ARRAY()\n!A[0] = 1\n!A[1] = 2\n!R = !A.SIZE()"), "");
    // SIZE counts the element at 0 along with the one at 1.
    EXPECT_EQ(listed("R"), "2");
    // These calls share the !A made above, with no reset between them, so each must be refused
    // with the array still holding its element at 0.
    for (const char* call : {"!A.SORT()", "!R = !A.FIRST()", "!A.APPEND(3)", "!R = !A.UNIQUE()"}) {
        SCOPED_TRACE(call);
        const std::string refused = run(call);
        EXPECT_EQ(refused.substr(0, 7), "(2,772)") << refused;
    }
}

}  // namespace
}  // namespace krv::testing
