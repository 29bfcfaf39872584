/*
 * Changes global settings and the attributes of single items, then reads the stored values back
 * from gm_settings or from the object. A refused value shows in what stays stored, in the
 * messages, and in a journal that may still record the call as given. The label map and
 * normalisation setters also check what their id names and report an index or item that does not
 * fit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_item_attributes.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_settings.h"
#include "interface_fixture.h"
#include "journal_capture.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::item_of;
using gm_testing::JournalCapture;
using gm_testing::kNaN;
using gm_testing::ModellerTest;
using InterfaceSettingsTest = ModellerTest;

TEST_F(InterfaceSettingsTest, TolerancesNotAboveZeroAreIgnoredSilently) {
    struct Case {
        void (*set)(double);
        // A pointer to the data member lets one loop check each setter against the field it
        // changes.
        double GM_Settings::*setting;
        double at_load;
    };
    const std::vector<Case> cases = {
        {gm_SetDefaultFacetTolerance, &GM_Settings::default_facet_tolerance, 0.1},
        {gm_SetDefaultNormalisationTolerance, &GM_Settings::default_normalisation_tolerance, 1e-6},
        {gm_SetResolutionTolerance, &GM_Settings::resolution_tolerance, 0.1},
    };
    for (const Case& c : cases) {
        // Not a number compares false with everything, so a check for value <= 0 alone would let
        // it in.
        for (const double refused : {0.0, -1.0, kNaN}) {
            c.set(refused);
            EXPECT_EQ(gm_settings().*c.setting, c.at_load);
        }
        c.set(0.5);
        EXPECT_EQ(gm_settings().*c.setting, 0.5);
    }
    // The tangent tolerance has no such lower limit and stores -1.
    gm_SetDefaultTangentTolerance(-1);
    EXPECT_EQ(gm_settings().default_tangent_tolerance, -1);
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceSettingsTest, SettingsJournalTheirValues) {
    JournalCapture journal;
    gm_SetDefaultLabel(-4);
    gm_SetDefaultFacetTolerance(0.25);
    // A 0 is not stored by this setter, yet the call is journalled like the accepted ones.
    gm_SetDefaultNormalisationTolerance(0);
    gm_SetResolutionTolerance(0.125);
    gm_SetDefaultTangentTolerance(2);
    gm_SetClashMode(3);
    const std::vector<std::string> expected = {"gmslab -4", "gmstol 0.25", "gmsnmt 0", "gmsrst 0.125", "gmstnt 2",
                                               "gmsclm 3"};
    EXPECT_EQ(journal.lines(), expected);
    EXPECT_EQ(gm_settings().default_label, -4);
    EXPECT_EQ(gm_settings().clash_mode, 3);
}

TEST_F(InterfaceSettingsTest, LabelAndFacetToleranceOfOneItem) {
    const int32_t box = gm_CreateBox(1, 2, 3);
    JournalCapture journal;
    gm_SetLabel(box, 9);
    EXPECT_EQ(item_of(box).label(), 9);
    // 0 leaves the tolerance at 0.1, while 1e-9 is above zero and accepted, but raised to 1e-6.
    gm_SetFacetTolerance(box, 0);
    EXPECT_EQ(item_of(box).facetTolerance(), 0.1);
    gm_SetFacetTolerance(box, 1e-9);
    EXPECT_EQ(item_of(box).facetTolerance(), 1e-6);
    gm_SetFacetTolerance(box, kNaN);
    EXPECT_EQ(item_of(box).facetTolerance(), 1e-6);
    const std::string name = " box" + std::to_string(box) + " ";
    EXPECT_EQ(journal.lines()[0], "ovxlab" + name + "9");
    // The journal keeps the 1e-9 that was passed, not the 1e-6 that was stored. Index 2 is the
    // third setter call, since item_of adds no line.
    EXPECT_EQ(journal.lines()[2], "ovxtol" + name + "1e-09");
    EXPECT_TRUE(messages().empty());

    gm_SetLabel(0, 1);
    EXPECT_EQ(last_text(), "OVXLAB/gm_SetLabel - Invalid Item id");
    EXPECT_EQ(journal.lines().back(), "ovxlab BAD_ID0 1");
}

TEST_F(InterfaceSettingsTest, LabelMapIndexZeroIsTheLastMember) {
    auto* owner = gm_make<GM_Block>(1, 1, 1);
    // Blocks take no members; links are made directly.
    std::vector<GM_3DInstance*> links;
    for (int i = 0; i < 3; ++i) links.push_back(gm_make<GM_3DInstance>(*owner, *gm_make<GM_Block>(1, 1, 1), nullptr));
    const int32_t id = owner->id();
    JournalCapture journal;
    // The interface counts members from 1 and takes 0 for the last, while memberLabelMap counts
    // from 0. With three members, 0 here reaches index 2 there, and 1 reaches index 0.
    gm_SetLabelMap(id, 0, 10, 5);
    gm_SetLabelMap(id, 1, 2, 1);
    int32_t m = 0;
    int32_t o = 0;
    owner->memberLabelMap(2, m, o);
    EXPECT_EQ(m, 10);
    EXPECT_EQ(o, 5);
    owner->memberLabelMap(0, m, o);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(o, 1);
    EXPECT_EQ(journal.lines()[0], "ovxlbm box" + std::to_string(id) + " 0 10 5");
    // 4 is one past the last member, and -1 is not read as counting from the end.
    for (const int32_t bad : {4, -1}) {
        gm_SetLabelMap(id, bad, 7, 7);
        EXPECT_EQ(last_text(), "OVXLBM/gm_SetLabelMap arg. 2 - Index out of range");
    }
    owner->memberLabelMap(2, m, o);
    EXPECT_EQ(m, 10);
    const int32_t lone = gm_CreateBox(1, 1, 1);
    gm_SetLabelMap(lone, 0, 1, 1);
    EXPECT_EQ(messages().back().code, 2013);
    // The links refer to owner, so they are taken off before it is destroyed.
    owner->removeAllMembers();
    gm_destroy(owner);
}

TEST_F(InterfaceSettingsTest, NormalisationAndTangentToleranceOnlyForNormalisedItems) {
    const int32_t box = gm_CreateBox(1, 1, 1);
    gm_SetNormalisationTolerance(box, 0.5);
    EXPECT_EQ(last_text(), "OVXNMT/gm_SetNormalisationTolerance - Invalid Normalised Item id");
    EXPECT_EQ(messages().back().code, 2000);
    // Both arguments are wrong and both are reported, the tolerance first and the item after it,
    // so the tolerance text is the second last message.
    gm_SetNormalisationTolerance(box, -1);
    // With fewer than two messages the unsigned subtraction below would wrap to a huge index.
    ASSERT_GE(messages().size(), 2U);
    EXPECT_EQ(messages()[messages().size() - 2].text,
              "OVXNMT/gm_SetNormalisationTolerance arg. 2 - Tolerance value not positive");
    EXPECT_EQ(messages()[messages().size() - 2].code, 2015);
    gm_SetTangentTolerance(box, 1);
    EXPECT_EQ(last_text(), "OVXTNT/gm_SetTangentTolerance - Invalid Normalised Item id");
    const int32_t before = static_cast<int32_t>(messages().size());
    gm_SetTangentTolerance(0, 1);
    EXPECT_EQ(last_text(), "OVXTNT/gm_SetTangentTolerance - Invalid 3-D Item id");
    // One message more, not two: an id that names no 3-D item is not also reported as not
    // normalised.
    EXPECT_EQ(static_cast<int32_t>(messages().size()), before + 1);
}

}  // namespace
