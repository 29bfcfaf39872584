// The commands that manage and edit forms that exist, run as command lines
// through the module on a headless workstation in graphics mode, with the
// sample forms read from their files: forms shown, hidden, killed and made
// the main form, alerts raised, forms and gadgets edited, input modes added
// to views and gadgets refreshed, and the refusals of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "platform/kandor/alerts.h"
#include "platform/kandor/toolkit_calls.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/list_gadgets.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv::testing {
namespace {

class ManagementCommands : public SampleForms {
protected:
    // The deferred updates run, counted by the update plug.
    static int32_t& updates() {
        static int32_t count = 0;
        return count;
    }
    static void count_update() { ++updates(); }
    static bool has(const std::string& errors, std::string_view text) { return errors.find(text) != std::string::npos; }
    // Three text fields and a text pane, in that order.
    void define_fields_form() {
        ASSERT_EQ(lines("SETUP FORM !!FIELDS DIALOG\n"
                        "TEXT .a WIDTH 5 IS STRING\nTEXT .b WIDTH 5 IS STRING\nTEXT .c WIDTH 5 IS STRING\n"
                        "TEXTPANE .notes WIDTH 10 HEIGHT 3\nEXIT"),
                  "");
    }
};

TEST_F(ManagementCommands, ShowReadsAFormFromItsFileAndHideTakesItOff) {
    ASSERT_EQ(form_named("DEMO"), 0);
    ASSERT_EQ(lines("SHOW !!DEMO"), "");
    const int32_t demo = form_named("DEMO");
    ASSERT_NE(demo, 0) << "the form was read from demo.zekfrm";
    EXPECT_TRUE(is_form_on_screen(demo));
    EXPECT_EQ(lines("HIDE !!DEMO"), "");
    EXPECT_FALSE(is_form_on_screen(demo));

    for (const char* line : {"SHOW !!NOSUCH", "HIDE !!NOSUCH", "SETMAIN !!NOSUCH", "EDIT !!NOSUCH"}) {
        const std::string errors = lines(line);
        EXPECT_TRUE(has(errors, "(61,123)")) << line << ": " << errors;
        EXPECT_TRUE(has(errors, "NOSUCH")) << line << ": " << errors;
    }
    EXPECT_EQ(form_named("NOSUCH"), 0);
}

// The display mode of a show is kept for the shows after it: WAIT asks for a
// blocking form, so a plain show of a dialog afterwards is refused as well,
// until CHILD sets another mode.
TEST_F(ManagementCommands, TheDisplayModeStaysUntilAnotherModeIsGiven) {
    ASSERT_EQ(form_named("DEMO"), 0);
    // Refused after the form was read from its file: the next line is a
    // command of its own again.
    EXPECT_TRUE(has(lines("SHOW !!DEMO WAIT"), "(61,497)"));
    EXPECT_NE(form_named("DEMO"), 0);
    EXPECT_EQ(forms_command_record().display_mode, show_mode::kWait);
    EXPECT_TRUE(has(lines("SHOW !!DEMO"), "(61,497)"));
    EXPECT_FALSE(is_form_on_screen(form_named("DEMO")));
    EXPECT_EQ(lines("SHOW !!DEMO CHILD AT 0.25 0.5"), "");
    EXPECT_TRUE(is_form_on_screen(form_named("DEMO")));
    EXPECT_EQ(forms_command_record().parent_argument, 0) << "FREE was not given";
    EXPECT_EQ(forms_command_record().placement, "AT ");
}

TEST_F(ManagementCommands, TheMainFormCannotBeHidden) {
    ASSERT_EQ(lines("SETUP FORM !!APP MAIN\nTITLE 'App'\nEXIT"), "");
    ASSERT_EQ(lines("SETMAIN !!APP"), "");
    const int32_t app = form_named("APP");
    EXPECT_TRUE(is_form_on_screen(app));
    const std::string errors = lines("HIDE !!APP");
    EXPECT_TRUE(has(errors, "(61,128)")) << errors;
    EXPECT_TRUE(has(errors, "APP")) << errors;
    EXPECT_TRUE(is_form_on_screen(app));
}

TEST_F(ManagementCommands, KillTakesFormsAndRefusesWhatItMayNotKill) {
    ASSERT_EQ(lines("SHOW !!DEMO"), "");
    EXPECT_EQ(lines("KILL !!DEMO"), "");
    EXPECT_EQ(form_named("DEMO"), 0);
    EXPECT_EQ(lines("KILL !!NOTHINGATALL"), "") << "neither a form nor a variable: nothing to do";

    ASSERT_EQ(lines("!!PLAIN = 'text'"), "");
    EXPECT_TRUE(has(lines("KILL !!PLAIN"), "(61,562)"));
    ZEKDVT(ZEKGTK("PLAIN", 5, true));

    ASSERT_EQ(lines("SETUP FORM !!KEPT CONTROLLED\nEXIT"), "");
    EXPECT_TRUE(has(lines("KILL !!KEPT"), "(61,124)"));
    EXPECT_NE(form_named("KEPT"), 0);
}

// An alert shows the text at the position given, and the position is given
// up after it.
TEST_F(ManagementCommands, AlertsShowTheirTextWhereTheyAreAsked) {
    const int32_t before = kandor::kandor_alert_count();
    kandor::kandor_queue_alert_answer(1);
    EXPECT_EQ(lines("ALERT ERROR 'Oops'"), "");
    ASSERT_EQ(kandor::kandor_alert_count(), before + 1);
    EXPECT_EQ(kandor::kandor_last_alert()->message, "Oops");
    kandor::kandor_queue_alert_answer(1);
    EXPECT_EQ(lines("ALERT CONFIRM AT 0.25 0.5 'Sure?'"), "");
    ASSERT_EQ(kandor::kandor_alert_count(), before + 2);
    const kandor::AlertRecord& confirm = *kandor::kandor_last_alert();
    EXPECT_EQ(confirm.message, "Sure?");
    EXPECT_EQ(confirm.x, 316);
    EXPECT_EQ(confirm.y, 488);
    EXPECT_EQ(kandor::kandor_queued_alert_answers(), 0);
}

TEST_F(ManagementCommands, PromptsQueueOnlyWhileNotFixed) {
    EXPECT_EQ(lines("PROMPT UNFIX\nPROMPT ESCAPE\nPROMPT ADD 'Next'"), "");
    const std::string errors = lines("PROMPT FIX\nPROMPT ADD 'Refused'");
    EXPECT_TRUE(has(errors, "(61,568)")) << errors;
    EXPECT_EQ(lines("PROMPT UNFIX"), "");
}

TEST_F(ManagementCommands, EditingAFormChangesItsAttributesUntilExit) {
    define_fields_form();
    const int32_t form = form_named("FIELDS");
    ASSERT_EQ(lines("EDIT !!FIELDS\nTITLE 'Edited'\nICONTITLE 'Icon'\nINITCALL '$P init'\nFOCUS .b"), "");
    EXPECT_TRUE(forms_command_record().editing);
    EXPECT_EQ(FQFTTL(form), "Edited");
    EXPECT_EQ(HGETI1(form, form_word::FOCUS), VFGNAM(form, "B"));
    // A text pane may hold the focus from the form's definition, not from here.
    EXPECT_TRUE(has(lines("FOCUS .notes"), "(61,562)"));
    EXPECT_TRUE(forms_command_record().editing) << "the edit goes on after a refused line";
    EXPECT_TRUE(has(lines("FOCUS .none"), "(61,125)"));
    EXPECT_EQ(HGETI1(form, form_word::FOCUS), VFGNAM(form, "B"));
    EXPECT_EQ(lines("EXIT"), "");
    EXPECT_FALSE(forms_command_record().editing);
    EXPECT_EQ(forms_command_record().current_form, 0);

    const std::string errors = lines("EDIT !!FIELDS.nosuch");
    EXPECT_TRUE(has(errors, "(61,563)")) << errors;
    EXPECT_FALSE(forms_command_record().editing);
    EXPECT_EQ(forms_command_record().current_gadget, 0);
}

// NEXTFOCUS and PREVFOCUS wrap round the form's gadgets; a gadget alone on
// its form has no other to move to.
TEST_F(ManagementCommands, TheFocusMovesToANeighbourAndWrapsRound) {
    define_fields_form();
    const int32_t form = form_named("FIELDS");
    const struct {
        const char* lines;
        const char* target;
    } moves[] = {
        {"EDIT !!FIELDS.a\nNEXTFOCUS\nEXIT", "B"},
        {"EDIT !!FIELDS.b\nPREVFOCUS\nEXIT", "A"},
        {"EDIT !!FIELDS.notes\nNEXTFOCUS\nEXIT", "A"},
        {"EDIT !!FIELDS.a\nPREVFOCUS\nEXIT", "NOTES"},
        {"EDIT !!FIELDS.c\nFOCUS\nEXIT", "C"},
    };
    for (const auto& move : moves) {
        EXPECT_EQ(lines(move.lines), "") << move.lines;
        EXPECT_EQ(forms_command_record().target_gadget, VFGNAM(form, move.target)) << move.lines;
    }
    ASSERT_EQ(lines("SETUP FORM !!ONE\nTEXT .only WIDTH 5 IS STRING\nEXIT"), "");
    for (const char* line : {"NEXTFOCUS", "PREVFOCUS"}) {
        ASSERT_EQ(lines("EDIT !!ONE.only"), "");
        EXPECT_TRUE(has(lines(line), "(61,125)")) << line;
        lines("EXIT");
    }
}

TEST_F(ManagementCommands, GadgetLinesSetStateAndCallbacksForTheirKinds) {
    ASSERT_EQ(lines("SHOW !!DEMO"), "");
    const int32_t demo = form_named("DEMO");
    const int32_t apply = VFGNAM(demo, "APPLY");
    const int32_t length = VFGNAM(demo, "LENGTH");
    ASSERT_EQ(lines("EDIT !!DEMO.apply\nINACTIVE\nBUTTON CALLBACK '$P pressed'"), "");
    EXPECT_EQ(HGETI1(apply, gadget_word::ACTIVE), 0);
    EXPECT_EQ(forms_string(apply, gadget_string::CALLBACK), "$P pressed");
    ASSERT_EQ(lines("ACTIVE\nCALLBACK '$P again'\nEXIT"), "");
    EXPECT_EQ(HGETI1(apply, gadget_word::ACTIVE), 1);
    EXPECT_EQ(forms_string(apply, gadget_string::CALLBACK), "$P again");

    // A text field is no button, and a button takes no keyboard focus.
    ASSERT_EQ(lines("EDIT !!DEMO.length"), "");
    EXPECT_TRUE(has(lines("BUTTON CALLBACK 'x'"), "(61,562)"));
    EXPECT_TRUE(has(lines("ALPHA CHANNEL COMMANDS"), "(61,562)"));
    EXPECT_TRUE(has(lines("PLOT CLEAR"), "(61,562)"));
    EXPECT_EQ(lines("FOCUS"), "");
    EXPECT_EQ(forms_command_record().target_gadget, length);
    EXPECT_EQ(kandor::UIGTIN(forms_word(length, gadget_word::WIDGET), widget_property::FOCUS), 1)
        << "the form is on screen: its field has the keyboard focus";
    lines("EXIT");
    ASSERT_EQ(lines("EDIT !!DEMO.ok"), "");
    EXPECT_TRUE(has(lines("FOCUS"), "(61,562)"));
    lines("EXIT");
}

TEST_F(ManagementCommands, InputModesAreAddedToViewsOrCopiedFromOne) {
    ASSERT_EQ(lines("SETUP FORM !!V1\nVIEW .v PLOT\nEXIT\nEXIT\nSETUP FORM !!V2\nVIEW .w PLOT\nEXIT\nEXIT"), "");
    const int32_t first = VFGNAM(form_named("V1"), "V");
    const int32_t second = VFGNAM(form_named("V2"), "W");
    ASSERT_EQ(lines("EDIT !!V1.v\nINMODE .pick 'Pick an element'\nEXIT"), "");
    int32_t mode = 0;
    int32_t entry = 0;
    ASSERT_TRUE(FCHVIN(first, "PICK", mode, entry));
    EXPECT_EQ(forms_string(mode, input_mode_string::HANDLER), "Pick an element");

    const struct {
        const char* line;
        const char* message;
    } refusals[] = {
        {"INMODE .none COPY !!V1.v", "(61,596)"},
        {"INMODE .pick COPY !!V1.nosuch", "(61,563)"},
        {"INMODE .pick COPY !!DEMO.ok", "(61,562)"},
    };
    ASSERT_EQ(lines("SHOW !!DEMO"), "");
    ASSERT_EQ(lines("EDIT !!V2.w"), "");
    for (const auto& refusal : refusals) {
        const std::string errors = lines(refusal.line);
        EXPECT_TRUE(has(errors, refusal.message)) << refusal.line << ": " << errors;
    }
    EXPECT_FALSE(FCHVIN(second, "PICK", mode, entry));
    EXPECT_EQ(lines("INMODE .pick COPY !!V1.v"), "");
    ASSERT_TRUE(FCHVIN(second, "PICK", mode, entry));
    EXPECT_EQ(forms_command_record().current_input_mode, mode);
    EXPECT_EQ(forms_string(mode, input_mode_string::HANDLER), "Pick an element");
    EXPECT_TRUE(has(lines("INMODE .pick 'Again'"), "(61,597)"));
    lines("EXIT");

    // Only a view takes input modes.
    EXPECT_TRUE(has(lines("EDIT !!DEMO.ok\nINMODE .pick 'x'"), "(61,562)"));
    EXPECT_FALSE(forms_command_record().editing);
}

// A gadget's widget shows its new value when refreshed, but only while its
// form is on screen.
TEST_F(ManagementCommands, RefreshReachesOnlyGadgetsOfFormsOnScreen) {
    ASSERT_EQ(lines("SHOW !!DEMO"), "");
    const int32_t length = VFGNAM(form_named("DEMO"), "LENGTH");
    const int32_t widget = forms_word(length, gadget_word::WIDGET);
    ASSERT_NE(widget, 0);
    const auto shown = [widget] {
        std::array<char, 256> text{};
        int32_t count = 0;
        kandor::UIGTCH(widget, widget_text::VALUE, text, count);
        return std::string(text.data(), static_cast<std::size_t>(std::max(count, 0)));
    };
    // A new value, its refresh queued as a value setter queues it.
    const auto give_value = [length](std::string_view value) {
        HPUTS1(length, gadget_string::VALUE, value, static_cast<int32_t>(value.size()));
        VFGMOD(length);
    };
    give_value("42");
    ASSERT_EQ(lines("REFRESH !!DEMO.length"), "");
    EXPECT_EQ(shown(), "42");
    ASSERT_EQ(lines("HIDE !!DEMO"), "");
    const std::string before = shown();
    give_value("7");
    ASSERT_EQ(lines("REFRESH !!DEMO.length"), "");
    EXPECT_EQ(shown(), before) << "its form is not on screen";

    updates() = 0;
    ASSERT_TRUE(FSTPLG(ActionPlug{&count_update}, forms_plug::kUpdate));
    ASSERT_EQ(lines("REFRESH"), "");
    EXPECT_EQ(updates(), 1) << "every view, after the deferred update";
    EXPECT_TRUE(has(lines("REFRESH !!DEMO.nosuch"), "(61,563)"));
}

}  // namespace
}  // namespace krv::testing
