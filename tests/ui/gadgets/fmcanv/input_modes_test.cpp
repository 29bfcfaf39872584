// Input modes of views: what a new one holds, the application's refusal
// leaving nothing behind, its prompt and cursor shown on the view, its
// report gadget, and callbacks and copies.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "language/macro/macro_variables.h"
#include "platform/kandor/toolkit_calls.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv::testing {
namespace {

int32_t& refusal_to_give() {
    static int32_t refusal = 0;
    return refusal;
}
// The arrays of the mode last offered.
std::array<int32_t, 2>& offered_arrays() {
    static std::array<int32_t, 2> arrays{};
    return arrays;
}
void refusing_plug(int32_t /*view*/, int32_t mode, int32_t& refusal) {
    offered_arrays() = {FQVPCB(mode), FQVDCB(mode)};
    refusal = refusal_to_give();
}

class InputModes : public ShownFormsTest {
protected:
    void SetUp() override {
        ShownFormsTest::SetUp();
        refusal_to_give() = 0;
        ASSERT_TRUE(FSTPLG(&refusing_plug, forms_plug::kInputMode));
        form_ = make_form("F");
        FDF2DV(form_, "V", view_);
    }
    void TearDown() override {
        FDFPLG();
        ShownFormsTest::TearDown();
    }
    int32_t define(std::string_view name, std::string_view handler = "PICK ELEMENT") {
        return FDFINM(view_, name, handler, position_for(name));
    }
    int32_t position_for(std::string_view name) const {
        bool found = false;
        int32_t position = 0;
        int32_t value = 0;
        FZFNDY(dictionary(), static_cast<int32_t>(name.size()), name, found, position, value);
        return position;
    }
    int32_t dictionary() const { return HGETI1(view_, gadget_word::DICTIONARY); }
    // The view built on a canvas of the form's window, so that it shows a cursor.
    void build_view() {
        HPUTI1(form_, form_word::WINDOW, kandor::UICRPN(0, "!!F", 0, 0, 400, 300, "F", 0));
        FSGVSZ(view_, 20.0F, 10.0F);
        int32_t status = -1;
        FZBG2D(view_, status);
        ASSERT_NE(FQVWGT(view_), 0);
    }
    static std::string text_of(void (*query)(int32_t, std::span<char>, int32_t&), int32_t mode) {
        std::array<char, 300> text{};
        int32_t length = -1;
        query(mode, text, length);
        return {text.data(), static_cast<std::size_t>(length)};
    }
    int32_t form_ = 0;
    int32_t view_ = 0;
};

TEST_F(InputModes, ANewModeHasItsDefaultsArraysAndMembers) {
    FSGVDC(view_, 3);
    const int32_t mode = define("PICK");
    ASSERT_NE(mode, 0);
    EXPECT_EQ(HQTYPE(mode), forms_kind::INMODE);
    int32_t parent = 0;
    ASSERT_TRUE(HQTREE(mode, forms_tree::kParent, parent));
    EXPECT_EQ(parent, view_);
    EXPECT_EQ(text_of(FQINNM, mode), "PICK");
    EXPECT_EQ(text_of(FQVINM, mode), "PICK ELEMENT");
    EXPECT_EQ(text_of(FQVPRM, mode), "no prompt");
    EXPECT_EQ(FQVPR2(mode), 0);
    EXPECT_EQ(FQVPR1(mode), 0);
    EXPECT_EQ(FQINCU(mode), 3) << "the view's default cursor";
    for (const int32_t array : {FQVPCB(mode), FQVDCB(mode)}) {
        ASSERT_TRUE(ZEKLIV(array));
        std::array<char, 80> type{};
        ZEKGTY(array, type);
        EXPECT_EQ(std::string(type.data(), 5), "ARRAY");
        EXPECT_FALSE(ZEKDVT(array)) << "held: no scope's end or deletion takes it";
    }
    EXPECT_NE(FQVPCB(mode), FQVDCB(mode));

    int32_t found = 0;
    int32_t entry = 0;
    ASSERT_TRUE(FCHVIN(view_, "PICK", found, entry));
    EXPECT_EQ(found, mode);
    const int32_t members = HGETI1(mode, input_mode_word::DICTIONARY);
    const struct {
        std::string_view name;
        int32_t kind;
        std::array<int32_t, 5> fields;  // read-only, stride, storage, index, count; or the token
    } expected[] = {
        {"HANDLER", dictionary_entry::MEMBER, {1, 0, 3, 3, 0}},
        {"PROMPT", dictionary_entry::MEMBER, {0, 0, 3, 2, 0}},
        {"PROMPTCOLOUR", dictionary_entry::MEMBER, {0, 0, 0, 6, 0}},
        {"CURSOR", dictionary_entry::MEMBER, {0, 0, 0, 2, 0}},
        {"REPORT", dictionary_entry::MEMBER, {0, 0, 0, 3, 0}},
        {"DATA", dictionary_entry::VARIABLE, {FQVPCB(mode), 0, 0, 0, 0}},
        {"INPUT", dictionary_entry::VARIABLE, {FQVDCB(mode), 0, 0, 0, 0}},
    };
    EXPECT_EQ(dictionary_size(members), 7);
    for (const auto& member : expected) {
        bool there = false;
        int32_t p = 0;
        int32_t value = 0;
        FZFNDY(members, static_cast<int32_t>(member.name.size()), member.name, there, p, value);
        ASSERT_TRUE(there) << member.name;
        std::array<int32_t, 5> fields{};
        EXPECT_EQ(FZGDYB(members, p, fields), member.kind) << member.name;
        EXPECT_EQ(fields, member.fields) << member.name;
    }
}

TEST_F(InputModes, ARefusedModeLeavesNothingBehind) {
    refusal_to_give() = 1;
    const int32_t entries = dictionary_size(dictionary());
    int32_t before = 0;
    HQTREE(view_, forms_tree::kLastChild, before);
    EXPECT_EQ(define("PICK"), 0);
    EXPECT_EQ(dictionary_size(dictionary()), entries);
    int32_t after = 0;
    HQTREE(view_, forms_tree::kLastChild, after);
    EXPECT_EQ(after, before) << "no child left on the view";
    for (const int32_t array : offered_arrays()) {
        EXPECT_NE(array, 0);
        EXPECT_FALSE(ZEKLIV(array)) << "its arrays are deleted";
    }
    refusal_to_give() = 0;
    const int32_t mode = define("PICK");
    ASSERT_NE(mode, 0);
    int32_t found = 0;
    int32_t entry = 0;
    EXPECT_TRUE(FCHVIN(view_, "PICK", found, entry));
}

TEST_F(InputModes, ThePromptAndCursorShowOnTheView) {
    int32_t prompt = 0;
    FDFPGR(form_, "HINT", prompt);
    int32_t status = -1;
    FZSVPG(view_, prompt, status);
    ASSERT_EQ(status, 0);
    const int32_t mode = define("PICK");
    FSINPR(mode, "Pick an element");
    FSINCU(mode, 2);

    // Unbuilt, nothing shows.
    FDSINM(mode, view_);
    EXPECT_EQ(forms_string(prompt, gadget_string::VALUE), "");

    build_view();
    FSGCOL(prompt, 12);
    FDSINM(mode, view_);
    EXPECT_EQ(forms_string(prompt, gadget_string::VALUE), "Pick an element");
    EXPECT_EQ(FQVCTY(view_), 2);
    EXPECT_EQ(HGETI1(prompt, gadget_word::COLOUR), 12) << "prompt colour 0 leaves the gadget's colour";
    HPUTI1(mode, input_mode_word::PROMPT_COLOUR, 5);
    FDSINM(mode, view_);
    EXPECT_EQ(HGETI1(prompt, gadget_word::COLOUR), 5);

    FDSINM(0, view_);
    EXPECT_EQ(forms_string(prompt, gadget_string::VALUE), " ");
    EXPECT_EQ(FQVCTY(view_), 1);

    // Without a prompt gadget the status line takes the prompt.
    VWSTLN();
    HPUTI1(view_, view_word::PROMPT, 0);
    FDSINM(mode, view_);
    EXPECT_EQ(status_line_text(), "Pick an element");
}

TEST_F(InputModes, OnlyParagraphsAndTextFieldsReport) {
    const int32_t mode = define("PICK");
    int32_t paragraph = 0;
    FDFPGR(form_, "P", paragraph);
    int32_t field = 0;
    FDFTXT(form_, "T", field);
    int32_t button = 0;
    FDFBTN(form_, "B", button);
    int32_t status = -1;
    FSIRPG(mode, button, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(FQVPR1(mode), 0);
    for (const int32_t gadget : {paragraph, field}) {
        FSIRPG(mode, gadget, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(FQVPR1(mode), gadget);
    }
}

TEST_F(InputModes, CallbacksAndCopiesGoWithTheMode) {
    const int32_t mode = define("PICK");
    FSINPR(mode, "Pick");
    FSINCU(mode, 4);
    int32_t callback = 0;
    HCRTEL(FZMAIN(), 0, 1, callback);
    HTYPEL(callback, forms_kind::CALLBACK);
    HPUTS1(callback, 1, "!!done()", 8);
    const int32_t copy = FDFINC(mode, callback);
    ASSERT_NE(copy, 0);
    EXPECT_NE(copy, callback);
    int32_t parent = 0;
    ASSERT_TRUE(HQTREE(copy, forms_tree::kParent, parent));
    EXPECT_EQ(parent, mode);
    EXPECT_EQ(forms_string(copy, 1), "!!done()");

    int32_t other = 0;
    FDF2DV(form_, "W", other);
    const int32_t copied = copy_input_mode(other, mode);
    ASSERT_NE(copied, 0);
    EXPECT_EQ(text_of(FQVPRM, copied), "Pick");
    EXPECT_EQ(FQINCU(copied), 4);
    EXPECT_NE(FQVPCB(copied), FQVPCB(mode)) << "arrays of its own";
    int32_t first = 0;
    ASSERT_TRUE(HQTREE(copied, forms_tree::kFirstChild, first));
    EXPECT_EQ(HQTYPE(first), forms_kind::DICTIONARY);
    int32_t next = 0;
    ASSERT_TRUE(HQTREE(first, forms_tree::kNextSibling, next));
    EXPECT_EQ(forms_string(next, 1), "!!done()");
    EXPECT_EQ(copy_input_mode(other, mode), 0) << "the name is taken";
    HDLTEL(callback);
}

}  // namespace
}  // namespace krv::testing
