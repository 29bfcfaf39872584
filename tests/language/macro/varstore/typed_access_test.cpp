// Values, array elements, copies and comparisons by token, and what every
// operation does with a token that names no variable.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "language/macro/engine_test.h"

namespace krv {
namespace {

// Drives the store's operations by token, the way macro code reaches its variables: typed get and
// set, array elements, copies and comparisons. Most tests make temporaries, pass their tokens to
// the store, and then check both the answer and the state left behind. Refusals show in two ways:
// some operations raise a message, which raised looks for, while inserting an element can also
// hand back the token of an error object, whose text error_text reads. A refused operation has to
// leave its variables as they were, so many checks follow a failure and not a success.
class TypedAccess : public testing::EngineTest {
protected:
    // The text of the ERROR object of the token.
    std::string error_text(int32_t token) {
        // A token without a variable gives an empty text, so a missing error object shows up as a
        // failed comparison and not as a crash.
        const ZEKVariable* error = store().variableOfToken(token);
        return error == nullptr ? std::string() : error->findMember("TEXT")->stringValue();
    }
};

TEST_F(TypedAccess, ValuesAreSetAndReadThroughTheirType) {
    ZEKLocalVariableStore& s = store();
    ZEKVariable* untyped = temporary("");
    // An untyped variable may be given a type once. That alone does not set it, so the read below
    // still answers false.
    s.setVariableType(untyped->token(), "REAL");
    EXPECT_EQ(untyped->typeCode(), zek_type::real);
    double number = 0.0;
    EXPECT_FALSE(s.getRealValue(untyped->token(), number)) << "typed but unset";
    s.setRealValue(untyped->token(), true, 2.5);
    EXPECT_TRUE(s.getRealValue(untyped->token(), number));
    EXPECT_EQ(number, 2.5);
    s.setRealValue(untyped->token(), false, 9.0);
    EXPECT_FALSE(s.getRealValue(untyped->token(), number)) << "unset, the value left alone";

    ZEKVariable* string = temporary("STRING");
    std::string text = "untouched";
    EXPECT_FALSE(s.getStringValue(string->token(), text));
    EXPECT_EQ(text, "untouched");
    // The variable is a STRING already, so the change is refused with a message. The string
    // operations that follow still work, which shows that it kept its type.
    s.setVariableType(string->token(), "REAL");
    EXPECT_TRUE(raised("INVALID TYPE: Set Variable Type"));
    s.setStringValue(string->token(), true, "abc");
    EXPECT_TRUE(s.getStringValue(string->token(), text));
    EXPECT_EQ(text, "abc");
    // The second code does not fit in one byte, so it would come back changed if codes were
    // narrowed to char on the way.
    const std::array<int32_t, 2> codes = {'x', 0x263a};
    s.setStringCodes(string->token(), true, codes);
    std::array<int32_t, 4> out{};
    int32_t count = 0;
    // The buffer has room for four codes, and count tells how many of them were filled, here 2.
    EXPECT_TRUE(s.getStringCodes(string->token(), out, count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(out[1], 0x263a) << "character codes are kept as they are";
    // An empty list of codes with the set flag on gives a set, empty string. That differs from an
    // unset one, for which the read would answer false and leave text alone.
    s.setStringCodes(string->token(), true, {});
    EXPECT_TRUE(s.getStringValue(string->token(), text));
    EXPECT_EQ(text, "");

    ZEKVariable* flag = temporary("BOOLEAN");
    bool value = false;
    s.setBoolValue(flag->token(), true, true);
    EXPECT_TRUE(s.getBoolValue(flag->token(), value));
    EXPECT_TRUE(value);

    ZEKVariable* unknown = temporary("");
    s.setVariableType(unknown->token(), "NO_SUCH_TYPE");
    EXPECT_TRUE(raised("NO_SUCH_TYPE is not a type of variable"));
    // The refused type name leaves the variable untyped, not half typed.
    EXPECT_EQ(unknown->typeCode(), zek_type::untyped);
}

TEST_F(TypedAccess, EqualValuesNeedOneTypeThatIsNotUntyped) {
    ZEKLocalVariableStore& s = store();
    const int32_t a = temporary("")->token();
    const int32_t b = temporary("")->token();
    // Two different untyped variables are unequal, yet a token compared with itself is equal even
    // when untyped. There is no conversion either: the number 1 and the text "1" differ, and token
    // 0 equals nothing.
    EXPECT_FALSE(s.equalValues(a, b));
    EXPECT_TRUE(s.equalValues(a, a));
    EXPECT_TRUE(s.equalValues(real(1.0)->token(), real(1.0)->token()));
    EXPECT_FALSE(s.equalValues(real(1.0)->token(), text("1")->token()));
    EXPECT_FALSE(s.equalValues(real(1.0)->token(), 0));
}

TEST_F(TypedAccess, ElementsGoInFromTemporariesAtIndicesTheLanguageAllows) {
    ZEKLocalVariableStore& s = store();
    ZEKVariable* array = temporary("ARRAY");
    int32_t error = 0;
    ZEKVariable* element = real(1.0);
    // 99999000 is the highest index allowed, so this insertion sits exactly on the limit and the
    // first refused case is one above it.
    ASSERT_TRUE(s.insertElement(array->token(), 99'999'000, element->token(), error));
    EXPECT_EQ(error, 0);
    // Going into the array moves the temporary to the global table under a token that still finds
    // it.
    EXPECT_TRUE(ZEKVariableStore::inGlobalTokenTable(element->token())) << "elements are global";
    EXPECT_FALSE(element->lValue()) << "as assignable as the array";

    struct Case {
        const char* what;
        int32_t index;
        int32_t element;
        std::string text;
    };
    // A local variable with a name, for the case that has to refuse it: only temporaries may
    // become elements.
    ZEKVariable* named = s.CreateVariable("NAMED_ELEMENT", "REAL", false);
    const Case cases[] = {
        {"above the highest index", 99'999'001, real(2.0)->token(), "(46,82)   An array index is above 99999000"},
        {"below 0", -1, real(2.0)->token(), "(46,83)   An array index is below 0"},
        {"a named variable", 1, named->token(), "(46,81)   A named variable cannot be put into an array"},
        {"a token of no variable", 1, 987'654'321, "(46,28)   The variable does not exist"},
    };
    for (const Case& c : cases) {
        // Reset for each case, so that the text checked below cannot come from the error object of
        // the case before.
        error = 0;
        EXPECT_FALSE(s.insertElement(array->token(), c.index, c.element, error)) << c.what;
        EXPECT_EQ(error_text(error), c.text) << c.what;
        EXPECT_TRUE(s.isLocalUnnamed(s.variableOfToken(error))) << "the error object is a temporary";
    }
    EXPECT_EQ(array->numberOfElements(), 1) << "no refusal changed the array";
    s.releaseToken(named->token());

    // An empty slot moves the later elements up; replacing destroys the old one.
    ZEKVariable* fifth = real(5.0);
    // Slot 5 is empty, so the element simply goes in. Inserting token 0 at 5 then opens an empty
    // slot there and pushes the element to 6. The element at 99999000 stays put through both
    // insertions, as the highest index checked below shows, so a shift does not run past a gap.
    ASSERT_TRUE(s.insertElement(array->token(), 5, fifth->token(), error));
    ASSERT_TRUE(s.insertElement(array->token(), 5, 0, error));
    EXPECT_EQ(s.getElement(array->token(), 5), 0);
    EXPECT_EQ(s.getElement(array->token(), 6), fifth->token());
    ZEKVariable* replacement = text("new");
    ASSERT_TRUE(s.replaceElement(array->token(), 6, replacement->token(), error));
    EXPECT_EQ(s.getElement(array->token(), 6), replacement->token());
    EXPECT_EQ(s.variableOfToken(fifth->token()), nullptr) << "the replaced element is destroyed";
    EXPECT_EQ(s.countSlots(array->token()), 2);
    EXPECT_EQ(s.arrayHighestIndex(array->token()), 99'999'000);
    // Replacing with token 0 empties the slot, and the count drops from 2 to 1.
    ASSERT_TRUE(s.replaceElement(array->token(), 6, 0, error));
    EXPECT_EQ(s.countSlots(array->token()), 1);
}

TEST_F(TypedAccess, AnElementThatHoldsTheArrayIsRefused) {
    ZEKLocalVariableStore& s = store();
    ZEKVariable* outer = temporary("ARRAY");
    ZEKVariable* inner = temporary("ARRAY");
    int32_t error = 0;
    // From here outer owns inner. Putting outer into inner would close a ring of ownership, which
    // no destruction or deep copy could walk to an end.
    ASSERT_TRUE(s.insertElement(outer->token(), 1, inner->token(), error));
    EXPECT_FALSE(s.insertElement(inner->token(), 1, outer->token(), error));
    EXPECT_TRUE(raised("INVALID ELEMENT: Element owns the array"));
    EXPECT_FALSE(s.replaceElement(outer->token(), 2, outer->token(), error));
    // This form takes the variables themselves instead of tokens and has to hold to the same rule.
    EXPECT_FALSE(s.setElement(*inner, 1, *outer));
    EXPECT_EQ(inner->numberOfElements(), 0);
    // An accepted element becomes global, so being still a local temporary proves that outer was
    // not taken in anywhere.
    EXPECT_TRUE(s.isLocalUnnamed(outer)) << "nothing moved";
    // Copying a variable onto itself succeeds, unlike a copy between an array and its own parts.
    EXPECT_TRUE(s.copyValue(outer->token(), outer->token()));
}

TEST_F(TypedAccess, RemovingElementsClosesTheGap) {
    ZEKLocalVariableStore& s = store();
    ZEKVariable* array = temporary("ARRAY");
    int32_t error = 0;
    for (int32_t i = 1; i <= 6; ++i) s.insertElement(array->token(), i, real(i)->token(), error);
    // The arguments are the first index and a count. Of 1 2 3 4 5 6, the elements at 2 and 3 go
    // and the rest move down by two, which leaves 1 4 5 6 at indices 1 to 4.
    s.removeElements(array->token(), 2, 2);
    std::vector<double> left;
    for (int32_t i = 1; i <= s.arrayHighestIndex(array->token()); ++i) {
        double value = 0;
        s.getRealValue(s.getElement(array->token(), i), value);
        left.push_back(value);
    }
    EXPECT_EQ(left, (std::vector<double>{1, 4, 5, 6}));
    // Start plus count comes to exactly the largest 32-bit integer. Of the four elements left,
    // those at 3 and 4 go, and the two before them stay.
    s.removeElements(array->token(), 3, std::numeric_limits<int32_t>::max() - 3);
    EXPECT_EQ(s.countSlots(array->token()), 2) << "a count far beyond the elements";
    s.clearArray(array->token());
    EXPECT_EQ(s.countSlots(array->token()), 0);
}

TEST_F(TypedAccess, TheStepByStepWalkPassesOverUnsetElements) {
    ZEKLocalVariableStore& s = store();
    ZEKVariable* array = temporary("ARRAY");
    int32_t error = 0;
    s.insertElement(array->token(), 1, temporary("REAL")->token(), error);
    s.insertElement(array->token(), 2, temporary("REAL")->token(), error);
    s.insertElement(array->token(), 3, real(3.0)->token(), error);
    s.insertElement(array->token(), 4, temporary("")->token(), error);
    // These are passed by reference and used again from call to call, so after the first call
    // index stands at 3 when the walk goes on.
    int32_t index = 0, element = 0, status = 0;
    // The first flag starts the walk from the beginning, the second lets unset elements count.
    // Elements 1 and 2 are unset, so the walk stops at 3.
    s.nextElement(array->token(), true, false, index, element, status);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(element, s.getElement(array->token(), 3));
    // Only the untyped element at 4 is left, and it counts as unset, so the walk ends with element
    // 0 and the status for no more elements.
    s.nextElement(array->token(), false, false, index, element, status);
    EXPECT_EQ(status, kZekNoMoreElements);
    EXPECT_EQ(element, 0);
    s.nextElement(array->token(), true, true, index, element, status);
    EXPECT_EQ(index, 1) << "with any, unset elements count too";
    EXPECT_EQ(s.countSetElements(array->token()), 1);
}

TEST_F(TypedAccess, CopiesAreDeepAndNeverIntoTheirOwnParts) {
    ZEKLocalVariableStore& s = store();
    ZEKVariable* array = temporary("ARRAY");
    int32_t error = 0;
    ZEKVariable* inner = temporary("ARRAY");
    s.insertElement(inner->token(), 1, text("deep")->token(), error);
    s.insertElement(array->token(), 1, inner->token(), error);
    s.insertElement(array->token(), 2, real(2.0)->token(), error);

    // The left side is untyped, so the copy also gives it the type ARRAY.
    ZEKVariable* copy = temporary("");
    ASSERT_TRUE(s.copyValue(copy->token(), array->token()));
    EXPECT_TRUE(s.equalValues(copy->token(), array->token()));
    // The inner array has to be a new variable. If both arrays held the same one, a change to
    // either would show in the other.
    EXPECT_NE(copy->element(1), inner);

    ZEKVariable* other = temporary("ARRAY");
    // Index 7 is not in the source. If it were left over after the copy, the two arrays would not
    // compare equal.
    s.insertElement(other->token(), 7, real(7.0)->token(), error);
    ASSERT_TRUE(s.copyValue(other->token(), array->token()));
    EXPECT_TRUE(s.equalValues(other->token(), array->token())) << "the left array was cleared first";

    // Both directions between an array and its element are refused. Clearing the left array first
    // would destroy a source that is one of its own elements, and copying an array into its own
    // element would change the source during the copy.
    EXPECT_FALSE(s.copyValue(inner->token(), array->token())) << "into its own element";
    EXPECT_FALSE(s.copyValue(array->token(), inner->token())) << "from its own element";
    EXPECT_EQ(inner->numberOfElements(), 1);
    EXPECT_FALSE(s.copyValue(real(1.0)->token(), text("x")->token())) << "types differ";
    ZEKVariable* number = real(1.0);
    ZEKVariable* unset = temporary("REAL");
    // An unset source is no error: the copy succeeds, and the number that held 1 becomes unset.
    EXPECT_TRUE(s.copyValue(number->token(), unset->token()));
    EXPECT_FALSE(number->isSet()) << "the set flag is copied too";
}

// Every operation given a token that is 0, negative, released or never
// issued: its message, and its empty answer.
TEST_F(TypedAccess, TokensOfNoVariableGiveTheOperationsMessage) {
    ZEKLocalVariableStore& s = store();
    ZEKVariable* released = real(1.0);
    // The number is copied out first, because releasing the token also destroys the variable.
    const int32_t released_token = released->token();
    s.releaseToken(released_token);
    const int32_t never_issued = std::numeric_limits<int32_t>::max() - 7;
    struct Case {
        const char* message;
        // True when the operation gave its empty result: false, 0 or nothing. Operations without a
        // result return a plain true, so for them only the message is tested.
        std::function<bool(int32_t)> empty_answer;
    };
    double number = 0;
    bool flag = false;
    std::string text;
    std::array<int32_t, 4> codes{};
    int32_t count = 0;
    // The copy cases pair the tested token with a fresh REAL on the other side, so the message has
    // to name the side that is really at fault.
    const Case cases[] = {
        {"INVALID TOKEN: Get Real Value", [&](int32_t t) { return !s.getRealValue(t, number); }},
        {"INVALID TOKEN: Set Real Value", [&](int32_t t) { s.setRealValue(t, true, 1.0); return true; }},
        {"INVALID TOKEN: Get String Value", [&](int32_t t) { return !s.getStringValue(t, text); }},
        {"INVALID TOKEN: Set string Value", [&](int32_t t) { s.setStringValue(t, true, "x"); return true; }},
        {"INVALID TOKEN: Get bool Value", [&](int32_t t) { return !s.getBoolValue(t, flag); }},
        {"INVALID TOKEN: Set bool Value", [&](int32_t t) { s.setBoolValue(t, true, true); return true; }},
        {"INVALID TOKEN: Get Array Value", [&](int32_t t) { return !s.getStringCodes(t, codes, count); }},
        {"INVALID TOKEN: Set Array Value", [&](int32_t t) { s.setStringCodes(t, true, codes); return true; }},
        {"INVALID TOKEN: Set Variable Type", [&](int32_t t) { s.setVariableType(t, "REAL"); return true; }},
        {"INVALID TOKEN: Get Variable Type", [&](int32_t t) { return !s.getVariableType(t, text); }},
        {"INVALID TOKEN: Checking for valid L-Value", [&](int32_t t) { return !s.isValidLValue(t); }},
        {"INVALID TOKEN: Get Array Element", [&](int32_t t) { return s.getElement(t, 1) == 0; }},
        {"INVALID TOKEN: Get Structure Member", [&](int32_t t) { return s.getMemberToken(t, "TEXT") == 0; }},
        {"INVALID TOKEN: Left Hand Side of Copy", [&](int32_t t) { return !s.copyValue(t, real(1)->token()); }},
        {"INVALID TOKEN: Right Hand Side of Copy", [&](int32_t t) { return !s.copyValue(real(1)->token(), t); }},
        {"INVALID TOKEN: Release Token and Destroy Object", [&](int32_t t) { s.releaseToken(t); return true; }},
    };
    // The released token once named a variable and the last one is near the top of the range, so a
    // lookup has to fail for tokens on both sides of those in use.
    for (const int32_t token : {0, -5, released_token, never_issued}) {
        for (const Case& c : cases) {
            output();
            EXPECT_TRUE(c.empty_answer(token)) << c.message << " " << token;
            EXPECT_TRUE(raised(c.message)) << c.message << " " << token;
        }
        // These questions have plain answers for a token of no variable: it may be deleted, equals
        // nothing and has no slots.
        EXPECT_TRUE(s.isTokenDeletable(token));
        EXPECT_FALSE(s.equalValues(token, real(1.0)->token()));
        EXPECT_EQ(s.countSlots(token), 0);
        ::testing::internal::CaptureStderr();
        // The checked lookup also returns null, but unlike the plain one it reports the token on
        // the error stream and raises a message.
        EXPECT_EQ(s.variableOfTokenChecked(token), nullptr);
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("ZEK Internal Error: Token not valid <" +
                                                                std::to_string(token)),
                  std::string::npos);
        EXPECT_TRUE(raised("(46,96)")) << "message 96";
    }
}

}  // namespace
}  // namespace krv
