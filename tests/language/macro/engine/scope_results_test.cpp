// What a line leaves for its scope: the value of its expression, the
// pending function result, and the scope actions that are not built yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine_fixture.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_variables.h"
#include "language/macro/current_store.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/values/expression_actions.h"

namespace krv::testing {
namespace {

// The tests mostly work on the bottom scope, taken with zek_top_scope() without pushing anything;
// the argument test uses a function scope of its own that never goes on the stack. Variables made
// through ZEKCV are deleted again by token.
class ScopeResults : public EngineRunTest {};

TEST_F(ScopeResults, TheResultsReadTheLastExpressionsValue) {
    ZEKScope& scope = zek_top_scope();
    // A constant finished as an expression: pushed, moved aside, fetched.
    const auto finish = [](int32_t constant) {
        int32_t close = 514849;
        int32_t fetch = 1;
        NXCONS(constant);
        NXEXP(close);
        NXEXP(fetch);
    };
    // Constant 1 reads back as true and constant 4 as pi.
    finish(1);
    EXPECT_TRUE(scope.booleanResult());
    finish(4);
    // This is pi in single precision widened to double, which is exact, so the comparison needs no
    // tolerance. The double nearest to pi, 3.141592653589793, would not match.
    EXPECT_EQ(scope.realResult(), 3.1415927410125732);
    EXPECT_EQ(reported_lines(), "");

    // A REAL asked for as BOOLEAN: false, with the wrong type named.
    EXPECT_FALSE(scope.booleanResult());
    // The wrong type is not reported at once. It waits as the pending error until ZEKDRV, which
    // returns 1 for it, and only then is the text there to read. The value was still the REAL of
    // finish(4), so reading a result does not use it up.
    EXPECT_NE(zek_run_state().pending_error, 0);
    EXPECT_EQ(ZEKDRV(), 1);
    const std::string shown = reported_lines();
    // rfind with position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(shown.rfind("(2,758)", 0), 0u) << shown;
    EXPECT_NE(shown.find("BOOLEAN/REAL"), std::string::npos) << shown;
}

TEST_F(ScopeResults, AFunctionResultIsTakenOnce) {
    ZEKScope& scope = zek_top_scope();
    EXPECT_EQ(scope.takeFunctionResult(), 0);
    const int32_t value = ZEKCV("RESULT", 6, "REAL", 4, true);
    ASSERT_GT(value, 0);
    scope.setResult(value, false);
    // Taking the result gives a token that refers to the value and clears the scope's pending
    // result, so the second take answers 0. The reference and its target are deleted separately,
    // the reference first.
    const int32_t reference = scope.takeFunctionResult();
    ASSERT_GT(reference, 0);
    std::array<char, 12> type{};
    ZEKGTY(reference, type);
    EXPECT_EQ(std::string(type.data(), 4), "REAL") << "a reference reads as its target";
    EXPECT_EQ(scope.takeFunctionResult(), 0);
    EXPECT_TRUE(ZEKDVT(reference));
    EXPECT_TRUE(ZEKDVT(value));
    EXPECT_EQ(reported_lines(), "");
}

TEST_F(ScopeResults, ArgumentsAreTakenInOrderAndBoundByType) {
    ZEKFunctionScope scope("FUN");
    ZEKVariable* real = zek_current_store().CreateVariable("", "REAL", false);
    ZEKVariable* text = zek_current_store().CreateVariable("", "STRING", false);
    ASSERT_NE(real, nullptr);
    ASSERT_NE(text, nullptr);
    scope.addArgument(real);
    scope.addArgument(text);
    EXPECT_EQ(scope.nextArgument(), real);
    EXPECT_EQ(scope.nextArgument(), text);
    // A null pointer marks the end of the arguments.
    EXPECT_EQ(scope.nextArgument(), nullptr);

    // A refused type binds nothing: P stays unknown in the scope's store, and the same variable
    // can still be bound to P by the next call. ANY takes the STRING, but it does not make a null
    // argument acceptable.
    EXPECT_FALSE(scope.bindArgument(real, "P", "STRING"));
    EXPECT_EQ(scope.store().variableOfName("P", false), nullptr);
    EXPECT_TRUE(scope.bindArgument(real, "P", "real")) << "type names compare without regard to case";
    EXPECT_TRUE(scope.bindArgument(text, "Q", "ANY"));
    EXPECT_NE(scope.store().variableOfName("P", false), nullptr);
    EXPECT_FALSE(scope.bindArgument(nullptr, "R", "ANY"));
}

TEST_F(ScopeResults, ATokenThatNamesNothingCountsAsAnError) {
    // The flags start as the opposite of what is expected, so each check also shows that ZEKBAD
    // wrote its answer. The -1 values given to ZEKQER below serve the same purpose.
    bool is_error = false;
    bool is_undefined = true;
    bool is_untyped = true;
    ZEKBAD(987'654, is_error, is_undefined, is_untyped);
    EXPECT_TRUE(is_error);
    EXPECT_FALSE(is_undefined);
    EXPECT_FALSE(is_untyped);
    EXPECT_FALSE(ZEKIST(987'654));
    int32_t module = -1;
    int32_t message = -1;
    ZEKQER(987'654, module, message);
    EXPECT_EQ(module, 0);
    EXPECT_EQ(message, 0);
    // ZEKBAD counts the unknown token as an error, but it is no error object: ZEKVLE refuses it,
    // and module and message both read 0.
    EXPECT_FALSE(ZEKVLE(987'654));
    reported_lines();
}

TEST_F(ScopeResults, TheInputScopeTakesNoControlStatement) {
    // No scope was pushed, so the action reaches the bottom scope, which reports it by its number.
    int32_t step = 3;
    ZEKACT(step);
    const std::string shown = reported_lines();
    EXPECT_EQ(shown.rfind("(46,80)   Action 3 is not one of this scope's statements", 0), 0u) << shown;
}

}  // namespace
}  // namespace krv::testing
