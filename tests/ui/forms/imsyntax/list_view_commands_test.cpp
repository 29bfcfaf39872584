// The list, option, selector and view lines of a form's body run through
// the module on a headless workstation in graphics mode: the gadgets made
// with their parts, sizes rounded from the view shape, and the refusals of
// selectors and of views resized on forms that cannot be resized.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "language/macro/command_engine.h"
#include "platform/kandor/widgets.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/list_gadgets.h"
#include "support/temp_dir.h"
#include "tests/ui/gadgets/plplot/plot_writer.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/view_words.h"

namespace krv::testing {
namespace {

// Where lists and selectors keep what their definition gave them.
enum : int32_t {
    // These are word numbers for forms_word. The attribute word starts a run of four: 28 holds the
    // attribute, and 29, 30 and 31 hold the three markers as character codes.
    kTypeWord = 16, kPixmapWord = 17, kWidthWord = 18, kHeightWord = 19, kColumnsWord = 22, kZeroSelectionWord = 25,
    kStyleWord = 26, kModeWord = 27, kAttributeWord = 28,
};

// Most tests define !!F through defined() and read the words stored for the gadget. The same form
// name is used for every call, so a test reads what it needs from one gadget before it calls
// defined() again.
class ListViewCommands : public GraphicsModeForms {
protected:
    // The form !!F with the body lines; the gadget of that name on it.
    int32_t defined(std::string_view body, std::string_view gadget) {
        // A fatal assertion cannot be used in a function that returns a value, so a refused line
        // is only recorded here and the lookup still runs. A gadget that was not made comes back
        // as 0, which is why callers check for it before reading words.
        EXPECT_EQ(lines("SETUP FORM !!F DIALOG\n" + std::string(body) + "\nEXIT"), "") << body;
        return VFGNAM(form_named("F"), gadget);
    }
    static bool has(const std::string& errors, std::string_view text) { return errors.find(text) != std::string::npos; }
};

TEST_F(ListViewCommands, ListsTakeTheirChoiceColumnsAndRoundedSize) {
    // Halves round up: 10.5 gives 11 and 2.5 gives 3, while 10.49 gives 10. The bare LIST .l shows
    // the defaults, a single choice with every other word 0.
    const struct {
        const char* line;
        int32_t choice;
        int32_t columns;
        int32_t zero;
        int32_t width;
        int32_t height;
    } cases[] = {
        {"LIST .l 'Rows' MULTIPLE COLUMNS ZEROSELECTION WIDTH 10.5 HEIGHT 4", kMultipleChoice, 1, 1, 11, 4},
        {"LIST .l SINGLE WIDTH 10.49 HEIGHT 2.5", kSingleChoice, 0, 0, 10, 3},
        {"LIST .l", kSingleChoice, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const int32_t list = defined(c.line, "L");
        ASSERT_NE(list, 0) << c.line;
        ASSERT_EQ(HQTYPE(list), forms_kind::LIST);
        EXPECT_EQ(forms_word(list, kTypeWord), c.choice) << c.line;
        EXPECT_EQ(forms_word(list, kColumnsWord), c.columns) << c.line;
        EXPECT_EQ(forms_word(list, kZeroSelectionWord), c.zero) << c.line;
        EXPECT_EQ(forms_word(list, kWidthWord), c.width) << c.line;
        EXPECT_EQ(forms_word(list, kHeightWord), c.height) << c.line;
    }
    EXPECT_EQ(forms_string(defined("LIST .l 'Rows' CALLBACK '$P picked'", "L"), gadget_string::CALLBACK), "$P picked");
}

TEST_F(ListViewCommands, AnOptionIsOneLineOrSizedFromItsPixmap) {
    const int32_t option = defined("OPTION .o 'Pick' WIDTH 6", "O");
    ASSERT_NE(option, 0);
    EXPECT_EQ(forms_word(option, kTypeWord), kSingleChoice);
    EXPECT_EQ(forms_word(option, kWidthWord), 6);
    // No HEIGHT was given; one line is what an option gets by itself.
    EXPECT_EQ(forms_word(option, kHeightWord), 1);
    EXPECT_EQ(forms_word(option, kPixmapWord), 0);

    const int32_t pixmap = defined("OPTION .o WIDTH 6 PIXMAP WIDTH 40 HEIGHT 36", "O");
    ASSERT_NE(pixmap, 0);
    EXPECT_EQ(forms_word(pixmap, kPixmapWord), 1);
    // The pixmap's 40 pixels replace the WIDTH 6 given earlier on the line, and the integer
    // division drops any part of a character left over.
    EXPECT_EQ(forms_word(pixmap, kWidthWord), 40 / kandor::kCharacterWidth) << "pixels in characters";
    EXPECT_GE(forms_word(pixmap, kHeightWord), 1);
}

TEST_F(ListViewCommands, SelectorsTakeStyleModeAttributeAndMarkers) {
    const int32_t selector =
        defined("SELECTOR .s 'Elements' SINGLE STYLE 2 AUTO ATTRIBUTE LOCK MARKERS 'Y' 'N' '?' WIDTH 20 HEIGHT 1.6", "S");
    // The refusals test has the other side of this rounding: HEIGHT 1.4 comes to one line and is
    // refused.
    ASSERT_NE(selector, 0) << "1.6 lines round to 2";
    ASSERT_EQ(HQTYPE(selector), forms_kind::SELECTOR);
    EXPECT_EQ(forms_word(selector, kStyleWord), 2);
    EXPECT_EQ(forms_word(selector, kModeWord), 1);
    EXPECT_EQ(forms_word(selector, kHeightWord), 2);
    EXPECT_NE(forms_word(selector, kAttributeWord), 0);
    EXPECT_EQ(forms_word(selector, kAttributeWord + 1), 'Y');
    EXPECT_EQ(forms_word(selector, kAttributeWord + 2), 'N');
    EXPECT_EQ(forms_word(selector, kAttributeWord + 3), '?');

    // A selector keeps the choice of the selector before it.
    const int32_t multiple = defined("SELECTOR .s MULTIPLE HEIGHT 3", "S");
    EXPECT_EQ(forms_word(multiple, kTypeWord), kMultipleChoice);
    // Depends on the definition just before it: MULTIPLE is not written here, so the choice must
    // come from the previous selector. Markers do not carry over in this way; 'Y' and '?' from the
    // first selector are gone, and 'T' and a blank stand in their place.
    const int32_t next = defined("SELECTOR .s HEIGHT 3", "S");
    EXPECT_EQ(forms_word(next, kTypeWord), kMultipleChoice);
    EXPECT_EQ(forms_word(next, kAttributeWord + 1), 'T');
    EXPECT_EQ(forms_word(next, kAttributeWord + 3), ' ');
}

TEST_F(ListViewCommands, SelectorRefusalsDefineNothing) {
    // A selector needs a height that rounds to at least 2, so leaving HEIGHT out is refused with
    // the same (61,579) as 1.4. AUTO is refused both with MULTIPLE and without a STYLE, whereas
    // SINGLE STYLE 2 AUTO is accepted in the test above.
    const struct {
        const char* line;
        const char* message;
    } refusals[] = {
        {"SELECTOR .s HEIGHT 1.4", "(61,579)"},
        {"SELECTOR .s WIDTH 10", "(61,579)"},
        {"SELECTOR .s MULTIPLE STYLE 1 AUTO HEIGHT 3", "(61,562)"},
        {"SELECTOR .s SINGLE AUTO HEIGHT 3", "(61,562)"},
        {"SELECTOR .s STYLE 4 HEIGHT 3", "(61,562)"},
        {"SELECTOR .s ATTRIBUTE OWNER HEIGHT 3", "(2,16)"},
    };
    for (const auto& refusal : refusals) {
        // The form is opened, given the bad line and closed in three separate calls, so the errors
        // of the middle call belong to that line alone. A refused line leaves the definition open,
        // and EXIT must still close it before the next row sets up !!R again.
        ASSERT_EQ(lines("SETUP FORM !!R DIALOG"), "");
        const std::string errors = lines(refusal.line);
        EXPECT_TRUE(has(errors, refusal.message)) << refusal.line << ": " << errors;
        EXPECT_EQ(lines("EXIT"), "");
        int32_t form = 0;
        ASSERT_TRUE(VUFRNM("R", form));
        EXPECT_EQ(VFGNAM(form, "S"), 0) << refusal.line;
    }
}

TEST_F(ListViewCommands, APlotViewKeepsItsLinesUntilExitPlacesIt) {
    TempDir directory;
    const std::string first = directory.file("first.plt");
    const std::string second = directory.file("second.plt");
    // The two plots differ in size so that the limits show which one the view holds. The files
    // must be written before the FILE lines that name them are run.
    write_whole_file(first, PlotWriter().header(100, 200).move(0, 0).draw(10, 10).end().bytes());
    write_whole_file(second, PlotWriter().header(300, 400).move(0, 0).draw(20, 20).end().bytes());
    // The first EXIT ends the view and the second ends the form. FILE takes its name with a
    // leading slash, which stays part of the stored name, so the comparison below puts it in front
    // of the path as well.
    ASSERT_EQ(lines("SETUP FORM !!F DIALOG\n"
                    "VIEW .v 'Plot' PLOT POPUP .menu\n"
                    "SIZE 30 12\nFILE /" + first + "\nCLEAR\nFILE /" + second +
                    "\nFRAME ON\nBACKGROUND 3\nHIGHLIGHT 4\nCURSOR PICK\n"
                    "EXIT\nEXIT"),
              "");
    int32_t form = 0;
    ASSERT_TRUE(VUFRNM("F", form));
    const int32_t view = VFGNAM(form, "V");
    ASSERT_NE(view, 0);
    EXPECT_EQ(HQTYPE(view), forms_kind::G2D);
    EXPECT_EQ(HGETI1(view, 16), 1) << "a plot view";
    EXPECT_EQ(forms_string(view, gadget_string::TAG), "Plot");
    EXPECT_EQ(forms_string(view, view_string::PROMPT_NAME), "MENU");
    std::array<char, 256> file{};
    int32_t length = 0;
    FQG2PF(view, file, length);
    EXPECT_EQ(std::string(file.data(), static_cast<std::size_t>(length)), "/" + second);
    EXPECT_GT(FQG2PC(view), 0) << "the second plot's picture";
    std::array<float, 4> limits{};
    FQG2LM(view, limits);
    // The header's 300 by 400 comes out as 30 and 40 with the second number first, giving 40
    // across and 30 up. The first plot, 100 by 200, would have given 20 and 10.
    EXPECT_EQ(limits, (std::array<float, 4>{0.0F, 0.0F, 40.0F, 30.0F})) << "the second plot's extent, in tenths";
    EXPECT_EQ(FQG2BD(view), 1);
    int32_t colour = 0;
    EXPECT_EQ(FQVBGC(view, colour), 3);
    EXPECT_EQ(FQVHLC(view, colour), 4);
    EXPECT_EQ(HGETI1(view, view_word::CURSOR), 3);
    float width = 0.0F;
    float height = 0.0F;
    FQUGDS(view, width, height);
    EXPECT_GT(width, 0.0F);
    EXPECT_GT(height, 0.0F);
    EXPECT_EQ(forms_command_record().view_name, "V");
}

TEST_F(ListViewCommands, AnAlphaWindowTakesBothChannels) {
    const int32_t window = defined("VIEW .log ALPHA\nCHANNEL COMMANDS\nCHANNEL REQUESTS\nSIZE 40 10\nEXIT", "LOG");
    ASSERT_NE(window, 0);
    EXPECT_EQ(HQTYPE(window), forms_kind::ALPHA);
    // Each CHANNEL line adds to the one before it: COMMANDS and then REQUESTS become BOTH, while
    // REQUESTS alone is kept as RQUEST.
    EXPECT_EQ(forms_string(window, 9), "BOTH");
    const int32_t requests = defined("VIEW .log ALPHA\nCHANNEL REQUESTS\nEXIT", "LOG");
    EXPECT_EQ(forms_string(requests, 9), "RQUEST");
}

// A view of a form that exists changes its size only when the form may be
// resized; the refusal is a note and the edit goes on.
TEST_F(ListViewCommands, EditingResizesViewsOnlyOnResizableForms) {
    ASSERT_EQ(lines("SETUP FORM !!FIXED DIALOG\nVIEW .p PLOT\nSIZE 20 5\nEXIT\nEXIT\n"
                    "SETUP FORM !!FREE DIALOG RESIZABLE\nVIEW .p PLOT\nSIZE 20 5\nEXIT\nEXIT"),
              "");
    int32_t fixed = 0;
    int32_t free = 0;
    ASSERT_TRUE(VUFRNM("FIXED", fixed));
    ASSERT_TRUE(VUFRNM("FREE", free));
    const int32_t fixed_view = VFGNAM(fixed, "P");
    const int32_t free_view = VFGNAM(free, "P");
    // There is no EXIT in this call, so the edit is still open when the next one turns the frame
    // off. That second call coming back without errors, and the frame reading 0, show that the
    // refused size did not end the edit.
    EXPECT_TRUE(has(lines("EDIT !!FIXED.p\nPLOT SIZE 40 10"), "(61,601)"));
    EXPECT_EQ(lines("PLOT FRAME OFF\nEXIT"), "");
    EXPECT_EQ(FQG2BD(fixed_view), 0);
    EXPECT_EQ(lines("EDIT !!FREE.p\nPLOT SIZE 40 10\nEXIT"), "");
    float width = 0.0F;
    float height = 0.0F;
    float fixed_width = 0.0F;
    FQUGDS(free_view, width, height);
    FQUGDS(fixed_view, fixed_width, height);
    // Both views started at SIZE 20 5 and both were asked for 40 10, so a wider free view means
    // that only its change took effect. Only the widths are compared; the second call overwrites
    // the height.
    EXPECT_GT(width, fixed_width);
}

}  // namespace
}  // namespace krv::testing
