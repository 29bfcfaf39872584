// The forms system object, the alert object and the form methods on the
// sample forms, read from their files in graphics mode: the lists of forms
// and what they leave out, the interrupt button, the answers of alerts, and
// showing, hiding, menus, greying and the variables of forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "platform/kandor/alerts.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "support/narrow.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/forms/forms_information.h"
#include "ui/gadgets/current_form.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menu_bar.h"
#include "ui/gadgets/fmnewradio/radio_group.h"
#include "ui/gadgets/fmmenu/menus.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/forms_methods.h"
#include "ui/gadgets/forms_objects.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"
#include "ui/forms/fmplug/forms_plugs.h"

namespace krv::testing {
namespace {

// Tests reach the methods in three ways: a macro line through run(), the engine's method call
// through call() or method(), and the routine itself where the engine's overloads would stop the
// arguments first.
class FormMethods : public SampleForms {
protected:
    void SetUp() override {
        SampleForms::SetUp();
        // This record is shared by the whole program and holds the interrupt button. Emptying it
        // here and in TearDown keeps one test's button out of the next.
        forms_objects_record() = FormsObjectsRecord{};
        // The objects the forms start-up makes.
        FormsRecord& record = forms_record();
        // The two objects are made only when they are not there yet, so a set-up that finds them
        // already held makes no second ones.
        if (global("FMSYS") == 0) make_held_object("FMSYS", "FMSYS", 0);
        if (global("ALERT") == 0) make_held_object("ALERT", "ALERT", 0);
        record.system_object = global("FMSYS");
        record.alert_object = global("ALERT");
        demo_ = FLDFRM("DEMO");
        ASSERT_NE(demo_, 0);
        // Reading the reported lines also empties them, so each later check sees only what came
        // after the one before.
        ASSERT_EQ(reported_lines(), "");
    }
    // The macro variables the tests assign are deleted before the base takes the forms down, since
    // they can hold objects that refer to those forms. Add a letter here when a test uses a new
    // variable.
    void TearDown() override {
        forms_objects_record() = FormsObjectsRecord{};
        for (const std::string_view name : {"G", "N", "F", "A", "B", "M"}) {
            if (const int32_t token = global(name)) ZEKDVT(token);
        }
        // Called only to empty the collected lines.
        reported_lines();
        SampleForms::TearDown();
    }

    static void run(std::string_view line) { ZEKDO1(line, narrow<int32_t>(line.size())); }
    static int32_t global(std::string_view name) { return ZEKGTK(name, narrow<int32_t>(name.size()), true); }
    static std::string text(std::string_view name) { return argument_text(global(name), 256); }
    // "unset" is kept apart from "FALSE", so a call that gave no boolean cannot pass as a false
    // answer.
    static std::string truth(std::string_view name) {
        bool value = false;
        if (!ZEKGBV(global(name), value)) return "unset";
        return value ? "TRUE" : "FALSE";
    }
    // The first argument is the object the method is called on; the others follow in the method's
    // own order.
    static int32_t call(std::string_view method, std::initializer_list<int32_t> arguments) {
        const std::vector<int32_t> tokens(arguments);
        int32_t result = 0;
        ZEKMIN(method, tokens, narrow<int32_t>(tokens.size()), result);
        return result;
    }
    // Token 0 means that no error was raised and gives the pair (0, 0), which is kNone.
    static std::array<int32_t, 2> error_of(int32_t token) {
        std::array<int32_t, 2> pair{};
        if (token != 0) ZEKQER(token, pair[0], pair[1]);
        return pair;
    }
    // A method that gives no value, called as the engine calls it: the error
    // it raised, or (0, 0).
    static std::array<int32_t, 2> method(std::string_view name, std::initializer_list<int32_t> arguments) {
        return error_of(call(name, arguments));
    }
    // demo_ is the form's element number; methods need the token of its object, which this gives.
    // The gadget() helper differs from VFGNAM in the same way.
    int32_t demo() const { return FQFTKN(demo_); }
    int32_t gadget(std::string_view name) const { return call("ATTRIBUTE", {demo(), new_local_string(name)}); }
    static int32_t boolean(bool value) { return new_local_boolean(value); }
    static int32_t string(std::string_view text) { return new_local_string(text); }
    static int32_t real(double value) { return new_local_real(value); }
    static constexpr std::array<int32_t, 2> kNone{0, 0};
    // The methods' own errors come from module 61, so tests name only the message number.
    static constexpr std::array<int32_t, 2> message(int32_t number) { return {61, number}; }

    // The forms of an ARRAY of FORM objects, by name.
    static std::vector<std::string> form_names(int32_t array) {
        std::vector<std::string> names;
        // Array elements are numbered from 1.
        for (int32_t i = 1; i <= ZEKNAE(array); ++i) {
            int32_t element = 0;
            object_element(ZEKGET(array, i), element);
            // An object that refers to no form becomes "?", so a stray element shows up in the
            // list and is not lost.
            names.push_back(is_form_element(element) ? forms_string(element, form_string::NAME) : "?");
        }
        return names;
    }
    static bool holds(const std::vector<std::string>& names, std::string_view name) {
        return std::ranges::find(names, name) != names.end();
    }
    static int32_t system_object() { return forms_record().system_object; }
    static int32_t alert_object() { return forms_record().alert_object; }

    int32_t demo_ = 0;
};

// Forms of the system are recognised in two ways: by the start of their name and by being one of
// the forms the record holds. Both lists have to leave them out.
TEST_F(FormMethods, FormsAndShownFormsLeaveOutTheSystemsOwnForms) {
    // VOSKA and VOSK begin with the four letters VOSK and are left out. VOSB shares only the first
    // three and must stay.
    ASSERT_EQ(lines("SETUP FORM !!VOSKA\nEXIT\nSETUP FORM !!VOSB\nEXIT\nSETUP FORM !!VOSK\nEXIT"), "");
    run("!!A = !!FMSYS.forms()");
    ASSERT_EQ(reported_lines(), "");
    const std::vector<std::string> all = form_names(global("A"));
    EXPECT_TRUE(holds(all, "DEMO"));
    EXPECT_TRUE(holds(all, "VOSB")) << "three letters of the prefix only";
    EXPECT_FALSE(holds(all, "VOSKA"));
    EXPECT_FALSE(holds(all, "VOSK"));
    const FormsRecord& record = forms_record();
    for (const int32_t own : {record.main_form, record.prompt_form, record.alert_form}) {
        // A session need not have all three of these forms, so only those that exist are looked
        // for.
        if (is_form_element(own)) {
            EXPECT_FALSE(holds(all, forms_string(own, form_string::NAME)));
        }
    }
    EXPECT_FALSE(holds(all, "?"));

    run("!!A = !!FMSYS.shownforms()");
    // DEMO is loaded but not yet shown, so it is in the first list and not in the second.
    EXPECT_FALSE(holds(form_names(global("A")), "DEMO"));
    ASSERT_EQ(method("SHOW", {demo()}), kNone);
    run("!!A = !!FMSYS.shownforms()");
    ASSERT_EQ(reported_lines(), "");
    EXPECT_TRUE(holds(form_names(global("A")), "DEMO"));

    // The main form is reached by MAIN alone.
    run("!!F = !!FMSYS.main()");
    run("!!B = !!F.set()");
    // The object returned by main() is set exactly when the record has a main form, so the test
    // holds with or without one.
    EXPECT_EQ(truth("B"), record.main_form != 0 ? "TRUE" : "FALSE");
}

// Two kinds of refusal behave differently. A valid gadget of the wrong kind clears the button set
// before, while an object that refers to no gadget is stopped earlier and changes nothing.
TEST_F(FormMethods, TheInterruptButtonMustBeAButtonAndAnotherKindClearsIt) {
    // With no button set, asking for the interrupt is an error and not a FALSE.
    run("!!B = !!FMSYS.interrupt()");
    EXPECT_NE(reported_lines().find("(61,104)"), std::string::npos);
    ASSERT_EQ(method("SETINTERRUPT", {system_object(), gadget("OK")}), kNone);
    // The record keeps the gadget's element number, not the object token passed in.
    EXPECT_EQ(forms_objects_record().interrupt_gadget, VFGNAM(demo_, "OK"));
    run("!!B = !!FMSYS.interrupt()");
    ASSERT_EQ(reported_lines(), "");
    EXPECT_EQ(truth("B"), "FALSE") << "nobody pressed it";

    // VALUES is a frame. It is refused, and the OK button set just before is gone as well.
    EXPECT_EQ(method("SETINTERRUPT", {system_object(), gadget("VALUES")}), message(562));
    EXPECT_EQ(forms_objects_record().interrupt_gadget, 0);
    run("!!B = !!FMSYS.interrupt()");
    EXPECT_NE(reported_lines().find("(61,104)"), std::string::npos);

    // An object the check refuses leaves the button as it was.
    ASSERT_EQ(method("SETINTERRUPT", {system_object(), gadget("OK")}), kNone);
    // An empty GADGET object refers to nothing and fails the reference check, which comes before
    // the record is touched.
    run("!!G = object GADGET()");
    EXPECT_EQ(method("SETINTERRUPT", {system_object(), global("G")}), message(615));
    EXPECT_EQ(forms_objects_record().interrupt_gadget, VFGNAM(demo_, "OK"));
}

// The switches are checked by what they change where that can be seen. The four calls that follow
// the click switch are only checked to raise no error.
TEST_F(FormMethods, SwitchesAndInformationOfTheFormsSystem) {
    // With the check off, the name of an empty GADGET object is asked for without error 615; the
    // test on the interrupt button gets 615 for the same kind of object.
    ASSERT_EQ(method("CHECKREFS", {system_object(), boolean(false)}), kNone);
    EXPECT_FALSE(FZCHKQ());
    run("!!G = object GADGET()");
    run("!!N = !!G.name()");
    EXPECT_EQ(reported_lines().find("(61,615)"), std::string::npos) << "nothing is checked";
    // Switched back on, because refusals with 615 rest on this setting.
    ASSERT_EQ(method("CHECKREFS", {system_object(), boolean(true)}), kNone);
    EXPECT_TRUE(FZCHKQ());

    ASSERT_EQ(method("CLICKPOP", {system_object(), boolean(true)}), kNone);
    EXPECT_EQ(kandor::UIGTGI(95), 2);
    ASSERT_EQ(method("CLICKPOP", {system_object(), boolean(false)}), kNone);
    EXPECT_EQ(kandor::UIGTGI(95), 1);
    // The routine's own refusals, which the engine's overloads keep from macros.
    int32_t error = 0;
    int32_t count = 1;
    const std::array<int32_t, 2> tokens{system_object(), new_local_real(1.0)};
    // The count includes the object itself. With 1 the boolean is lacking, which is 592; with 2
    // the REAL is looked at and is the wrong type, which is 593.
    EXPECT_EQ(error_of(FMCPOP(tokens, count, error)), (std::array<int32_t, 2>{61, 592}));
    count = 2;
    EXPECT_EQ(error_of(FMCPOP(tokens, count, error)), (std::array<int32_t, 2>{61, 593}));

    EXPECT_EQ(method("SPLASHSCREEN", {system_object(), boolean(true)}), kNone);
    EXPECT_EQ(method("REFRESH", {system_object()}), kNone);
    EXPECT_EQ(method("DOCSATMAXSCREEN", {system_object(), boolean(true)}), kNone);
    EXPECT_EQ(method("UIACTIVATE", {system_object(), boolean(true)}), kNone);
    run("!!A = !!FMSYS.fminfo()");
    ASSERT_EQ(reported_lines(), "");
    const int32_t info = global("A");
    ASSERT_EQ(ZEKNAE(info), 7);
    for (int32_t item = 1; item <= 7; ++item) {
        std::string expected = FRTINF(item);
        // Trailing blanks are cut off. For an all-blank text the search gives npos, and npos + 1
        // is 0, so the whole text is erased.
        expected.erase(expected.find_last_not_of(' ') + 1);
        EXPECT_EQ(argument_text(ZEKGET(info, item), 256), expected) << item;
    }
    // The call still returns an object, only an unset one, so a macro can test it with set() and
    // need not handle an error.
    run("!!F = !!FMSYS.currentdocument()");
    run("!!B = !!F.set()");
    EXPECT_EQ(truth("B"), "FALSE") << "no event is being handled";
}

// An answer has to be queued before the call that opens the box, because the call returns only
// with the answer.
TEST_F(FormMethods, AlertsAnswerAsTheUserDidAndAnUnsetMessageAsksNothing) {
    const int32_t shown = kandor::kandor_alert_count();
    const int32_t unset = ZEKCV(" ", 1, "STRING", 6, false);
    // An unset message answers YES without opening a box, which the unchanged alert count
    // confirms.
    EXPECT_EQ(argument_text(call("CONFIRM", {alert_object(), unset}), 256), "YES");
    EXPECT_EQ(kandor::kandor_alert_count(), shown) << "no box";

    struct Case {
        std::string_view method;
        int32_t queued;
        std::string_view answer;
    };
    // The same queued number can serve several methods: 1 is YES for QUESTION and for ERROR, while
    // 12 is CANCEL for QUESTION.
    for (const Case& c : std::array<Case, 4>{{{"CONFIRM", 2, "NO"},
                                               {"QUESTION", 12, "CANCEL"},
                                               {"QUESTION", 1, "YES"},
                                               {"ERROR", 1, "YES"}}}) {
        kandor::kandor_queue_alert_answer(c.queued);
        EXPECT_EQ(argument_text(call(c.method, {alert_object(), new_local_string("Go on?")}), 256), c.answer)
            << c.method;
    }

    // Placed only when both coordinates are set.
    const int32_t half = new_local_real(0.5);
    kandor::kandor_queue_alert_answer(1);
    call("MESSAGE", {alert_object(), new_local_string("Placed"), half, half});
    ASSERT_NE(kandor::kandor_last_alert(), nullptr);
    EXPECT_EQ(kandor::kandor_last_alert()->placement, 1);
    kandor::kandor_queue_alert_answer(1);
    // x is set and y is not, so the pair is ignored and the box is left unplaced, with placement 2
    // where the placed one had 1.
    call("MESSAGE", {alert_object(), new_local_string("Free"), half, ZEKCV(" ", 1, "REAL", 4, false)});
    EXPECT_EQ(kandor::kandor_last_alert()->placement, 2);

    kandor::kandor_queue_alert_text("typed");
    EXPECT_EQ(argument_text(call("INPUT", {alert_object(), new_local_string("Name"), new_local_string("")}), 256),
              "typed");
    // Each box took exactly one answer. A leftover would be given to the next alert and shift the
    // answers that follow.
    EXPECT_EQ(kandor::kandor_queued_alert_answers(), 0);
    // A message over 256 characters is cut to its first 256.
    kandor::kandor_queue_alert_answer(1);
    call("MESSAGE", {alert_object(), new_local_string(std::string(300, 'a'))});
    ASSERT_NE(kandor::kandor_last_alert(), nullptr);
    std::string message = kandor::kandor_last_alert()->message;
    // Line breaks in the shown message are taken out before comparing, so only the characters
    // count: 300 go in and the first 256 remain.
    std::erase(message, '\n');
    EXPECT_EQ(message, std::string(256, 'a'));
}

// SHOW takes the form alone, or an option with two coordinates. Each case checks both the error
// and the screen, since a refused SHOW must not leave the form up.
TEST_F(FormMethods, ShowTakesItsOptionsAndHideTakesTheFormDown) {
    const int32_t half = real(0.5);
    struct Case {
        std::string_view what;
        std::vector<int32_t> arguments;
        std::array<int32_t, 2> error;
    };
    // "cen" is taken in lower case. 618 stands for something unset or left out, be it the option
    // or a coordinate, and 620 for an option that is not known.
    const std::vector<Case> cases{{"cen", {string("cen"), half, half}, kNone},
                                  {"CEN alone", {string("CEN")}, message(618)},
                                  {"AT, y unset", {string("AT"), half, ZEKCV(" ", 1, "REAL", 4, false)}, message(618)},
                                  {"unset option", {ZEKCV(" ", 1, "STRING", 6, false)}, message(618)},
                                  {"Sideways", {string("Sideways")}, message(620)},
                                  {"FREE", {string("FREE"), real(1.0), real(2.0)}, kNone},
                                  {"none", {}, kNone}};
    for (const Case& c : cases) {
        // Hiding first gives each case a hidden form. Otherwise a form left up by an accepted case
        // would look as if the refused one had shown it. An error from HIDE itself is of no
        // interest here.
        method("HIDE", {demo()});
        std::vector<int32_t> tokens{demo()};
        tokens.insert(tokens.end(), c.arguments.begin(), c.arguments.end());
        int32_t result = 0;
        ZEKMIN("SHOW", tokens, narrow<int32_t>(tokens.size()), result);
        EXPECT_EQ(error_of(result), c.error) << c.what;
        EXPECT_EQ(is_form_on_screen(demo_), c.error == kNone) << c.what;
    }
    EXPECT_EQ(reported_lines(), "");
    ASSERT_EQ(method("HIDE", {demo()}), kNone);
    EXPECT_FALSE(is_form_on_screen(demo_));

    // Not while a form is being defined.
    ASSERT_EQ(lines("SETUP FORM !!BUSY"), "");
    // The form being defined is BUSY, yet DEMO is refused too: an open definition blocks showing
    // and hiding for other forms as well.
    EXPECT_EQ(method("SHOW", {demo()}), message(118));
    EXPECT_EQ(method("HIDE", {demo()}), message(118));
    ASSERT_EQ(lines("EXIT"), "");

    // A refused object hides nothing, and is the wrong kind of thing.
    run("!!F = object FORM()");
    // An empty FORM object gives 562 here, not the 615 an empty GADGET object gives to
    // SETINTERRUPT.
    EXPECT_EQ(method("HIDE", {global("F")}), message(562));
}

TEST_F(FormMethods, SendMessageReachesTheFormsWindow) {
    ASSERT_EQ(method("SHOW", {demo()}), kNone);
    // The message number is passed as a REAL, as macro numbers are, and reaches the window as the
    // whole number 3.
    ASSERT_EQ(method("SENDMESSAGE", {demo(), real(3.0), string("hello")}), kNone);
    EXPECT_EQ(kandor::kandor_message(HGETI1(demo_, form_word::WINDOW), 3), "hello");
}

// The method's list is compared with a direct walk over the form's gadgets, in order as well as in
// content.
TEST_F(FormMethods, GadgetsGoesIntoFramesAndNewMenuTakesAKindOfMenu) {
    run("!!A = !!DEMO.gadgets()");
    ASSERT_EQ(reported_lines(), "");
    std::vector<int32_t> walked;
    // The walk starts from gadget 0 and ends when FZNXGD returns 0. Kind 0 takes gadgets of any
    // kind; other tests pass forms_kind::BAR to get only bars.
    for (int32_t gadget = 0; FZNXGD(demo_, 0, gadget) != 0;) walked.push_back(gadget);
    std::vector<int32_t> listed;
    for (int32_t i = 1; i <= ZEKNAE(global("A")); ++i) {
        int32_t element = 0;
        object_element(ZEKGET(global("A"), i), element);
        listed.push_back(element);
    }
    EXPECT_EQ(listed, walked);
    EXPECT_NE(std::ranges::find(listed, VFGNAM(demo_, "LENGTH")), listed.end()) << "inside the frame VALUES";

    // The kind is taken in any mix of case. Left out, it gives type NONE, so a later use can
    // decide it.
    run("!!M = !!DEMO.newmenu('pick', 'Popup')");
    ASSERT_EQ(reported_lines(), "");
    int32_t menu = 0;
    ASSERT_TRUE(object_element(global("M"), menu));
    EXPECT_EQ(FQMTYP(menu), menu_type::POPUP);
    run("!!M = !!DEMO.newmenu('plain')");
    ASSERT_EQ(reported_lines(), "");
    ASSERT_TRUE(object_element(global("M"), menu));
    EXPECT_EQ(FQMTYP(menu), menu_type::NONE);
    run("!!M = !!DEMO.newmenu('other', 'BAR')");
    EXPECT_NE(reported_lines().find("(61,677)"), std::string::npos);
    // A name with a blank in it is refused with 101, the same message the menu and input mode
    // methods give.
    run("!!M = !!DEMO.newmenu('two words')");
    EXPECT_NE(reported_lines().find("(61,101)"), std::string::npos);
    bool found = false;
    // The refused kind 'BAR' must not leave a half-made menu behind, so its name is looked up on
    // the form.
    FSHMNU(demo_, "OTHER", found, menu);
    EXPECT_FALSE(found);
}

// Greying the form and greying its gadgets are stored in different words. Callers can grey a whole
// form and later get back the gadgets as they were set one by one.
TEST_F(FormMethods, SetActiveGreysTheFormAndSetGadgetsActiveTheGadgetsThemselves) {
    const int32_t ok = VFGNAM(demo_, "OK");
    ASSERT_EQ(HGETI1(ok, gadget_word::ACTIVE), 1);
    ASSERT_EQ(method("SETACTIVE", {demo(), boolean(false)}), kNone);
    EXPECT_EQ(HGETI1(demo_, form_word::ACTIVE), 0);
    EXPECT_EQ(HGETI1(ok, gadget_word::ACTIVE), 1) << "the gadget's own setting stays";
    ASSERT_EQ(method("SETGADGETSACTIVE", {demo(), boolean(false)}), kNone);
    EXPECT_EQ(HGETI1(ok, gadget_word::ACTIVE), 0);
    // Activating the gadgets is expected to leave the form active too, although SETACTIVE had
    // switched it off before.
    ASSERT_EQ(method("SETGADGETSACTIVE", {demo(), boolean(true)}), kNone);
    EXPECT_EQ(HGETI1(ok, gadget_word::ACTIVE), 1);
    EXPECT_EQ(HGETI1(demo_, form_word::ACTIVE), 1);
    int32_t error = 0;
    // Both routines are called directly to reach the refusals for a wrong type and for a lacking
    // argument.
    int32_t count = 2;
    const std::array<int32_t, 2> tokens{FQFTKN(demo_), new_local_real(1.0)};
    EXPECT_EQ(error_of(FMFACT(tokens, count, error)), (std::array<int32_t, 2>{61, 593}));
    count = 1;
    EXPECT_EQ(error_of(FMFGAC(tokens, count, error)), (std::array<int32_t, 2>{61, 592}));
}

TEST_F(FormMethods, FormVariablesAreMembersAndTheCurrentFormsNamesResolve) {
    // Variables, gadgets and members from the form's file share one set of names, so either clash
    // makes the definition fail with false.
    EXPECT_FALSE(FDFFVA(demo_, "OK", "STRING")) << "a gadget's name";
    EXPECT_FALSE(FDFFVA(demo_, "PICKED", "REAL")) << "defined by the form's file";
    EXPECT_EQ(FSHCFD("PICKED"), 0) << "no current form";

    // The form is left open on purpose: while it is being defined it is the current form, and
    // names are looked up in it. EXIT further down ends that.
    ASSERT_EQ(lines("SETUP FORM !!CUR\nMEMBER .count IS REAL\nBUTTON .go 'Go'"), "");
    const int32_t form = form_named("CUR");
    ASSERT_NE(form, 0);
    bool found = false;
    int32_t p = 0;
    int32_t variable = 0;
    // The dictionary look-up takes the length of the name, 5 for COUNT, and hands back the
    // variable FSHCFD has to find as well.
    FZFNDY(forms_word(form, form_word::DICTIONARY), 5, "COUNT", found, p, variable);
    ASSERT_TRUE(found);
    EXPECT_EQ(FSHCFD("COUNT"), variable);
    // One look-up serves three sorts of names: variables give their own token, gadgets a GADGET
    // object, and properties such as FormTitle an FMPROP object.
    EXPECT_EQ(type_name_of(FSHCFD("GO")), "GADGET");
    EXPECT_EQ(type_name_of(FSHCFD("FormTitle")), "FMPROP");
    EXPECT_EQ(FSHCFD("NOSUCH"), 0);
    ASSERT_EQ(lines("EXIT"), "");
    // The variable still exists at this point. Only the look-up through a current form has ended.
    EXPECT_EQ(FSHCFD("COUNT"), 0);

    // The variable goes with its form.
    ASSERT_TRUE(ZEKLIV(variable));
    VUKILL(form, false);
    // Destroying the form also destroys its member variables, so a token kept from before is dead
    // after this.
    EXPECT_FALSE(ZEKLIV(variable));
}

// The full name used by QUERYSTRING is compared with toolkit_name, so both must build it the same
// way, from the form's name on.
TEST_F(FormMethods, GadgetsNameTheirKindsAndTheirFullNames) {
    struct Case {
        std::string_view gadget;
        std::string_view type;
    };
    for (const Case& c : std::array<Case, 3>{{{"VALUES", "FRAME"}, {"OK", "BUTTON"}, {"LENGTH", "TEXT"}}}) {
        EXPECT_EQ(argument_text(call("TYPE", {gadget(c.gadget)}), 256), c.type) << c.gadget;
    }
    const int32_t ok = VFGNAM(demo_, "OK");
    const std::string query = argument_text(call("QUERYSTRING", {gadget("OK")}), 256);
    EXPECT_EQ(query, toolkit_name(ok) + " [BUTTON]");
    EXPECT_TRUE(query.starts_with("!!DEMO.")) << query;
    // A menu is no gadget.
    const int32_t menu = call("NEWMENU", {demo(), string("pick")});
    int32_t error = 0;
    int32_t count = 1;
    const std::array<int32_t, 1> menu_token{menu};
    // TYPE belongs to gadgets, so the routine is given the menu directly and must refuse it with
    // 563.
    EXPECT_EQ(error_of(FGTGTP(menu_token, count, error)), message(563));
    int32_t menu_element = 0;
    ASSERT_TRUE(object_element(menu, menu_element));
    // QUERYSTRING, unlike TYPE, does take a menu and names its kind in the brackets.
    EXPECT_EQ(argument_text(call("QUERYSTRING", {menu}), 256), toolkit_name(menu_element) + " [MENU]");
}

// Which calls are accepted depends on the gadget's kind and, for pixmaps, on whether the button
// has been built.
TEST_F(FormMethods, TooltipsFocusAndPixmapsOnTheGadgetsThatTakeThem) {
    EXPECT_EQ(method("SETTOOLTIP", {gadget("OK"), string("Press")}), kNone);
    const int32_t ok = VFGNAM(demo_, "OK");
    EXPECT_EQ(forms_string(ok, gadget_string::TOOLTIP), "Press");
    // An empty text removes the tooltip.
    EXPECT_EQ(method("SETTOOLTIP", {gadget("OK"), string("")}), kNone);
    EXPECT_EQ(forms_string(ok, gadget_string::TOOLTIP), "");
    // A frame has neither tooltip nor focus, and both calls give the same message for the wrong
    // kind.
    EXPECT_EQ(method("SETTOOLTIP", {gadget("VALUES"), string("Frame")}), message(562));

    EXPECT_EQ(method("SETFOCUS", {gadget("OK")}), kNone) << "not shown: nothing to do";
    EXPECT_EQ(method("SETFOCUS", {gadget("VALUES")}), message(562));

    // A pixmap button, before it is built: an empty text keeps its slot.
    HPUTI1(ok, button_word::PIXMAP, 1);
    EXPECT_EQ(method("ADDPIXMAP", {gadget("OK"), string(""), string("file.png")}), kNone);
    // The second name goes to the second slot although the first was empty. Closing the gap would
    // move the pictures to the wrong states.
    EXPECT_EQ(forms_string(ok, button_string::FIRST_PIXMAP + 1), "file.png");
    EXPECT_EQ(forms_string(ok, button_string::FIRST_PIXMAP), "");
    EXPECT_EQ(method("ADDPIXMAP", {gadget("APPLY"), string("a.png")}), message(105)) << "not a pixmap button";
    ASSERT_EQ(method("SHOW", {demo()}), kNone);
    // Showing the form builds the button, and from then on pixmaps can no longer be added: 107,
    // where the same call succeeded before.
    EXPECT_EQ(method("ADDPIXMAP", {gadget("OK"), string("b.png")}), message(107));
}

// UNITS and the menu bar come from the same sample form. The methods have to tell the two kinds
// apart, as ADD shows at the end by refusing the radio group.
TEST_F(FormMethods, ARadioGroupSelectsByValueAndABarTakesMenus) {
    const int32_t menus = FLDFRM("MENUS");
    ASSERT_NE(menus, 0);
    ASSERT_EQ(reported_lines(), "");
    const int32_t units_element = VFGNAM(menus, "UNITS");
    ASSERT_NE(units_element, 0);
    const int32_t units = FZCFMO(units_element, "GADGET");
    EXPECT_EQ(method("SELECT", {units, string("INCH")}), kNone);
    std::string value;
    FQURGS(units_element, value);
    EXPECT_EQ(value, "INCH");
    // No button has the value FEET. The message is 620, and the selection stays at INCH.
    EXPECT_EQ(method("SELECT", {units, string("FEET")}), message(620));
    int32_t error = 0;
    int32_t count = 2;
    // An unset value is kept apart from one that no button has: 618 against 620.
    const std::array<int32_t, 2> unset{units, ZEKCV(" ", 1, "STRING", 6, false)};
    EXPECT_EQ(error_of(FFNRBT(unset, count, error)), message(618));
    FQURGS(units_element, value);
    EXPECT_EQ(value, "INCH") << "as it was";

    int32_t bar = 0;
    // The loop variable ends at 0, so the gadget has to be copied to bar to survive the walk.
    for (int32_t gadget = 0; FZNXGD(menus, forms_kind::BAR, gadget) != 0;) bar = gadget;
    ASSERT_NE(bar, 0);
    const int32_t bar_object = FZCFMO(bar, "GADGET");
    const std::size_t entries = menu_fields_from(bar, 0).size();
    EXPECT_EQ(method("ADD", {bar_object, string("Tools"), string("recent")}), kNone);
    EXPECT_EQ(method("ADD", {bar_object, string("Odd"), string("two words")}), message(101));
    EXPECT_EQ(menu_fields_from(bar, 0).size(), entries + 1);
    // The reference is the menu name given to ADD as "recent", found here in capitals. Pop goes in
    // front of that entry.
    EXPECT_EQ(method("INSERTBEFORE", {bar_object, string("RECENT"), string("Pop"), string("pop")}), kNone);
    // The bar's own refusal of a reference it lacks, and nothing inserted.
    const std::size_t before = menu_fields_from(bar, 0).size();
    // The count of entries is compared before and after, so an entry added at the end for lack of
    // a place would be noticed.
    EXPECT_NE(method("INSERTAFTER", {bar_object, string("NOSUCH"), string("Pop"), string("pop")}), kNone);
    EXPECT_EQ(menu_fields_from(bar, 0).size(), before);
    std::vector<std::string> labels;
    for (const int32_t entry : menu_fields_from(bar, 0)) labels.push_back(forms_string(entry, menu_field_string::LABEL));
    ASSERT_GE(labels.size(), 2U);
    // ADD put Tools last and INSERTBEFORE put Pop just before it, so the labels end in Pop, Tools.
    EXPECT_EQ(labels[labels.size() - 2], "Pop");
    EXPECT_EQ(labels.back(), "Tools");

    // A view takes additions through the application's plug, which by default refuses.
    const int32_t members = FLDFRM("MEMBERS");
    ASSERT_NE(members, 0);
    reported_lines();
    const int32_t view = FZCFMO(VFGNAM(members, "VIEW"), "GADGET");
    // ADD is accepted as a method of the view, and the refusal is the default answer of the plug:
    // 559, not the 562 for a wrong kind.
    EXPECT_EQ(method("ADD", {view, string("anything")}), message(559));
    EXPECT_EQ(method("ADD", {units, string("x"), string("y")}), message(562));
}

// What the application's view-event handler was handed: (action, element).
std::vector<std::array<int32_t, 2>>& view_events() {
    // A static list, because the plug takes a plain function that cannot carry a test's own
    // variables. It outlives the test, so it is cleared before use.
    static std::vector<std::array<int32_t, 2>> events;
    return events;
}
void record_view_event(int32_t action, int32_t view, int32_t /*event*/) { view_events().push_back({action, view}); }

// The view has one current input mode, kept as an element number in its INMODE word, where 0 is
// the native mode. The methods differ in whether they take a mode by name or as an object.
TEST_F(FormMethods, ViewsDefineAndRunInputModesAndHandActionsToTheApplication) {
    const int32_t members = FLDFRM("MEMBERS");
    ASSERT_NE(members, 0);
    reported_lines();
    const int32_t view_element = VFGNAM(members, "VIEW");
    ASSERT_NE(view_element, 0);
    const int32_t view = FZCFMO(view_element, "GADGET");

    const int32_t mark = call("NEWINMODE", {view, string("mark"), string("$P mark")});
    // NEWINMODE gives back an INMODE object, which stands for an element holding the handler text.
    ASSERT_EQ(type_name_of(mark), "INMODE");
    int32_t mode = 0;
    ASSERT_TRUE(object_element(mark, mode));
    EXPECT_EQ(forms_string(mode, input_mode_string::HANDLER), "$P mark");
    // Mode names are compared without regard to case, so MARK is already taken by mark.
    EXPECT_EQ(method("NEWINMODE", {view, string("MARK"), string("$P again")}), message(597));
    EXPECT_EQ(method("NEWINMODE", {view, string("two words"), string("$P x")}), message(101));

    EXPECT_EQ(method("SETINMODE", {view, string("mark")}), kNone);
    EXPECT_EQ(HGETI1(view_element, view_word::INMODE), mode);
    // Native mode is no element of its own: choosing it sets the word back to 0.
    EXPECT_EQ(method("RUNINMODE", {view, string("native")}), kNone);
    EXPECT_EQ(HGETI1(view_element, view_word::INMODE), 0);
    EXPECT_EQ(method("RUNINMODE", {view, string("mark")}), message(620)) << "names are SETINMODE's";
    EXPECT_EQ(method("SETINMODE", {view, mark}), kNone);
    EXPECT_EQ(HGETI1(view_element, view_word::INMODE), mode);
    // The name is found on the form but belongs to a property, and gets the same message as a name
    // that is not there at all.
    EXPECT_EQ(method("SETINMODE", {view, string("radius")}), message(620)) << "a property, not an input mode";
    EXPECT_EQ(method("SETINMODE", {view, string("nosuch")}), message(620));
    const int32_t name_field = FZCFMO(VFGNAM(members, "NAME"), "GADGET");
    EXPECT_EQ(method("RUNINMODE", {name_field, string("native")}), message(562));
    EXPECT_EQ(method("NEWINMODE", {name_field, string("other"), string("$P x")}), message(562));

    // The actions go to the application as they are, without a kind test.
    const FormsPlug saved = forms_plug_in(2);
    // The recorder replaces the handler in plug 2 for the rest of the test; the one taken out
    // before is put back at the end.
    ASSERT_TRUE(FSTPLG(ViewEventPlug{&record_view_event}, 2));
    view_events().clear();
    // NAME is no view, and its element still reaches the handler. A handler therefore has to test
    // the kind itself.
    EXPECT_EQ(method("FINISHINMODE", {name_field}), kNone);
    EXPECT_EQ(method("QUITINMODE", {view}), kNone);
    // An unset action is dropped without an error and without a call, so it adds no entry to the
    // list.
    EXPECT_EQ(method("INMODEACTION", {view, ZEKCV(" ", 1, "REAL", 4, false)}), kNone);
    // The action number is cut, not rounded: 7.9 arrives as 7.
    EXPECT_EQ(method("INMODEACTION", {view, real(7.9)}), kNone);
    const std::vector<std::array<int32_t, 2>> expected{
        {3, VFGNAM(members, "NAME")}, {2, view_element}, {7, view_element}};
    EXPECT_EQ(view_events(), expected);
    // The plugs are shared by the whole program, so leaving the recorder in would hand it the view
    // events of later tests.
    FSTPLG(saved, 2);
}

// Converting a floating value outside the int32_t range, or not a number, is undefined in C++. The
// range test on the REAL has to come first, and what fails it is ignored without an error.
TEST_F(FormMethods, SavedViewSlotsAreRangeTestedBeforeTheyAreTruncated) {
    const int32_t members = FLDFRM("MEMBERS");
    ASSERT_NE(members, 0);
    reported_lines();
    const int32_t view_element = VFGNAM(members, "VIEW");
    const int32_t view = FZCFMO(view_element, "GADGET");
    // Tells whether a slot holds a view, by its flag word on the view element.
    const auto saved = [&](int32_t slot) { return HGETI1(view_element, view3d_word::slot_flag(slot)) == 1; };
    // 0.5 would be cut to 0 and is out of range like 5.0. The large values and the one that is not
    // a number could not be converted at all.
    for (const double slot : {0.0, 5.0, 0.5, std::nan(""), 1.0e30, -1.0e30}) {
        EXPECT_EQ(method("SAVEVIEW", {view, real(slot)}), kNone) << slot;
    }
    for (int32_t slot = 1; slot <= 4; ++slot) EXPECT_FALSE(saved(slot)) << slot;
    // 4.7 is within range and is cut to 4, so slot 4 is filled.
    EXPECT_EQ(method("SAVEVIEW", {view, real(4.7)}), kNone);
    EXPECT_TRUE(saved(4));
    EXPECT_EQ(method("RESTOREVIEW", {view, real(4.0)}), kNone);
    // Another kind: an unset slot says nothing, a set one is refused.
    const int32_t field = FZCFMO(VFGNAM(members, "NAME"), "GADGET");
    // The slot is looked at before the kind of gadget, so an unset slot on a text field raises
    // nothing.
    EXPECT_EQ(method("SAVEVIEW", {field, ZEKCV(" ", 1, "REAL", 4, false)}), kNone);
    EXPECT_EQ(method("SAVEVIEW", {field, real(1.0)}), message(562));

    // A size of 0 keeps that side; a form that cannot be resized keeps both.
    const float width = HGETRF(view_element, gadget_word::WIDTH);
    // The expected answer follows whether the form can be resized as loaded. After the resize
    // switch is set below, the same call must succeed.
    EXPECT_EQ(method("SETSIZE", {view, real(0.0), real(30.0)}), VUXRSZ(members) ? kNone : message(601));
    FSFRSZ(members);
    ASSERT_TRUE(VUXRSZ(members));
    EXPECT_EQ(method("SETSIZE", {view, real(0.0), real(30.0)}), kNone);
    // 0 kept the width read before, while the height was set to 30.
    EXPECT_FLOAT_EQ(HGETRF(view_element, gadget_word::WIDTH), width);
    EXPECT_FLOAT_EQ(HGETRF(view_element, gadget_word::HEIGHT), 30.0F);
    // Unset is not the same as 0: a REAL without a value is refused with 620.
    EXPECT_EQ(method("SETSIZE", {view, ZEKCV(" ", 1, "REAL", 4, false), real(3.0)}), message(620));
    EXPECT_EQ(method("SETSIZE", {field, real(1.0), real(3.0)}), message(562));

    const int32_t background = call("BACKGROUND", {view});
    EXPECT_EQ(type_name_of(background), "STRING");
    EXPECT_NE(argument_text(background, 256), "");
    EXPECT_EQ(method("BACKGROUND", {field}), message(562));
}

// SHOWN, REFRESH, the popup methods and CLEAR take their object from different kinds, so forms,
// gadgets and a bar are used in turn.
TEST_F(FormMethods, ShownPopupsRefreshAndClearActOnTheElement) {
    run("!!B = !!DEMO.shown()");
    EXPECT_EQ(truth("B"), "FALSE");
    ASSERT_EQ(method("SHOW", {demo()}), kNone);
    run("!!B = !!DEMO.attribute('OK').shown()");
    ASSERT_EQ(reported_lines(), "");
    EXPECT_EQ(truth("B"), "TRUE");
    EXPECT_EQ(method("REFRESH", {gadget("OK")}), kNone);

    // The popup last picked stays when the popup is taken off.
    const int32_t menu_object = call("NEWMENU", {demo(), string("pop"), string("POPUP")});
    int32_t menu = 0;
    ASSERT_TRUE(object_element(menu_object, menu));
    const int32_t ok = VFGNAM(demo_, "OK");
    EXPECT_EQ(method("SETPOPUP", {gadget("OK"), menu_object}), kNone);
    EXPECT_EQ(HGETI1(ok, kGadgetPopupWord), menu);
    // The word is set by hand in place of a real pick, which would need the popup opened and an
    // item chosen.
    HPUTI1(ok, kGadgetPickedPopupWord, menu);
    EXPECT_EQ(method("REMOVEPOPUP", {gadget("OK")}), kNone);
    EXPECT_EQ(HGETI1(ok, kGadgetPopupWord), 0);
    int32_t picked = 0;
    // The popup on offer and the popup last picked are separate words, so taking off the first
    // leaves the second to be asked for.
    EXPECT_TRUE(object_element(call("GETPICKEDPOPUP", {gadget("OK")}), picked));
    EXPECT_EQ(picked, menu);
    // The call still returns an object, but one that refers to no menu, so object_element gives
    // false.
    EXPECT_FALSE(object_element(call("GETPICKEDPOPUP", {demo()}), picked)) << "nothing picked on the form";

    // A bar clears by the name of an entry it has.
    const int32_t menus = FLDFRM("MENUS");
    ASSERT_NE(menus, 0);
    reported_lines();
    int32_t bar = 0;
    for (int32_t gadget = 0; FZNXGD(menus, forms_kind::BAR, gadget) != 0;) bar = gadget;
    ASSERT_NE(bar, 0);
    const std::size_t entries = menu_fields_from(bar, 0).size();
    // An unknown entry must not clear the bar, although CLEAR without a name would be a valid
    // call.
    EXPECT_EQ(method("CLEAR", {FZCFMO(bar, "GADGET"), string("NOSUCH")}), message(558));
    EXPECT_EQ(menu_fields_from(bar, 0).size(), entries);
    EXPECT_EQ(method("CLEAR", {FZCFMO(VFGNAM(menus, "UNITS"), "GADGET")}), message(562));
}

// Adds to the forms set-up one menu without a kind on DEMO, held both as the object that methods
// take and as the element the checks read.
class MenuMethods : public FormMethods {
protected:
    void SetUp() override {
        FormMethods::SetUp();
        menu_object_ = call("NEWMENU", {demo(), string("pick")});
        ASSERT_TRUE(object_element(menu_object_, menu_));
        ASSERT_TRUE(is_menu(menu_));
    }
    // ADD or an insert with the texts; the error it raised, or (0, 0).
    std::array<int32_t, 2> add(std::string_view method, const std::vector<std::string_view>& texts) const {
        // The menu object goes first, as the method's subject, followed by the texts as STRING
        // tokens in the order given.
        std::vector<int32_t> tokens{menu_object_};
        for (const std::string_view text : texts) tokens.push_back(string(text));
        int32_t result = 0;
        ZEKMIN(method, tokens, narrow<int32_t>(tokens.size()), result);
        return error_of(result);
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const int32_t field : menu_fields_from(menu_, 0)) out.push_back(forms_string(field, menu_field_string::LABEL));
        return out;
    }
    // Compares exactly, without folding case, so tests must give a name as it was stored.
    int32_t field_named(std::string_view name) const {
        for (const int32_t field : menu_fields_from(menu_, 0)) {
            if (forms_string(field, menu_field_string::NAME) == name) return field;
        }
        return 0;
    }

    int32_t menu_object_ = 0;
    int32_t menu_ = 0;
};

// The first text is the field type, and it decides how many texts may follow and what they mean.
// The refusals stand between accepted calls, so the labels checked later would show a field added
// in spite of an error.
TEST_F(MenuMethods, AddTakesTheFieldTypesWithTheirTextsAndTheCorePrefix) {
    EXPECT_EQ(add("ADD", {"SEPARATOR"}), kNone);
    ASSERT_EQ(menu_fields_from(menu_, 0).size(), 1U);
    EXPECT_NE(forms_string(menu_fields_from(menu_, 0)[0], menu_field_string::NAME), "") << "a generated name";
    // The number of texts is checked against the type: a separator takes at most a name, and a
    // callback needs more than its label.
    EXPECT_EQ(add("ADD", {"SEPARATOR", "a", "b", "c"}), message(592));
    EXPECT_EQ(add("ADD", {"CALLBACK", "Run"}), message(592));
    EXPECT_EQ(add("ADD", {"CORECALLBACK", "Run", "$P run", "RUN"}), kNone);
    ASSERT_NE(field_named("RUN"), 0);
    // The CORE prefix is not kept as a type. It sets the field's own flag, and the type stored is
    // plain CALLBACK.
    EXPECT_EQ(FQUMFC(field_named("RUN")), 1) << "bound to the graphics commands";
    EXPECT_TRUE(field_has_type(field_named("RUN"), "CALLBACK"));
    // Field types are taken in capitals only, with or without the prefix, unlike the kinds of
    // menus and the options of SHOW.
    EXPECT_EQ(add("ADD", {"corecallback", "Run", "$P run"}), message(557));
    EXPECT_EQ(add("ADD", {"callback", "Run", "$P run"}), message(557));
    // For a FORM field the second text names a form, so it may not contain a blank.
    EXPECT_EQ(add("ADD", {"FORM", "Open", "two words"}), message(101));
    EXPECT_EQ(add("ADD", {"TOGGLE", "Shade", "", "SHADE"}), kNone);
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "Run", "Shade"})) << "nothing added by a refusal";

    // The reference is the first text and the type comes after it. SHADE and RUN are field names
    // here, not labels.
    EXPECT_EQ(add("INSERTBEFORE", {"SHADE", "MENU", "More", "pick"}), kNone);
    EXPECT_EQ(add("INSERTAFTER", {"RUN", "SEPARATOR", "GAP"}), kNone);
    // The menu held the separator, Run and Shade. More went before SHADE and the separator GAP
    // after RUN, which gives five fields with two empty labels.
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "Run", "", "More", "Shade"}));
    EXPECT_EQ(add("INSERTAFTER", {"NOSUCH", "SEPARATOR"}), message(558));
    // The routines' own count and type refusals, which the engine's overloads keep from macros.
    int32_t error = 0;
    int32_t count = 2;
    const std::array<int32_t, 2> reference{menu_object_, string("RUN")};
    // Only the menu and the reference are passed, so no type is given and the count is refused
    // before the reference is used.
    EXPECT_EQ(error_of(FMMINA(reference, count, error)), message(592));
    const std::array<int32_t, 2> number{menu_object_, real(1.0)};
    EXPECT_EQ(error_of(FMMCLR(number, count, error)), message(593));
}

// The field to start from is named by its display text. Order matters: everything behind it goes
// as well, whatever it is.
TEST_F(MenuMethods, ClearTakesTheFieldOfTheDisplayTextAndEveryLaterOne) {
    for (const std::string_view label : {"One", "Two", "Three", "Four"}) {
        ASSERT_EQ(add("ADD", {"CALLBACK", label, "$P x"}), kNone);
    }
    EXPECT_EQ(method("CLEAR", {menu_object_, string("Nowhere")}), message(558));
    EXPECT_EQ(labels().size(), 4U) << "as it was";
    // Two is second of four, so Two, Three and Four go and only One stays.
    EXPECT_EQ(method("CLEAR", {menu_object_, string("Two")}), kNone);
    EXPECT_EQ(labels(), (std::vector<std::string>{"One"}));
    // Without a text the whole menu is cleared.
    EXPECT_EQ(method("CLEAR", {menu_object_}), kNone);
    EXPECT_TRUE(labels().empty());
}

// The label "Shaded" and the name "SHADE" differ on purpose: each method finds the field by one of
// them and must refuse the other with 558.
TEST_F(MenuMethods, DisplayTextsAndNamesFindTheSameFieldsByDifferentWords) {
    ASSERT_EQ(add("ADD", {"TOGGLE", "Shaded", "", "SHADE"}), kNone);
    const int32_t shade = field_named("SHADE");
    ASSERT_NE(shade, 0);
    // SETACTIVE goes by display text, SETFIELDPROPERTY by name.
    EXPECT_EQ(method("SETACTIVE", {menu_object_, string("Shaded"), boolean(false)}), kNone);
    EXPECT_FALSE(FQUMFA(shade));
    // SHADE is the field's name and no display text, so the flag stays off until SETFIELDPROPERTY
    // sets it.
    EXPECT_EQ(method("SETACTIVE", {menu_object_, string("SHADE"), boolean(true)}), message(558));
    EXPECT_EQ(method("SETFIELDPROPERTY", {menu_object_, string("SHADE"), string("ACTIVE"), boolean(true)}), kNone);
    EXPECT_TRUE(FQUMFA(shade));

    // SELECT and SELECTED use the display text, and FIELDPROPERTY reads the same state by name.
    // All three work on the one state kept in the field.
    EXPECT_EQ(method("SELECT", {menu_object_, string("Shaded"), boolean(true)}), kNone);
    EXPECT_TRUE(FQUMFT(shade));
    const int32_t selected = call("SELECTED", {menu_object_, string("Shaded")});
    bool value = false;
    ASSERT_TRUE(ZEKGBV(selected, value));
    EXPECT_TRUE(value);
    const int32_t property = call("FIELDPROPERTY", {menu_object_, string("SHADE"), string("SELECTED")});
    ASSERT_TRUE(ZEKGBV(property, value));
    EXPECT_TRUE(value) << "any word beginning SEL";
    // The property word has to be in capitals and have at least its three letters: "selected" and
    // "SE" are both refused, while "VIS" is long enough.
    EXPECT_EQ(method("FIELDPROPERTY", {menu_object_, string("SHADE"), string("selected")}), message(672));
    EXPECT_EQ(method("FIELDPROPERTY", {menu_object_, string("SHADE"), string("SE")}), message(672));
    EXPECT_EQ(method("SETFIELDPROPERTY", {menu_object_, string("SHADE"), string("VISIBLE"), boolean(false)}), kNone);
    EXPECT_FALSE(FQUMFV(shade));
    // The word is valid but the field is given by its display text, so the error is about the
    // field, 558.
    EXPECT_EQ(method("FIELDPROPERTY", {menu_object_, string("Shaded"), string("VIS")}), message(558));
    EXPECT_EQ(method("SELECTED", {menu_object_, string("Nothing")}), message(558));

    // Never picked: the gadget refers to nothing.
    const int32_t picked_on = call("POPUPGADGET", {menu_object_});
    EXPECT_EQ(type_name_of(picked_on), "GADGET");
    // The starting value is not a possible element, and only the false result matters for a menu
    // that was never picked.
    int32_t element = -1;
    EXPECT_FALSE(object_element(picked_on, element));
}

// Three lists with different rules: one selection, several selections, and several columns.
// elements_ and objects_ hold them in that order, at 0, 1 and 2.
class ListMethods : public FormMethods {
protected:
    void SetUp() override {
        FormMethods::SetUp();
        ASSERT_EQ(lines("SETUP FORM !!LISTS DIALOG\nLIST .single 'One' WIDTH 20 HEIGHT 4\n"
                        "LIST .multi 'Many' MULTIPLE WIDTH 20 HEIGHT 4\n"
                        "LIST .table 'Table' COLUMNS WIDTH 30 HEIGHT 4\nEXIT"),
                  "");
        const int32_t form = form_named("LISTS");
        ASSERT_NE(form, 0);
        for (const std::string_view name : {"SINGLE", "MULTI", "TABLE"}) {
            const int32_t element = VFGNAM(form, name);
            ASSERT_NE(element, 0) << name;
            // Element and object are pushed together, so the same index means the same list in
            // both.
            elements_.push_back(element);
            objects_.push_back(FZCFMO(element, "GADGET"));
        }
    }
    // An ARRAY of the texts; of ARRAYs for the rows of texts.
    static int32_t texts(const std::vector<std::string_view>& values) {
        const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, false);
        int32_t refused = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Array elements count from 1 while the vector counts from 0, hence i + 1.
            ZEKINE(array, narrow<int32_t>(i + 1), string(values[i]), refused);
        }
        return array;
    }
    // Each inner list becomes an ARRAY of its own. SETROWS reads it as a row, SETCOLUMNS as a
    // column.
    static int32_t table(const std::vector<std::vector<std::string_view>>& rows) {
        const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, false);
        int32_t refused = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) ZEKINE(array, narrow<int32_t>(i + 1), texts(rows[i]), refused);
        return array;
    }
    static std::vector<std::string> display_texts(int32_t list) {
        std::vector<std::string> out;
        // The display text of field k is string 2k + 5: 7 for the first field, 9 for the second,
        // 11 for the third.
        for (int32_t k = 1; k <= HGETI1(list, list_word::FIELDS); ++k) out.push_back(forms_string(list, 2 * k + 5));
        return out;
    }
    static void fill(int32_t list, const std::vector<std::string_view>& displays) {
        for (const std::string_view display : displays) {
            int32_t result = 0;
            // The second text is the display text with an "r" in front, so b goes with rb and a
            // result tells which of the two was used.
            FZSGLV(list, list_mode::ADD, display, std::string("r") + std::string(display), result);
            ASSERT_EQ(result, 0);
        }
    }

    std::vector<int32_t> elements_;
    std::vector<int32_t> objects_;
};

// The list's kind decides the form of the answer: a STRING for a single selection, an ARRAY for
// several, even when nothing is selected.
TEST_F(ListMethods, SelectionIsAnEmptyStringOrArrayAndSelectTakesTextsOrAnArray) {
    const int32_t single = objects_[0];
    const int32_t multi = objects_[1];
    EXPECT_EQ(type_name_of(call("SELECTION", {single})), "STRING");
    EXPECT_EQ(argument_text(call("SELECTION", {single}), 256), "");
    const int32_t none = call("SELECTION", {multi});
    EXPECT_EQ(type_name_of(none), "ARRAY");
    // Asked as less than 1 and not as 0, so any way of counting an array without elements passes.
    EXPECT_LT(ZEKNAE(none), 1) << "no elements";

    fill(elements_[0], {"a", "b", "c"});
    fill(elements_[1], {"a", "b", "c"});
    EXPECT_EQ(method("SELECT", {single, string("dtext"), string("b")}), kNone);
    // Without a word for the text wanted, SELECTION gives the RTEXT, here rb for the field
    // displayed as b.
    EXPECT_EQ(argument_text(call("SELECTION", {single}), 256), "rb");
    EXPECT_EQ(argument_text(call("SELECTION", {single, string("DTEXT")}), 256), "b");
    EXPECT_EQ(method("SELECT", {single, string("VALUE"), string("b")}), message(590));
    EXPECT_EQ(method("SELECT", {single, string("RTEXT"), string("zz")}), message(567));
    // An array is refused on a single-selection list even when it holds only one text.
    EXPECT_EQ(method("SELECT", {single, string("RTEXT"), texts({"ra"})}), message(684));
    EXPECT_EQ(method("SELECTION", {single, string("other")}), message(590));

    EXPECT_EQ(method("SELECT", {multi, string("RTEXT"), texts({"rc", "ra"})}), kNone);
    const int32_t chosen = call("SELECTION", {multi, string("dtext")});
    ASSERT_EQ(ZEKNAE(chosen), 2);
    std::vector<std::string> picked{argument_text(ZEKGET(chosen, 1), 256), argument_text(ZEKGET(chosen, 2), 256)};
    // Sorted, so that the test does not depend on whether the order is that of the list or of the
    // request.
    std::ranges::sort(picked);
    EXPECT_EQ(picked, (std::vector<std::string>{"a", "c"}));
    // Four texts for a list of three fields are refused by their number, with 585. A text that no
    // field has gives 578, while the single list says 567 for that.
    EXPECT_EQ(method("SELECT", {multi, string("RTEXT"), texts({"ra", "rb", "rc", "rd"})}), message(585));
    EXPECT_EQ(method("SELECT", {multi, string("RTEXT"), texts({"zz"})}), message(578));
    // Columns only on a multi-column list, and from column 1.
    EXPECT_EQ(method("SELECT", {single, real(1.0), string("a")}), message(680));
    EXPECT_EQ(method("SELECT", {objects_[2], real(0.0), string("a")}), message(620));
    // A column that is not a number gets the same refusal as one out of range, as with the saved
    // view slots.
    EXPECT_EQ(method("SELECT", {objects_[2], real(std::nan("")), string("a")}), message(620));
    int32_t error = 0;
    int32_t count = 2;
    const std::array<int32_t, 2> form{demo(), string("DTEXT")};
    // The routine is given a form directly, since the engine would not find this method for it.
    EXPECT_EQ(error_of(FMGSLN(form, count, error)), message(562)) << "a form is no list";
}

// Rows and columns are two ways to fill the same fields. Each field's display text is the row's
// texts joined with tabs.
TEST_F(ListMethods, RowsAndColumnsFillAMultiColumnList) {
    const int32_t list = elements_[2];
    // The three headings set the number of columns that later SETCOLUMNS calls have to match.
    EXPECT_EQ(method("SETHEADINGS", {objects_[2], texts({"Name", "Bore", "Spec"})}), kNone);
    EXPECT_EQ(method("SETROWS", {objects_[2], table({{"a", "b", "c"}, {"d", "e", "f"}})}), kNone);
    EXPECT_EQ(display_texts(list), (std::vector<std::string>{"a\tb\tc", "d\te\tf"}));

    // The columns x y, 1 2 and p q are turned into rows: the first texts of each make x, 1, p and
    // the second y, 2, q. They replace the rows set before.
    EXPECT_EQ(method("SETCOLUMNS", {objects_[2], table({{"x", "y"}, {"1", "2"}, {"p", "q"}})}), kNone);
    EXPECT_EQ(display_texts(list), (std::vector<std::string>{"x\t1\tp", "y\t2\tq"}));
    // "2" is looked for in column 2 alone and matches the second row, whose whole text then comes
    // back as the selection.
    EXPECT_EQ(method("SELECT", {objects_[2], real(2.0), string("2")}), kNone);
    EXPECT_EQ(argument_text(call("SELECTION", {objects_[2], string("DTEXT")}), 256), "y\t2\tq");
    EXPECT_EQ(method("SELECT", {objects_[2], real(2.0), string("9")}), message(567));

    // Uneven columns, or not one per heading, change nothing.
    EXPECT_EQ(method("SETCOLUMNS", {objects_[2], table({{"a", "b", "c"}, {"d", "e"}, {"f", "g", "h"}})}),
              message(685));
    // Two columns against three headings is 686, even though the columns are of equal length.
    EXPECT_EQ(method("SETCOLUMNS", {objects_[2], table({{"a"}, {"b"}})}), message(686));
    EXPECT_EQ(display_texts(list), (std::vector<std::string>{"x\t1\tp", "y\t2\tq"}));
    EXPECT_EQ(method("SETROWS", {objects_[0], table({{"a"}})}), message(680));

    // A row too long for a field fills the list, cut at the field's end.
    const std::string long_text(200, 'w');
    // The error does not mean that nothing was done. Unlike the refusals before, 683 comes with
    // the list filled, including the row after the long one.
    EXPECT_EQ(method("SETROWS", {objects_[2], table({{long_text, long_text}, {"s", "t"}})}), message(683));
    const std::vector<std::string> rows = display_texts(list);
    ASSERT_EQ(rows.size(), 2U);
    // The joined row has 200 + 1 + 200 = 401 characters. Cut to 256 it keeps the first text, the
    // tab and 55 characters of the second.
    EXPECT_EQ(rows[0], (long_text + "\t" + long_text).substr(0, 256));
    EXPECT_EQ(rows[1], "s\tt");
}

}  // namespace
}  // namespace krv::testing
