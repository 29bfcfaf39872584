// Frames defined through the routine layer as the definition commands drive
// them: the first gadget placed inside, the frame growing round its
// contents, pages of a tabset, the nesting refusals, the member dictionary
// and the built widget.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/kandor/widgets.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/forms_layout_fixture.h"
#include "ui/gadgets/fmframe/frame_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

class FrameGadget : public FormsLayoutTest {
protected:
    // A frame started as the definition syntax starts one: type, tag, placed,
    // then opened for its contents. The status of the type.
    static int32_t open_frame(int32_t form, std::string_view name, std::string_view tag, int32_t type, int32_t& frame) {
        frame = FDFGAD(form, name, forms_kind::FRAME);
        int32_t status = -1;
        FSGFRT(frame, type, status);
        if (status != 0) return status;
        FSGTTL(frame, tag);
        FSGPSN(frame, kAutomaticPosition, kAutomaticPosition);
        FFIGDT(frame);
        FADFRM(frame);
        return status;
    }
    static std::array<float, 4> box(int32_t gadget) {
        return {HGETRF(gadget, gadget_word::X), HGETRF(gadget, gadget_word::Y), HGETRF(gadget, gadget_word::WIDTH),
                HGETRF(gadget, gadget_word::HEIGHT)};
    }
    static std::vector<int32_t> recorded(int32_t frame) {
        std::vector<int32_t> gadgets;
        int32_t index = 0;
        for (int32_t g = frame_next_gadget(frame, index); g != 0; g = frame_next_gadget(frame, index)) gadgets.push_back(g);
        EXPECT_EQ(index, 0);
        return gadgets;
    }
};

TEST_F(FrameGadget, APlainFrameTakesItsFirstGadgetInsideAndGrowsRoundIt) {
    int32_t form = 0;
    FDFFRM("F", form);
    int32_t frame = 0;
    ASSERT_EQ(open_frame(form, "BOX", "Box", frame_type::kPlain, frame), 0);
    EXPECT_EQ(FQGFRT(frame), frame_type::kPlain);
    std::array<float, 2> at{-1.0F, -1.0F};
    EXPECT_TRUE(FZQFRP(at));
    EXPECT_EQ(at, (std::array<float, 2>{0.0F, 0.0F}));

    // Half a gap inside the border, below the title label.
    const int32_t ok = place(form, forms_kind::BUTTON, "OK", "OK");
    EXPECT_EQ(box(ok), (std::array<float, 4>{1.0F, 1.125F, 4.0F, 1.5F}));
    EXPECT_EQ(box(frame), (std::array<float, 4>{0.0F, 0.0F, 6.0F, 3.0F}));
    EXPECT_EQ(forms_word(ok, gadget_word::CONTAINER), frame);
    // The second gadget is placed by the usual rules, and widens the frame
    // to its right edge plus the border and half the gap.
    const int32_t apply = place(form, forms_kind::BUTTON, "APPLY", "Apply");
    EXPECT_EQ(box(apply), (std::array<float, 4>{6.0F, 1.125F, 7.0F, 1.5F}));
    EXPECT_FLOAT_EQ(HGETRF(frame, gadget_word::WIDTH), 14.0F);
    EXPECT_EQ(recorded(frame), (std::vector<int32_t>{ok, apply}));

    FFIFRA();
    bool open = true;
    int32_t inner = -1;
    FZQFRD(open, inner);
    EXPECT_FALSE(open);
    EXPECT_EQ(inner, 0);
    EXPECT_FALSE(FZQFRP(at));
    EXPECT_EQ(at, (std::array<float, 2>{0.0F, 0.0F}));
    // The next gadget follows the frame, outside it.
    const int32_t after = place(form, forms_kind::BUTTON, "AFTER", "After");
    EXPECT_FLOAT_EQ(HGETRF(after, gadget_word::X), 15.0F);
    EXPECT_EQ(forms_word(after, gadget_word::CONTAINER), form);
    EXPECT_EQ(recorded(frame).size(), 2U);

    // Built, the frame is a titled box in the form's window and holds its
    // gadgets' widgets.
    int32_t result = -1;
    FFIFRM(form, result);
    ASSERT_EQ(FCHFDS(form, 0, 0, 0), 0);
    EXPECT_EQ(FZSHOW(), 0);
    const int32_t widget = forms_word(frame, gadget_word::WIDGET);
    ASSERT_NE(widget, 0);
    EXPECT_EQ(kandor::UI_get_kind(widget), kandor::WidgetKind::frame);
    EXPECT_EQ(kandor::UI_get_parent(widget), forms_word(form, form_word::WINDOW));
    const kandor::WidgetRect rect = kandor::UI_get_rect(widget);
    EXPECT_EQ((std::array<int32_t, 4>{rect.x, rect.y, rect.width, rect.height}), (std::array<int32_t, 4>{4, 4, 112, 48}));
    EXPECT_EQ(kandor::UI_get_parent(forms_word(ok, gadget_word::WIDGET)), widget);
}

TEST_F(FrameGadget, PagesOfATabsetGainAButtonHeightAndATabsetInsideIsRefused) {
    int32_t form = 0;
    FDFFRM("T", form);
    int32_t tabs = 0;
    ASSERT_EQ(open_frame(form, "TABS", "", frame_type::kTabset, tabs), 0);
    EXPECT_TRUE(FZQFIT());
    int32_t page = 0;
    // Whatever is asked, a frame directly in a tabset is a page.
    ASSERT_EQ(open_frame(form, "PAGE", "Page", frame_type::kPlain, page), 0);
    EXPECT_EQ(FQGFRT(page), frame_type::kPage);
    // A tabset inside a page is refused, deeper still too, and keeps its type.
    int32_t refused = FDFGAD(form, "INNER", forms_kind::FRAME);
    int32_t status = -1;
    FSGFRT(refused, frame_type::kTabset, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(FQGFRT(refused), frame_type::kPlain);
    int32_t deeper = 0;
    ASSERT_EQ(open_frame(form, "DEEPER", "", frame_type::kPlain, deeper), 0);
    EXPECT_EQ(FQGFRT(deeper), frame_type::kPlain);
    FSGFRT(refused, frame_type::kTabset, status);
    EXPECT_EQ(status, 1);
    FFIFRA();

    const int32_t ok = place(form, forms_kind::BUTTON, "OK", "OK");
    const float page_bottom = HGETRF(ok, gadget_word::Y) + HGETRF(ok, gadget_word::HEIGHT) + 0.25F + 0.125F;
    EXPECT_FLOAT_EQ(HGETRF(page, gadget_word::Y) + HGETRF(page, gadget_word::HEIGHT), page_bottom);
    FFIFRA();
    // At its end the page gains a button's height, and the tabset encloses it.
    EXPECT_FLOAT_EQ(HGETRF(page, gadget_word::Y) + HGETRF(page, gadget_word::HEIGHT), page_bottom + 1.5F);
    EXPECT_FLOAT_EQ(HGETRF(tabs, gadget_word::Y) + HGETRF(tabs, gadget_word::HEIGHT), page_bottom + 1.5F + 0.375F);
    EXPECT_EQ(definition_layout().last_gadget, page);
    // A second page is a page too.
    int32_t second = 0;
    ASSERT_EQ(open_frame(form, "SECOND", "Two", frame_type::kPlain, second), 0);
    EXPECT_EQ(FQGFRT(second), frame_type::kPage);
    FFIFRA();
    FFIFRA();
    EXPECT_FALSE(FZQFIT());
    // With nothing open a tabset is a tabset, and a page asked for is stored as asked.
    for (const int32_t type : {frame_type::kTabset, frame_type::kPage}) {
        FSGFRT(refused, type, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(FQGFRT(refused), type);
    }
}

TEST_F(FrameGadget, AFrameLeftOpenByAnAbandonedDefinitionIsNotOpenInTheNext) {
    int32_t form = 0;
    FDFFRM("A", form);
    int32_t frame = 0;
    ASSERT_EQ(open_frame(form, "BOX", "Box", frame_type::kTabset, frame), 0);
    // A malformed line abandons the definition: its state goes back to idle.
    forms_record().definition_state = kDefinitionIdle;
    int32_t next = 0;
    FDFFRM("B", next);
    bool open = true;
    int32_t inner = -1;
    FZQFRD(open, inner);
    EXPECT_FALSE(open);
    EXPECT_FALSE(FZQFIT());
    const int32_t ok = place(next, forms_kind::BUTTON, "OK", "OK");
    EXPECT_EQ(forms_word(ok, gadget_word::CONTAINER), next);
    EXPECT_EQ(recorded(frame).size(), 0U);
}

TEST_F(FrameGadget, WordsAndMembersOfANewFrame) {
    int32_t form = 0;
    FDFFRM("M", form);
    VFAUTO(1, 2.0F);
    int32_t frame = FDFGAD(form, "BOX", forms_kind::FRAME);
    ASSERT_NE(frame, 0);
    EXPECT_EQ(forms_word(frame, 18), 1);
    EXPECT_FLOAT_EQ(HGETRF(frame, frame_word::GAP_X), 2.0F);
    FSGFRW(frame, 12.0F);
    FSGFRH(frame, 4.0F);
    FSGTTL(frame, "Box");
    float width = 0.0F;
    float height = 0.0F;
    FZGSZE(frame, width, height);
    EXPECT_EQ(width, 12.0F);
    EXPECT_EQ(height, 4.0F);
    // Only the frame's four members: no value, no callback.
    const int32_t dictionary = forms_word(frame, gadget_word::DICTIONARY);
    for (const auto& [name, present] : {std::pair{"TAG", true}, std::pair{"ACTIVE", true}, std::pair{"VISIBLE", true},
                                        std::pair{"TYPE", true}, std::pair{"VAL", false}, std::pair{"CALLBACK", false}}) {
        bool found = false;
        int32_t p = 0;
        int32_t value = 0;
        FZFNDY(dictionary, static_cast<int32_t>(std::string_view(name).size()), name, found, p, value);
        EXPECT_EQ(found, present) << name;
    }
    // TYPE is the frame type, read-only.
    bool found = false;
    int32_t p = 0;
    int32_t value = 0;
    FZFNDY(dictionary, 4, "TYPE", found, p, value);
    std::array<int32_t, 5> codes{};
    ASSERT_EQ(FZGDYB(dictionary, p, codes), dictionary_entry::MEMBER);
    EXPECT_EQ(codes, (std::array<int32_t, 5>{1, 0, 0, frame_word::TYPE, 0}));
    // The gaps of the first placement are the frame's.
    FADFRM(frame);
    VFAUTO(1, 3.0F);
    EXPECT_TRUE(FZQNWF());
    EXPECT_FALSE(FZQNWF());
    EXPECT_FLOAT_EQ(HGETRF(frame, frame_word::GAP_X), 3.0F);
    FFIFRA();
}

TEST_F(FrameGadget, AFrameOfAnApplicationWindowFormStartsAsAWindowFrame) {
    int32_t form = 0;
    FDFFRM("W", form);
    HPUTI1(form, form_word::TYPE, form_type::MAIN);
    const int32_t frame = FDFGAD(form, "BAR", forms_kind::FRAME);
    EXPECT_EQ(FQGFRT(frame), frame_type::kWindow);
}

}  // namespace
}  // namespace krv::testing
