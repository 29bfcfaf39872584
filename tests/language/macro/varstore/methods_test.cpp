// Methods and functions: filing, overload choice, calls and their failures.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "language/macro/engine_test.h"
#include "language/macro/variable/object_definition.h"

namespace krv {
namespace {

// Which method a call reached.
std::string& reached() {
    // The callbacks are plain functions that receive tokens and no test object, so they report
    // through this one record. It outlives a single test and is therefore cleared in SetUp and
    // before each call().
    static std::string record;
    return record;
}

// Each letter makes a separate function, so overloads of one name can be told apart by the letter
// they leave. The 0 returned stands for a call without a result variable.
template <char Which>
int32_t note(std::span<const int32_t>, int32_t&, int32_t&) {
    reached() = Which;
    return 0;
}

int32_t give_error(std::span<const int32_t>, int32_t&, int32_t&) {
    return zek_current_store().createError(46, 82, "refused", true, false);
}

// Stands for a method that answers with a token no variable has, which the engine has to notice
// after the call.
int32_t give_unknown_token(std::span<const int32_t>, int32_t&, int32_t&) { return 2'000'000'001; }

int32_t give_text(std::span<const int32_t>, int32_t&, int32_t&) {
    ZEKVariable* result = zek_current_store().CreateVariable("", "STRING", false);
    result->setValue("ANSWER");
    return result->token();
}

class Methods : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        reached().clear();
    }
    // A definition is a bracket: defineFunction opens it, addArgumentType adds one type for each
    // argument in order, and endFunction files it. The last two raise errors when no definition is
    // open.
    void file(std::string_view name, ZekRoutineCallback callback, std::initializer_list<std::string_view> types) {
        store().defineFunction(name, callback);
        for (std::string_view type : types) store().addArgumentType(type);
        store().endFunction();
    }
    // Gives the letter of the callback that ran, or an empty string when none did. The success
    // flag and the result token are dropped, so tests that need them call invokeMethod themselves.
    std::string call(std::string_view name, std::vector<int32_t> arguments) {
        reached().clear();
        int32_t result = 0;
        store().invokeMethod(name, arguments, result);
        return reached();
    }
};

TEST_F(Methods, TheMostSpecificOverloadIsChosenAndTheNewestOfASignature) {
    file("PICK", note<'A'>, {"ANY"});
    file("PICK", note<'R'>, {"REAL"});
    // A REAL argument fits both overloads, ANY and REAL, and the narrower one has to win. The
    // STRING on the next line fits only ANY.
    EXPECT_EQ(call("PICK", {real(1.0)->token()}), "R");
    EXPECT_EQ(call("PICK", {text("x")->token()}), "A");
    file("PICK", note<'N'>, {"REAL"});
    EXPECT_EQ(call("PICK", {real(1.0)->token()}), "N") << "filed later, called first";
    EXPECT_EQ(call("PICK", {}), "") << "no method takes no arguments";
}

TEST_F(Methods, InvokeAnswersWhetherTheCallSucceededWithoutAnError) {
    file("FAILS", give_error, {"REAL"});
    file("TEXTS", give_text, {"REAL"});
    file("LOSES", give_unknown_token, {"REAL"});
    const std::array<int32_t, 1> argument = {real(1.0)->token()};
    // Starts at -1 so that the 0 expected below proves the call wrote it.
    int32_t result = -1;
    EXPECT_FALSE(store().invokeMethod("NOT_FILED", argument, result));
    EXPECT_EQ(result, 0);
    // A method that answers with an error object counts as failed, yet its token is still handed
    // back. A false answer therefore does not mean that result is 0.
    EXPECT_FALSE(store().invokeMethod("FAILS", argument, result));
    ASSERT_NE(result, 0) << "the error's token";
    EXPECT_EQ(store().variableOfToken(result)->typeName(), "ERROR");
    EXPECT_TRUE(store().invokeMethod("TEXTS", argument, result));
    EXPECT_EQ(store().variableOfToken(result)->stringValue(), "ANSWER");
    EXPECT_FALSE(store().invokeMethod("LOSES", argument, result));
    EXPECT_TRUE(raised("INVALID RESULT TOKEN: Invoke Method"));
    const std::array<int32_t, 1> nothing = {0};
    EXPECT_FALSE(store().invokeMethod("TEXTS", nothing, result)) << "an argument of no variable";
}

TEST_F(Methods, ACallOfNoFittingMethodGivesAnErrorThatShowsTheCall) {
    file("F", note<'F'>, {"REAL"});
    // The first argument fits the filed method and the second is one too many. The error text
    // lists the types of the arguments given, not those of the method.
    const std::array<int32_t, 2> arguments = {real(1.0)->token(), text("x")->token()};
    const int32_t error = store().callFunction("F", arguments);
    ZEKVariable* object = store().variableOfToken(error);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->findMember("TEXT")->stringValue(), "(46,58)   No function or method fits the call F(REAL, STRING)");
    EXPECT_EQ(object->findMember("MESSAGE_KEY")->stringValue(), "58");
    // The error object is global, so it would not go with the local store; the test has to release
    // it.
    EXPECT_TRUE(ZEKVariableStore::inGlobalTokenTable(error));
    store().releaseToken(error);
    const std::array<int32_t, 1> one = {real(1.0)->token()};
    EXPECT_EQ(store().callFunction("F", one), 0);
    EXPECT_EQ(reached(), "F");
}

TEST_F(Methods, CallsOfMoreThanSixteenArgumentsAreRefused) {
    file("MANY", note<'M'>, {"ANY"});
    std::vector<int32_t> arguments;
    for (int i = 0; i < 20; ++i) arguments.push_back(real(i)->token());
    int32_t result = -1;
    EXPECT_FALSE(store().invokeMethod("MANY", arguments, result));
    // Over the limit, invokeMethod answers false with a result of 0, while callFunction makes an
    // error object for the same 20 arguments. In neither case may the callback run.
    EXPECT_EQ(result, 0);
    const int32_t error = store().callFunction("MANY", arguments);
    ASSERT_NE(store().variableOfToken(error), nullptr);
    EXPECT_NE(store().variableOfToken(error)->findMember("TEXT")->stringValue().find("MANY(REAL, REAL"),
              std::string::npos);
    store().releaseToken(error);
    EXPECT_EQ(reached(), "");
}

TEST_F(Methods, ACountOtherThanTheMethodsIsRefusedWithItsStatus) {
    // Built by hand and never filed, so that callOverload is reached without the choice of
    // overload, which would already have turned away a wrong count.
    ZEKMethod two{{zek_type::real, zek_type::real}, "REAL", note<'2'>, nullptr, 0, "TWO", false};
    int32_t error = 0;
    const std::array<int32_t, 1> one = {real(1.0)->token()};
    const std::array<int32_t, 3> three = {one[0], one[0], one[0]};
    EXPECT_EQ(store().callOverload(two, one, error), 0);
    EXPECT_EQ(error, kZekTooFewArguments);
    EXPECT_EQ(store().callOverload(two, three, error), 0);
    EXPECT_EQ(error, kZekTooManyArguments);
    EXPECT_EQ(reached(), "");
    // An argument of type ANY is accepted where the method asks for REAL.
    EXPECT_TRUE(ZEKVariableStore::matches(two, std::array<int32_t, 2>{zek_type::real, zek_type::any}));
}

TEST_F(Methods, DefinitionsThatCannotBeFiledChangeNothing) {
    ZEKLocalVariableStore& s = store();
    const std::size_t methods = zek_engine_data().all_methods.size();
    s.defineFunction("", note<'X'>);
    EXPECT_TRUE(raised("FUNCTION NAME IS BLANK"));
    s.defineFunction("NO_CALLBACK", nullptr);
    EXPECT_TRUE(raised("FUNCTION SUPPLIED IS NULL"));
    // The refused defineFunction above left no definition open, so the calls that should continue
    // or close one must complain instead of adding to an earlier method.
    s.addArgumentType("REAL");
    EXPECT_TRUE(raised("ADD ARGUMENT TYPE with no matching DEFINE statement"));
    s.endFunction();
    EXPECT_TRUE(raised("ENDFUNCTION or ENDMETHOD with no matching DEFINE statement"));
    s.setDestructor(note<'D'>);
    const std::string reported = output();
    EXPECT_NE(reported.find("(46,93)"), std::string::npos);
    EXPECT_NE(reported.find("PROBLEM SETTING DESTRUCTOR METHOD"), std::string::npos);
    // The refused definitions must leave no trace: the count of methods is unchanged and the name
    // has no entry.
    EXPECT_EQ(zek_engine_data().all_methods.size(), methods);
    EXPECT_EQ(zek_engine_data().functions.find("NO_CALLBACK"), nullptr);
}

// A method of a user form type is found for a variable of the type FORM
// whose STRING method names that form type.
TEST_F(Methods, AFormVariableIsRetypedByItsFormType) {
    ZEKLocalVariableStore& s = store();
    // FORM may already be defined, so it is made only when absent. Its STRING method is give_text,
    // whose answer "ANSWER" has to equal the name of the type defined next.
    if (ZEKVariableStore::definitionOfName("FORM") == nullptr) {
        s.beginDefinition("FORM", kZekProgramKind);
        s.endDefinition();
        file("STRING", give_text, {"FORM"});
    }
    s.beginDefinition("ANSWER", kZekProgramKind);
    s.endDefinition();
    file("SHOW", note<'S'>, {"ANSWER"});
    output();
    ZEKVariable* form = s.CreateVariable("", "FORM", false);
    // No SHOW takes a FORM. The call succeeds because STRING(FORM) gives "ANSWER" and the argument
    // is then matched as that type; both facts stay readable in the engine data.
    EXPECT_EQ(call("SHOW", {form->token()}), "S");
    EXPECT_TRUE(zek_engine_data().form_retyped);
    EXPECT_EQ(zek_engine_data().form_type_name, "ANSWER");
}

}  // namespace
}  // namespace krv
