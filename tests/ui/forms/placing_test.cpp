// Forms placed on the screen: window rectangles from fractions, fixed
// positions, the default points of the screen modes, placing from a parent
// gadget, hidden forms remembered; the application window and the swap of
// the main form.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>
#include <string>

#include "forms_layout_fixture.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmposition/form_extents.h"

namespace krv::testing {
namespace {

// Extents are worked out from a form's words without showing it, so most tests define a form, set
// fractions and compare pixels. The fixed position is shared by all forms and overrides their own,
// so it is cleared after each test.
class Placing : public FormsLayoutTest {
protected:
    void TearDown() override {
        FCLFXP();
        FormsLayoutTest::TearDown();
    }

    // A form defined and finished; a definition takes one form at a time.
    static int32_t defined(std::string_view name) {
        int32_t form = 0;
        FDFFRM(name, form);
        finish(form);
        return form;
    }
    static void finish(int32_t form) {
        int32_t result = 0;
        FFIFRM(form, result);
    }
    // The fractions of the screen are written straight into the form's words. FSFSZE is not used
    // here because it takes its sizes in characters.
    static int32_t sized_form(std::string_view name, float width, float height) {
        const int32_t form = defined(name);
        HPUTR1(form, form_word::WIDTH, width);
        HPUTR1(form, form_word::HEIGHT, height);
        return form;
    }
    // The order is x, y, width, height, in pixels. Width and height are those inside the window's
    // borders.
    static std::array<int32_t, 4> extent(int32_t form) {
        std::array<int32_t, 4> r{};
        FZFEXT(form, r[0], r[1], r[2], r[3]);
        return r;
    }
    // A failed ASSERT returns from this helper only, and the calling test goes on.
    static void show(int32_t form) {
        ASSERT_EQ(FCHFDS(form, 0, 0, 0), 0);
        ASSERT_EQ(FZSHOW(), 0);
    }
    // The toolkit's screen changes first. FWSQGN then brings the forms side up to date, screen
    // mode included: 2560 by 1024 gives kScreenTwinX.
    static void screen(int32_t width, int32_t height) {
        kandor::kandor_set_screen(width, height);
        FWSQGN();
    }
};

TEST_F(Placing, WindowsAreKeptInsideTheScreenFromTheirFractions) {
    // 0.25 of 1280 is 320 wide, 312 inside its side borders.
    struct Case {
        float x;
        std::array<int32_t, 4> rect;
    };
    // 0.875 of 1280 is 1120, and 320 more would pass the right edge, so x is pulled back to 960. A
    // negative x stays as it is, at -160. The height is 0.25 of 1024, 256, less 28 for the
    // borders.
    for (const Case& c : {Case{0.875F, {960, 256, 312, 228}}, Case{-0.125F, {-160, 256, 312, 228}},
                          Case{0.5F, {640, 256, 312, 228}}}) {
        // Adding 500 keeps the number in the name positive, so each form gets a distinct name
        // without a minus sign: 1375, 375 and 1000.
        const int32_t form = sized_form("F" + std::to_string(static_cast<int>(c.x * 1000 + 500)), 0.25F, 0.25F);
        FSFPSN(form, c.x, 0.25F);
        EXPECT_EQ(extent(form), c.rect) << c.x;
    }
    // Without a position a dialog is centred on the default point.
    EXPECT_EQ(extent(sized_form("C", 0.25F, 0.25F)), (std::array<int32_t, 4>{480, 384, 312, 228}));
}

TEST_F(Placing, FractionsBeyondAnyScreenGiveBoundedPixels) {
    // As a form restored from a damaged save file may hold them.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Converting a float that an int32_t cannot hold is undefined in C++, so the pixels are
    // bounded first: NaN becomes 0 and anything huge becomes a million of its sign. The borders
    // come off after that, which is why the height ends below minus a million.
    const WindowRect r = FZFPSZ({nan, -1.0e30F, 1.0e30F, -std::numeric_limits<float>::infinity()}, 1280.0F, 1024.0F);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, -1'000'000);
    EXPECT_EQ(r.width, 1'000'000 - 8);
    EXPECT_EQ(r.height, -1'000'000 - 28);
}

TEST_F(Placing, FixedPositionsWinOverTheFormsOwnUntilCleared) {
    const int32_t form = sized_form("F", 0.25F, 0.25F);
    FSFPSN(form, 0.1F, 0.1F);
    // AT puts the corner on the point: 0.5 of 1280 is 640, and 0.125 of 1024 is 128.
    FSTFXP("AT", 0.5F, 0.125F);
    EXPECT_EQ(extent(form)[0], 640);
    EXPECT_EQ(extent(form)[1], 128);
    // The keyword is accepted in any case. Half the width of 320 comes off 640, giving 480.
    FSTFXP("cen", 0.5F, 0.5F);
    EXPECT_EQ(fixed_position().mode, 2);
    EXPECT_EQ(extent(form)[0], 480) << "centred on the point";
    // Centred, the form would start at 1280 - 160 = 1120. The right edge limits it to 1280 - 320 =
    // 960.
    FSTFXP("Cen", 1.0F, 1.0F);
    EXPECT_EQ(fixed_position().mode, 2);
    EXPECT_EQ(extent(form)[0], 960) << "kept inside the screen";
    FSTFXP("CE", 0.5F, 0.125F);
    EXPECT_EQ(fixed_position().mode, 1) << "blank-padded, CE is not CEN";
    // The form's own 0.1 was kept all along and counts again: 0.1 of 1280 is 128.
    FCLFXP();
    EXPECT_EQ(extent(form)[0], 128);
}

TEST_F(Placing, DefaultPointsFollowTheScreenAndDocumentModes) {
    const int32_t dialog = defined("D");
    const int32_t document = defined("DOC");
    VFDOCM(document, false);
    struct Case {
        int32_t screen_mode;
        int32_t documents;
        int32_t form;
        float x;
        float y;
    };
    // In a split mode, documents and dialogs get opposite halves, and the documents setting
    // decides which. Form 0 is treated like a document: 0.75 in twin Y, where the dialog gets
    // 0.25.
    for (const Case& c : {Case{kScreenNormal, kDocumentsMax, dialog, 0.5F, 0.5F},
                          Case{kScreenTwinX, kDocumentsMax, dialog, 0.25F, 0.5F},
                          Case{kScreenTwinX, kDocumentsMax, document, 0.75F, 0.5F},
                          Case{kScreenTwinX, kDocumentsMin, dialog, 0.75F, 0.5F},
                          Case{kScreenWideX, kDocumentsMin, 0, 0.25F, 0.5F},
                          Case{kScreenTwinY, kDocumentsMax, 0, 0.5F, 0.75F},
                          Case{kScreenTwinY, kDocumentsMax, dialog, 0.5F, 0.25F}, Case{7, kDocumentsMax, dialog, -1, -1}}) {
        FSSMOD(c.screen_mode);
        FSSDCP(c.documents);
        // Both start at -1, so the last case shows that an unknown screen mode leaves the caller's
        // values untouched.
        float x = -1.0F;
        float y = -1.0F;
        FQSFDP(c.form, x, y);
        EXPECT_EQ(x, c.x) << c.screen_mode << " " << c.documents << " " << c.form;
        EXPECT_EQ(y, c.y) << c.screen_mode << " " << c.documents << " " << c.form;
    }
    // Values out of range are brought to the nearer limit instead of being refused.
    FSSDCP(5);
    EXPECT_EQ(FQSDCP(), kDocumentsMax);
    FSSDCP(-3);
    EXPECT_EQ(FQSDCP(), kDocumentsMin);
    // Both modes are shared settings, so they are put back for the tests that follow.
    FSSDCP(kDocumentsMax);
    FSSMOD(kScreenNormal);
}

TEST_F(Placing, InTwinXAFreeDialogIsCentredOnTheLeftHalf) {
    screen(2560, 1024);
    ASSERT_EQ(FQSMOD(), kScreenTwinX);
    // The form is 320 pixels wide, so from 480 it ends at 800, well within the left half of 1280.
    const int32_t form = sized_form("F", 0.125F, 0.25F);
    EXPECT_EQ(extent(form)[0], 480) << "(0.25 - 0.0625) x 2560";
}

TEST_F(Placing, AFormShownFromAButtonHasItsCornerOnTheButtonsCentre) {
    int32_t parent = 0;
    FDFFRM("P", parent);
    const int32_t button = place(parent, forms_kind::BUTTON, "B", "Press");
    finish(parent);
    FSFPSN(parent, 0.25F, 0.5F);
    show(parent);
    // The gadget's word 6 holds its widget number, which is 0 while the gadget is not on screen.
    // The parent has to be shown before a child can be placed from it.
    const int32_t widget = forms_word(button, 6);
    ASSERT_NE(widget, 0);
    const int32_t child = sized_form("C", 0.1F, 0.1F);
    FZPSNP(child, parent, button);
    const kandor::WidgetRect window = kandor::UI_get_rect(forms_word(parent, form_word::WINDOW));
    const kandor::WidgetRect b = kandor::UI_get_rect(widget);
    const std::array<int32_t, 4> at = extent(child);
    // The button's rectangle is relative to its window, so the window's own corner is added to
    // reach screen pixels.
    EXPECT_EQ(at[0], window.x + b.x + b.width / 2);
    EXPECT_EQ(at[1], window.y + b.y + b.height / 2);
    FZPSNP(child, parent, 0);
    EXPECT_EQ(extent(child)[0], window.x) << "without a gadget, the window's corner";
}

TEST_F(Placing, AHiddenFormComesBackWhereItWasAndKeepsItsSize) {
    const int32_t form = sized_form("F", 0.25F, 0.25F);
    FSFRSZ(form);
    show(form);
    const int32_t window = forms_word(form, form_word::WINDOW);
    // The window is changed directly in the toolkit while the form's words keep their old values.
    // What the form holds after hiding must therefore have been read back from the window.
    kandor::UIST2I(window, kandor::property::kPosition, 100, 200);
    kandor::UIST2I(window, kandor::property::kSize, 400, 300);
    FSVPAS(form);
    FHDFRM(form, false);
    EXPECT_EQ(forms_word(form, form_word::SIZE_SAVED), 1);
    EXPECT_EQ(forms_word(form, form_word::SAVED_WIDTH), 400);
    EXPECT_EQ(forms_word(form, form_word::SAVED_HEIGHT), 300);
    // The pixel size is saved in words of its own, beside the fractions. Shown again from the
    // fraction alone, the window would be 312 wide and not 400.
    EXPECT_FLOAT_EQ(HGETRF(form, form_word::WIDTH), 0.25F) << "the size fractions stay";
    EXPECT_EQ(extent(form)[0], 100);
    EXPECT_EQ(extent(form)[1], 200);
    show(form);
    // The window number is read from the form again, since showing it may have made a new window.
    EXPECT_EQ(kandor::UI_get_rect(forms_word(form, form_word::WINDOW)).width, 400) << "the saved size is restored";
}

TEST_F(Placing, SizesInCharactersBecomeFractionsOfTheScreen) {
    screen(1000, 800);
    int32_t form = 0;
    FDFFRM("F", form);
    // Ten characters come to 80 pixels, 8 for each. The size is set while the form is still being
    // defined.
    FSFSZE(form, 10.0F, 5.0F);
    EXPECT_FLOAT_EQ(HGETRF(form, form_word::WIDTH), 0.08F) << "80 of 1,000 pixels";
    finish(form);
}

TEST_F(Placing, ThePointerIsAFractionOfTheScreen) {
    // On the 1280 by 1024 screen, 320 and 512 are exactly a quarter and a half, so plain equality
    // is enough.
    kandor::UI_set_general_2_int(42, 320, 512);
    float x = 0.0F;
    float y = 0.0F;
    VUCPOS(x, y);
    EXPECT_EQ(x, 0.25F);
    EXPECT_EQ(y, 0.5F);
}

class MainForm : public Placing {};

TEST_F(MainForm, TheApplicationWindowHasItsBarsAndTheModesSize) {
    // The window is asked for at 0.5 by 0.5 but comes out at 0.96 by 0.48: on this tall screen the
    // mode decides the size.
    screen(1280, 2048);
    int32_t status = -1;
    FDFWIN("Plant", 0.0F, 0.0F, 0.5F, 0.5F, 0, status);
    EXPECT_EQ(status, 0);
    const int32_t application = forms_record().application_window;
    ASSERT_NE(application, 0);
    EXPECT_FLOAT_EQ(HGETRF(application, appwin_word::WIDTH), 0.96F);
    EXPECT_FLOAT_EQ(HGETRF(application, appwin_word::HEIGHT), 0.48F);
    const int32_t main = forms_word(application, appwin_word::MAIN_WINDOW);
    // The line break and two blanks in the patterns tie each bar to the first level below the main
    // window.
    const std::string dump = kandor::kandor_dump(main);
    for (const char* line : {"MainWindow \"APPWIN\"", "\n  StatusBar \"STATUSBAR\"", "\n  MenuBar \"MAINMENUBAR\"",
                             "\n  DialogBar \"DialogBar\""}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    }
    EXPECT_NE(dump.find("text=\"Plant\""), std::string::npos);
    // A second definition only changes the title, and an empty one nothing.
    FDFWIN("Plant 2", 0.5F, 0.5F, 0.1F, 0.1F, 0, status);
    FDFWIN("", 0.5F, 0.5F, 0.1F, 0.1F, 0, status);
    EXPECT_EQ(forms_record().application_window, application);
    EXPECT_EQ(kandor::UI_get_char(main, kandor::property::kLabel), "Plant 2");
    EXPECT_EQ(forms_string(application, 1), "Plant 2");
    // The widgets go, but the application's record stays readable with its dialog bar word set to
    // 0.
    FZDWIN();
    EXPECT_FALSE(kandor::UI_widget_exists(main));
    EXPECT_EQ(forms_word(application, appwin_word::DIALOG_BAR), 0);
}

TEST_F(MainForm, TheDefaultApplicationWindowIsCentredOnTheDocumentsPoint) {
    FAPWIN();
    const int32_t application = forms_record().application_window;
    // The window is 0.8 by 0.7 of the screen, centred on 0.5: 0.5 - 0.4 is 0.1, and 0.5 - 0.35 is
    // 0.15.
    EXPECT_FLOAT_EQ(HGETRF(application, appwin_word::X), 0.1F);
    EXPECT_FLOAT_EQ(HGETRF(application, appwin_word::Y), 0.15F);
    EXPECT_EQ(forms_string(application, 1), "ZOVAN Application");
    const kandor::WidgetRect r = kandor::UI_get_rect(forms_word(application, appwin_word::MAIN_WINDOW));
    EXPECT_NEAR(r.x, 128, 1) << "0.5 - 0.4 of the screen, truncated";
    EXPECT_EQ(r.width, 1024 - 8);
    // Its place is remembered from the window.
    kandor::UIST2I(forms_word(application, appwin_word::MAIN_WINDOW), kandor::property::kPosition, 640, 512);
    // From 640, a width of 1024 would pass 1280, so x goes back to 0.2. The height of 0.7 is 716.8
    // pixels, cut to 716, so y is slightly more than 0.3.
    FSMPAS();
    EXPECT_FLOAT_EQ(HGETRF(application, appwin_word::X), 0.2F) << "kept inside the screen: 1 - 0.8";
    EXPECT_FLOAT_EQ(HGETRF(application, appwin_word::Y), 1.0F - 716.0F / 1024.0F) << "its size from its pixels";
}

TEST_F(MainForm, SwapsBuildTheNewMainFormIntoTheDialogBar) {
    FAPWIN();
    const int32_t application = forms_record().application_window;
    const int32_t dialog_bar = forms_word(application, appwin_word::DIALOG_BAR);
    int32_t first = 0;
    FDFFRM("FIRST", first);
    VFMAIN(first);
    FSFTTL(first, "First");
    const int32_t button = place(first, forms_kind::BUTTON, "B", "Go");
    finish(first);
    int32_t status = -1;
    FSTMFM(first, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(forms_record().main_form, first);
    // With an application window on screen, the main form gets no window of its own. The dialog
    // bar stands in for it, and the form's gadgets become the bar's children.
    EXPECT_EQ(forms_word(first, form_word::WINDOW), dialog_bar);
    const int32_t widget = forms_word(button, 6);
    ASSERT_NE(widget, 0);
    EXPECT_EQ(kandor::UI_get_parent(widget), dialog_bar);
    const int32_t main_window = forms_word(application, appwin_word::MAIN_WINDOW);
    EXPECT_EQ(kandor::UI_get_char(main_window, kandor::property::kLabel), "First");

    // To the main form again: nothing changes.
    const std::string before = kandor::kandor_dump();
    FSTMFM(first, status);
    EXPECT_EQ(status, 0);
    // Comparing the whole widget dump shows that nothing was rebuilt, not just that the main
    // form's number is the same.
    EXPECT_EQ(kandor::kandor_dump(), before);

    int32_t second = 0;
    FDFFRM("SECOND", second);
    VFMAIN(second);
    FSFTTL(second, "Second");
    place(second, forms_kind::BUTTON, "C", "Stop");
    finish(second);
    FSTMFM(second, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(forms_record().main_form, second);
    // The old form's gadgets and window word are set to 0, so nothing in it refers to widgets that
    // are gone. The bar itself is not destroyed with it.
    EXPECT_EQ(forms_word(button, 6), 0);
    EXPECT_EQ(forms_word(first, form_word::WINDOW), 0);
    EXPECT_EQ(forms_word(second, form_word::WINDOW), dialog_bar) << "the dialog bar stays";
    // Only the new main form's widgets are in it (widget numbers are reused).
    const std::vector<int32_t> inside = kandor::UI_get_children(dialog_bar);
    ASSERT_EQ(inside.size(), 1U);
    EXPECT_EQ(kandor::UI_get_name(inside[0]), "!!SECOND.C");
    EXPECT_EQ(kandor::UI_get_char(main_window, kandor::property::kLabel), "Second");
}

TEST_F(MainForm, AFormOnScreenAlreadyIsLeftAsItIs) {
    const int32_t first = defined("FIRST");
    int32_t status = -1;
    FSTMFM(first, status);
    const int32_t other = defined("OTHER");
    show(other);
    // Status is set back to -1, so the 0 below must come from this second call.
    status = -1;
    FSTMFM(other, status);
    EXPECT_EQ(status, 0);
    // The call reports success although no swap takes place: a form already shown as an ordinary
    // window does not become the main form.
    EXPECT_EQ(forms_record().main_form, first);
    EXPECT_NE(forms_word(first, form_word::SLOT), 0) << "the main form stays on screen";
}

TEST_F(MainForm, WithoutAnApplicationWindowTheMainFormIsAFreeWindow) {
    const int32_t first = defined("FIRST");
    int32_t status = -1;
    FSTMFM(first, status);
    const int32_t window = forms_word(first, form_word::WINDOW);
    ASSERT_NE(window, 0);
    // No application window was defined, so there is no dialog bar to build into and the form gets
    // a panel of its own.
    EXPECT_EQ(kandor::UI_get_kind(window), kandor::WidgetKind::panel);
    const int32_t second = defined("SECOND");
    FSTMFM(second, status);
    // A slot of 0 means the form is off the screen. The swap hides the old main form before the
    // new one takes its place in the record.
    EXPECT_EQ(forms_word(first, form_word::SLOT), 0) << "hidden as an ordinary form";
    EXPECT_EQ(forms_record().main_form, second);
    FSFCUR(second, 7);
    EXPECT_EQ(kandor::UIGTIN(forms_word(second, form_word::WINDOW), kandor::property::kCursor), 7);
}

}  // namespace
}  // namespace krv::testing
