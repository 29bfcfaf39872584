// The view prompts a pick mode saves, extends and puts back: the owned
// prompt takes the candidate's text in the describing colour and gets its
// own text and colour back; an unchanged text is not set again; a mode's
// own prompt gadget away from the view's is written without its colour;
// a mode with no saved prompt changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "graphics/drawlist/pick_services.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_values.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv::testing {
namespace {

class ViewPromptStack : public ShownFormsTest {
protected:
    void SetUp() override {
        ShownFormsTest::SetUp();
        form_ = make_form("F");
        FDF2DV(form_, "V", view_);
        FDFPGR(form_, "HINT", prompt_);
        int32_t status = -1;
        FZSVPG(view_, prompt_, status);
        ASSERT_EQ(status, 0);
        mode_ = FDFINM(view_, "KRV_PICK", "KRV_PICK", 1);
        ASSERT_NE(mode_, 0);
        FSINPR(mode_, "Pick: ");
        HPUTI1(mode_, input_mode_word::PROMPT_COLOUR, 5);
        FSGCOL(prompt_, 5);
    }
    std::string shown(int32_t gadget) const { return forms_string(gadget, gadget_string::VALUE); }
    int32_t colour(int32_t gadget) const { return HGETI1(gadget, gadget_word::COLOUR); }
    int32_t form_ = 0;
    int32_t view_ = 0;
    int32_t prompt_ = 0;
    int32_t mode_ = 0;
};

TEST_F(ViewPromptStack, TheOwnedPromptTakesTheTextAndGetsItsOwnBack) {
    VWPRMI(mode_, view_);
    VWPRMU(mode_, view_, "EQUI /PUMP and more", 10);
    EXPECT_EQ(shown(prompt_), "Pick: EQUI /PUMP");
    EXPECT_EQ(colour(prompt_), 200);
    // The same text again is not set again.
    FZSGVL(prompt_, "left alone");
    VWPRMU(mode_, view_, "EQUI /PUMP", 10);
    EXPECT_EQ(shown(prompt_), "left alone");
    // A text longer than the prompt's room is cut.
    VWPRMU(mode_, view_, std::string(200, 'x'), 200);
    EXPECT_EQ(shown(prompt_).size(), kViewPromptLength);
    VWPRMR(mode_, view_);
    EXPECT_EQ(shown(prompt_), "Pick: ");
    EXPECT_EQ(colour(prompt_), 5);
    VWPRMD(mode_);
    // With the record dropped the prompt is left as it is.
    VWPRMU(mode_, view_, "BRAN /B1", 8);
    VWPRMR(mode_, view_);
    VWPRMD(mode_);
    EXPECT_EQ(shown(prompt_), "Pick: ");
}

TEST_F(ViewPromptStack, AModesOwnPromptGadgetTakesTheTextAlone) {
    int32_t own = 0;
    FDFPGR(form_, "OWN", own);
    int32_t status = -1;
    FSIRPG(mode_, own, status);
    ASSERT_EQ(status, 0);
    FSGCOL(own, 7);
    VWPRMI(mode_, view_);
    VWPRMU(mode_, view_, "BRAN /B1", 8);
    EXPECT_EQ(shown(own), "BRAN /B1");
    EXPECT_EQ(colour(own), 7);
    VWPRMR(mode_, view_);
    EXPECT_EQ(shown(own), " ");
    VWPRMD(mode_);
}

}  // namespace
}  // namespace krv::testing
