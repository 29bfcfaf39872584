/*
 * Exercises the life of the forms workstation: starting it, what it measures and loads, how it
 * fails and how it ends. A start brings up the toolkit, the colour table and the kernel
 * workstation and leaves its measurements in one shared workstation record, which most checks
 * read. The end takes these down together with the forms store, so a test that starts again by
 * hand must first reopen the store and the kernel. Refusal switches of the toolkit stand in for
 * real failures, and output is caught from the request channel, from stdout or through the fatal
 * plug.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "support/forms_fixture.h"
#include "graphics/kernel/interface/kernel_bundles.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/output/channels.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/fmscreen/workstation.h"

namespace krv::testing {
namespace {

class Workstation : public WorkstationTest {
protected:
    // Joins the lines caught so far and empties the list, so a second call returns just what was
    // written in between.
    std::string request_text() {
        std::string text;
        for (const std::string& line : requests.lines) text += line + "\n";
        requests.lines.clear();
        return text;
    }

    static std::string entry_name(int32_t entry) {
        std::array<char, 24> name{};
        const int32_t length = kandor::CTQNAM(entry, name);
        return std::string(name.data(), static_cast<std::size_t>(length));
    }

    // The plug is a plain function pointer with no test object behind it, so the text has to live
    // in a static. It outlasts the test that filled it.
    static std::string& fatal_text() {
        static std::string text;
        return text;
    }
    // Copies the text, since the view is not known to stay valid after the plug returns.
    static void keep_fatal_text(std::string_view text) { fatal_text() = std::string(text); }
};

// The numbers belong together: on the fixture's screen of 1280 x 1024, a cell of 8 x 16 gives 1280
// / 8 = 160 columns and 1024 / 16 = 64 lines. Other values here, such as the tag space of 16, are
// used again as plain numbers by the picture probes further down.
TEST_F(Workstation, StartMeasuresTheScreenCellAndWidgets) {
    const WorkstationRecord& r = workstation_record();
    EXPECT_EQ(r.columns, 160);
    EXPECT_EQ(r.lines, 64);
    EXPECT_EQ(r.line_height, 16.0F);
    EXPECT_EQ(r.character_width, 8.0F);
    EXPECT_EQ(r.screen_mode, kScreenNormal);
    EXPECT_EQ(r.document_mode, kDocumentsMax);
    EXPECT_EQ(r.title_widgets_width, 64.0F);
    struct Expected {
        MeasuredWidget which;
        float horizontal;
        float vertical;
    };
    // An adjustment is what a widget needs beyond its content. The pixmap button stands at 4 x 4
    // here and becomes 8 x 8 once a sample picture is found, as a later test shows.
    for (const Expected& e : {Expected{MeasuredWidget::text_button, 16, 24}, Expected{MeasuredWidget::label, 0, 16},
                              Expected{MeasuredWidget::toggle, 24, 20}, Expected{MeasuredWidget::text, 16, 24},
                              Expected{MeasuredWidget::option, 32, 24}, Expected{MeasuredWidget::list, 16, 8},
                              Expected{MeasuredWidget::text_pane, 16, 8}, Expected{MeasuredWidget::tty, 16, 8},
                              Expected{MeasuredWidget::pixmap_button, 4, 4}, Expected{MeasuredWidget::slider, 16, 16},
                              Expected{MeasuredWidget::canvas, 16, 16}}) {
        EXPECT_EQ(adjustment(r, e.which).horizontal, e.horizontal) << static_cast<int>(e.which);
        EXPECT_EQ(adjustment(r, e.which).vertical, e.vertical) << static_cast<int>(e.which);
    }
    EXPECT_EQ(r.list_line_spacing, 0.0F);
    EXPECT_EQ(r.text_pane_line_spacing, 0.0F);
    EXPECT_EQ(r.framed_tag_space, 16.0F);
    EXPECT_EQ(r.menu_first_title_offset, 8.0F);
    EXPECT_EQ(r.menu_title_padding, 16.0F);
    EXPECT_EQ(FGTWID(), 7) << "the kernel workstation is the callback slot";
    // Attribute 14 is the one that paints a panel, and 204 is the entry named gold.
    EXPECT_EQ(kandor::kandor_attribute(14), 204);
    // The samples are gone; only the hidden measuring panel stays.
    EXPECT_EQ(kandor::UI_get_children(r.measuring_panel).size(), 0U);
}

TEST_F(Workstation, TheLineBundlesReadAsDefined) {
    // The kernel describes a bundle back in its own words.
    for (const auto& [bundle, text] : {std::pair{5121, "COLOUR 1 THIN NOLPICTUR SOLID NOGLYPH"},
                                       std::pair{5180, "COLOUR 12 THIN NOLPICTUR LDASH NOGLYPH"},
                                       std::pair{5147, "COLOUR 3 THIN NOLPICTUR DOT NOGLYPH"}}) {
        std::array<char, 80> described{};
        GQUDPR(FGTWID(), "LINEAR", bundle, described);
        // Runs of blanks are folded to one and the blank left at the end is cut, so the column
        // layout of the description does not matter. A nul counts as a letter here, so GQUDPR must
        // also have blank-filled the rest of the 80 characters.
        std::string words;
        for (const char c : described) {
            if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
        }
        EXPECT_EQ(words.substr(0, words.find_last_not_of(' ') + 1), text) << bundle;
    }
}

TEST_F(Workstation, TheSamplePictureMeasuresThePixmapButton) {
    // A 24 x 24 picture as the sample; its button is the picture and 8.
    const int32_t canvas_window = kandor::UI_create_widget(kandor::WidgetKind::panel, 0, 0, "P", {}, {0, 0, 24, 24});
    // The sample is an empty toolkit panel written out as a picture, so the test needs no picture
    // file of its own. The panel is destroyed before measuring starts.
    ASSERT_TRUE(kandor::kandor_write_png(canvas_window, pictures_.file("EventlayerP24.png")));
    kandor::UI_destroy_widget(canvas_window);
    const char* previous = std::getenv("MUVOEXE");
    // The old value is copied at once, because setenv may invalidate the pointer that getenv
    // returned.
    const std::string kept = previous != nullptr ? previous : "";
    ::setenv("MUVOEXE", pictures_.path().c_str(), 1);
    FWSQGN();
    // A variable that was absent is removed again and not set to an empty text, as the two are
    // different states for later readers.
    if (previous != nullptr) {
        ::setenv("MUVOEXE", kept.c_str(), 1);
    } else {
        ::unsetenv("MUVOEXE");
    }
    // The button measures 24 + 8 = 32 either way, and the adjustment is that size less the
    // picture.
    EXPECT_EQ(adjustment(workstation_record(), MeasuredWidget::pixmap_button).horizontal, 8.0F);
    EXPECT_EQ(adjustment(workstation_record(), MeasuredWidget::pixmap_button).vertical, 8.0F);
}

// The shape alone does not decide the mode: 1600 x 1200 and 1400 x 1050 are both 4:3, yet the
// first is wide and the second normal. 1500 x 1000 has a wider shape than either and is still
// normal.
TEST_F(Workstation, ScreenModesFollowTheScreenSize) {
    struct Case {
        int32_t width;
        int32_t height;
        int32_t mode;
    };
    for (const Case& c : {Case{2560, 1024, kScreenTwinX}, Case{1280, 2048, kScreenTwinY}, Case{1600, 1200, kScreenWideX},
                          Case{1400, 1050, kScreenNormal}, Case{1500, 1000, kScreenNormal}}) {
        start_workstation(c.width, c.height);
        EXPECT_EQ(workstation_record().screen_mode, c.mode) << c.width << " x " << c.height;
    }
}

TEST_F(Workstation, MeasuresAgainOnlyWhenTheCharacterWordsChange) {
    // Measuring creates sample widgets, so the toolkit's count of created widgets tells whether it
    // took place, even though the samples are deleted afterwards.
    const int32_t made = kandor::kandor_created_count();
    FWSDEF(0, 0);
    EXPECT_EQ(kandor::kandor_created_count(), made) << "same words, no sample widget";
    FWSDEF(0, 2);
    EXPECT_GT(kandor::kandor_created_count(), made);
    EXPECT_EQ(workstation_record().character_set, 2);
}

TEST_F(Workstation, TheDumpNamesTheModesAndTheTweakers) {
    OCSEL("RQUEST");
    // Lines from the start may already be in the list; clearing it leaves the dump alone to be
    // searched.
    requests.lines.clear();
    FWSDMP();
    const std::string text = request_text();
    EXPECT_NE(text.find("Screen mode: Normal, documents at Max"), std::string::npos) << text;
    EXPECT_NE(text.find("Screen size(du):  width 1280, height 1024"), std::string::npos) << text;
    EXPECT_NE(text.find("Button (textual)             16 24"), std::string::npos) << text;
    EXPECT_NE(text.find("Window top border (titlebar+frame) 24"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(44, '-')), std::string::npos);
}

// One call must undo every part: the store, the toolkit, the colour table, the kernel workstation
// and the kernel itself. The second call finds nothing to stop and must neither print nor fail.
TEST_F(Workstation, TheEndDeletesTheStoreAndStopsOnce) {
    FWSEND();
    EXPECT_EQ(FZMAIN(), 0);
    EXPECT_FALSE(kandor::kandor_started());
    EXPECT_EQ(kandor::CTQSIZ(), 0);
    EXPECT_EQ(FGTWID(), 0);
    EXPECT_EQ(kernel_state().committed_state, kKernelClosed);
    ::testing::internal::CaptureStdout();
    FWSEND();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(FZMAIN(), 0);
}

TEST_F(Workstation, FailedStartsGiveTheirStatus) {
    // After this the kernel stays closed for the whole test. The first two cases still return
    // their own status, which shows that the toolkit and the colour table are started before the
    // kernel is looked at.
    FWSEND();
    struct Case {
        const char* what;
        void (*refuse)(bool);
        int32_t status;
    };
    for (const Case& c : {Case{"toolkit", &kandor::kandor_refuse_start, kToolkitNotStarted},
                          Case{"colour table", &kandor::kandor_refuse_colour_table, kColourTableNotStarted}}) {
        c.refuse(true);
        int32_t status = -1;
        FWSBEG(0, 0, 0, status);
        EXPECT_EQ(status, c.status) << c.what;
        // The refusal is a global switch, so it is lifted before the next case; otherwise the
        // toolkit's status would hide the colour table's.
        c.refuse(false);
    }
    // The kernel is closed, so its workstation does not open.
    int32_t status = -1;
    FWSBEG(0, 0, 0, status);
    EXPECT_EQ(status, kKernelNotOpened);
    EXPECT_EQ(FGTWID(), 0);
    // The refused opening was asked for, so its error is wiped from the count.
    kernel_errors() = 0;
}

TEST_F(Workstation, ColoursAreLoadedByName) {
    struct Case {
        int32_t entry;
        const char* name;
    };
    for (const Case& c : {Case{206, "black"}, Case{207, "white"}, Case{1, "grey"}, Case{15, "black"},
                          Case{199, "lightyellow"}, Case{203, "lightyellow"}, Case{200, "white"}, Case{201, "midnight"},
                          Case{204, "gold"}, Case{205, "turquoise"}, Case{255, "darkbrown"}, Case{100, "turquoise"},
                          Case{218, "plum"}}) {
        EXPECT_EQ(entry_name(c.entry), c.name) << c.entry;
    }
    // A colour value holds red in the lowest byte, then green, then blue. Gold is FF, D7, 00 and
    // so reads 0x00D7FF; turquoise is 40, E0, D0 and reads 0xD0E040. Swapping red and blue would
    // go unnoticed with black and white.
    EXPECT_EQ(entry_colour(206), 0x000000U);
    EXPECT_EQ(entry_colour(207), 0xFFFFFFU);
    EXPECT_EQ(entry_colour(204), 0x00D7FFU) << "gold is 255, 215, 0";
    EXPECT_EQ(entry_colour(205), 0xD0E040U) << "turquoise is 64, 224, 208";
}

TEST_F(Workstation, ARefusedColourIsReportedAndTheStartGoesOn) {
    FWSEND();
    // The refusal must be in place before the start, as the start is what loads the colours. The
    // store and the kernel are reopened first, since the end closed both and the start would
    // otherwise stop with kKernelNotOpened.
    kandor::kandor_refuse_colour_name("plum");
    int32_t status = -1;
    FMINIT("KRVTEST", &count_store_error, status);
    GOPEN("", &count_kernel_error);
    ::testing::internal::CaptureStdout();
    FWSBEG(0, 0, 0, status);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, " Failed to allocate colour {plum                    }\n");
    // The refused entry falls back to another colour in place of staying empty, and the entry
    // after it is loaded all the same.
    EXPECT_EQ(entry_name(218), "turquoise");
    EXPECT_EQ(entry_name(219), "deeppink");
}

TEST_F(Workstation, ProbesFindColoursInADrawnWindow) {
    const int32_t panel = kandor::UICRPN(0, "!!P", 0, 0, 120, 40, "P", 0);
    kandor::UISTIN(panel, 14, 204);
    // The frame spans x 10 to 10 + 60 = 70 and y 6 to 6 + 28 = 34. Its tag takes the first 16
    // rows, so the box starts at 22, and the four letters of Lock at 8 pixels each end by x = 42.
    const int32_t frame = kandor::UIAFRM(panel, 0, "!!P.F", 10, 6, 60, 28, "Lock", 0);
    // Besides greying the tag, this keeps black for the box alone, so the black probe below
    // measures the outline and not the letters.
    kandor::UISTIN(frame, 11, 0);
    const gdi::Raster picture = window_picture(panel);
    EXPECT_EQ(picture.pixel(1, 1), entry_colour(204)) << "the panel in gold";
    // The frame's box lies below the row of its tag.
    const gdi::Rect outline = box_of_colour(picture, kBlackPixel);
    EXPECT_EQ(outline.left, 10);
    EXPECT_EQ(outline.top, 6 + 16);
    EXPECT_EQ(outline.right, 70);
    EXPECT_EQ(outline.bottom, 34);
    // The insensitive frame's tag is grey, in that row.
    const gdi::Rect tag = box_of_colour(picture, kGreyPixel);
    EXPECT_GE(tag.left, 10);
    EXPECT_LE(tag.right, 10 + 4 * 8);
    EXPECT_GT(tag.bottom, tag.top);
    EXPECT_LE(tag.bottom, 6 + 16);
    // A colour that does not occur gives a box whose right edge is 0.
    EXPECT_EQ(box_of_colour(picture, kWhitePixel).right, 0) << "nothing is left white";
}

TEST_F(Workstation, TheBellRingsOnlyWhenAllowed) {
    // The count runs on from earlier rings, so the checks compare with this value and not with 0.
    const int32_t rung = kandor::kandor_bell_count();
    FWSBEL();
    EXPECT_EQ(kandor::kandor_bell_count(), rung + 1) << "allowed from the start";
    FSTBEL(false);
    FWSBEL();
    EXPECT_EQ(kandor::kandor_bell_count(), rung + 1);
    FSTBEL(true);
    FWSBEL();
    EXPECT_EQ(kandor::kandor_bell_count(), rung + 2);
}

TEST_F(Workstation, FatalToolkitErrorsReachTheFatalPlugCut) {
    ASSERT_TRUE(FSTPLG(&keep_fatal_text, forms_plug::kFatal));
    // The plug gets a text of fixed length. Here the 4 letters and 1947 of the 3000 x's make up
    // the 1951; the short text in the next call is filled with blanks to the same length.
    FMDFPG("TYPE", std::string(3000, 'x'));
    ASSERT_EQ(fatal_text().size(), 1951U);
    EXPECT_EQ(fatal_text().substr(0, 6), "TYPExx");
    FMDFPG("T", "short");
    EXPECT_EQ(fatal_text().substr(0, 7), "Tshort ");
    EXPECT_EQ(fatal_text().size(), 1951U);

    ::testing::internal::CaptureStdout();
    // Severity 1 is the fatal one: the handler writes the report and also calls the plug.
    EXPECT_EQ(fm_error_handler(3, "BadValue.", "call", "out of range.", 1), 1);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "F&M: VIRLO error type : BadValue., severity: 1\n"
              "   : out of range.\n"
              "Fatal VIRLO error handler BadValue. out of range.\n"
              "Fatal Error, System can not recover from this state \n");
    // Dropping the last character takes the full stop off both texts: 8 letters, then 12, then one
    // blank of the filling make the 21 compared.
    EXPECT_EQ(fatal_text().substr(0, 21), "BadValueout of range ") << "each without its last character";

    // A toolkit error of another severity is written and nothing more.
    fatal_text().clear();
    ::testing::internal::CaptureStdout();
    // No widget has this number, which makes the toolkit raise an error of severity 2.
    kandor::UISTIN(987654, 11, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "F&M: VIRLO error type : BadWidget, severity: 2\n   : no such widget\n");
    EXPECT_TRUE(fatal_text().empty());
    FDFPLG();
}

}  // namespace
}  // namespace krv::testing
