// Forms laid out in characters and lines and built as toolkit windows: the
// sizes of gadgets by kind, automatic and explicit positions, the fitting
// of the form, pixel positions and the drawn window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_layout_fixture.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmposition/form_extents.h"

namespace krv::testing {
namespace {

class FormsLayout : public FormsLayoutTest {
protected:
    static std::array<float, 4> box(int32_t gadget) {
        return {HGETRF(gadget, gadget_word::X), HGETRF(gadget, gadget_word::Y), HGETRF(gadget, gadget_word::WIDTH),
                HGETRF(gadget, gadget_word::HEIGHT)};
    }
    static std::array<int32_t, 2> pixel_position(int32_t gadget) {
        int32_t parent = 0;
        std::array<int32_t, 2> at{};
        FZGPIX(gadget, parent, at[0], at[1]);
        return at;
    }
};

TEST_F(FormsLayout, ButtonsAndAToggleAreLaidOutFittedBuiltAndDrawn) {
    int32_t form = 0;
    FDFFRM("F", form);
    ASSERT_NE(form, 0);
    const int32_t ok = place(form, forms_kind::BUTTON, "OK", "OK");
    const int32_t cancel = place(form, forms_kind::BUTTON, "CANCEL", "Cancel");
    VFPATH(layout_path::DOWN);
    const int32_t lock = place(form, forms_kind::TOGGLE, "LOCK", "Lock");
    EXPECT_EQ(box(ok), (std::array<float, 4>{0.0F, 0.0F, 4.0F, 1.5F}));
    EXPECT_EQ(box(cancel), (std::array<float, 4>{5.0F, 0.0F, 8.0F, 1.5F}));
    EXPECT_EQ(box(lock), (std::array<float, 4>{5.0F, 1.75F, 7.0F, 1.25F}));

    int32_t result = -1;
    FFIFRM(form, result);
    EXPECT_EQ(result, 0);
    EXPECT_FLOAT_EQ(HGETRF(form, form_word::WIDTH), 0.09375F);
    EXPECT_FLOAT_EQ(HGETRF(form, form_word::HEIGHT), 0.08203125F);
    std::array<int32_t, 4> extent{};
    FZFEXT(form, extent[0], extent[1], extent[2], extent[3]);
    EXPECT_EQ(extent, (std::array<int32_t, 4>{580, 470, 112, 56}));

    ASSERT_EQ(FCHFDS(form, 0, 0, 0), 0);
    EXPECT_EQ(FZSHOW(), 0);
    ASSERT_NE(forms_word(form, form_word::WINDOW), 0);
    EXPECT_NE(forms_word(form, form_word::SLOT), 0);
    EXPECT_EQ(pixel_position(ok), (std::array<int32_t, 2>{4, 4}));
    EXPECT_EQ(pixel_position(cancel), (std::array<int32_t, 2>{44, 4}));
    EXPECT_EQ(pixel_position(lock), (std::array<int32_t, 2>{44, 32}));

    const gdi::Raster raster = drawn(form);
    EXPECT_EQ(raster.width, 112);
    EXPECT_EQ(raster.height, 56);
    EXPECT_EQ(raster.pixel(2, 2), rgb(64, 224, 208));
    for (const auto& [x, y] : {std::pair{4, 4}, std::pair{35, 27}, std::pair{44, 51}}) {
        EXPECT_EQ(raster.pixel(x, y), rgb(0, 0, 0)) << x << "," << y;
    }
    // A second show of a form on screen does nothing.
    EXPECT_EQ(FCHFDS(form, 0, 0, 0), -1);
}

TEST_F(FormsLayout, FittingPullsDialogsInsideTheScreenButNotMainForms) {
    for (const bool main : {false, true}) {
        int32_t form = 0;
        FDFFRM(main ? "M" : "D", form);
        ASSERT_NE(form, 0);
        if (main) VFMAIN(form);
        FSFPSN(form, 0.5F, 0.0F);
        FSFSZE(form, 200.0F, 5.0F);  // 1,600 pixels and more
        int32_t result = -1;
        FFIFRM(form, result);
        const float width = HGETRF(form, form_word::WIDTH);
        EXPECT_GT(width, 1.25F);
        EXPECT_EQ(result, main ? 0 : kFormTooWide);
        EXPECT_FLOAT_EQ(HGETRF(form, form_word::X), main ? 0.5F : 1.0F - width);
    }
    // A view names the gadget it goes with; the fitting ties them.
    int32_t tied = 0;
    FDFFRM("T", tied);
    const int32_t view = FDFGAD(tied, "V", forms_kind::G3D);
    const int32_t partner = FDFGAD(tied, "PARTNER", forms_kind::BUTTON);
    const int32_t lonely = FDFGAD(tied, "W", forms_kind::G2D);
    HPUTS1(view, 7, "PARTNER", 7);
    HPUTS1(lonely, 7, "NOSUCH", 6);
    int32_t fitted = -1;
    FFIFRM(tied, fitted);
    EXPECT_EQ(HGETI1(view, 23), partner);
    EXPECT_EQ(HGETI1(lonely, 23), 0);

    // An explicit size smaller than the content does not win; a larger one does.
    int32_t form = 0;
    FDFFRM("S", form);
    FSFSZE(form, 10.0F, 5.0F);
    EXPECT_FLOAT_EQ(HGETRF(form, form_word::WIDTH), 0.0625F);
    place(form, forms_kind::BUTTON, "WIDE", std::string(40, 'W'));
    int32_t result = -1;
    FFIFRM(form, result);
    EXPECT_FLOAT_EQ(HGETRF(form, form_word::WIDTH), (8.0F * 43.0F + 8.0F) / 1280.0F);
    EXPECT_FLOAT_EQ(HGETRF(form, form_word::HEIGHT), (16.0F * 5.5F + 28.0F) / 1024.0F);
}

TEST_F(FormsLayout, SizesByKindAndTag) {
    int32_t form = 0;
    FDFFRM("K", form);
    struct SizeCase {
        int32_t kind;
        std::string tag;
        std::vector<std::pair<int32_t, int32_t>> words;  // integer words set first
        std::vector<std::pair<int32_t, float>> reals;    // then real words
        float width;
        float height;
    };
    const std::vector<SizeCase> cases = {
        {forms_kind::BUTTON, "Apply", {}, {}, 7.0F, 1.5F},
        // Without the sample picture the pixmap button adds 4 pixels each way.
        {forms_kind::BUTTON, "", {{17, 1}}, {{4, 4.0F}, {5, 2.0F}}, 4.5F, 2.25F},
        {forms_kind::TOGGLE, "Locked", {}, {}, 9.0F, 1.25F},
        {forms_kind::TOGGLE, "", {{16, 1}}, {{4, 4.0F}, {5, 2.0F}}, 7.0F, 2.25F},
        {forms_kind::ALPHA, "", {{25, 10}, {26, 3}}, {}, 12.0F, 3.5F},
        {forms_kind::ALPHA, "Log", {{25, 1}, {26, 3}}, {}, 5.0F, 4.5F},
        // A field's and an option's tag stands a character apart from its box.
        {forms_kind::TEXT, "Name", {{16, 10}}, {}, 16.0F, 1.5F},
        {forms_kind::BAR, "", {}, {}, 2.0F, 0.0F},
        {forms_kind::PARAGRAPH, "", {{17, 20}, {18, 3}}, {}, 20.0F, 3.0F},
        {forms_kind::PARAGRAPH, "", {{16, 1}}, {{4, 3.0F}, {5, 2.0F}}, 3.0F, 2.0F},
        {forms_kind::LIST, "Pick", {{16, 1}, {18, 10}, {19, 1}}, {}, 18.0F, 1.0F},
        {forms_kind::LIST, "", {{16, 2}, {18, 10}, {19, 5}}, {}, 12.0F, 5.5F},
        {forms_kind::SELECTOR, std::string(20, 'L'), {{16, 2}, {18, 10}, {19, 5}}, {}, 20.0F, 6.5F},
        {forms_kind::G2D, "", {}, {{4, 30.0F}, {5, 10.0F}}, 30.0F, 10.0F},
        {forms_kind::TEXTPANE, "", {}, {{16, 20.0F}, {17, 4.0F}}, 22.0F, 4.5F},
        {forms_kind::FRAME, "", {{21, 1}}, {{4, 6.0F}, {5, 3.0F}}, 6.0F, 3.0F},
        {forms_kind::FRAME, "", {{21, 2}}, {}, 1.0F, 0.5F},
        {forms_kind::FRAME, "Tab", {{21, 3}}, {}, 6.0F, 0.5F},
        {forms_kind::FRAME, "Box", {{21, 0}}, {{16, 10.0F}}, 10.0F, 1.5F},
        // Radio groups: a framed group's tag widens it; without a tag it
        // loses the tag's space.
        {forms_kind::RGROUP, "Size", {}, {{4, 3.0F}, {5, 2.0F}}, 8.0F, 3.5F},
        {forms_kind::RGROUP, "", {}, {{4, 3.0F}, {5, 2.0F}}, 7.0F, 2.5F},
        // An old-style group is as big as its toggles, whatever it held.
        {forms_kind::RADIO, "", {}, {{4, 3.0F}, {5, 2.0F}}, 4.0F, 0.5F},
    };
    int32_t n = 0;
    for (const SizeCase& c : cases) {
        const int32_t gadget = FDFGAD(form, "G" + std::to_string(++n), c.kind);
        ASSERT_NE(gadget, 0) << n;
        FSGTTL(gadget, c.tag);
        for (const auto& [word, value] : c.words) HPUTI1(gadget, word, value);
        for (const auto& [word, value] : c.reals) HPUTR1(gadget, word, value);
        float width = -1.0F;
        float height = -1.0F;
        FZGSZE(gadget, width, height);
        EXPECT_FLOAT_EQ(width, c.width) << "case " << n;
        EXPECT_FLOAT_EQ(height, c.height) << "case " << n;
    }
    // An element of another kind keeps its size, and a line says so.
    const int32_t other = add_gadget(form, forms_kind::USER, "U");
    HPUTR1(other, gadget_word::WIDTH, 3.0F);
    ::testing::internal::CaptureStdout();
    float width = 0.0F;
    float height = 0.0F;
    FZGSZE(other, width, height);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " FZGSZE - unknown gadget type\n");
    EXPECT_EQ(width, 3.0F);
}

TEST_F(FormsLayout, AutomaticAndExplicitPositions) {
    int32_t form = 0;
    FDFFRM("P", form);
    // After a three-line list, path right with centred alignment centres a
    // button on the list's middle.
    const int32_t list = FDFGAD(form, "L", forms_kind::LIST);
    HPUTI1(list, 16, 2);
    HPUTI1(list, 18, 6);
    HPUTI1(list, 19, 3);
    FSGPSN(list, 2.0F, 1.0F);
    EXPECT_EQ(FFIGDT(list), 0);
    VFALGN(2, layout_align::CENTRE);
    VFAUTO(1, 2.0F);
    const int32_t button = place(form, forms_kind::BUTTON, "B", "B");
    EXPECT_EQ(box(list), (std::array<float, 4>{2.0F, 1.0F, 8.0F, 3.5F}));
    EXPECT_EQ(box(button), (std::array<float, 4>{12.0F, 2.0F, 3.0F, 1.5F}));

    // Up, right-aligned; then left, bottom-aligned.
    VFPATH(layout_path::UP);
    VFALGN(1, layout_align::RIGHT);
    const int32_t up = place(form, forms_kind::TOGGLE, "T", "T");
    EXPECT_EQ(box(up), (std::array<float, 4>{11.0F, 0.5F, 4.0F, 1.25F}));
    VFPATH(layout_path::LEFT);
    VFALGN(2, layout_align::BOTTOM);
    const int32_t left = place(form, forms_kind::BUTTON, "LEFT", "Left");
    EXPECT_EQ(box(left), (std::array<float, 4>{3.0F, 0.25F, 6.0F, 1.5F}));

    // Past the margins a coordinate goes to 0, and the status says which.
    VFPATH(layout_path::UP);
    const int32_t high = FDFGAD(form, "HIGH", forms_kind::BUTTON);
    FSGPSN(high, -3.0F, kAutomaticPosition);
    EXPECT_EQ(FFIGDT(high), 3);
    EXPECT_EQ(box(high)[0], 0.0F);
    EXPECT_EQ(box(high)[1], 0.0F);

    // Reference factors place an explicit position by the gadget's far edge.
    FMGFSN(-1.0F, 1);
    const int32_t right = FDFGAD(form, "RIGHT", forms_kind::BUTTON);
    FSGTTL(right, "R");
    FSGPSN(right, 20.0F, 4.0F);
    EXPECT_EQ(FFIGDT(right), 0);
    EXPECT_EQ(box(right), (std::array<float, 4>{17.0F, 4.0F, 3.0F, 1.5F}));
    EXPECT_EQ(VFXGCO(right, 1, 2), 20.0F);
    EXPECT_EQ(VFXGCO(right, 2, 3), 4.75F);
    EXPECT_EQ(VFXGLM(), (LayoutBox{17.0F, 4.0F, 20.0F, 5.5F}));

    float width = 0.0F;
    float height = 0.0F;
    FZQFSZ(width, height);
    EXPECT_EQ(width, 20.0F);
    EXPECT_EQ(height, 5.5F);
}

TEST_F(FormsLayout, TheFirstGadgetAndMenuBarsPlaceWithoutAGap) {
    int32_t form = 0;
    FDFFRM("Q", form);
    const int32_t bar = place(form, forms_kind::BAR, "BAR", "");
    EXPECT_EQ(box(bar)[0], 0.0F);
    // A menu bar is no reference: the next gadget is placed as a first one.
    EXPECT_EQ(VFXGLM(), (LayoutBox{0.0F, 0.0F, 0.0F, 0.0F}));
    const int32_t first = place(form, forms_kind::BUTTON, "FIRST", "A");
    EXPECT_EQ(box(first), (std::array<float, 4>{0.0F, 0.0F, 3.0F, 1.5F}));
    // Before the form's gadget is defined, a pull to 0 is silent.
    int32_t other = 0;
    FDFFRM("R", other);
    EXPECT_EQ(other, 0);
}

TEST_F(FormsLayout, AGadgetShortOfItsBoxWordsIsExtendedToHoldThem) {
    int32_t form = 0;
    FDFFRM("S", form);
    int32_t gadget = 0;
    HCRTEL(FZMAIN(), 1, gadget_string::TAG, gadget);
    HTYPEL(gadget, forms_kind::BUTTON);
    HPUTS1(gadget, gadget_string::TAG, "OK", 2);
    // Words past the end read 0: an explicit position at the origin.
    EXPECT_EQ(FFIGDT(gadget), 0);
    EXPECT_EQ(HQLNIR(gadget), gadget_word::HEIGHT);
    EXPECT_EQ(box(gadget), (std::array<float, 4>{0.0F, 0.0F, 4.0F, 1.5F}));
}

TEST_F(FormsLayout, InsideAFramePixelsCountFromTheFrameRoundedAwayFromZero) {
    const int32_t form = define_form("G");
    const int32_t frame = add_gadget(form, forms_kind::FRAME, "FR");
    FSGPSN(frame, 2.0F, 1.0F);
    HPUTI1(frame, gadget_word::WIDGET, 4321);
    struct PixelCase {
        float x;
        float y;
        std::array<int32_t, 2> pixels;
    };
    int32_t n = 0;
    for (const PixelCase& c : {PixelCase{3.5F, 2.25F, {12, 20}}, PixelCase{2.3125F, 1.03125F, {3, 1}},
                               PixelCase{1.6875F, 0.96875F, {-3, -1}}}) {
        const int32_t gadget = add_gadget(form, forms_kind::BUTTON, "B" + std::to_string(++n), 0, frame);
        FSGPSN(gadget, c.x, c.y);
        int32_t parent = 0;
        std::array<int32_t, 2> at{};
        FZGPIX(gadget, parent, at[0], at[1]);
        EXPECT_EQ(parent, 4321);
        EXPECT_EQ(at, c.pixels) << c.x << "," << c.y;
    }
}

TEST_F(FormsLayout, UnitConversions) {
    EXPECT_EQ(FTRWCH(20.0F), 2.5F);
    EXPECT_EQ(FTRHCH(20.0F), 1.25F);
    EXPECT_EQ(FXVSHP(true, 3.0F, 2.0F), 12.0F);
    EXPECT_EQ(FXVSHP(false, 12.0F, 2.0F), 3.0F);
}

}  // namespace
}  // namespace krv::testing
