// A form written out as text: the form text, the tag listing and the
// form-editor file, to a file, the request channel and an array variable.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <string>
#include <vector>

#include "language/macro/macro_variables.h"
#include "support/forms_fixture.h"
#include "ui/forms/fmdebug/form_export.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/forms_containers.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

class FormExport : public FormsStoreTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, so that it cannot overwrite the sizes set after it.
        FormsStoreTest::SetUp();
        // One table: 8 pixels a character, 16 a line, margins of 4 pixels.
        workstation_record().character_width = 8.0F;
        workstation_record().line_height = 16.0F;
        definition_layout().horizontal_margin = 0.5F;
        definition_layout().vertical_margin = 0.25F;
    }

    static int32_t gadget(int32_t form, int32_t kind, std::string_view name, std::string_view tag,
                          float x = 0, float y = 0, float width = 0, float height = 0, int32_t container = 0) {
        const int32_t g = add_gadget(form, kind, name, 0, container);
        // This must come before words such as 16, 17 and 19 are written by the tests.
        HLENIR(g, 32);  // room for the kind-specific words
        HPUTS1(g, gadget_string::TAG, tag, narrow<int32_t>(tag.size()));
        put_real(g, gadget_word::X, x);
        put_real(g, gadget_word::Y, y);
        put_real(g, gadget_word::WIDTH, width);
        put_real(g, gadget_word::HEIGHT, height);
        return g;
    }
    static void put_real(int32_t element, int32_t word, float value) {
        // Reals are kept bit for bit in integer words. 2.0F is stored as the pattern 0x40000000,
        // not as the integer 2, so it has to be read back the same way.
        HPUTI1(element, word, std::bit_cast<int32_t>(value));
    }
    static void put_string(int32_t element, int32_t index, std::string_view text) {
        HPUTS1(element, index, text, narrow<int32_t>(text.size()));
    }
    static Lines after_form_header(const Lines& lines) {
        // "VERSION", "Begin VB.Form", the caption and the four client lines.
        return Lines(lines.begin() + 7, lines.end());
    }

    // Only the file test writes here. The fixture is built anew for each test, so the file name is
    // free when that test starts.
    TempDir dir_;
};

TEST_F(FormExport, FormTextWritesOneLinePerGadgetEndingInAComma) {
    const int32_t form = define_form("MAIN");
    gadget(form, forms_kind::BUTTON, "OK", "Apply");
    EXPECT_EQ(form_export_lines(form, export_mode::FORM_TEXT), Lines{"BUTTON,OK,Apply,"});

    const int32_t note = gadget(form, forms_kind::PARAGRAPH, "NOTE", "tag");
    // A paragraph is written with its value where other gadgets have their tag, so "tag" must not
    // appear in the output.
    put_string(note, gadget_string::VALUE, "the text");
    const int32_t option = gadget(form, forms_kind::LIST, "PICK", "Pick");
    // With words 16 and 19 both set to 1, the LIST gadget is written as OPTION.
    HPUTI1(option, 16, 1);
    HPUTI1(option, 19, 1);
    EXPECT_EQ(form_export_lines(form, export_mode::FORM_TEXT),
              (Lines{"BUTTON,OK,Apply,", "PARAGRAPH,NOTE,the text,", "OPTION,PICK,Pick,"}));
}

TEST_F(FormExport, FormTextOfAMenuIsEmptyAndOfAnythingElseAnError) {
    const int32_t form = define_form("MAIN");
    const int32_t button = gadget(form, forms_kind::BUTTON, "OK", "Apply");
    int32_t menu = 0;
    // The menu is built by hand because the gadget helper makes only gadgets: a bare element is
    // given the menu type and hung below the form as its last child.
    HCRTEL(FZMAIN(), 4, 4, menu);
    HTYPEL(menu, forms_kind::MENU);
    HINSEL(menu, form, forms_tree::kLastChild);
    EXPECT_TRUE(form_export_lines(menu, export_mode::FORM_TEXT).empty());
    // An empty result alone does not tell a menu from an error. The menu must also leave the
    // report empty, while the button below gives the same empty result with a message.
    EXPECT_EQ(reported_lines(), "");

    EXPECT_TRUE(form_export_lines(button, export_mode::FORM_TEXT).empty());
    EXPECT_NE(reported_lines().find("(61,123)"), std::string::npos);
    // The other modes write whatever the element.
    EXPECT_FALSE(form_export_lines(button, export_mode::TAG_LISTING).empty());
    // A number that is none of the writing modes gives no lines, even for a proper form.
    EXPECT_TRUE(form_export_lines(form, 3).empty());
    // No element chosen yet: mode 1 refuses, the others write an empty frame.
    EXPECT_TRUE(form_export_lines(0, export_mode::FORM_TEXT).empty());
    EXPECT_NE(reported_lines().find("(61,123)"), std::string::npos);
    // The name is missing but the blank after "form" stays.
    EXPECT_EQ(form_export_lines(0, export_mode::TAG_LISTING), (Lines{"form ", "{", "}"}));
    EXPECT_EQ(form_export_lines(0, export_mode::EDITOR_FILE).back(), "End");
}

TEST_F(FormExport, TagListingNestsABlockPerGadget) {
    const int32_t form = define_form("EMPTY");
    EXPECT_EQ(form_export_lines(form, export_mode::TAG_LISTING), (Lines{"form EMPTY", "{", "}"}));

    const int32_t full = define_form("MAIN");
    const int32_t ok = gadget(full, forms_kind::BUTTON, "OK", "Apply", 2, 3);
    put_string(ok, gadget_string::CALLBACK, "!!done()");
    // This gadget has neither tag nor callback, so its block must leave out the label and callback
    // lines rather than write them empty.
    gadget(full, forms_kind::TOGGLE, "BARE", "", 0, 1);
    const Lines lines = form_export_lines(full, export_mode::TAG_LISTING);
    // Positions are written as they were given, in characters and lines, without margins or
    // conversion to twips. Each gadget block is led by a line holding a single blank.
    EXPECT_EQ(lines, (Lines{"form MAIN", "{",
                            " ", "  button OK", "  {", "    label : \"Apply\"", "    callback : \"!!done()\"",
                            "    Position : 2 , 3", "    QAPartner TAG : !!MAIN.OK", "  }",
                            " ", "  toggle BARE", "  {", "    Position : 0 , 1", "    QAPartner TAG : !!MAIN.BARE",
                            "  }", "}"}));
}

TEST_F(FormExport, EditorFileGivesTwipsWithTheMargins) {
    const int32_t form = define_form("MAIN");
    // The form's tag becomes the caption of the editor form.
    put_string(form, gadget_string::TAG, "Title");
    gadget(form, forms_kind::BUTTON, "A", "At origin", 0, 0, 4, 1);
    // Left is (10 * 8 + 4) * 15 = 1260 and Top is (2 * 16 + 4) * 15 = 540. The margins move the
    // position but not the size: four characters are 4 * 120 = 480 twips wide. The button at the
    // origin shows the bare margins, 60 and 60.
    gadget(form, forms_kind::BUTTON, "B", "Further", 10, 2, 4, 1);
    const Lines lines = form_export_lines(form, export_mode::EDITOR_FILE);
    ASSERT_GE(lines.size(), 7U);
    EXPECT_EQ(lines[0], "VERSION 5.00");
    EXPECT_EQ(lines[1], "Begin VB.Form MAIN");
    EXPECT_EQ(lines[2], "   Caption = \"Title\"");
    // Only the start of the line is compared, so the client size itself is left open.
    EXPECT_EQ(lines[3].rfind("   ClientHeight = ", 0), 0U);
    EXPECT_EQ(after_form_header(lines),
              (Lines{"   Begin VB.CommandButton A", "      Caption = \"At origin\"", "      Height = 240",
                     "      Left = 60", "      Top = 60", "      Width = 480", "   End",
                     "   Begin VB.CommandButton B", "      Caption = \"Further\"", "      Height = 240",
                     "      Left = 1260", "      Top = 540", "      Width = 480", "   End", "End"}));
}

TEST_F(FormExport, EditorFileNestsFramesAndTakesTheTagAreaOffTextFields) {
    const int32_t form = define_form("MAIN");
    // The frame lies at Left (8 + 4) * 15 = 180 and Top (16 + 4) * 15 = 300. Gadgets inside it are
    // given in form coordinates but written relative to the frame, so these two numbers are taken
    // off theirs.
    const int32_t frame = gadget(form, forms_kind::FRAME, "F", "Frame", 1, 1, 20, 5);
    // Top is (2 * 16 + 4) * 15 = 540, less the frame's 300, which gives 240. The width of 1200
    // loses the 480 of the tag and leaves 720.
    gadget(form, forms_kind::TEXT, "A", "Name", 2, 2, 10, 1, frame);
    // Without a tag there is no label, and the field keeps its Left of 120 and its full width of
    // 1200. Top is (3 * 16 + 4) * 15 - 300 = 480.
    gadget(form, forms_kind::TEXT, "B", "", 2, 3, 10, 1, frame);
    // The paragraph sits on the form itself, so nothing is taken off its position: Top is (7 * 16
    // + 4) * 15 = 1740. It is written as a label whose caption is the value, not the tag.
    const int32_t note = gadget(form, forms_kind::PARAGRAPH, "C", "tag", 0, 7, 5, 1);
    put_string(note, gadget_string::VALUE, "words");
    const Lines body = after_form_header(form_export_lines(form, export_mode::EDITOR_FILE));
    EXPECT_EQ(body, (Lines{
                        "   Begin VB.Frame F", "      Caption = \"Frame\"", "      Height = 1200",
                        "      Left = 180", "      Top = 300", "      Width = 2400",
                        // A: Left (4 + 16 px) = 300 less the frame's 180, then the tag of
                        // 4 characters (480) off; its label keeps the full Left.
                        "      Begin VB.TextBox A", "         Height = 240", "         Left = 600",
                        "         Top = 240", "         Width = 720", "      End",
                        "      Begin VB.Label A_TAG", "         Caption = \"Name\"", "         Height = 240",
                        "         Left = 120", "         Top = 240", "         Width = 480", "      End",
                        "      Begin VB.TextBox B", "         Height = 240", "         Left = 120",
                        "         Top = 480", "         Width = 1200", "      End",
                        "   End",
                        "   Begin VB.Label C", "      Caption = \"words\"", "      Height = 240", "      Left = 60",
                        "      Top = 1740", "      Width = 600", "   End",
                        "End"}));
}

TEST_F(FormExport, FramesDeeperThanFourStayInsideTheFourth) {
    const int32_t form = define_form("MAIN");
    int32_t container = form;
    for (int32_t depth = 1; depth <= 6; ++depth) {
        // Each frame becomes the container of the next, so IN ends up inside the sixth.
        container = gadget(form, forms_kind::FRAME, "F" + std::to_string(depth), "", 0, 0, 10, 10, container);
    }
    gadget(form, forms_kind::BUTTON, "IN", "", 0, 0, 1, 1, container);
    gadget(form, forms_kind::BUTTON, "OUT", "", 0, 0, 1, 1);
    const Lines lines = form_export_lines(form, export_mode::EDITOR_FILE);
    int32_t begins = 0;
    int32_t ends = 0;
    for (const std::string& line : lines) {
        // The form's own "Begin" and "End" are counted too. A frame below the fourth that opened a
        // block without closing it, or the reverse, would upset the balance.
        if (line.find("Begin ") != std::string::npos) ++begins;
        if (line.find("End") != std::string::npos) ++ends;
    }
    EXPECT_EQ(begins, ends);
    // IN sits at the depth of the fourth frame, OUT back on the form.
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(15, ' ') + "Begin VB.CommandButton IN"), lines.end());
    // Each level indents by three blanks: 3 on the form and 3 + 4 * 3 = 15 inside the fourth
    // frame. OUT back at 3 shows that leaving the six frames brings the depth down to the form
    // again.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "   Begin VB.CommandButton OUT"), lines.end());
}

TEST_F(FormExport, RadioButtonsFromTheTenthShareTheOverflowMark) {
    const int32_t form = define_form("MAIN");
    const int32_t group = gadget(form, forms_kind::RGROUP, "R", "Pick", 0, 0, 20, 10);
    HPUTI1(group, 17, 2);
    const int32_t buttons = FZCRCN(group, 0, 0, 1);
    // Word 19 of the group points to the container that holds the button texts, and the export
    // reads the buttons from there.
    HPUTI1(group, 19, buttons);
    for (int32_t i = 1; i <= 12; ++i) {
        // The entry is added before its text is put in, since FZCPTS addresses it by its index i.
        FZCNAD(buttons, 0);
        FZCPTS(buttons, i, 1, "b" + std::to_string(i));
    }
    std::vector<std::string> names;
    std::vector<std::string> tops;
    for (const std::string& line : form_export_lines(form, export_mode::EDITOR_FILE)) {
        if (line.find("VB.OptionButton") != std::string::npos) names.push_back(line.substr(line.rfind(' ') + 1));
        // Nine blanks match properties one level inside the group, so the group's own Top,
        // indented by six, is passed over. The prefix is 9 + 6 = 15 characters long, which is
        // where the number starts.
        if (line.rfind("         Top = ", 0) == 0) tops.push_back(line.substr(15));
    }
    ASSERT_EQ(names.size(), 12U);
    EXPECT_EQ(names[0], "Option1");
    EXPECT_EQ(names[8], "Option9");
    // The name has one place for the number, so buttons 10, 11 and 12 get the same mark in its
    // place.
    EXPECT_EQ(names[9], "Option*");
    EXPECT_EQ(names[11], "Option*");
    ASSERT_EQ(tops.size(), 12U);
    EXPECT_EQ(tops[0], "200");
    // The buttons follow one another at a step of 395 - 200 = 195 twips, less than the 240 of a
    // full line.
    EXPECT_EQ(tops[1], "395");
}

TEST_F(FormExport, FileGetsTheLinesOnceAndTheChannelOneLineEach) {
    const int32_t form = define_form("MAIN");
    gadget(form, forms_kind::BUTTON, "OK", "Apply");
    const std::string path = (dir_.path() / "form.txt").string();
    // The extra slash in front of the name must not keep the text from landing at path.
    export_form_text(form, export_mode::FORM_TEXT, "/" + path);
    std::ifstream in(path);
    // The file is read as a stream of characters and not by lines, so that the line end is
    // compared as well.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file layer ends a text line as the platform's text files do.
    EXPECT_EQ(text, "BUTTON,OK,Apply,\r\n");

    // The file is opened as new: an existing one is not written over.
    gadget(form, forms_kind::BUTTON, "NO", "Cancel");
    // The form has two gadgets by now, so either overwriting or appending would change the text
    // read back below.
    export_form_text(form, export_mode::FORM_TEXT, path);
    std::ifstream again(path);
    std::string kept((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "BUTTON,OK,Apply,\r\n");

    (void)printed_requests();
    export_form_text(form, export_mode::FORM_TEXT, "");
    // The channel gets both gadgets, with a plain newline after each instead of the file's "\r\n".
    EXPECT_EQ(printed_requests(), "BUTTON,OK,Apply,\nBUTTON,NO,Cancel,\n");
}

TEST_F(FormExport, VariableGetsLineIAsElementIAndIsEmptiedFirst) {
    const int32_t form = define_form("MAIN");
    gadget(form, forms_kind::BUTTON, "OK", "Apply");
    gadget(form, forms_kind::TOGGLE, "T", "On");
    // The variable does not exist yet, so the export has to create it as an array.
    export_form_variable(form, false, export_mode::FORM_TEXT, "LINES");
    std::array<char, 16> type{};
    const int32_t array = ZEKGTO("LINES", 5, false, type);
    ASSERT_NE(array, 0);
    EXPECT_EQ(ZEKNAE(array), 2);

    const auto element_text = [](int32_t array_token, int32_t index) {
        std::array<int32_t, 64> words{};
        int32_t count = 0;
        // The text comes back with one character in each integer word and its length in count.
        // Lines longer than 64 characters would not fit this buffer.
        EXPECT_TRUE(ZEKGSV(ZEKGET(array_token, index), words, 64, count));
        return std::string(words.begin(), words.begin() + count);
    };
    EXPECT_EQ(element_text(array, 1), "BUTTON,OK,Apply,");
    EXPECT_EQ(element_text(array, 2), "TOGGLE,T,On,");

    // The tag listing for every other mode; the old elements are gone.
    const int32_t empty = define_form("EMPTY");
    // The editor file is asked for, but a variable gets the tag listing instead: "form EMPTY", "{"
    // and "}".
    export_form_variable(empty, false, export_mode::EDITOR_FILE, "LINES");
    // The same token comes back, so the array was emptied and filled again, not replaced. Exactly
    // three elements show that neither of the two old lines is left over.
    EXPECT_EQ(ZEKGTO("LINES", 5, false, type), array);
    EXPECT_EQ(ZEKNAE(array), 3);
    EXPECT_EQ(element_text(array, 1), "form EMPTY");

    // A variable of another type is refused, not overwritten.
    const int32_t real = ZEKCV("NUMBER", 6, "REAL", 4, false);
    // A known value is stored first, so that the check at the end can tell an untouched variable
    // from one that was reset.
    ZEKSRV(real, 2.0);
    export_form_variable(form, false, export_mode::FORM_TEXT, "NUMBER");
    EXPECT_NE(reported_lines().find("(61,123)"), std::string::npos);
    double value = 0;
    EXPECT_TRUE(ZEKGRV(ZEKGTO("NUMBER", 6, false, type), value));
    EXPECT_EQ(value, 2.0);
}

}  // namespace
}  // namespace krv::testing
