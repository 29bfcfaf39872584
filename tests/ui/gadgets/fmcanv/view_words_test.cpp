// The words, members and services common to the view gadgets: defaults,
// the prompt gadget, cursors on the canvas, the callbacks run for input
// modes, cursor actions and native events, the input modes made current
// with the application told, and views cleared and refreshed.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/kernel/interface/kernel_pictures.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;
using PlugCall = std::tuple<int32_t, int32_t, int32_t>;

std::vector<PlugCall>& plug_calls() {
    static std::vector<PlugCall> calls;
    return calls;
}
void record_view_event(int32_t action, int32_t view, int32_t event) { plug_calls().emplace_back(action, view, event); }
void record_cleared(int32_t view) { plug_calls().emplace_back(-4, view, 0); }

class ViewWords : public ShownFormsTest {
protected:
    void SetUp() override {
        ShownFormsTest::SetUp();
        plug_calls().clear();
        ASSERT_TRUE(FSTPLG(&record_view_event, forms_plug::kViewEvent));
        ASSERT_TRUE(FSTPLG(&record_cleared, forms_plug::kViewCleared));
        form_ = make_form("F");
    }
    int32_t view(std::string_view name) {
        int32_t v = 0;
        FDF2DV(form_, name, v);
        return v;
    }
    // An input mode of the view entered in its dictionary.
    static int32_t input_mode(int32_t v, std::string_view name) {
        bool found = false;
        int32_t position = 0;
        int32_t value = 0;
        FZFNDY(HGETI1(v, gadget_word::DICTIONARY), static_cast<int32_t>(name.size()), name, found, position, value);
        return FDFINM(v, name, "handler", position);
    }
    static std::string text_of(void (*query)(int32_t, std::span<char>, int32_t&), int32_t v) {
        std::array<char, 300> text{};
        int32_t length = -1;
        query(v, text, length);
        return {text.data(), static_cast<std::size_t>(length)};
    }

    int32_t form_ = 0;
};

TEST_F(ViewWords, ANewViewHasTheDefaultsAndTheCommonMembers) {
    int32_t plain = 0;
    HCRTEL(forms_record().main_area, 24, 8, plain);
    FZGXIN(plain);
    int32_t colour = 0;
    EXPECT_EQ(FQVBGC(plain, colour), 201);
    EXPECT_EQ(colour, 201);
    EXPECT_EQ(FQVHLC(plain, colour), 200);
    EXPECT_EQ(HGETI1(plain, view_word::CURSOR), 5);
    EXPECT_EQ(FQVPMD(plain), 0);
    EXPECT_EQ(FQVCUR(plain), 0);
    EXPECT_EQ(FQVOVL(plain), 0);
    EXPECT_EQ(text_of(FQVDFC, plain), " ") << "blank";
    ContentsPair contents{-1, -1};
    FSVWGT(plain, contents);
    EXPECT_EQ(contents, (ContentsPair{0, 0}));
    HDLTEL(plain);

    const int32_t v = view("V");
    EXPECT_EQ(HGETI1(v, view_word::CURSOR), 1) << "a 2D view's canvas cursor";
    const int32_t dictionary = HGETI1(v, gadget_word::DICTIONARY);
    const struct {
        std::string_view name;
        std::array<int32_t, 5> fields;  // read-only, stride, storage, index, count
    } members[] = {
        {"WIDTH", {1, 0, 1, 4, 0}},     {"SUBTYPE", {1, 0, 0, 16, 0}},   {"CONTENTS", {1, 1, 0, 17, 2}},
        {"BACKGROUND", {0, 0, 0, 19, 0}}, {"INMODE", {1, 0, 0, 22, 0}},  {"DEFCALL", {0, 0, 3, 8, 0}},
        {"BORDERS", {0, 0, 2, 31, 0}},  {"LIMITS", {0, 1, 1, 27, 4}},    {"CALLBACK", {0, 0, 3, 3, 0}},
    };
    for (const auto& m : members) {
        bool found = false;
        int32_t p = 0;
        int32_t value = 0;
        FZFNDY(dictionary, static_cast<int32_t>(m.name.size()), m.name, found, p, value);
        ASSERT_TRUE(found) << m.name;
        std::array<int32_t, 5> fields{};
        EXPECT_EQ(FZGDYB(dictionary, p, fields), dictionary_entry::MEMBER) << m.name;
        EXPECT_EQ(fields, m.fields) << m.name;
    }
}

TEST_F(ViewWords, ThePromptMustBeAParagraphOfTheViewsForm) {
    const int32_t v = view("V");
    int32_t prompt = 0;
    FDFPGR(form_, "PROMPTLINE", prompt);
    int32_t button = 0;
    FDFBTN(form_, "B", button);
    const int32_t other = make_form("OTHER");
    int32_t elsewhere = 0;
    FDFPGR(other, "P", elsewhere);
    int32_t status = -1;
    FZSVPG(v, button, status);
    EXPECT_EQ(status, 2);
    FZSVPG(v, elsewhere, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(FQVCUR(v), 0) << "a refusal changes nothing";
    FZSVPG(v, prompt, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(FQVCUR(v), prompt);
    EXPECT_EQ(text_of(FQVPRN, v), "PROMPTLINE");
    FSGVPR(v, "LATER");
    EXPECT_EQ(text_of(FQVPRN, v), "LATER");
    EXPECT_EQ(FQVCUR(v), prompt) << "a name alone leaves the gadget";
}

TEST_F(ViewWords, TheDefaultCursorIsKeptWhileATemporaryOneShows) {
    const int32_t v = view("V");
    FSGVDC(v, 4);
    EXPECT_EQ(HGETI1(v, view_word::CURSOR), 4) << "stored without a canvas";
    FSGVCU(v, 7);
    EXPECT_EQ(FQVCTY(v), 0) << "no canvas, no cursor";
    HPUTI1(form_, form_word::WINDOW, kandor::UICRPN(0, "!!F", 0, 0, 400, 300, "F", 0));
    FSGVSZ(v, 20.0F, 10.0F);
    int32_t status = -1;
    FZBG2D(v, status);
    ASSERT_NE(FQVWGT(v), 0);
    EXPECT_EQ(FQVCTY(v), 4) << "the canvas starts with the default";
    FSGVCU(v, 7);
    EXPECT_EQ(FQVCTY(v), 7);
    EXPECT_EQ(HGETI1(v, view_word::CURSOR), 4) << "the default survives";
    FSGVDC(v, 2);
    EXPECT_EQ(FQVCTY(v), 2);
    EXPECT_EQ(HGETI1(v, view_word::CURSOR), 2);
}

TEST_F(ViewWords, CallbacksRunWithTheInputModeTheActionOrNative) {
    const int32_t v = view("V");
    FSGCBK(v, "!!f.m(");
    const int32_t pick = input_mode(v, "PICK");
    FSGVIN(v, pick);
    EXPECT_TRUE(plug_calls().empty()) << "FSGVIN only stores";
    trace_everything();
    // No form object has these methods: the engine's errors come back.
    EXPECT_NE(FEXVCB(v), 0);
    EXPECT_NE(FEXVCA(v, "DONE"), 0);
    EXPECT_NE(FEXVNC(v, "!!g.n("), 0);
    EXPECT_EQ(FEXVNC(v, ""), 0);
    FSGCBK(v, "");
    EXPECT_EQ(FEXVCB(v), 0);
    EXPECT_EQ(debug_lines(), (Lines{"command !!f.m( !!F.V, |PICK| )", "command !!f.m( !!F.V, |DONE| )",
                                    "command !!g.n( !!F.V, |NATIVE| )"}))
        << "an empty callback runs nothing";
    reported_lines();
}

TEST_F(ViewWords, InputModesAreFoundByNameAndMadeCurrentWithTheApplicationTold) {
    const int32_t v = view("V");
    const int32_t pick = input_mode(v, "PICK");
    int32_t mode = -1;
    int32_t entry = -1;
    EXPECT_TRUE(FCHVIN(v, "PICK", mode, entry));
    EXPECT_EQ(mode, pick);
    EXPECT_GT(entry, 0);
    EXPECT_FALSE(FCHVIN(v, "NONE", mode, entry));
    EXPECT_EQ(mode, 0);
    EXPECT_FALSE(FCHVIN(v, "BORDERS", mode, entry)) << "a member that is no input mode";

    FSLVIN(v, pick);
    EXPECT_EQ(FQVPMD(v), pick);
    EXPECT_EQ(plug_calls(), (std::vector<PlugCall>{{3, v, 0}, {1, v, 0}}));
    plug_calls().clear();
    // A default callback of one character names no input mode.
    FSGVDF(v, "X");
    FSLVDF(v);
    EXPECT_EQ(FQVPMD(v), 0);
    EXPECT_EQ(plug_calls(), (std::vector<PlugCall>{{3, v, 0}, {1, v, 0}}));
    plug_calls().clear();
    FSGVDF(v, "!!N = 3");
    FSLVDF(v);
    EXPECT_EQ(number("N"), 3.0) << "run as an action";
    EXPECT_TRUE(plug_calls().empty());
}

TEST_F(ViewWords, ViewsAreClearedOnlyWhenBothContentsWordsMatch) {
    const int32_t matching = view("A");
    const int32_t half = view("B");
    const int32_t plot = view("C");
    FSGVCO(matching, {7, 8});
    FSGVCO(half, {7, 9});
    FSGVCO(plot, {7, 8});
    FSGVSB(plot, 1);
    // A 3D view's common words, until its kind defines it.
    int32_t three = 0;
    HCRTEL(forms_record().main_area, 24, 8, three);
    HTYPEL(three, forms_kind::G3D);
    HINSEL(three, form_, forms_tree::kLastChild);
    FZGXIN(three);
    FSGVCO(three, {7, 8});
    FCLALV({7, 8});
    ContentsPair contents{};
    FSVWGT(matching, contents);
    EXPECT_EQ(contents, (ContentsPair{0, 0}));
    FSVWGT(half, contents);
    EXPECT_EQ(contents, (ContentsPair{7, 9}));
    FSVWGT(plot, contents);
    EXPECT_EQ(contents, (ContentsPair{7, 8})) << "plot views are passed by";
    FSVWGT(three, contents);
    EXPECT_EQ(contents, (ContentsPair{0, 0}));
    EXPECT_EQ(plug_calls(), (std::vector<PlugCall>{{-4, matching, 0}, {-4, three, 0}}));

    // A temporary picture's view of sub-type 3 alone is cleared by kind.
    const int32_t picture = 42;
    GDFPIC(picture, {0, 0, 10, 10});
    FSG2PC(half, picture);
    FCLGCA(half, forms_kind::G2D);
    EXPECT_EQ(FQG2PC(half), picture);
    FSGVSB(half, 3);
    FCLGCA(half, forms_kind::G3D);
    EXPECT_EQ(FQG2PC(half), picture);
    FCLGCA(half, forms_kind::G2D);
    EXPECT_EQ(FQG2PC(half), 0);
    FSVWGT(half, contents);
    EXPECT_EQ(contents, (ContentsPair{0, 0}));
    GDLPIC(picture);
}

TEST_F(ViewWords, UnknownEventsReachThePlugAndAreTracedAtLevelThree) {
    const int32_t v = view("V");
    trace_everything();
    FVHNDL(view_action::EVENT, v, 999);
    EXPECT_EQ(plug_calls(), (std::vector<PlugCall>{{0, v, 999}}));
    EXPECT_EQ(debug_lines(), (Lines{"    Widget " + std::to_string(v) + ", event (999)"}));
}

}  // namespace
}  // namespace krv::testing
