// Properties of forms elements read and assigned from macros on a form of
// every kind the harness defines: values converted by type, refused values
// and types with their errors and nothing changed, indexed list texts, the
// view readings, and every property of the table present in its element's
// dictionary.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "support/narrow.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/fmalpha/alpha_window.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/forms_methods.h"
#include "ui/gadgets/fmobjects/property_access.h"
#include "ui/gadgets/fmtextpane/text_pane.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv::testing {
namespace {

// Builds one form with text, toggle, list, pane, button, paragraph and three view gadgets, then
// drives its properties with macro lines and checks both the reported errors and the words left in
// the forms store. Reads travel through the global !!V: value_of assigns the expression to it, and
// text_of, real_of and truth_of unpack the token. Array arguments travel through !!W, which
// array_of must fill before the line that names it. Two tests go below the macro layer, one
// turning a dictionary entry into another kind, one comparing the entries with a table.
class Properties : public SampleForms {
protected:
    void SetUp() override {
        SampleForms::SetUp();
        // Each VIEW is closed by an EXIT of its own and the fourth EXIT closes the form, so INMODE
        // comes after both. The tests reach that mode as !!PROPS.view.pick.
        ASSERT_EQ(lines("SETUP FORM !!PROPS DIALOG\n"
                        "TITLE 'Props'\n"
                        "TEXT .name 'Name' WIDTH 20 IS STRING\n"
                        "TOGGLE .shade 'Shade'\n"
                        "LIST .list 'List' WIDTH 20 HEIGHT 2\n"
                        "TEXTPANE .pane WIDTH 20 HEIGHT 2\n"
                        "BUTTON .button 'Press'\n"
                        "PARAGRAPH .hint TEXT 'Ready' WIDTH 20\n"
                        "VIEW .plan PLOT\n"
                        "EXIT\n"
                        "VIEW .log ALPHA\n"
                        "SIZE 20 2\n"
                        "EXIT\n"
                        "VIEW .view VOLUME FORMS SIZE 20 6\n"
                        "EXIT\n"
                        "EXIT\n"
                        "INMODE .pick 'PICK ELEMENT'"),
                  "");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use form_
        // without checking it for 0.
        form_ = form_named("PROPS");
        ASSERT_NE(form_, 0);
    }
    void TearDown() override {
        // A test that filled neither global gets token 0 here and nothing is deleted. The globals
        // go before the base class tears down.
        for (const std::string_view name : {"V", "W"}) {
            if (const int32_t token = ZEKGTK(name, narrow<int32_t>(name.size()), true)) ZEKDVT(token);
        }
        reported_lines();
        SampleForms::TearDown();
    }
    // Names are passed in capitals, such as "NAME" for the gadget the form's text defines as
    // .name.
    int32_t gadget(std::string_view name) const { return VFGNAM(form_, name); }
    // What the line reported: "" or its errors.
    std::string run(std::string_view line) { return lines(line); }
    // The global !!V after the expression was assigned to it.
    int32_t value_of(std::string_view expression) {
        // The old global is deleted first. If the assignment is then refused, the previous value
        // cannot be read back as if it were the new one.
        if (const int32_t old = ZEKGTK("V", 1, true)) ZEKDVT(old);
        const std::string errors = run("!!V = " + std::string(expression));
        EXPECT_EQ(errors, "") << expression;
        return ZEKGTK("V", 1, true);
    }
    std::string text_of(std::string_view expression) { return argument_text(value_of(expression), 300); }
    // Starting from -1 makes a failed conversion visible in the caller's comparison as well, since
    // the values compared here are positive.
    double real_of(std::string_view expression) {
        double value = -1.0;
        EXPECT_TRUE(ZEKGRV(value_of(expression), value)) << expression;
        return value;
    }
    // Gives three answers, so that a value which is not a boolean shows as "unset" and cannot pass
    // for "false".
    std::string truth_of(std::string_view expression) {
        bool value = false;
        if (!ZEKGBV(value_of(expression), value)) return "unset";
        return value ? "true" : "false";
    }
    // !!W made an ARRAY of the values given as macro text.
    void array_of(std::initializer_list<std::string_view> values) {
        // Deleting the old global means that no element of an earlier, longer array can be left
        // behind the new ones.
        if (const int32_t old = ZEKGTK("W", 1, true)) ZEKDVT(old);
        std::string text = "!!W = ARRAY()";
        int32_t k = 0;
        // The values are macro source, so strings bring their own quotes. The list {"'one'",
        // "'two'"} becomes !!W = ARRAY(), !!W[1] = 'one' and !!W[2] = 'two', numbered from 1 and
        // run as one text. An empty list leaves just the empty ARRAY.
        for (const std::string_view value : values) text += "\n!!W[" + std::to_string(++k) + "] = " + std::string(value);
        // A failed assertion here returns from this helper alone; the test that called it goes on.
        ASSERT_EQ(run(text), "");
    }
    // Errors are matched by the bracketed number inside the reported text, so the wording of a
    // message may change without breaking a test.
    static bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

    int32_t form_ = 0;
};

TEST_F(Properties, ValuesReadByTheirKind) {
    run("!!PROPS.name.val = 'abc'");
    EXPECT_EQ(text_of("!!PROPS.name.val"), "abc");
    EXPECT_EQ(text_of("!!PROPS.formtitle"), "Props");
    EXPECT_EQ(truth_of("!!PROPS.shade.val"), "false");
    EXPECT_EQ(truth_of("!!PROPS.name.active"), "true");
    // The string goes straight into the store, past any setter, so the read itself has to turn the
    // text "True" into a boolean.
    HPUTS1(gadget("BUTTON"), gadget_string::VALUE, "True", 4);
    EXPECT_EQ(truth_of("!!PROPS.button.val"), "true") << "any letter case";
    EXPECT_EQ(type_name_of(value_of("!!PROPS.view.inmode")), "INMODE");
    EXPECT_EQ(text_of("!!PROPS.view.projection"), "PARALLEL");
    HPUTI1(gadget("VIEW"), view3d_word::PROJECTION, 0);
    EXPECT_EQ(text_of("!!PROPS.view.projection"), "PARALLEL") << "anything but 2";
    HPUTI1(gadget("VIEW"), view3d_word::PROJECTION, kPerspective);
    EXPECT_EQ(text_of("!!PROPS.view.projection"), "PERSPECTIVE");
    EXPECT_EQ(text_of("!!PROPS.view.pick.handler"), "PICK ELEMENT");
    EXPECT_EQ(text_of("!!PROPS.view.pick.prompt"), "no prompt");

    // A volume view has six limits and a plot view four. The list has no texts yet, and must still
    // give an ARRAY, with no elements, for which the inner loop does not run.
    for (const auto& [expression, count] : {std::pair{"!!PROPS.view.limits", 6}, std::pair{"!!PROPS.plan.limits", 4},
                                           std::pair{"!!PROPS.view.direction", 3}, std::pair{"!!PROPS.list.dtext", 0}}) {
        const int32_t array = value_of(expression);
        ASSERT_EQ(type_name_of(array), "ARRAY") << expression;
        EXPECT_EQ(ZEKNSE(array), count) << expression;
        for (int32_t k = 1; k <= count; ++k) {
            EXPECT_EQ(type_name_of(ZEKGET(array, k)), "REAL") << expression << " " << k;
        }
    }
}

TEST_F(Properties, AssignmentsTakeAcceptedValuesAndRefuseTheRest) {
    const int32_t view = gadget("VIEW");
    std::array<float, 6> before{};
    // Taken before the table runs, because one of its lines offers five limits and must not alter
    // even the first five of the six.
    HGETRA(view, view3d_word::LIMITS, before, 6);
    struct Case {
        const char* line;
        const char* error;  // "" when accepted
    };
    // In these rows (61,618) answers a value of the wrong type, (61,620) a value of the right type
    // that is not accepted, and (61,614) a read-only property. So formtitle = 3 gives 618, radius
    // = -3 gives 620 and subtype = 3 gives 614. The rows run in order on one form, and the checks
    // after the loop read what the accepted lines left, so a new row that sets the same property
    // changes those results.
    const Case cases[] = {
        {"!!PROPS.view.mousemode = 'rotate'", "(61,620)"},
        {"!!PROPS.view.mousemode = 'Rotate'", ""},
        {"!!PROPS.view.projection = 'parallel'", ""},
        {"!!PROPS.view.limits = !!W", "(61,620)"},
        {"!!PROPS.view.radius = 0", "(61,620)"},
        {"!!PROPS.view.radius = -3", "(61,620)"},
        {"!!PROPS.view.radius = 600", ""},
        {"!!PROPS.formtitle = 3", "(61,618)"},
        {"!!PROPS.formtitle = TRUE", "(61,618)"},
        {"!!PROPS.view.subtype = 3", "(61,614)"},
        {"!!PROPS.view.background = 'nosuchcolour'", "(61,620)"},
        {"!!PROPS.name.datatype = 'REAL'", "(61,614)"},
        {"!!PROPS.view.inmode = !!PROPS.view.pick", "(61,614)"},
        {"!!PROPS.view.pick.report = !!PROPS.button", "(61,618)"},
        {"!!PROPS.view.pick.report = !!PROPS.hint", ""},
        {"!!PROPS.view.prompt = !!PROPS.hint", ""},
        {"!!PROPS.view.pick.promptcolour = 'nosuchcolour'", "(61,604)"},
        {"!!PROPS.view.pick.cursor = 3", ""},
        {"!!PROPS.shade.val = 'ON'", "(61,618)"},
        {"!!PROPS.shade.val = TRUE", ""},
        {"!!PROPS.view.pick.prompt = 'Pick an element'", ""},
    };
    // Has to precede the loop: the row that assigns !!W to the limits reads these five numbers.
    array_of({"1", "2", "3", "4", "5"});
    for (const Case& c : cases) {
        const std::string errors = run(c.line);
        // An accepted line must report nothing at all, while a refused one need only contain its
        // number among whatever else is reported.
        if (c.error[0] == '\0') {
            EXPECT_EQ(errors, "") << c.line;
        } else {
            EXPECT_TRUE(has(errors, c.error)) << c.line << ": " << errors;
        }
    }
    std::array<float, 6> after{};
    HGETRA(view, view3d_word::LIMITS, after, 6);
    EXPECT_EQ(after, before) << "five limits leave the six as they were";
    EXPECT_EQ(forms_word(view, view3d_word::PROJECTION), kParallel);
    EXPECT_EQ(HGETRF(view, view3d_word::RADIUS), 600.0F);
    // String 9 is where the property table at the end places MOUSEMODE. Cutting at six characters
    // ignores anything stored after "Rotate".
    EXPECT_EQ(forms_string(view, 9).substr(0, 6), "Rotate");
    EXPECT_EQ(real_of("!!PROPS.view.radius"), 600.0);
    EXPECT_EQ(truth_of("!!PROPS.shade.val"), "true");
    int32_t mode = 0;
    int32_t entry = 0;
    // Fatal on failure, since the queries below need the mode found here. They read the accepted
    // pick lines back from the store: report gave the HINT gadget, cursor gave 3, and the view's
    // own prompt gave HINT again.
    ASSERT_TRUE(FCHVIN(view, "PICK", mode, entry));
    EXPECT_EQ(FQVPR1(mode), gadget("HINT"));
    EXPECT_EQ(FQINCU(mode), 3);
    EXPECT_EQ(text_of("!!PROPS.view.pick.prompt"), "Pick an element");
    EXPECT_EQ(FQVCUR(view), gadget("HINT"));
    EXPECT_EQ(forms_string(form_, 2), "Props") << "refused assignments change nothing";
}

TEST_F(Properties, ChannelsPanesAndTitlesByTheirOwnRules) {
    for (const char* channel : {"'rquest'", "'REQUESTS'"}) {
        // Emptied for each spelling; otherwise the second pass would succeed on the string the
        // first one stored.
        HPUTS1(gadget("LOG"), alpha_string::CHANNEL, "", 0);
        EXPECT_EQ(run(std::string("!!PROPS.log.channel = ") + channel), "");
        EXPECT_EQ(forms_string(gadget("LOG"), alpha_string::CHANNEL), kRequestChannel) << channel;
    }
    EXPECT_TRUE(has(run("!!PROPS.log.channel = 'NOWHERE'"), "(61,620)"));

    array_of({"'one'", "'two'"});
    EXPECT_EQ(run("!!PROPS.pane.val = !!W"), "");
    // Word 18 is the pane's COUNT in the property table, so two strings give 2. Filling the pane
    // first is what lets the fall to 0 below prove that the empty array cleared it.
    EXPECT_EQ(forms_word(gadget("PANE"), 18), 2);
    array_of({});
    EXPECT_EQ(run("!!PROPS.pane.val = !!W"), "");
    EXPECT_EQ(forms_word(gadget("PANE"), 18), 0) << "an empty array clears the pane";
    array_of({"1"});
    // COUNT is marked read-only just as SUBTYPE is, but a number given to SUBTYPE is reported with
    // (61,614) where this array is not reported.
    EXPECT_EQ(run("!!PROPS.pane.count = !!W"), "") << "an array on a read-only property passes silently";

    // A value of any other type (here a form) given to a form's title
    // leaves it, silently; a gadget has a setter of its own, which refuses.
    EXPECT_EQ(run("!!PROPS.formtitle = !!PROPS"), "");
    EXPECT_TRUE(has(run("!!PROPS.formtitle = !!PROPS.button"), "(61,618)"));
    EXPECT_EQ(text_of("!!PROPS.formtitle"), "Props");
    // A string still changes the title, which shows that the lines above failed by the type of
    // their value and not because the title is fixed.
    EXPECT_EQ(run("!!PROPS.formtitle = 'Renamed'"), "");
    EXPECT_EQ(text_of("!!PROPS.formtitle"), "Renamed");
}

TEST_F(Properties, ListTextsAreReadOneByOne) {
    array_of({"'first'", "'second'", "'third'"});
    ASSERT_EQ(run("!!PROPS.list.dtext = !!W"), "");
    EXPECT_EQ(text_of("!!PROPS.list.dtext[2]"), "second");
    EXPECT_EQ(text_of("!!PROPS.list.dtext[2.9]"), "second") << "truncated";
    // With three texts the valid indices are 1 to 3, so 0 and 4 are the nearest misses on each
    // side. The long number does not fit in 32 bits and must be refused as out of range, not cut
    // down to an index that happens to exist.
    for (const char* index : {"0", "4", "100000000000000", "-1"}) {
        EXPECT_TRUE(has(run(std::string("!!V = !!PROPS.list.dtext[") + index + "]"), "(61,567)")) << index;
    }
    // TAG is a single text, with stride 0 in the property table against 2 for DTEXT. Indexing it
    // is a different mistake from a bad index and has its own number.
    EXPECT_TRUE(has(run("!!V = !!PROPS.name.tag[1]"), "(61,611)"));
    EXPECT_EQ(ZEKNSE(value_of("!!PROPS.list.dtext")), 3);
    // The value of a list is the number of the chosen line: 2 of the three texts is taken, 9 is
    // refused.
    EXPECT_EQ(run("!!PROPS.list.val = 2"), "");
    EXPECT_EQ(real_of("!!PROPS.list.val"), 2.0);
    EXPECT_TRUE(has(run("!!PROPS.list.val = 9"), "(61,620)"));
}

TEST_F(Properties, VisibilityIsTheToolkitsOnceThereIsAWidget) {
    ASSERT_EQ(run("SHOW !!PROPS"), "");
    const int32_t name = gadget("NAME");
    const int32_t widget = forms_word(name, gadget_word::WIDGET);
    // Without a widget the rest would have nothing to hide, so the test stops here.
    ASSERT_NE(widget, 0);
    EXPECT_EQ(truth_of("!!PROPS.name.visible"), "true");
    // Hides the widget behind the form's back. The stored word is still 1 at the next line, and it
    // is the property read after it that brings the word to 0; checking the word after the read
    // would miss that it had been out of step.
    kandor::UISTIN(widget, widget_property::MAPPED, 0);
    EXPECT_EQ(forms_word(name, gadget_word::VISIBLE), 1);
    EXPECT_EQ(truth_of("!!PROPS.name.visible"), "false");
    EXPECT_EQ(forms_word(name, gadget_word::VISIBLE), 0) << "word 8 follows the widget";
}

TEST_F(Properties, ANameNoLongerInTheDictionaryReadsAsOutOfRange) {
    // The reference is made while TAG is a member and is read twice, before and after its entry
    // changes. The second result shows that the name is looked up when the reference is read, not
    // when it is made.
    const int32_t property = FZCUNO(gadget("NAME"), 0, dictionary_entry::MEMBER, "TAG");
    const int32_t dictionary = forms_word(gadget("NAME"), gadget_word::DICTIONARY);
    bool found = false;
    int32_t p = 0;
    int32_t value = 0;
    FZFNDY(dictionary, 3, "TAG", found, p, value);
    ASSERT_TRUE(found);
    int32_t count = 1;
    int32_t error = 0;
    const int32_t read = FGTPRV(std::array{property}, count, error);
    EXPECT_EQ(argument_text(read, 10), "Name");
    EXPECT_NE(type_name_of(read), "ERROR") << "found while it is a property";
    // The kind is the first of the three words of an entry, counted from 1: entry 1 has it in word
    // 1, entry 2 in word 4. The name stays in place, so the lookup can still find it but no longer
    // as a member.
    HPUTI1(dictionary, 3 * p - 2, dictionary_entry::GADGET);
    int32_t module = 0;
    int32_t message = 0;
    ZEKQER(FGTPRV(std::array{property}, count, error), module, message);
    // Module and number are folded into one for comparison: 61 * 1000 + 567 = 61567, the same
    // error as an index outside the list.
    EXPECT_EQ(module * 1000 + message, 61567);
    // Put back so that teardown meets the dictionary as the form's definition left it.
    HPUTI1(dictionary, 3 * p - 2, dictionary_entry::MEMBER);
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

TEST_F(Properties, EveryElementHasTheTableOfItsProperties) {
    using Fields = std::array<int32_t, 5>;  // read-only, stride, storage, index, count
    // Index counts within the storage kind, so NAME.ACTIVE and NAME.DATATYPE both have 7 without
    // meeting. Elements with a count lie side by side: VIEW.LIMITS starts at 37 and has 6, takes
    // 37 to 42, and PROJECTION follows at 43. DTEXT from 7 and RTEXT from 8 have stride 2, so
    // their strings alternate. EYEMODE and WALKTHROUGH are two names for word 170. A property that
    // moves in the store needs its row changed here.
    const struct {
        std::string_view element;  // "" the form itself
        std::string_view name;
        Fields fields;
    } rows[] = {
        {"", "FORMTITLE", {0, 0, 3, 2, 0}},       {"", "KEYBOARDFOCUS", {0, 0, 0, 17, 0}},
        {"", "BACKGROUND", {1, 0, 0, 12, 0}},     {"", "ACTIVE", {1, 0, 2, 18, 0}},
        {"", "POPUP", {0, 0, 0, 19, 0}},          {"", "MAXIMISED", {0, 0, 2, 21, 0}},
        {"", "DISPLAYSTATE", {1, 0, 0, 22, 0}},   {"", "EXTERNALCALL", {0, 0, 3, 9, 0}},
        {"NAME", "TAG", {0, 0, 3, 2, 0}},         {"NAME", "CALLBACK", {0, 0, 3, 3, 0}},
        {"NAME", "VAL", {0, 0, 3, 4, 0}},         {"NAME", "ACTIVE", {0, 0, 2, 7, 0}},
        {"NAME", "VISIBLE", {0, 0, 2, 8, 0}},     {"NAME", "POPUP", {0, 0, 0, 10, 0}},
        {"NAME", "DATATYPE", {1, 0, 3, 7, 0}},    {"NAME", "FORMAT", {1, 0, 3, 8, 0}},
        {"NAME", "VALIDATECALL", {0, 0, 3, 9, 0}}, {"NAME", "ECHO", {1, 0, 2, 19, 0}},
        {"NAME", "SCROLL", {1, 0, 0, 22, 0}},     {"BUTTON", "BACKGROUND", {0, 0, 0, 9, 0}},
        {"HINT", "BACKGROUND", {0, 0, 0, 9, 0}},  {"LIST", "DTEXT", {0, 2, 3, 7, 0}},
        {"LIST", "RTEXT", {0, 2, 3, 8, 0}},       {"LIST", "PICKEDFIELD", {1, 0, 0, 21, 0}},
        {"PANE", "COUNT", {1, 0, 0, 18, 0}},      {"SHADE", "ONVALUE", {1, 0, 3, 7, 0}},
        {"SHADE", "OFFVALUE", {1, 0, 3, 8, 0}},   {"LOG", "CHANNEL", {0, 0, 3, 9, 0}},
        {"PLAN", "WIDTH", {1, 0, 1, 4, 0}},       {"PLAN", "HEIGHT", {1, 0, 1, 5, 0}},
        {"PLAN", "DEFCALL", {0, 0, 3, 8, 0}},     {"PLAN", "SUBTYPE", {1, 0, 0, 16, 0}},
        {"PLAN", "CONTENTS", {1, 1, 0, 17, 2}},   {"PLAN", "HIGHLIGHT", {0, 0, 0, 20, 0}},
        {"PLAN", "INMODE", {1, 0, 0, 22, 0}},     {"PLAN", "PROMPT", {0, 0, 0, 23, 0}},
        {"PLAN", "LIMITS", {0, 1, 1, 27, 4}},     {"PLAN", "BORDERS", {0, 0, 2, 31, 0}},
        {"VIEW", "BACKGROUND", {0, 0, 0, 19, 0}}, {"VIEW", "BORDERS", {0, 0, 2, 33, 0}},
        {"VIEW", "LIMITS", {0, 1, 1, 37, 6}},     {"VIEW", "PROJECTION", {0, 0, 1, 43, 0}},
        {"VIEW", "SHADED", {0, 0, 2, 44, 0}},     {"VIEW", "DIRECTION", {0, 1, 1, 45, 3}},
        {"VIEW", "THROUGH", {0, 1, 1, 50, 3}},    {"VIEW", "RANGE", {0, 0, 1, 53, 0}},
        {"VIEW", "RADIUS", {0, 0, 1, 54, 0}},     {"VIEW", "STEP", {0, 0, 1, 169, 0}},
        {"VIEW", "EYEMODE", {0, 0, 2, 170, 0}},   {"VIEW", "WALKTHROUGH", {0, 0, 2, 170, 0}},
        {"VIEW", "MOUSEMODE", {0, 0, 3, 9, 0}},
    };
    for (const auto& row : rows) {
        // An empty element name selects the form, whose dictionary is held in the same word as a
        // gadget's, so one path serves both.
        const int32_t element = row.element.empty() ? form_ : gadget(row.element);
        ASSERT_NE(element, 0) << row.element;
        const int32_t dictionary = forms_word(element, gadget_word::DICTIONARY);
        bool found = false;
        int32_t p = 0;
        int32_t value = 0;
        FZFNDY(dictionary, static_cast<int32_t>(row.name.size()), row.name, found, p, value);
        // Fatal, because the entry number p is used next and has no meaning for a name that was
        // not found.
        ASSERT_TRUE(found) << row.element << "." << row.name;
        Fields fields{};
        // The returned kind is checked apart from the fields: a gadget's name may stand in the
        // same dictionary, and it is not a property.
        EXPECT_EQ(FZGDYB(dictionary, p, fields), dictionary_entry::MEMBER) << row.element << "." << row.name;
        EXPECT_EQ(fields, row.fields) << row.element << "." << row.name;
    }
}

}  // namespace
}  // namespace krv::testing
