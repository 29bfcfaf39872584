// The expression actions driven step by step as the graphs deliver them,
// with the scanner's current tokens set as a parsed line leaves them: the
// operands on the engine's stacks, operators and functions ending in
// methods, undefined operands and the errors that travel as values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_trace.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_actions.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/value_operands.h"
#include "module/sp/scanner_values.h"

namespace krv::testing {
namespace {

// The text must fit in N characters. Places beyond the new length keep what they held, so length
// marks the end. The cast keeps bytes above 127 from turning negative where char is signed.
template <int32_t N>
void set_token(ValueText<N>& value, std::string_view text) {
    value.length = static_cast<int32_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) value.text[i] = static_cast<unsigned char>(text[i]);
}

// The engine hands text over as one character per 32-bit word; count says how many of the 1000
// words were filled, and each is narrowed back to a char.
std::string error_text(int32_t token) {
    std::vector<int32_t> words(1000);
    int32_t count = 0;
    ZEKGOS(token, "TEXT", words, 1000, count);
    return std::string(words.begin(), words.begin() + count);
}

// The helpers and the actions meet on the engine's EXPRSN stack: helpers push operands, an action
// replaces them with its value, and result() takes that value off. The helpers are static so that
// lambdas without captures can call them.
class ExpressionActions : public CommandLineTest {
protected:
    // The actions take their step by non-const reference. Passing it by value first lets callers
    // give a literal, and anything an action writes back is dropped.
    static void act(void (*action)(int32_t&), int32_t step) { action(step); }
    // Pushes the operand !name.
    static void local(std::string_view name) {
        // The name must be set before step 5, which reads it from the scanner. In a creating
        // context the same step makes a variable that does not exist yet; otherwise the operand
        // becomes an error value.
        set_token(scanner_values().variable, name);
        act(NXOBJ, 5);
    }
    // Pushes a new REAL directly, without the scanner, so the number does not depend on how text
    // is converted.
    static void real(double value) {
        const int32_t token = ZEKCV(" ", 1, "REAL", 4, false);
        ZEKSRV(token, value);
        ZEKPSH("EXPRSN", token);
    }
    static void logical(bool value) { act(NXCONS, value ? 1 : 2); }
    // An argument list of the values, its count on top.
    static void arguments(const std::vector<double>& values) {
        if (values.empty()) return act(NXARGS, 1);
        // Step 2 starts the count after the first value and step 3 raises it after each further
        // one, so the values and steps must alternate. {1, 5} runs as 1, step 2, 5, step 3. An
        // empty list has a step of its own, 1.
        for (std::size_t i = 0; i < values.size(); ++i) {
            real(values[i]);
            act(NXARGS, i == 0 ? 2 : 3);
        }
    }
    // The top of the operand stack, popped, as "ERROR m,n", "REAL v" or
    // "BOOLEAN TRUE".
    static std::string result() {
        const int32_t token = ZEKPOP("EXPRSN");
        // Popping an empty stack gives 0, so this catches an action that left operands behind. The
        // value under test must therefore be the last one on the stack.
        EXPECT_EQ(ZEKPOP("EXPRSN"), 0) << "one value is left";
        std::array<char, 64> field{};
        field.fill(' ');
        ZEKGTY(token, field);
        std::string type(field.data(), field.size());
        // The type name comes back padded with blanks. For a field of blanks alone, npos + 1 is 0
        // and the name becomes empty.
        type.erase(type.find_last_not_of(' ') + 1);
        if (type == "ERROR") {
            int32_t module = 0;
            int32_t message = 0;
            ZEKQER(token, module, message);
            return "ERROR " + std::to_string(module) + "," + std::to_string(message);
        }
        if (type == "REAL") {
            double value = 0.0;
            ZEKGRV(token, value);
            // std::to_string writes six decimals, hence expected texts such as "REAL 5.000000".
            return "REAL " + std::to_string(value);
        }
        if (type == "BOOLEAN") {
            bool value = false;
            ZEKGBV(token, value);
            return value ? "BOOLEAN TRUE" : "BOOLEAN FALSE";
        }
        return type;
    }
};

TEST_F(ExpressionActions, AnUndefinedOperandTravelsAsItsErrorUnlessALogicalDecides) {
    local("A");
    real(1.0);
    act(NXOP, 15);
    // Popped directly, since result() would give the numbers but not the token whose text is
    // checked below.
    const int32_t error = ZEKPOP("EXPRSN");
    int32_t module = 0;
    int32_t message = 0;
    ZEKQER(error, module, message);
    EXPECT_EQ(message, 751);
    EXPECT_NE(error_text(error).find("!A"), std::string::npos) << error_text(error);

    struct Case {
        int32_t op;
        // When false, the second operand is the number 3 and the field logical is not used.
        bool constant;
        bool logical;
        std::string expected;
    };
    // TRUE settles an OR and FALSE an AND whatever !A is, so there the error is dropped. The
    // opposite constants leave the answer to !A and its 751 comes through. A number is no operand
    // for a logical, and 405 then takes the place of 751.
    const std::vector<Case> cases = {
        {1, true, true, "BOOLEAN TRUE"},      // !A OR TRUE
        {2, true, false, "BOOLEAN FALSE"},    // !A AND FALSE
        {1, true, false, "ERROR 2,751"},      // !A OR FALSE
        {2, true, true, "ERROR 2,751"},       // !A AND TRUE
        {1, false, false, "ERROR 2,405"},     // !A OR 3
    };
    for (const Case& c : cases) {
        local("A");
        if (c.constant) {
            logical(c.logical);
        } else {
            real(3.0);
        }
        act(NXOP, c.op);
        EXPECT_EQ(result(), c.expected) << c.op << " " << c.logical;
    }
}

TEST_F(ExpressionActions, OperatorsEndInTheMethodsOfTheirFirstOperand) {
    struct Case {
        std::vector<double> operands;
        int32_t op;
        std::string expected;
    };
    // Operands are listed in the order pushed. Most steps here take two, step 14 takes one, and
    // steps 10 and 11 take three. The rows with 0.9999995 and 1.0000005 compare numbers half a
    // millionth apart. 1 and 0 under step 18 give an error as the value, which stays on the stack
    // like any other result.
    const std::vector<Case> cases = {
        {{2, 3}, 15, "REAL 5.000000"},          {{2, 3}, 16, "REAL -1.000000"},
        {{2, 3}, 17, "REAL 6.000000"},          {{1, 0}, 18, "ERROR 2,430"},
        {{2}, 14, "REAL -2.000000"},            {{2, 3}, 4, "BOOLEAN FALSE"},
        {{2, 3}, 5, "BOOLEAN TRUE"},            {{2, 2, 3}, 10, "BOOLEAN TRUE"},
        {{2, 2, 3}, 11, "BOOLEAN FALSE"},       {{1, 0.9999995}, 8, "BOOLEAN FALSE"},
        {{1, 1.0000005}, 6, "BOOLEAN TRUE"},    {{3, 2}, 9, "BOOLEAN FALSE"},
        {{3, 2}, 7, "BOOLEAN FALSE"},
    };
    for (const Case& c : cases) {
        for (const double operand : c.operands) real(operand);
        act(NXOP, c.op);
        EXPECT_EQ(result(), c.expected) << c.op;
    }
    real(1.0);
    logical(true);
    act(NXOP, 15);
    EXPECT_EQ(result(), "ERROR 2,779") << "REAL + BOOLEAN has no method";

    // EQ against a list: the first equal member decides; failures are skipped.
    // The subject is the list's first member.
    arguments({2.0, 1.0, 2.0});
    // The subject 2 is compared with 1 and then with 2, which matches.
    act(NXOP, 12);
    EXPECT_EQ(result(), "BOOLEAN TRUE");
    // Built by hand because arguments() takes numbers alone. Comparing 7 with TRUE fails and is
    // passed over, 7 with 1 is unequal, and the answer is FALSE instead of the error.
    real(7.0);
    act(NXARGS, 2);
    logical(true);
    act(NXARGS, 3);
    real(1.0);
    act(NXARGS, 3);
    act(NXOP, 12);
    EXPECT_EQ(result(), "BOOLEAN FALSE");
}

TEST_F(ExpressionActions, FunctionsFoldAndAskWhetherAValueIsDefined) {
    // Step 19 keeps the largest of the list and step 20 the smallest. With no arguments there is
    // nothing to begin from, and the result is error 778.
    arguments({1, 5, 3});
    act(NXFUNC, 19);
    EXPECT_EQ(result(), "REAL 5.000000");
    arguments({4, 2, 8});
    act(NXFUNC, 20);
    EXPECT_EQ(result(), "REAL 2.000000");
    arguments({});
    act(NXFUNC, 19);
    EXPECT_EQ(result(), "ERROR 2,778");
    arguments({30});
    act(NXFUNC, 13);
    EXPECT_EQ(result(), "REAL 30.000000");

    // An undefined operand goes in as an error value, yet steps 28 and 29 answer with a BOOLEAN
    // instead of passing the error on. Step 29 is the opposite of 28.
    local("A");
    act(NXARGS, 2);
    act(NXFUNC, 28);
    EXPECT_EQ(result(), "BOOLEAN FALSE");
    local("A");
    act(NXARGS, 2);
    act(NXFUNC, 29);
    EXPECT_EQ(result(), "BOOLEAN TRUE");
    // Step 28 accepts one argument, or two for an array and an index; three are refused with 770.
    arguments({1, 2, 3});
    act(NXFUNC, 28);
    EXPECT_EQ(result(), "ERROR 2,770");
    arguments({1});
    act(NXFUNC, 28);
    EXPECT_EQ(result(), "BOOLEAN TRUE");

    // REAL('...') pushes the type, then constructs it from the arguments.
    act(NXFUNC, 17);
    // NXCONS step 5 pushes the scanner's number text as a STRING, so step 49 has to convert "0.1"
    // to the REAL expected here.
    set_token(scanner_values().number, "0.1");
    act(NXCONS, 5);
    act(NXARGS, 2);
    act(NXFUNC, 49);
    EXPECT_EQ(result(), "REAL 0.100000");
    act(NXCONS, 4);
    double pi = 0.0;
    ZEKGRV(ZEKPOP("EXPRSN"), pi);
    // This is pi rounded to single precision and widened to double. The comparison is exact, so pi
    // in full double precision, 3.141592653589793, would not match.
    EXPECT_EQ(pi, 3.1415927410125732);
}

TEST_F(ExpressionActions, IndexingInACreatingContextMakesTheArrayAndItsElement) {
    // True on OBJECTSTATUS lets the operand steps create what they do not find. NXOBJ step 14 ends
    // that context, after which !U[3] is an error again.
    ZEKPSB("OBJECTSTATUS", true);
    local("U");
    real(2.0);
    act(NXOBJ, 7);
    const int32_t element = ZEKPOP("EXPRSN");
    act(NXOBJ, 14);
    const int32_t array = ZEKGTK("U", 1, false);
    ASSERT_NE(array, 0);
    std::array<char, 8> type{};
    ZEKGTY(array, type);
    EXPECT_EQ(std::string(type.data(), 5), "ARRAY");
    EXPECT_EQ(ZEKNAE(array), 2);
    // NEWVARS lists the variables a statement has made, the latest on top, so the element comes
    // off before its array. They are taken off by hand because no assignment finishes this
    // statement.
    EXPECT_EQ(ZEKPOP("NEWVARS"), element);
    EXPECT_EQ(ZEKPOP("NEWVARS"), array);
    // The element counts once it holds a value.
    ZEKSTY(element, "REAL");
    ZEKSRV(element, 1.0);
    EXPECT_EQ(ZEKGET(array, 2), element);

    // Outside a creating context a missing element is an error; DEFINED of
    // it is FALSE, of the element there TRUE.
    local("U");
    real(3.0);
    act(NXOBJ, 7);
    EXPECT_EQ(result(), "ERROR 2,752");
    for (const double index : {3.0, 2.0}) {
        local("U");
        // The array is the first argument and the index the second, so the missing element is
        // asked about without being fetched, and no error 752 arises.
        act(NXARGS, 2);
        real(index);
        act(NXARGS, 3);
        act(NXFUNC, 28);
        EXPECT_EQ(result(), index == 2.0 ? "BOOLEAN TRUE" : "BOOLEAN FALSE") << index;
    }
    EXPECT_TRUE(ZEKDVT(array));
}

TEST_F(ExpressionActions, MethodCallsAndMembersNameWhatIsMissing) {
    // 2.5.STRING()
    real(2.5);
    // A method call takes its receiver from the stack, its name from the scanner at step 8, then
    // an argument list, and runs at step 9. The list is needed even when empty, which is what
    // NXARGS step 1 supplies.
    set_token(scanner_values().point, "STRING");
    act(NXOBJ, 8);
    act(NXARGS, 1);
    act(NXOBJ, 9);
    const int32_t text = ZEKPOP("EXPRSN");
    std::vector<int32_t> words(8);
    int32_t count = 0;
    ASSERT_TRUE(ZEKGSV(text, words, 8, count));
    EXPECT_EQ(std::string(words.begin(), words.begin() + count), "2.5");

    real(2.5);
    set_token(scanner_values().point, "NOSUCH");
    act(NXOBJ, 8);
    act(NXARGS, 1);
    act(NXOBJ, 9);
    const int32_t missing = ZEKPOP("EXPRSN");
    // The receiver has no variable name, so the message shows its type in angle brackets instead.
    EXPECT_NE(error_text(missing).find("<REAL>.NOSUCH()"), std::string::npos) << error_text(missing);

    ZEKPSB("OBJECTSTATUS", true);
    // !V is created but given no value, so it has no type whose methods could be searched, and the
    // call ends in 750.
    local("V");
    act(NXOBJ, 14);
    set_token(scanner_values().point, "SINE");
    act(NXOBJ, 8);
    act(NXARGS, 1);
    act(NXOBJ, 9);
    EXPECT_EQ(result(), "ERROR 2,750");
    // No assignment ends this statement, so the test clears the list and deletes !V itself.
    ZEKPOP("NEWVARS");
    ZEKDVT(ZEKGTK("V", 1, false));

    local("A");
    set_token(scanner_values().point, "X");
    act(NXOBJ, 8);
    // Step 10 reads a member and takes no argument list, unlike step 9.
    act(NXOBJ, 10);
    EXPECT_EQ(result(), "ERROR 2,751") << "an error operand passes on";
}

TEST_F(ExpressionActions, AMethodOrMemberOfAnUnusableOperandIsRefused) {
    for (const int32_t step : {9, 10}) {
        ZEKPSH("EXPRSN", nx_new_unset("UNDEFINEDRESULT"));
        set_token(scanner_values().point, "STRING");
        act(NXOBJ, 8);
        if (step == 9) act(NXARGS, 1);
        act(NXOBJ, step);
        EXPECT_EQ(result(), "ERROR 2,766") << step;
        // Reports from the first half are read off here so that they are not counted below.
        reported_lines();

        // A token of no variable: reported at every asking of its type (as
        // an ERROR, an UNDEFINEDRESULT, an UNTYPED object) and after.
        const int32_t gone = nx_new_real(1.0);
        // The variable is deleted before its token is pushed, so the action meets a token that no
        // longer names anything.
        ZEKDVT(gone);
        ZEKPSH("EXPRSN", gone);
        set_token(scanner_values().point, "STRING");
        act(NXOBJ, 8);
        if (step == 9) act(NXARGS, 1);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // Capturing begins just before this step, after the name and the arguments are in place,
        // so the reports counted are those of the call or member step itself.
        act(NXOBJ, step);
        const std::string reports =
            ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr() + reported_lines();
        // Takes off whatever the step left, so that the next pass starts with an empty stack.
        ZEKPOP("EXPRSN");
        std::size_t asked = 0;
        for (std::size_t at = reports.find("Token not valid"); at != std::string::npos;
             at = reports.find("Token not valid", at + 1)) {
            ++asked;
        }
        // The exact count ties the test to how many times each step asks about the token: a lookup
        // added to or taken out of the action changes it.
        EXPECT_EQ(asked, step == 9 ? 5U : 4U) << step << "\n" << reports;
    }
}

TEST_F(ExpressionActions, AnUnknownStepAbandonsTheStatementAndDeletesItsNewVariables) {
    ZEKPSB("OBJECTSTATUS", true);
    local("W");
    // !W has to exist at this point, or its absence after the unknown step would prove nothing.
    ASSERT_NE(ZEKGTK("W", 1, false), 0);
    act(NXOP, 13);
    EXPECT_EQ(ZEKGTK("W", 1, false), 0);
    EXPECT_NE(zek_run_state().pending_error, 0);
    EXPECT_NE(reported_lines().find("(2,160)"), std::string::npos);
    // Some of these lie in gaps between known steps, others past the last one used here: NXFUNC 27
    // comes just before 28, and 50 just after 49.
    const std::vector<std::pair<void (*)(int32_t&), int32_t>> unknown = {
        {NXEXP, 2}, {NXCONS, 6}, {NXARGS, 4}, {NXFUNC, 27}, {NXFUNC, 50}, {NXOBJ, 11}, {NXOP, 20}};
    for (const auto& [action, step] : unknown) {
        act(action, step);
        EXPECT_NE(reported_lines().find("(2,160)"), std::string::npos) << step;
    }
}

// "!target = source" in the order the graphs deliver it: the source in a
// context that creates nothing, then the target in one that may.
class Assignments : public ExpressionActions {
protected:
    template <typename Source, typename Target>
    void assign(Source source, Target target) {
        // Step 10 opens the context for the source and step 11 the one for the target; each is
        // closed by NXOBJ step 14 before the next begins. Step 4 then stores the value. If the
        // source ran in the target's context, an undefined variable there would be created instead
        // of giving its error.
        act(NXASGN, 10);
        source();
        act(NXOBJ, 14);
        act(NXASGN, 11);
        target();
        act(NXOBJ, 14);
        act(NXASGN, 4);
    }
    // Gives "module,message text", or "none" when no error is pending. Callers compare the first
    // five characters, as in "2,751".
    static std::string pending() {
        const int32_t token = zek_run_state().pending_error;
        if (token == 0) return "none";
        int32_t module = 0;
        int32_t message = 0;
        ZEKQER(token, module, message);
        return std::to_string(module) + "," + std::to_string(message) + " " + error_text(token);
    }
};

TEST_F(Assignments, ANewTargetIsKeptOnSuccessAndGoneOnFailure) {
    assign([] { real(2.5); }, [] { local("N"); });
    const int32_t n = ZEKGTK("N", 1, false);
    double value = 0.0;
    ASSERT_TRUE(ZEKGRV(n, value));
    EXPECT_EQ(value, 2.5);
    // A successful assignment empties the list of new variables itself; !N left on it could be
    // deleted with a later statement that fails.
    EXPECT_EQ(ZEKPOP("NEWVARS"), 0);
    EXPECT_EQ(pending(), "none");

    assign([] { local("UNDEFINED"); }, [] { local("M"); });
    // !M was created while the target was evaluated, before the store failed, so its absence shows
    // that the failure removed it.
    EXPECT_EQ(ZEKGTK("M", 1, false), 0);
    EXPECT_EQ(pending().substr(0, 5), "2,751");
    reported_lines();

    // !N is already a REAL, and NXCONS step 5 supplies a STRING, which it does not accept.
    assign([] { act(NXCONS, 5); }, [] { local("N"); });
    EXPECT_EQ(pending().substr(0, 5), "2,761");
    EXPECT_NE(pending().find("REAL=STRING"), std::string::npos) << pending();
    reported_lines();
    // !N was not new in the failed statement, so it must still be there to delete.
    EXPECT_TRUE(ZEKDVT(n));
}

TEST_F(Assignments, AnElementOfAnUndefinedArrayIsCreated) {
    assign([] { real(1.0); },
           [] {
               // One statement has to make both the array and its element 2 before the store.
               local("U");
               real(2.0);
               act(NXOBJ, 7);
           });
    EXPECT_EQ(pending(), "none");
    const int32_t u = ZEKGTK("U", 1, false);
    ASSERT_NE(u, 0);
    double value = 0.0;
    EXPECT_TRUE(ZEKGRV(ZEKGET(u, 2), value));
    EXPECT_EQ(value, 1.0);

    // Step 40 pushes the type and step 49 constructs from an empty argument list, which gives !V
    // an array without elements.
    assign([] { act(NXFUNC, 40); act(NXARGS, 1); act(NXFUNC, 49); }, [] { local("V"); });
    EXPECT_EQ(pending(), "none");
    // An ARRAY takes a copy of another.
    assign([] { local("V"); }, [] { local("U"); });
    EXPECT_EQ(pending(), "none");
    // The copy replaces the contents instead of merging them: !V has no elements, so the old
    // element 2 of !U is gone. The token u itself stays valid.
    EXPECT_EQ(ZEKGET(u, 2), 0);
    EXPECT_TRUE(ZEKDVT(u));
    // !V can still be found and deleted after !U is gone, so the two do not share one variable.
    EXPECT_TRUE(ZEKDVT(ZEKGTK("V", 1, false)));
}

TEST_F(Assignments, AFunctionCalledAsAStatementThatIsNotFoundAbandonsIt) {
    // The function name comes from the same scanner field as a variable's. The argument list has
    // to stand between steps 1 and 2, as it does for a method call.
    set_token(scanner_values().variable, "NOSUCH");
    act(NXASGN, 1);
    act(NXARGS, 1);
    act(NXASGN, 2);
    act(NXASGN, 3);
    EXPECT_EQ(pending().substr(0, 5), "46,58");
    reported_lines();
}

}  // namespace
}  // namespace krv::testing
