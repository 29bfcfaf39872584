// The forms objects of the macro language on the sample form !!DEMO, read
// from its file in graphics mode: members reached by name and listed, owners
// and names, comparison and copies, the reference check after the form is
// killed, and the overload the engine picks for a method of a later kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "support/narrow.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/forms_objects.h"

namespace krv::testing {
namespace {

class FormsObjects : public SampleForms {
protected:
    void SetUp() override {
        SampleForms::SetUp();
        forms_objects_record() = FormsObjectsRecord{};
        demo_ = FLDFRM("DEMO");
        ASSERT_NE(demo_, 0);
        ASSERT_EQ(reported_lines(), "");
    }
    void TearDown() override {
        forms_objects_record() = FormsObjectsRecord{};
        for (const std::string_view name : kGlobals) {
            if (const int32_t token = global(name)) ZEKDVT(token);
        }
        reported_lines();
        SampleForms::TearDown();
    }

    static void run(std::string_view line) { ZEKDO1(line, narrow<int32_t>(line.size())); }
    static int32_t global(std::string_view name) { return ZEKGTK(name, narrow<int32_t>(name.size()), true); }
    static std::string text(std::string_view name) { return argument_text(global(name), 256); }
    static std::string type_of(std::string_view name) { return type_name_of(global(name)); }
    // A BOOLEAN global: "TRUE", "FALSE" or "unset".
    static std::string truth(std::string_view name) {
        bool value = false;
        if (!ZEKGBV(global(name), value)) return "unset";
        return value ? "TRUE" : "FALSE";
    }
    // The method called through the engine, as a macro's call reaches it.
    static int32_t call(std::string_view method, std::initializer_list<int32_t> arguments) {
        const std::vector<int32_t> tokens(arguments);
        int32_t result = 0;
        ZEKMIN(method, tokens, narrow<int32_t>(tokens.size()), result);
        return result;
    }
    static std::array<int32_t, 2> error_of(int32_t token) {
        std::array<int32_t, 2> pair{};
        ZEKQER(token, pair[0], pair[1]);
        return pair;
    }

    static constexpr std::array<std::string_view, 12> kGlobals{"G",  "N",  "F",  "T", "A", "X",
                                                               "Y",  "B",  "C",  "D", "O", "P"};
    int32_t demo_ = 0;
};

TEST_F(FormsObjects, AttributeGivesTheGadgetWithItsNameAndFullName) {
    run("!!G = !!DEMO.attribute('OK')");
    run("!!T = !!G.objecttype()");
    run("!!N = !!G.name()");
    run("!!F = !!G.fullname()");
    ASSERT_EQ(reported_lines(), "");
    EXPECT_EQ(text("T"), "GADGET");
    const int32_t ok = VFGNAM(demo_, "OK");
    ASSERT_NE(ok, 0);
    EXPECT_EQ(text("N"), forms_string(ok, 1)) << "the name as the definition gave it";
    EXPECT_EQ(text("F"), "!!" + forms_string(demo_, form_string::NAME) + "." + text("N"));
    // A name the form does not have gives nothing, and no error.
    const std::vector<int32_t> tokens{FQFTKN(demo_), new_local_string("NOSUCH")};
    int32_t result = -1;
    EXPECT_EQ(ZEKMIN("ATTRIBUTE", tokens, 2, result), 1);
    EXPECT_EQ(result, 0);
}

TEST_F(FormsObjects, AttributeGivesAFormVariableItselfAndAPropertyReferenceAsWritten) {
    // Entered as a form variable's definition enters it: a variable of no
    // name in the form's dictionary, which the form's killing deletes.
    ASSERT_TRUE(FDFFVA(demo_, "CHOSEN", "STRING"));
    const int32_t dictionary = forms_word(demo_, form_word::DICTIONARY);
    bool found = false;
    int32_t p = 0;
    int32_t variable = 0;
    FZFNDY(dictionary, 6, "CHOSEN", found, p, variable);
    ASSERT_TRUE(found);
    EXPECT_EQ(type_name_of(variable), "STRING");

    const int32_t form = FQFTKN(demo_);
    EXPECT_EQ(call("ATTRIBUTE", {form, new_local_string("chosen")}), variable);
    // The one the form's file defines is there the same way.
    FZFNDY(dictionary, 6, "PICKED", found, p, variable);
    ASSERT_TRUE(found);
    EXPECT_EQ(call("ATTRIBUTE", {form, new_local_string("PICKED")}), variable);

    const int32_t property = call("ATTRIBUTE", {form, new_local_string("FormTitle")});
    ASSERT_NE(property, 0);
    EXPECT_EQ(type_name_of(property), "FMPROP");
    std::array<int32_t, 64> words{};
    int32_t count = 0;
    ASSERT_TRUE(ZEKGOS(property, "NAME", words, 64, count));
    EXPECT_EQ(std::string(words.begin(), words.begin() + count), "FormTitle");
    int32_t element = 0;
    EXPECT_TRUE(object_element(property, element));
    EXPECT_EQ(element, demo_);
}

TEST_F(FormsObjects, AttributesListsEveryMemberInTheDictionarysOrder) {
    run("!!A = !!DEMO.attributes()");
    ASSERT_EQ(reported_lines(), "");
    const int32_t array = global("A");
    std::vector<std::string> names;
    for (int32_t i = 1; i <= ZEKNAE(array); ++i) names.push_back(argument_text(ZEKGET(array, i), 64));
    const auto upper = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    for (const std::string_view gadget : {"OK", "APPLY", "CANCEL", "VALUES", "LENGTH", "COUNT"}) {
        EXPECT_TRUE(std::ranges::any_of(names, [&](const std::string& n) { return upper(n) == gadget; })) << gadget;
    }
    EXPECT_TRUE(std::ranges::any_of(names, [&](const std::string& n) { return upper(n) == "FORMTITLE"; }));
    // Shorter names first, then by their text, letter case ignored.
    EXPECT_TRUE(std::ranges::is_sorted(names, [&](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : upper(a) < upper(b);
    }));
    EXPECT_EQ(narrow<int32_t>(names.size()), dictionary_size(forms_word(demo_, form_word::DICTIONARY)));
}

TEST_F(FormsObjects, OwnerIsTheHoldingGadgetOrTheFormAndAFormsIsTheFormItWasShownFrom) {
    // A gadget held by another element below the form.
    const int32_t frame = VFGNAM(demo_, "VALUES");
    ASSERT_NE(frame, 0);
    add_gadget(demo_, forms_kind::BUTTON, "INNER", frame, frame);
    run("!!O = !!DEMO.attribute('INNER').owner()");
    run("!!T = !!O.objecttype()");
    run("!!N = !!O.name()");
    ASSERT_EQ(reported_lines(), "");
    EXPECT_EQ(text("T"), "GADGET");
    EXPECT_EQ(text("N"), forms_string(frame, 1));

    run("!!P = !!DEMO.attribute('OK').owner()");
    run("!!B = !!P.eq(!!DEMO)");
    ASSERT_EQ(reported_lines(), "");
    EXPECT_EQ(type_of("P"), "FORM");
    EXPECT_EQ(truth("B"), "TRUE");

    // A form shown from no other has an owner that refers to nothing.
    run("!!F = !!DEMO.owner()");
    run("!!B = !!F.set()");
    ASSERT_EQ(reported_lines(), "");
    EXPECT_EQ(type_of("F"), "FORM");
    EXPECT_EQ(truth("B"), "FALSE");
}

TEST_F(FormsObjects, EqualityComparesElementsAndForms) {
    run("!!X = object GADGET()");
    run("!!Y = object GADGET()");
    run("!!B = !!X.eq(!!Y)");
    run("!!C = !!X.eq(!!DEMO.attribute('OK'))");
    run("!!D = !!DEMO.attribute('OK').eq(!!DEMO.attribute('OK'))");
    ASSERT_EQ(reported_lines(), "");
    EXPECT_EQ(truth("B"), "TRUE") << "neither refers to anything";
    EXPECT_EQ(truth("C"), "FALSE");
    EXPECT_EQ(truth("D"), "TRUE");
    run("!!B = !!DEMO.attribute('OK').eq(!!DEMO.attribute('CANCEL'))");
    EXPECT_EQ(truth("B"), "FALSE");

    // An object that refers to nothing is refused while objects are checked,
    // and has no full name when they are not.
    run("!!N = !!X.name()");
    EXPECT_NE(reported_lines().find("(61,615)"), std::string::npos);
    FZCHKS(false);
    run("!!N = !!X.fullname()");
    EXPECT_NE(reported_lines().find("(61,562)"), std::string::npos);
}

TEST_F(FormsObjects, ACopyOfAKilledFormsGadgetIsRefusedUntilChecksAreOff) {
    run("!!G = !!DEMO.attribute('OK')");
    run("!!B = !!G.set()");
    ASSERT_EQ(reported_lines(), "");
    EXPECT_EQ(truth("B"), "TRUE");
    bool refer = false;
    ASSERT_TRUE(ZEKGOB(global("G"), "REFER", refer));
    EXPECT_TRUE(refer) << "an assigned copy is bound to its form";

    VUKILL(demo_, false);
    run("!!N = !!G.name()");
    EXPECT_NE(reported_lines().find("(61,113)"), std::string::npos);
    run("!!B = !!G.set()");
    EXPECT_EQ(truth("B"), "FALSE");

    FZCHKS(false);
    run("!!F = !!G.objecttype()");
    run("!!N = !!G.name()");
    EXPECT_EQ(reported_lines(), "") << "nothing is checked";
}

TEST_F(FormsObjects, AssignmentCopiesOnlyBetweenLikeTypesAndNeverIntoTheFormsOwnObjects) {
    run("!!F = !!DEMO");
    ASSERT_EQ(reported_lines(), "");
    bool refer = false;
    ASSERT_TRUE(ZEKGOB(global("F"), "REFER", refer));
    EXPECT_TRUE(refer);
    int32_t element = 0;
    EXPECT_TRUE(object_element(global("F"), element));
    EXPECT_EQ(element, demo_);

    // An untyped variable takes the source's type.
    const int32_t untyped = ZEKCV(" ", 1, " ", 1, false);
    const int32_t ok = call("ATTRIBUTE", {FQFTKN(demo_), new_local_string("OK")});
    EXPECT_EQ(call("ASSIGN", {untyped, ok}), 0);
    EXPECT_EQ(type_name_of(untyped), "GADGET");
    ASSERT_TRUE(ZEKGOB(untyped, "REFER", refer));
    EXPECT_TRUE(refer);
    EXPECT_TRUE(object_element(untyped, element));
    EXPECT_EQ(element, VFGNAM(demo_, "OK"));

    run("!!F = !!DEMO.attribute('OK')");
    EXPECT_NE(reported_lines().find("(61,612)"), std::string::npos);
    EXPECT_EQ(type_of("F"), "FORM") << "the copy stays as it was";

    run("!!DEMO = !!F");
    EXPECT_NE(reported_lines().find("(61,613)"), std::string::npos);

    // The forms layer's own object cannot be deleted; a copy can, and the
    // form stays.
    run("!!N = !!DEMO.delete()");
    EXPECT_NE(reported_lines().find("(61,599)"), std::string::npos);
    run("!!N = !!F.delete()");
    EXPECT_EQ(reported_lines().find("(61,"), std::string::npos);
    EXPECT_EQ(global("F"), 0);
    EXPECT_TRUE(is_form_element(demo_));
    EXPECT_NE(global("DEMO"), 0);
}

TEST_F(FormsObjects, TheOverloadChosenDecidesTheRoutine) {
    const int32_t members = FLDFRM("MEMBERS");
    ASSERT_NE(members, 0);
    const int32_t items = VFGNAM(members, "ITEMS");
    ASSERT_NE(items, 0);
    for (const std::string_view field : {"A", "B"}) {
        int32_t added = 0;
        FZSGLV(items, list_mode::ADD, field, field, added);
        ASSERT_EQ(added, 0);
    }
    const int32_t first = HGETI1(items, list_word::SELECTION);
    reported_lines();
    // One text selects a radio group's button, which a list is not; two
    // select the list's field.
    run("!!N = !!MEMBERS.items.select('B')");
    const std::string one = reported_lines();
    EXPECT_NE(one.find("(61,562)"), std::string::npos) << one;
    EXPECT_EQ(HGETI1(items, list_word::SELECTION), first);
    run("!!N = !!MEMBERS.items.select('DTEXT', 'B')");
    const std::string two = reported_lines();
    EXPECT_EQ(two.find("(61,"), std::string::npos) << two;
    EXPECT_EQ(HGETI1(items, list_word::SELECTION), 2);
    // No overload takes three texts, or a REAL alone: the engine refuses the
    // call itself, and no routine of the list raises anything.
    run("!!N = !!MEMBERS.items.select('A', 'B', 'C')");
    const std::string three = reported_lines();
    EXPECT_NE(three, "");
    EXPECT_EQ(three.find("(61,"), std::string::npos) << three;
    run("!!N = !!MEMBERS.items.select(1)");
    const std::string real = reported_lines();
    EXPECT_NE(real, "");
    EXPECT_EQ(real.find("(61,"), std::string::npos) << real;
}

TEST_F(FormsObjects, APropertyReferenceTakesAValueThroughTheSetterOfItsType) {
    const int32_t property = call("ATTRIBUTE", {FQFTKN(demo_), new_local_string("FormTitle")});
    ASSERT_EQ(type_name_of(property), "FMPROP");
    const int32_t real = ZEKCV(" ", 1, "REAL", 4, false);
    ZEKSRV(real, 2.0);
    const int32_t truth = new_local_boolean(true);
    const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, false);
    const int32_t gadget = call("ATTRIBUTE", {FQFTKN(demo_), new_local_string("OK")});
    // A title takes a text only: the form's setters of the other types have
    // nothing for it, and a value of any other type passes silently.
    struct Case {
        int32_t value;
        std::string_view routine;
        std::array<int32_t, 2> error;
        std::string_view title;
    };
    const std::array<Case, 6> cases{{{real, "FSTPRL", {61, 618}, "Demo"},
                                     {new_local_string("T"), "FSTPST", {0, 0}, "T"},
                                     {truth, "FSTPBO", {61, 618}, "T"},
                                     {array, "FSTPAR", {61, 618}, "T"},
                                     {gadget, "FSTPGD", {61, 618}, "T"},
                                     {FQFTKN(demo_), "FSTPNY", {0, 0}, "T"}}};
    for (const Case& c : cases) {
        const int32_t error = call("ASSIGN", {property, c.value});
        const std::array<int32_t, 2> raised = error != 0 ? error_of(error) : std::array<int32_t, 2>{};
        EXPECT_EQ(raised, c.error) << c.routine;
        EXPECT_EQ(forms_string(demo_, form_string::TITLE), c.title) << c.routine;
    }
}

// A method of the type that a form's definition declares.
int32_t form_type_method(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return new_local_string("reached");
}

TEST_F(FormsObjects, AMethodNoFormHasReachesTheTypeNamedAfterTheForm) {
    const std::string type = forms_string(demo_, form_string::NAME);
    if (!ZEKSDX(type)) {
        ZEKDFO(type);
        ZEKEDO();
        zek_define_method("PINGFORMTYPE", type, "", form_type_method);
    }
    run("!!N = !!DEMO.pingformtype()");
    ASSERT_EQ(reported_lines(), "");
    EXPECT_EQ(text("N"), "reached");
}

// The methods read an object's check and element straight from its members
// where nothing is traced or reported; through the entries alone they give
// the same answers and messages: a gadget of a shown form, one that refers to
// nothing, the checks off, and a copy whose form was killed.
TEST_F(FormsObjects, MethodsAnswerAsWhenTheMembersWereReadThroughTheEntries) {
    const auto run_all = [this](bool directly) {
        forms_set_members_read_directly(directly);
        std::vector<std::string> seen;
        // The input's line numbers go on from run to run.
        const auto note = [this, &seen](const std::string& answer) {
            seen.push_back(answer + " | " + std::regex_replace(reported_lines(), std::regex("In line [0-9]+"), "In line N"));
        };
        demo_ = FLDFRM("DEMO");
        run("!!G = !!DEMO.attribute('OK')");
        run("!!N = !!G.name()");
        note(text("N"));
        run("!!B = !!G.set()");
        note(truth("B"));
        run("!!X = object GADGET()");
        run("!!N = !!X.name()");
        note(text("N"));
        FZCHKS(false);
        run("!!N = !!X.fullname()");
        note(text("N"));
        run("!!N = !!G.name()");
        note(text("N"));
        FZCHKS(true);
        VUKILL(demo_, false);
        run("!!N = !!G.name()");
        note(text("N"));
        run("!!B = !!G.set()");
        note(truth("B"));
        for (const std::string_view name : kGlobals) {
            if (const int32_t token = global(name)) ZEKDVT(token);
        }
        forms_set_members_read_directly(true);
        return seen;
    };
    const std::vector<std::string> through_entries = run_all(false);
    const std::vector<std::string> directly = run_all(true);
    EXPECT_EQ(directly, through_entries);
    ASSERT_EQ(directly.size(), 7u);
    EXPECT_NE(directly[2].find("(61,615)"), std::string::npos) << directly[2];
    EXPECT_NE(directly[5].find("(61,113)"), std::string::npos) << directly[5];
}

}  // namespace
}  // namespace krv::testing
