// The pick modes' acceptance when a form defines an input mode: only the
// seven mode names on a plain 3D view, each accepted mode with its DATA and
// INPUT slots made at their defaults; the result of a pick written into
// DATA; and the detail kinds a form lets be picked.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graphics/drawlist/pick_modes/pick_modes.h"
#include "graphics/drawlist/view_events.h"
#include "language/expressions/expression_start.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "module/library_start.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_input_modes.h"

namespace krv::testing {
namespace {

// Defines input modes on the views of a form and looks at the macro arrays that come with them.
// SetUp registers KRVINM as the input mode plug and makes a form with one 3D view, on which the
// tests call FDFINM; a result of 0 means that the mode was refused. FQVPCB gives a mode's DATA
// array, which KRVPCB fills after a pick, and FQVDCB its INPUT array, which EVQDET reads to decide
// what may be picked. The two static helpers turn slots and strings into text to compare.
class PickModeArrays : public ShownFormsTest {
protected:
    void SetUp() override {
        ShownFormsTest::SetUp();
        // The position and direction slots are plant value types.
        install_plant_value_services();
        CXINI();
        // The plug has to be in place before a test defines a mode, as it is what makes the slots
        // the tests look at.
        ASSERT_TRUE(FSTPLG(static_cast<InputModePlug>(&KRVINM), forms_plug::kInputMode));
        form_ = make_form("F");
        FDF3DV(form_, "V", forms_kind::G3D, view_);
        ASSERT_NE(view_, 0);
    }
    void TearDown() override {
        // Mirrors SetUp: the plug was set after the base class had started, so FDFPLG runs before
        // the base class ends.
        FDFPLG();
        ShownFormsTest::TearDown();
    }
    // Each slot in use: its index and type.
    static std::string slots(int32_t array) {
        std::string text;
        int32_t index = 0;
        int32_t element = 0;
        // Only the first call restarts the walk; later calls go on from the index reached, and a
        // false result ends the loop.
        for (bool restart = true; ZEKNAI(array, restart, true, index, element); restart = false) {
            std::array<char, 16> type{};
            ZEKGTY(element, type);
            // Types are cut to three letters, so STRING reads STR.
            text += " " + std::to_string(index) + ":" + std::string(type.data(), 3);
        }
        return text;
    }
    static std::string text_of(int32_t token) {
        std::vector<int32_t> words(64);
        int32_t count = 0;
        // One integer for each character, up to 64; a string without a value gives "unset", which
        // keeps it apart from a blank one.
        if (!ZEKGSV(token, words, 64, count)) return "unset";
        return std::string(words.begin(), words.begin() + count);
    }
    int32_t form_ = 0;
    int32_t view_ = 0;
};

TEST_F(PickModeArrays, OnlyTheSevenModesAreTakenEachWithItsSlots) {
    int32_t position = 1;
    for (const char* name : {"KRV_PICK", "KRV_NAVIGATE", "KRV_PICK_ANY", "KRV_PICK_POINT", "KRV_PICK_PLINE",
                             "KRV_3D_LINE", "KRV_PICK_DETAIL"}) {
        SCOPED_TRACE(name);
        // Each mode gets a name and a position of its own, m1 at 1 up to m7 at 7, as all seven
        // stay on the same view.
        const int32_t mode = FDFINM(view_, std::string("m") + std::to_string(position), name, position);
        ++position;
        ASSERT_NE(mode, 0);
        // Index 9 is missing because the walk passes over slots not in use.
        EXPECT_EQ(slots(FQVPCB(mode)),
                  " 1:STR 2:STR 3:DBR 4:REA 5:STR 6:STR 7:POS 8:DIR 10:STR 11:STR 12:REA 13:ARR 14:REA 15:ARR 16:REA "
                  "17:ARR");
        EXPECT_EQ(slots(FQVDCB(mode)), " 1:STR 2:STR 3:STR 4:STR 5:STR 6:STR 10:DBR 11:STR");
        // The default text is one blank, not an unset string.
        EXPECT_EQ(text_of(ZEKGET(FQVPCB(mode), 1)), " ");
    }
    EXPECT_EQ(FDFINM(view_, "other", "PICK ELEMENT", position), 0);
    int32_t flat = 0;
    FDF2DV(form_, "FLAT", flat);
    EXPECT_EQ(FDFINM(flat, "pick", "KRV_PICK", 1), 0) << "a 2D view takes none";
}

TEST_F(PickModeArrays, TheResultGoesIntoTheDataSlots) {
    const int32_t mode = FDFINM(view_, "any", "KRV_PICK_ANY", 1);
    ASSERT_NE(mode, 0);
    PickResult result;
    // The trailing blanks test the trimming: the slot must hold "TUBING".
    result.kind = "TUBING  ";
    result.sub_kind = "HEAD";
    // The negative first word must reach REF1 with its sign.
    result.reference = {-8193, 12};
    result.type = 7;
    result.number = 3;
    result.pline_name = "   ";
    result.position = {254.0F, 0.0F, -25.4F};
    result.direction = {0.0F, 0.0F, 1.0F};
    KRVPCB(mode, result);
    const int32_t data = FQVPCB(mode);
    EXPECT_EQ(text_of(ZEKGET(data, 1)), "TUBING");
    EXPECT_EQ(text_of(ZEKGET(data, 2)), "HEAD");
    EXPECT_EQ(text_of(ZEKGET(data, 5)), " ") << "an all-blank text is one blank";
    double value = 0;
    EXPECT_TRUE(ZEKGOR(ZEKGET(data, 3), "REF1", value));
    EXPECT_EQ(value, -8193);
    EXPECT_TRUE(ZEKGOR(ZEKGET(data, 3), "TYPE", value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(ZEKIST(ZEKGET(data, 3)));
    EXPECT_TRUE(ZEKGRV(ZEKGET(data, 4), value));
    EXPECT_EQ(value, 3);
    // UP is the third coordinate, and it arrives as given, with no change of unit.
    EXPECT_TRUE(ZEKGOR(ZEKGET(data, 7), "UP", value));
    EXPECT_FLOAT_EQ(static_cast<float>(value), -25.4F);
    EXPECT_TRUE(ZEKIST(ZEKGET(data, 8)));
}

TEST_F(PickModeArrays, TheDetailListLetsOnlyItsKindsBePicked) {
    const int32_t mode = FDFINM(view_, "detail", "KRV_PICK_DETAIL", 1);
    ASSERT_NE(mode, 0);
    // The token of the INPUT slot is fetched once; set() writes through it, so the next EVQDET
    // sees the new list.
    const int32_t kinds = ZEKGET(FQVDCB(mode), 6);
    EXPECT_TRUE(EVQDET(mode, "FACET")) << "the default one blank lets every kind be picked";
    const auto set = [&](std::string_view text) {
        const std::vector<int32_t> words(text.begin(), text.end());
        ZEKSSV(kinds, words, static_cast<int32_t>(words.size()));
    };
    set("vertex edge");
    // Matches although the list is in lower case and the kind has trailing blanks.
    EXPECT_TRUE(EVQDET(mode, "VERTEX  "));
    EXPECT_TRUE(EVQDET(mode, "EDGE"));
    EXPECT_FALSE(EVQDET(mode, "FACET"));
    set("x");
    EXPECT_TRUE(EVQDET(mode, "FACET")) << "one character does not restrict";
}

}  // namespace
}  // namespace krv::testing
