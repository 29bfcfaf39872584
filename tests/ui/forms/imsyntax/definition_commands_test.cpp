// The form definition commands run as command lines through the module's
// grammar and dispatcher on a headless workstation in graphics mode: the
// form defined, replaced or refused, its attributes, names and positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "database/dictionary/attlib.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/variable_store.h"
#include "runtime/output/channels.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/engine/run_state.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/gadgets/forms_objects.h"
#include "ui/forms/forms_information.h"
#include "ui/forms/fmlib/forms_record.h"
#include "runtime/trace/trace_flags.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "tests/ui/forms/forms_layout_fixture.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/forms_containers.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/fmframe/frame_gadget.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {

// Feeds form definition commands as text to the command dispatcher and compares both the errors
// that come back and the state left behind. Most checks read that state through three routes: the
// words and strings of the form and its gadgets, the shared forms command record, and the
// predicate FQST52, which is true while a definition is open. Whole commands go through lines();
// from_graph() starts the grammar at an inner graph, so that one sub-command can be checked by the
// record fields it fills. Because a definition stays open from one call of lines() to the next, a
// test has to supply one EXIT for the form and one for each frame or group still open. FormFiles
// adds a macro library on disk and loads the same commands from files with FLDFRM.
class DefinitionCommands : public GraphicsModeForms {
protected:
    // Runs the line from that graph of the main grammar through the module,
    // then goes back to whole commands.
    std::string from_graph(std::string_view graph, std::string_view line) {
        // The grammar is loaded afresh on each call because start_at changes where it begins.
        TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
        // EXPECT rather than ASSERT: a fatal assertion returns without a value and cannot be used
        // in a function that returns a string.
        EXPECT_TRUE(grammar.compiled());
        grammar.start_at(graph);
        install_trace_grammar(grammar, true);
        const std::string errors = lines(line);
        // Without this step the next call of lines() would still be parsed from the inner graph
        // and whole commands such as SETUP FORM would not be recognised.
        CISMOD(KRVSYN, KRVACT);
        return errors;
    }
};

namespace {

// The form's variables as its dictionary holds them: name and type.
std::vector<std::pair<std::string, std::string>> variables_of(int32_t form) {
    std::vector<std::pair<std::string, std::string>> variables;
    // The form keeps the number of its dictionary in one of its words; the entries are read from
    // there, not from the form itself.
    const int32_t dictionary = forms_word(form, form_word::DICTIONARY);
    int32_t p = 0;
    // FZFTDY moves p on to the next entry of the wanted kind. Starting from 0 gives the first one,
    // and 0 coming back ends the walk, so a dictionary without variables yields an empty list.
    for (FZFTDY(dictionary, dictionary_entry::VARIABLE, p); p != 0; FZFTDY(dictionary, dictionary_entry::VARIABLE, p)) {
        std::array<int32_t, 5> data{};
        FZGDYB(dictionary, p, data);
        // The first of the five data words is the number of the type, turned into its name here;
        // the entry's own string is the variable's name.
        variables.emplace_back(forms_string(dictionary, p), type_name_of(data[0]));
    }
    return variables;
}

TEST_F(DefinitionCommands, RefusalsInsideAnOpenDefinitionLeaveItOpen) {
    // No EXIT here: the form stays open on purpose, so that the refusals below happen inside a
    // definition. PATH LEFT sets the direction in which the next button is placed.
    ASSERT_EQ(lines("SETUP FORM !!ONE DIALOG\nBUTTON .c CANCEL\nBUTTON .h HELP\nBUTTON .a 'A'\nPATH LEFT"), "");
    const struct {
        const char* line;
        const char* message;
        const char* insert;
    } refusals[] = {
        {"BUTTON .again CANCEL", "(61,587)", ""},
        {"BUTTON .help HELP", "(61,588)", ""},
        // Leftwards from the first button there is no room: a note, no error.
        {"BUTTON .b 'B'", "could not be placed where it was asked for", "!!ONE.B"},
    };
    for (const auto& c : refusals) {
        const std::string errors = lines(c.line);
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.line << ": " << errors;
        // An empty insert is found at position 0 of any string, so this check has force only in
        // the row that names !!ONE.B.
        EXPECT_NE(errors.find(c.insert), std::string::npos) << c.line << ": " << errors;
        EXPECT_TRUE(FQST52()) << c.line;
    }
    EXPECT_EQ(lines("EXIT"), "");
    const int32_t form = form_named("ONE");
    ASSERT_NE(form, 0);
    // The refused second CANCEL button must not take over the word that names the form's cancel
    // button.
    EXPECT_EQ(HGETI1(form, form_word::CANCEL_BUTTON), VFGNAM(form, "C")) << "the first CANCEL button stays";
    EXPECT_NE(VFGNAM(form, "B"), 0) << "a gadget that could not go where asked is still defined";
}

TEST_F(DefinitionCommands, ADialogIsDefinedWithItsOptionsAndAttributes) {
    // The errors of the four lines come back as one string, so an empty result means that none of
    // them reported anything.
    EXPECT_EQ(lines("SETUP FORM !!DEMO DIALOG RESIZABLE AT 0.25 0.5\n"
                    "TITLE 'Demo form'\n"
                    "OKCALL '$P ok'\n"
                    "EXIT\n"),
              "");
    const int32_t form = form_named("DEMO");
    ASSERT_NE(form, 0);
    EXPECT_EQ(FQFTTL(form), "Demo form");
    EXPECT_TRUE(VUXRSZ(form));
    EXPECT_FALSE(FQST52()) << "the definition is finished at EXIT";
    // The two fractions after AT are stored as given, x first and then y.
    EXPECT_FLOAT_EQ(HGETRF(form, form_word::X), 0.25F);
    EXPECT_FLOAT_EQ(HGETRF(form, form_word::Y), 0.5F);
}

TEST_F(DefinitionCommands, ANameInUseIsReplacedOnlyWhenThatIsAllowed) {
    // The first EXIT closes the frame and the second the form.
    ASSERT_EQ(lines("SETUP FORM !!DEMO\nFRAME .box\nEXIT\nEXIT"), "");
    ASSERT_NE(VFGNAM(form_named("DEMO"), "BOX"), 0);
    // The first DEMO was defined without CONTROLLED, so the same name may be defined again with no
    // error.
    ASSERT_EQ(lines("SETUP FORM !!DEMO\nTITLE 'Second'\nEXIT"), "");
    const int32_t second = form_named("DEMO");
    EXPECT_EQ(FQFTTL(second), "Second");
    EXPECT_EQ(VFGNAM(second, "BOX"), 0) << "the old form's gadgets went with it";

    // Three names are put in use in ways that forbid a new definition: a form marked CONTROLLED,
    // the name VOSKSYSTEM, which may be defined once but not a second time, and a variable that
    // holds a text instead of a form.
    ASSERT_EQ(lines("SETUP FORM !!KEPT CONTROLLED\nTITLE 'Kept'\nEXIT"), "");
    ASSERT_EQ(lines("SETUP FORM !!VOSKSYSTEM\nEXIT"), "");
    ASSERT_EQ(lines("!!PLAIN = 'text'"), "");
    const struct {
        const char* line;
        const char* message;
    } refusals[] = {
        {"SETUP FORM !!KEPT", "(61,124)"},
        {"SETUP FORM !!VOSKSYSTEM", "(61,569)"},
        {"SETUP FORM !!PLAIN", "(61,127)"},
    };
    for (const auto& refusal : refusals) {
        const std::string errors = lines(refusal.line);
        EXPECT_NE(errors.find(refusal.message), std::string::npos) << refusal.line << ": " << errors;
        // A refused SETUP FORM opens nothing, which is why the rows can follow one another without
        // an EXIT between them.
        EXPECT_FALSE(FQST52()) << refusal.line;
    }
    // The refusal leaves the earlier form in place with its title, not an emptied one.
    EXPECT_EQ(FQFTTL(form_named("KEPT")), "Kept");
    EXPECT_NE(form_named("VOSKSYSTEM"), 0);
    ZEKDVT(ZEKGTK("PLAIN", 5, true));
}

TEST_F(DefinitionCommands, ASecondTypeWordIsReportedAndTheFirstTypeStands) {
    // The second type word is reported, yet the form is opened, so TITLE and EXIT in the same text
    // still find a definition to work on.
    const std::string errors = lines("SETUP FORM !!TWO BLOCKINGDIALOG MAIN\nTITLE 'Two'\nEXIT");
    EXPECT_NE(errors.find("(61,112)"), std::string::npos) << errors;
    EXPECT_NE(errors.find("TWO"), std::string::npos) << errors;
    const int32_t form = form_named("TWO");
    ASSERT_NE(form, 0);
    // BLOCKINGDIALOG came first and stands; MAIN has no effect on the form.
    EXPECT_TRUE(VFXBLK(form));
    EXPECT_FALSE(FQFMAI(form));
    EXPECT_EQ(FQFTTL(form), "Two") << "the definition went on";
}

TEST_F(DefinitionCommands, TheWindowTakesOnlyFractionsOfTheScreen) {
    // Two of the four numbers are above 1. They raise no error: the x of 1.5 becomes -1 and the
    // height of 2 becomes 0.7, while 0.25 and 0.5 are kept. Each number is judged by itself, so a
    // bad x does not spoil a good y.
    ASSERT_EQ(lines("SETUP WINDOW 'Plant' AT 1.5 0.25 SIZE 0.5 2"), "");
    const WindowRequest& window = forms_command_record().window;
    EXPECT_EQ(window.title, "Plant");
    EXPECT_FLOAT_EQ(window.x, -1.0F);
    EXPECT_FLOAT_EQ(window.y, 0.25F);
    EXPECT_FLOAT_EQ(window.width, 0.5F);
    EXPECT_FLOAT_EQ(window.height, 0.7F);
}

TEST_F(DefinitionCommands, OnlyAGadgetThatTakesKeysGetsTheFocus) {
    // The form is left open because FDFGAD below adds gadgets to it directly, without a command
    // line.
    ASSERT_EQ(lines("SETUP FORM !!F"), "");
    const int32_t form = form_named("F");
    const int32_t button = FDFGAD(form, "OK", forms_kind::BUTTON);
    ASSERT_NE(button, 0);
    // FFIGDT is called for the button before the next gadget is begun, and again for the second
    // one before the FOCUS lines run.
    FFIGDT(button);
    const int32_t alpha = FDFGAD(form, "LOG", forms_kind::ALPHA);
    ASSERT_NE(alpha, 0);
    FFIGDT(alpha);
    // The button exists but takes no keys, which gives a different error from a name that is not
    // found at all.
    EXPECT_NE(lines("FOCUS .ok").find("(61,562)"), std::string::npos);
    const std::string missing = lines("FOCUS .nosuch");
    EXPECT_NE(missing.find("(61,125)"), std::string::npos) << missing;
    // The message shows the name in capitals, although the line gave it in small letters.
    EXPECT_NE(missing.find("NOSUCH"), std::string::npos) << missing;
    EXPECT_EQ(lines("FOCUS .log\nEXIT"), "");
    // The two refused FOCUS lines did not end the definition, and the accepted one stores the
    // gadget's number in the form.
    EXPECT_EQ(HGETI1(form, form_word::FOCUS), alpha);
}

TEST_F(DefinitionCommands, ADottedNameHoldsAtMostSixtyFourCharacters) {
    // The limit counts the dot: 60 + 1 + 3 = 64 characters fit, while 60 + 1 + 4 = 65 do not.
    const std::string sixty = std::string(60, 'A');
    ASSERT_EQ(from_graph("FMIXNM", "_" + sixty + ".BBB"), "");
    EXPECT_EQ(forms_command_record().mixed_name, sixty + ".BBB");
    const std::string errors = from_graph("FMIXNM", "_" + sixty + ".BBBB");
    EXPECT_NE(errors.find("(61,606)"), std::string::npos) << errors;
    // After the refusal the field holds the part before the dot, neither the name from the line
    // before nor one cut to 64 characters.
    EXPECT_EQ(forms_command_record().mixed_name, sixty);
}

// The name graphs leave the form, gadget and third names where the commands
// after them read them; a gadget named alone belongs to the current form.
TEST_F(DefinitionCommands, UnderscoreNamesFillTheNameFields) {
    int32_t owner = 0;
    // FDFFRM leaves OWNER open as the current form, so a gadget named without its form, such as
    // _APPLY, is given to OWNER.
    FDFFRM("OWNER", owner);
    ASSERT_NE(owner, 0);
    struct Case {
        std::string_view graph;
        std::string_view line;
        std::string_view form;
        std::string_view gadget;
        std::string_view third;
    };
    // The record is held by reference, so the loop sees what the latest line wrote without
    // fetching it again.
    const FormsCommandRecord& record = forms_command_record();
    // The order of the rows matters, since the record carries over between them. The third row
    // must clear the gadget name APPLY left by the second, and MODE _PICK writes just the third
    // name, so DEMO and DEMO.NAME are still there from the row before.
    for (const Case& c : {Case{"FGNAME", "_DEMO _OK", "DEMO", "OK", ""},
                          Case{"FGNAME", "_APPLY", "OWNER", "APPLY", ""},
                          Case{"IMNAME", "_DEMO", "DEMO", "", ""},
                          Case{"IMNAME", "GADGET _DEMO.NAME", "DEMO", "DEMO.NAME", ""},
                          Case{"IMNAME", "MODE _PICK", "DEMO", "DEMO.NAME", "PICK"}}) {
        EXPECT_EQ(from_graph(c.graph, c.line), "") << c.line;
        EXPECT_EQ(record.form_name, c.form) << c.line;
        EXPECT_EQ(record.gadget_name, c.gadget) << c.line;
        EXPECT_EQ(record.third_name, c.third) << c.line;
    }
    int32_t result = -1;
    // Closes the form opened with FDFFRM at the top, so that no definition is left open at the
    // end.
    FFIFRM(owner, result);
}

// Outside a definition FORM changes the form defined last, while it lives.
TEST_F(DefinitionCommands, TheFormCommandChangesTheFormDefinedLast) {
    // The text field and the button are there for the FOCUS attribute below: the first can take
    // the focus and the second cannot.
    ASSERT_EQ(lines("SETUP FORM !!LAST\nTEXT .name WIDTH 5 IS STRING\nBUTTON .ok OK\nEXIT"), "");
    const int32_t form = form_named("LAST");
    ASSERT_NE(form, 0);
    // One FORM line may carry several attributes, and all three are applied although the
    // definition was closed by EXIT.
    EXPECT_EQ(lines("FORM TITLE 'Changed' OKCALL '$P done' FOCUS .name"), "");
    EXPECT_EQ(FQFTTL(form), "Changed");
    EXPECT_EQ(string_of(form, form_string::OK), "$P done");
    EXPECT_EQ(HGETI1(form, form_word::FOCUS), VFGNAM(form, "NAME"));
    // The rule for the focus is the same here as for the FOCUS command inside a definition.
    EXPECT_NE(lines("FORM FOCUS .ok").find("(61,562)"), std::string::npos);
    // With the form removed, the next FORM line has nothing to change. It must report this under
    // the name LAST and not work on a form that is gone.
    VUKILL(form, false);
    const std::string gone = lines("FORM TITLE 'Again'");
    EXPECT_NE(gone.find("(61,123)"), std::string::npos) << gone;
    EXPECT_NE(gone.find("LAST"), std::string::npos) << gone;
}

TEST_F(DefinitionCommands, SubCommandsCollectTheGadgetsParts) {
    FormsCommandRecord& record = forms_command_record();
    const struct {
        const char* graph;
        const char* line;
        int32_t anchor;
        int32_t docking;
    } anchors[] = {
        {"FGANCH", "ANCHOR NONE LEFT TOP", 5, -1},
        {"FGANCH", "ANCHOR RIGHT BOTTOM", 10, -1},
        {"FGANCH", "ANCHOR ALL", 15, -1},
        {"FGDOCK", "DOCK FILL", -1, 5},
        {"FGDOCK", "DOCK TOP", -1, 3},
        {"FGDOCK", "DOCK NONE", -1, 0},
    };
    for (const auto& c : anchors) {
        // Both fields are set to -1 before each row, so a field still at -1 afterwards shows that
        // the line did not touch it: ANCHOR leaves the docking alone and DOCK leaves the anchor
        // alone.
        record.anchor = -1;
        record.gadget_docking = -1;
        EXPECT_EQ(from_graph(c.graph, c.line), "") << c.line;
        // The sides add up: LEFT and TOP give 5, RIGHT and BOTTOM give 10, and ALL gives 5 + 10 =
        // 15. NONE before other sides adds nothing to them.
        EXPECT_EQ(record.anchor, c.anchor) << c.line;
        EXPECT_EQ(record.gadget_docking, c.docking) << c.line;
    }
    ASSERT_EQ(from_graph("FGCBK", "CALLBACK '!!f.go()' TYPE 3"), "");
    EXPECT_EQ(record.callback, "!!f.go()");
    EXPECT_EQ(record.callback_type, 3);
    ASSERT_EQ(from_graph("FGCBK", "CALLBACK 'x' TYPE 7"), "");
    // The type 7 is not accepted and becomes 1 without an error. The line before had set 3, so the
    // 1 is not a leftover.
    EXPECT_EQ(record.callback_type, 1);
    // The tag may stand alone, with no keyword before it.
    ASSERT_EQ(from_graph("FGTAG", "'Bare tag'"), "");
    EXPECT_EQ(record.tag, "Bare tag");
    ASSERT_EQ(from_graph("FGLABL", "PIXMAP /a.png /b.png /c.png /d.png"), "");
    EXPECT_TRUE(record.pixmap);
    // There is room for three files; the fourth is read without an error and dropped.
    EXPECT_EQ(record.pixmap_files, (std::array<std::string, 3>{"/a.png", "/b.png", "/c.png"}));
    // PIXMAP switches the unit to pixels, and the WIDTH line that follows is read under it.
    EXPECT_EQ(view_shape().unit, view_shape_unit::PIXELS);
    // The headless screen's cell is 8 pixels wide.
    ASSERT_EQ(from_graph("VSHAP", "WIDTH 120"), "");
    // The width comes back in cells: 120 pixels / 8 = 15.
    EXPECT_FLOAT_EQ(VGTWID(), 15.0F);
}

TEST_F(DefinitionCommands, FramesNestUnderTheirRules) {
    // The second frame has no type word. It becomes a page because it is defined directly inside a
    // tabset.
    ASSERT_EQ(lines("SETUP FORM !!TABS\nFRAME .set TABSET\nFRAME .page 'Page'"), "");
    const int32_t form = form_named("TABS");
    EXPECT_EQ(FQGFRT(VFGNAM(form, "SET")), frame_type::kTabset);
    EXPECT_EQ(FQGFRT(VFGNAM(form, "PAGE")), frame_type::kPage);
    EXPECT_NE(lines("FRAME .inner TABSET").find("(61,673)"), std::string::npos);
    // The refused inner tabset was not opened, so three EXIT lines are enough: for the page, the
    // tabset and the form.
    EXPECT_EQ(lines("EXIT\nEXIT\nEXIT"), "");
    EXPECT_FALSE(FQST52());

    const struct {
        const char* setup;
        const char* frame;
        const char* message;
    } refusals[] = {
        {"SETUP FORM !!M MAIN", "FRAME .plain", "(61,670)"},
        {"SETUP FORM !!M MAIN", "FRAME .tabs TABSET", "(61,670)"},
        {"SETUP FORM !!D DIALOG", "FRAME .bar TOOLBAR", "(61,671)"},
    };
    for (const auto& c : refusals) {
        ASSERT_EQ(lines(c.setup), "") << c.setup;
        EXPECT_NE(lines(c.frame).find(c.message), std::string::npos) << c.frame;
        // One EXIT closes the form, because the refused frame is not open. The name M can then be
        // set up again by the next row.
        EXPECT_EQ(lines("EXIT"), "");
    }
    // A page gains a button's height at its EXIT, and its tabset encloses it.
    ASSERT_EQ(lines("SETUP FORM !!PAGES\nFRAME .set TABSET\nFRAME .page 'Page'\nBUTTON .ok 'OK'"), "");
    const int32_t pages = form_named("PAGES");
    const int32_t page = VFGNAM(pages, "PAGE");
    // The lower edge of a gadget is its y plus its height, both read at the moment of the call, so
    // the same gadget can be measured before and after an EXIT.
    const auto bottom = [](int32_t gadget) { return HGETRF(gadget, gadget_word::Y) + HGETRF(gadget, gadget_word::HEIGHT); };
    // Taken while the page is still open, as the extra height is added by its EXIT.
    const float open_bottom = bottom(page);
    ASSERT_EQ(lines("EXIT"), "");
    EXPECT_FLOAT_EQ(bottom(page), open_bottom + 1.5F);
    ASSERT_EQ(lines("EXIT"), "");
    // The tabset must reach strictly below the page; ending level with it is not enough.
    EXPECT_GT(bottom(VFGNAM(pages, "SET")), bottom(page));
    ASSERT_EQ(lines("EXIT"), "");

    ASSERT_EQ(lines("SETUP FORM !!W MAIN\nFRAME .bar TOOLBAR\nEXIT\nEXIT"), "");
    // In a MAIN form the toolbar is accepted, and the frame reports the window type.
    EXPECT_EQ(FQGFRT(VFGNAM(form_named("W"), "BAR")), frame_type::kWindow);
}

TEST_F(DefinitionCommands, AnAbsolutePositionIsTakenInTheFrameBeingDefined) {
    ASSERT_EQ(lines("SETUP FORM !!P\nFRAME .box AT X 10 Y 2\nFRAME .inner AT X 1 Y 1"), "");
    // The position is relative to the frame that is open: .inner at 1, 1 inside .box at 10, 2
    // gives 11, 3.
    EXPECT_EQ(forms_command_record().position, (std::array<float, 2>{11.0F, 3.0F}));
    // The two EXIT lines close .inner and .box, so the same X 1 Y 1 now counts from the form and
    // stays 1, 1.
    ASSERT_EQ(lines("EXIT\nEXIT\nFRAME .other AT X 1 Y 1"), "");
    EXPECT_EQ(forms_command_record().position, (std::array<float, 2>{1.0F, 1.0F}));
    EXPECT_EQ(lines("EXIT\nEXIT"), "");
    EXPECT_FALSE(FQST52());
}

TEST_F(DefinitionCommands, ButtonsTakeTheirNameAsTagAndTheFormOneOkButton) {
    // .apply is given no tag and .ok has its own, to show when the name is used in its place.
    ASSERT_EQ(lines("SETUP FORM !!B DIALOG\nBUTTON .apply APPLY CALLBACK '$P applied'\n"
                    "BUTTON .ok OK 'Done' CALLBACK '$P ok'"), "");
    const std::string errors = lines("BUTTON .again OK CALLBACK '$P again'");
    EXPECT_NE(errors.find("(61,586)"), std::string::npos) << errors;
    // The form is still open after the refused second OK button. This test does not define CHILD,
    // and the button is accepted all the same.
    ASSERT_EQ(lines("BUTTON .more FORM !!CHILD TOGGLE\nEXIT"), "");
    const int32_t form = form_named("B");
    const int32_t apply = VFGNAM(form, "APPLY");
    const int32_t ok = VFGNAM(form, "OK");
    ASSERT_NE(apply, 0);
    ASSERT_NE(ok, 0);
    EXPECT_EQ(string_of(apply, gadget_string::TAG), "APPLY");
    EXPECT_EQ(string_of(ok, gadget_string::TAG), "Done");
    EXPECT_EQ(HGETI1(apply, button_word::TYPE), button_type::kApply);
    EXPECT_EQ(HGETI1(form, form_word::OK_BUTTON), ok) << "the first OK button stays the form's";
    const int32_t more = VFGNAM(form, "MORE");
    // The called form is kept as a name without its leading !! signs.
    EXPECT_EQ(string_of(more, button_string::CALLED_FORM), "CHILD");
    EXPECT_EQ(HGETI1(more, button_word::MODE), 1);
}

TEST_F(DefinitionCommands, AFrameGrowsAroundTheButtonInIt) {
    ASSERT_EQ(lines("SETUP FORM !!BOXED\nFRAME .box 'Box'\nBUTTON .ok 'OK'\nEXIT\nEXIT"), "");
    const int32_t form = form_named("BOXED");
    const int32_t frame = VFGNAM(form, "BOX");
    const int32_t button = VFGNAM(form, "OK");
    EXPECT_EQ(FQGFRT(frame), frame_type::kPlain);
    EXPECT_FLOAT_EQ(HGETRF(button, gadget_word::X), 1.0F);
    EXPECT_FLOAT_EQ(HGETRF(button, gadget_word::Y), 1.125F);
    // The FRAME line gives no size, so 6 by 3 results from placing the button in it. A change to
    // button sizes or to the margins of a frame will move these numbers.
    EXPECT_FLOAT_EQ(HGETRF(frame, gadget_word::WIDTH), 6.0F);
    EXPECT_FLOAT_EQ(HGETRF(frame, gadget_word::HEIGHT), 3.0F);
}

TEST_F(DefinitionCommands, TextFieldsKeepWidthAndTypeForTheNextAndCodedOnesIgnoreControl) {
    // WIDTH 12 is given once, in the first field. The two fields after it give no width, so what
    // they hold shows what is carried over.
    ASSERT_EQ(lines("SETUP FORM !!T\nTEXT .pass 'Password' WIDTH 12 NOECHO SCROLL 40 IS STRING CONTROLLED\n"
                    "TEXT .again CONTROLLED CODE WORD\nTEXT .next IS BOOLEAN\nEXIT"), "");
    const int32_t form = form_named("T");
    const int32_t pass = VFGNAM(form, "PASS");
    const int32_t again = VFGNAM(form, "AGAIN");
    const int32_t next = VFGNAM(form, "NEXT");
    EXPECT_EQ(HGETI1(pass, text_word::ECHO), 0);
    EXPECT_EQ(HGETI1(pass, text_word::SCROLL), 40);
    EXPECT_EQ(HGETI1(pass, gadget_word::CONTROLLED), 1);
    EXPECT_EQ(HGETI1(again, gadget_word::CONTROLLED), 0) << "a coded field takes no controlled flag";
    EXPECT_EQ(HGETI1(again, text_word::WIDTH), 12) << "the width carries over";
    // NOECHO belongs to its own field: the next one echoes again, unlike the width, which is
    // passed on.
    EXPECT_EQ(HGETI1(again, text_word::ECHO), 1);
    EXPECT_EQ(FQGFTY(again), text_code::WORD);
    EXPECT_EQ(string_of(next, text_string::DATATYPE), "BOOLEAN");
    EXPECT_EQ(HGETI1(next, text_word::WIDTH), 12);
}

TEST_F(DefinitionCommands, TogglesAndParagraphsTakeTheirDefaults) {
    // .plain is defined with nothing but its name to show the defaults, while .yes sets both
    // values and a tag.
    ASSERT_EQ(lines("SETUP FORM !!TP\nTOGGLE .plain\nTOGGLE .yes ON 'Y' OFF 'N' 'Yes'\n"
                    "PARAGRAPH .note TEXT 'Hello'\nPARAGRAPH .wide TEXT 'Hi' WIDTH 9\nEXIT"), "");
    const int32_t form = form_named("TP");
    const int32_t plain = VFGNAM(form, "PLAIN");
    const int32_t yes = VFGNAM(form, "YES");
    EXPECT_EQ(string_of(plain, gadget_string::TAG), "") << "a toggle shows no tag by default";
    EXPECT_EQ(string_of(plain, gadget_string::ON_VALUE), "ON");
    EXPECT_EQ(string_of(plain, gadget_string::OFF_VALUE), "OFF");
    EXPECT_EQ(string_of(plain, gadget_string::VALUE), "OFF");
    EXPECT_EQ(string_of(yes, gadget_string::ON_VALUE), "Y");
    // A new toggle starts switched off and its value is the OFF text, here N.
    EXPECT_EQ(string_of(yes, gadget_string::VALUE), "N");
    EXPECT_EQ(string_of(yes, gadget_string::TAG), "Yes");
    const int32_t note = VFGNAM(form, "NOTE");
    EXPECT_EQ(string_of(note, gadget_string::VALUE), "Hello");
    // The size in whole characters and lines, words 17 and 18.
    EXPECT_EQ(std::pair(HGETI1(note, 17), HGETI1(note, 18)), std::pair(5, 1));
    const int32_t wide = VFGNAM(form, "WIDE");
    // A width that is given wins over the text: 9, although Hi has just 2 characters.
    EXPECT_EQ(std::pair(HGETI1(wide, 17), HGETI1(wide, 18)), std::pair(9, 1));
}

TEST_F(DefinitionCommands, ARadioGroupTakesTheTogglesOfItsLines) {
    // The first EXIT closes the radio group and the second the form.
    ASSERT_EQ(lines("SETUP FORM !!R\nRADIO\nTOGGLE .a 'A'\nTOGGLE .b 'B'\nEXIT\nEXIT"), "");
    const int32_t form = form_named("R");
    int32_t group = 0;
    // The RADIO line gives no name, so the group cannot be looked up with VFGNAM and is searched
    // for by its kind, starting from 0.
    ASSERT_EQ(FZNXGD(form, forms_kind::RADIO, group), forms_kind::RADIO);
    for (const char* toggle : {"A", "B"}) {
        const int32_t button = VFGNAM(form, toggle);
        int32_t parent = 0;
        // The toggles are found through the form by name, yet in the tree they hang under the
        // group and not directly under the form.
        EXPECT_TRUE(HQTREE(button, forms_tree::kParent, parent)) << toggle;
        EXPECT_EQ(parent, group) << toggle;
    }
    // Closing the group switches its first toggle on.
    EXPECT_EQ(string_of(VFGNAM(form, "A"), gadget_string::VALUE), "ON");
    EXPECT_EQ(string_of(VFGNAM(form, "B"), gadget_string::VALUE), "OFF");
    EXPECT_EQ(HGETI1(group, kind_word::GROUP_COUNT), 2);
    // The record must not go on naming the group once the definition is closed.
    EXPECT_EQ(forms_command_record().radio_group, 0);
}

TEST_F(DefinitionCommands, FormVariablesNeedAKnownTypeAndANameOfTheirOwn) {
    // The form is left open, because the two refusals that follow need a definition to be refused
    // in.
    ASSERT_EQ(lines("SETUP FORM !!V\nMEMBER .count IS REAL"), "");
    const std::string unknown = lines("MEMBER .odd IS NOSUCHTYPE");
    EXPECT_NE(unknown.find("(46,94)"), std::string::npos) << unknown;
    EXPECT_NE(lines("MEMBER .count IS STRING").find("(61,566)"), std::string::npos);
    // Neither error ends the definition.
    EXPECT_EQ(lines("MEMBER .label IS STRING\nEXIT"), "");
    const int32_t form = form_named("V");
    ASSERT_NE(form, 0);
    // The refused lines leave no trace: there is no entry ODD, and COUNT keeps REAL although the
    // second line asked for STRING.
    EXPECT_EQ(variables_of(form), (std::vector<std::pair<std::string, std::string>>{{"COUNT", "REAL"}, {"LABEL", "STRING"}}));
}

TEST_F(DefinitionCommands, WhileAnObjectTypeIsDefinedAMemberLineDefinesAMemberOfTheType) {
    ASSERT_EQ(lines("SETUP FORM !!OBJ"), "");
    // The form stays open around the object type. The two MEMBER lines run between ZEKDFO and
    // ZEKEDO and go to PICKDATA; the EXIT after them is meant for the form.
    ZEKDFO("PICKDATA");
    // The type need not be known yet: it is the definition's to check.
    const std::string errors = lines("MEMBER .colour IS STRING\nMEMBER .owner IS LATERTYPE");
    ZEKEDO();
    EXPECT_EQ(errors, "");
    EXPECT_EQ(lines("EXIT"), "");
    EXPECT_TRUE(ZEKVariableStore::hasMember("PICKDATA", "COLOUR"));
    EXPECT_TRUE(ZEKVariableStore::hasMember("PICKDATA", "OWNER"));
    const int32_t form = form_named("OBJ");
    ASSERT_NE(form, 0);
    EXPECT_TRUE(variables_of(form).empty()) << "no variable of the form";
}

TEST_F(DefinitionCommands, AFormLargerThanTheScreenIsDefinedWithANote) {
    // Remembered before the note is written, to be compared once the definition is over.
    const auto before = channel_state().current;
    ::testing::internal::CaptureStdout();
    // The size does not fit the screen in width. One text goes to standard output and another into
    // the returned errors, so both are collected.
    const std::string errors = lines("SETUP FORM !!HUGE DIALOG SIZE 400 10\nTITLE 'Huge'\nEXIT");
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Form HUGE too large for screen"), std::string::npos) << out;
    EXPECT_NE(errors.find("Form HUGE could not be set up on this screen"), std::string::npos) << errors;
    EXPECT_EQ(channel_state().current, before) << "the note leaves the current channel as it was";
    const int32_t form = form_named("HUGE");
    ASSERT_NE(form, 0) << "the definition stands";
    EXPECT_FALSE(FQST52());
    // TITLE came after the note and still took effect, so the definition went on to its EXIT.
    EXPECT_EQ(FQFTTL(form), "Huge");
}

TEST_F(DefinitionCommands, InformationTextsAreSetAndDebuggingNeedsItsFlag) {
    ASSERT_EQ(lines("FMINFO VERSION '2.1'\nFMINFO HELPFILE /help/main\nFMINFO HELPINDEX /help/index\n"
                    "FMINFO ONVERSION '$P version'"), "");
    // Held by reference, so the checks further down see later changes to the texts.
    const std::array<std::string, kInformationTextCount>& texts = forms_record().information;
    EXPECT_EQ(texts[2], "2.1");
    EXPECT_EQ(texts[4], "/help/main");
    EXPECT_EQ(texts[5], "/help/index");
    EXPECT_EQ(texts[6], "$P version");
    // The same line is run twice, first with the flag off and then with it on, so the flag alone
    // makes the difference.
    const std::string refused = lines("FMINFO DEBUG");
    EXPECT_NE(refused.find("(41,75)"), std::string::npos) << refused;
    MTRSFL(kDebugListingFlag, 1);
    EXPECT_EQ(lines("FMINFO DEBUG"), "");
    // The flag is put back to 0 so that it does not stay on for whatever runs next.
    MTRSFL(kDebugListingFlag, 0);
    // FSTINF counts the texts from 1, so number 3 is texts[2]. The 300 characters are cut to the
    // length a text can hold.
    FSTINF(3, 300, std::string(300, 'v'));
    EXPECT_EQ(texts[2].size(), kInformationTextLength);
}

// Help files and pictures are files: their names may be longer than an
// element's; a help file longer than its information text is refused whole.
TEST_F(DefinitionCommands, HelpFilesAndPicturesTakeLongFileNames) {
    // The name has 1 + 250 = 251 characters, and 252 with the x added below; both fit. HELPI shows
    // that the keyword HELPINDEX may be shortened.
    const std::string help = "/" + std::string(250, 'h');
    ASSERT_EQ(lines("FMINFO HELPFILE " + help + "\nFMINFO HELPI " + help + "x"), "");
    const std::array<std::string, kInformationTextCount>& texts = forms_record().information;
    EXPECT_EQ(texts[4], help);
    EXPECT_EQ(texts[5], help + "x");
    // 251 + 10 = 261 characters are too many. The old name must stay, since a shortened file name
    // would point to another file.
    const std::string refused = lines("FMINFO HELPFILE " + help + std::string(10, 'y'));
    EXPECT_NE(refused.find("(61,54)"), std::string::npos) << refused;
    EXPECT_EQ(texts[4], help);

    // 1 + 300 + 4 = 305 characters, longer than the help file that was just refused: pictures are
    // not held to that limit.
    const std::string picture = "/" + std::string(300, 'p') + ".png";
    ASSERT_EQ(from_graph("FGLABL", "PIXMAP /a.png " + picture + " " + picture), "");
    EXPECT_EQ(forms_command_record().pixmap_files, (std::array<std::string, 3>{"/a.png", picture, picture}));
}

TEST_F(DefinitionCommands, ATextPaneTakesItsSizeInCharactersAndLines) {
    ASSERT_EQ(lines("SETUP FORM !!PANE\nTEXTPANE .notes 'Notes' WIDTH 30 HEIGHT 5\nEXIT"), "");
    const int32_t pane = VFGNAM(form_named("PANE"), "NOTES");
    ASSERT_NE(pane, 0);
    // Columns and rows are kept; the laid-out size holds them and the widget's margins.
    EXPECT_FLOAT_EQ(HGETRF(pane, 16), 30.0F);
    EXPECT_FLOAT_EQ(HGETRF(pane, 17), 5.0F);
    EXPECT_GE(HGETRF(pane, gadget_word::WIDTH), 30.0F);
    EXPECT_GE(HGETRF(pane, gadget_word::HEIGHT), 5.0F);
    EXPECT_EQ(string_of(pane, gadget_string::TAG), "Notes");
}

TEST_F(DefinitionCommands, AButtonGroupTakesItsButtonsAndSelectsTheFirst) {
    // One line defines the whole group. The first button has no value and the second has one, and
    // the spacing is negative to show that it is accepted without an error.
    ASSERT_EQ(lines("SETUP FORM !!G\nRGROUP .size 'Size' HORIZONTAL SPACING -3 ADD TAG 'Small' "
                    "ADD TAG 'Large' VALUE 'L' CALLBACK '$P size'\nEXIT"), "");
    const int32_t group = VFGNAM(form_named("G"), "SIZE");
    ASSERT_NE(group, 0);
    // The buttons are the members of the group's container: tag, own
    // callback, value.
    const int32_t buttons = HGETI1(group, 19);
    ASSERT_EQ(HQTYPE(buttons), forms_kind::CONTAINER);
    ASSERT_EQ(HGETI1(buttons, container_word::COUNT), 2);
    // Reads entry j of button k, with both counted from 1: entry 1 is the tag and entry 3 the
    // value.
    const auto text = [buttons](int32_t k, int32_t j) {
        std::string t;
        EXPECT_EQ(FZCGTS(buttons, k, j, t), 0);
        return t;
    };
    EXPECT_EQ(text(1, 3), "Small") << "a button without a value takes its tag";
    EXPECT_EQ(text(2, 1), "Large");
    EXPECT_EQ(text(2, 3), "L");
    // With no selection asked for, button 1 is chosen, and the value of the group follows it.
    EXPECT_EQ(HGETI1(group, 16), 1);
    EXPECT_EQ(string_of(group, gadget_string::VALUE), "Small");
    EXPECT_EQ(HGETI1(group, 17), 1);
    EXPECT_FLOAT_EQ(HGETRF(group, 18), 0.0F) << "a negative spacing is none";
    EXPECT_EQ(string_of(group, gadget_string::CALLBACK), "$P size");
    // The group has two buttons, so 3 names none of them. The call returns 1 and the selection
    // read next is still 1.
    EXPECT_EQ(FSTRGI(group, 3), 1);
    EXPECT_EQ(HGETI1(group, 16), 1);
    // A second group of the same name is refused and abandons its command.
    EXPECT_NE(lines("SETUP FORM !!G2\nRGROUP .a\nRGROUP .a ADD TAG 'X'").find("(61,566)"), std::string::npos);
    // The refused group leaves form G2 open, and this closes it; the errors are of no interest
    // here.
    lines("EXIT");
}

// A group lies across the form unless the form places its gadgets up or
// down, and grows with each button along its direction.
TEST_F(DefinitionCommands, AButtonGroupGrowsWithItsButtons) {
    ASSERT_EQ(lines("SETUP FORM !!GROW"), "");
    const int32_t form = form_named("GROW");
    const auto sizes = [](int32_t group, std::initializer_list<std::string_view> tags) {
        std::vector<std::pair<float, float>> grown;
        for (const std::string_view tag : tags) {
            // The size is read after each added button, so entry 0 is the group with one button
            // and entry 1 the group with two.
            FADRGB(group, tag, tag, "");
            grown.emplace_back(HGETRF(group, gadget_word::WIDTH), HGETRF(group, gadget_word::HEIGHT));
        }
        return grown;
    };
    const int32_t across = FDFGAD(form, "ACROSS", forms_kind::RGROUP);
    EXPECT_EQ(HGETI1(across, 17), 1);
    const auto a = sizes(across, {"Long tag", "B"});
    // The tag has 8 characters, so the button must be wider than 8 cells.
    EXPECT_GT(a[0].first, 8.0F);
    EXPECT_GT(a[1].first, a[0].first + 1.0F) << "the second button and a gap are added";
    EXPECT_FLOAT_EQ(a[1].second, a[0].second) << "one button high";
    FFIGDT(across);
    // PATH works on gadgets defined after it. The second group therefore runs downwards, and its
    // word 17 is 2 instead of 1.
    ASSERT_EQ(lines("PATH DOWN"), "");
    const int32_t down = FDFGAD(form, "DOWN", forms_kind::RGROUP);
    EXPECT_EQ(HGETI1(down, 17), 2);
    const auto d = sizes(down, {"Long tag", "B"});
    EXPECT_FLOAT_EQ(d[1].first, d[0].first) << "as wide as the widest button";
    // Two buttons need at least twice the height of one; the 0.01 allows for rounding in the float
    // values.
    EXPECT_GT(d[1].second, 2.0F * d[0].second - 0.01F) << "a button below the other";
    FFIGDT(down);
    lines("EXIT");
}

TEST_F(DefinitionCommands, TrackingNeedsAnAttributeName) {
    ASSERT_EQ(lines("SETUP FORM !!TR"), "");
    // An empty name is refused, but the form stays open for the good TRACK line after it.
    EXPECT_NE(lines("TRACK ''").find("(61,103)"), std::string::npos);
    EXPECT_EQ(lines("TRACK 'CE' CALL '$P moved'\nEXIT"), "");
    EXPECT_EQ(string_of(form_named("TR"), form_string::AUTO), "$P moved");
}

TEST_F(DefinitionCommands, TerminalModeRefusesTheFormsCommands) {
    // Mode 0 takes the workstation out of graphics mode, which the fixture had set up.
    SETMOD(0);
    for (const char* line : {"SETUP FORM !!X DIALOG", "SETUP WINDOW 'T'", "FORM TITLE 'T'"}) {
        const std::string errors = lines(line);
        EXPECT_NE(errors.find("(61,115)"), std::string::npos) << line << ": " << errors;
    }
    EXPECT_FALSE(FQST52());
    EXPECT_EQ(form_named("X"), 0);
    // The refusal comes before the window request is written, so the title T has not reached the
    // record.
    EXPECT_EQ(forms_command_record().window.title, "ZOVAN Application");
}

// Form files from a private macro library, as FLDFRM reads them.
class FormFiles : public DefinitionCommands {
protected:
    void SetUp() override {
        // The base fixture is set up first. ZEKLIB has to be set before zek_need_scope is called,
        // so that the library directory is already known by then.
        DefinitionCommands::SetUp();
        lib_ = dir_.path() / "lib";
        std::filesystem::create_directories(lib_);
        setenv("ZEKLIB", lib_.c_str(), 1);
        ASSERT_TRUE(zek_need_scope());
    }
    void TearDown() override {
        // The variable goes first, so that the reload below forgets the private library and later
        // tests do not find its files. What the reload writes to standard error is captured and
        // dropped, and the base fixture is taken down last.
        unsetenv("ZEKLIB");
        ::testing::internal::CaptureStderr();
        zek_file_manager().reloadIndex();
        ::testing::internal::GetCapturedStderr();
        DefinitionCommands::TearDown();
    }
    void library_file(const std::string& name, const std::string& text) {
        write_whole_file(lib_ / name, text);
        // The stored index was made before this file was written. Removing it makes the reload
        // build a new one that includes the file, and the reload must do so without a message.
        std::filesystem::remove(lib_ / "zek.index");
        ::testing::internal::CaptureStderr();
        zek_file_manager().reloadIndex();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }

    TempDir dir_;
    std::filesystem::path lib_;
};

TEST_F(FormFiles, AMalformedLineAbandonsItsDefinitionAndKeepsTheFormsBefore) {
    library_file("good.zekfrm", "SETUP FORM !!GOOD DIALOG\nTITLE 'Good'\nFRAME .box\nEXIT\nEXIT\n");
    // PATH SIDEWAYS is the malformed line, the third of its file, which is the line number looked
    // for in the errors below.
    library_file("bad.zekfrm", "SETUP FORM !!BAD DIALOG\nTITLE 'Bad'\nPATH SIDEWAYS\nEXIT\n");
    // This file ends with both the frame and the form open, so two definitions have to be
    // abandoned, not one.
    library_file("cut.zekfrm", "SETUP FORM !!CUT\nFRAME .box\nTITLE 'Cut'\n");
    const int32_t good = FLDFRM("GOOD");
    ASSERT_NE(good, 0);
    EXPECT_EQ(reported_lines(), "");
    for (const char* name : {"BAD", "CUT"}) {
        EXPECT_EQ(FLDFRM(name), 0) << name;
        EXPECT_FALSE(FQST52()) << name << ": the definition is not left open";
        EXPECT_EQ(form_named(name), 0) << name;
    }
    // The reports are read once after both loads, so this text covers BAD and CUT together.
    const std::string errors = reported_lines();
    EXPECT_NE(errors.find("(47,15)"), std::string::npos) << errors;
    EXPECT_NE(errors.find("line 3"), std::string::npos) << errors;
    // The number is the one the first load returned: the failed loads neither removed nor replaced
    // the form.
    EXPECT_EQ(form_named("GOOD"), good);
    EXPECT_EQ(FQFTTL(good), "Good");
    EXPECT_NE(VFGNAM(good, "BOX"), 0);
    // The next definition opens.
    EXPECT_EQ(lines("SETUP FORM !!NEXT\nEXIT"), "");
    EXPECT_NE(form_named("NEXT"), 0);
}

TEST_F(FormFiles, RunningAFormsFileAgainReplacesTheFormWithItsVariables) {
    for (const auto& entry : std::filesystem::directory_iterator(KRV_SAMPLE_FORMS_DIR)) {
        // Copies the sample files into the private library, where FLDFRM looks for them.
        library_file(entry.path().filename().string(), read_whole_file(entry.path()));
    }
    const int32_t first = FLDFRM("DEMO");
    ASSERT_NE(first, 0);
    // Read before the second load, because that load replaces the first form and its number should
    // not be used afterwards.
    const int32_t first_object = FQFTKN(first);
    const int32_t again = FLDFRM("DEMO");
    EXPECT_EQ(reported_lines(), "");
    ASSERT_NE(again, 0);
    EXPECT_NE(FQFTKN(again), first_object) << "a new form";
    EXPECT_EQ(form_named("DEMO"), again);
    // One variable and not two: those of the replaced form are gone and do not pile up with each
    // run.
    EXPECT_EQ(variables_of(again).size(), 1U);
}

TEST_F(FormFiles, TheSampleFormsDefineTheirButtons) {
    for (const auto& entry : std::filesystem::directory_iterator(KRV_SAMPLE_FORMS_DIR)) {
        library_file(entry.path().filename().string(), read_whole_file(entry.path()));
    }
    // TOP is loaded before CHILD although one of its buttons calls CHILD, so a form may name
    // another that is defined later.
    const int32_t top = FLDFRM("TOP");
    const int32_t child = FLDFRM("CHILD");
    EXPECT_EQ(reported_lines(), "");
    ASSERT_NE(top, 0);
    ASSERT_NE(child, 0);
    EXPECT_EQ(string_of(VFGNAM(top, "MORE"), button_string::CALLED_FORM), "CHILD");
    for (const int32_t form : {top, child}) {
        EXPECT_EQ(HGETI1(form, form_word::OK_BUTTON), VFGNAM(form, "OK"));
        EXPECT_FALSE(VFXBLK(form));
    }
    EXPECT_EQ(string_of(top, form_string::OK), "$P top ok");
    EXPECT_EQ(string_of(child, form_string::OK), "$P child ok");

    const int32_t demo = FLDFRM("DEMO");
    EXPECT_EQ(reported_lines(), "");
    ASSERT_NE(demo, 0);
    const int32_t length = VFGNAM(demo, "LENGTH");
    const int32_t count = VFGNAM(demo, "COUNT");
    ASSERT_NE(length, 0);
    ASSERT_NE(count, 0);
    // FQGFRA gives the frame around a gadget, so this shows that the field was defined inside
    // VALUES.
    EXPECT_EQ(FQGFRA(length), VFGNAM(demo, "VALUES"));
    EXPECT_EQ(string_of(length, text_string::DATATYPE), "REAL");
    EXPECT_EQ(HGETI1(length, text_word::WIDTH), 10);
    EXPECT_EQ(FQGFTY(count), text_code::INTEGER);
    // The limits are kept as real numbers, even though the field itself takes integers.
    EXPECT_FLOAT_EQ(HGETRF(count, text_word::LOWER), 1.0F);
    EXPECT_FLOAT_EQ(HGETRF(count, text_word::UPPER), 10.0F);
    for (const char* button : {"APPLY", "OK", "CANCEL"}) EXPECT_NE(VFGNAM(demo, button), 0) << button;
    EXPECT_EQ(string_of(demo, form_string::AUTO), "$P demo tracked");
    EXPECT_EQ(variables_of(demo), (std::vector<std::pair<std::string, std::string>>{{"PICKED", "STRING"}}));
}

}  // namespace
}  // namespace krv::testing
