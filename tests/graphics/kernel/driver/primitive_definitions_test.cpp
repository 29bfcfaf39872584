#include "graphics/kernel/driver/primitive_definitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/kernel/driver/canvas_fixture.h"
#include "graphics/kernel/driver/view_table.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

using Errors = std::vector<std::pair<int32_t, int32_t>>;

// The device's definitions end to end: the interface routine reads the text,
// the driver checks each record against what it can define and its tables.
TEST_F(CanvasTest, PrimitiveAttributesAreCheckedAgainstTheDeviceTables) {
    open_picture(1);
    const int32_t view = show(1);
    GUPVEW(view, 0);
    GDFHAT(11, "SEPARATION 0,ANGLE 0");
    ASSERT_TRUE(take_errors().empty());
    struct Case {
        const char* text;
        Errors errors;
    };
    const std::vector<Case> cases{
        {"HATCH 4,DASH,NOGLYPH,NOBOXING,DEVICE 'GDI' 1.5 2,HATCH 9,HATCH 11", {}},
        {"NOLPICTURE,CROSS,TCHAIN,BOXING 6", {}},
        {"HATCH 12", {{124, 2}}},             // no such hatch
        {"LPATTERN 3", {{124, 2}}},           // nor line pattern
        {"GLYPH 77", {{124, 2}}},
        {"WIDTH 3", {{125, 2}}},              // the canvas keeps no width table
        {"HATCH 4,QUALITY 2,HATCH 12", {{125, 2}}},  // the first fault alone
        {"SCALE 2", {{125, 2}}},
    };
    for (const Case& c : cases) {
        set_view_int(view_find(view), view_word::kMark, kShown);
        GDFDPA(7, c.text);
        EXPECT_EQ(take_errors(), c.errors) << c.text;
        EXPECT_EQ(view_int(view_find(view), view_word::kMark), kMustRedraw) << c.text;
    }
}

class DefinitionRecords : public CanvasTest {
protected:
    // An element holding the records' reals back to back.
    static int32_t element_of(const std::vector<float>& reals) {
        int32_t element = 0;
        HCRTEL(kernel_state().area, 0, 0, element);
        if (!reals.empty()) HPUTRA(element, 1, reals, static_cast<int32_t>(reals.size()));
        return element;
    }
    struct Seen {
        int32_t code;
        int32_t value;
        std::vector<float> items;
        bool operator==(const Seen&) const = default;
    };
    static Seen seen(const PrimitiveDefinition& d) {
        return {d.code, d.value, std::vector<float>(d.items.begin(), d.items.end())};
    }
};

TEST_F(DefinitionRecords, EveryRecordIsCheckedBeforeAnyIsApplied) {
    const int32_t element = element_of({3, 6, 4, 5, 26, 9, 1.5F, 2, 3, 9, 8193});
    std::vector<Seen> checked;
    std::vector<Seen> applied;
    auto apply = [&applied](const PrimitiveDefinition& d, int32_t& done) {
        applied.push_back(seen(d));
        done = d.device_specific ? 1 : 0;
    };
    const std::vector<Seen> all{{6, 4, {}}, {26, 9, {1.5F, 2}}, {9, 8193, {}}};
    EXPECT_EQ(GKPADF(
                  element,
                  [&checked](const PrimitiveDefinition& d) {
                      checked.push_back(seen(d));
                      return true;
                  },
                  apply),
              1);
    EXPECT_EQ(checked, all);
    EXPECT_EQ(applied, all);
    // The check refusing the second record stops the definitions: none applied.
    checked.clear();
    applied.clear();
    EXPECT_EQ(GKPADF(
                  element,
                  [&checked](const PrimitiveDefinition& d) {
                      checked.push_back(seen(d));
                      return checked.size() < 2;
                  },
                  apply),
              0);
    EXPECT_EQ(checked.size(), 2u);
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(queued_errors().empty());
}

TEST_F(DefinitionRecords, AMalformedRecordDefinesNothing) {
    struct Case {
        std::vector<float> reals;
        int32_t error;
    };
    const std::vector<Case> cases{
        {{3, 6, 4, 2, 6}, 98},            // too short for its code and value
        {{3, 6, 4, 4, 26, 9}, 99},        // runs past the element's end
        {{4, 6, 4, 1}, 99},               // items on a plain attribute
        {{3, 6, 4, 3, 31, 1}, 97},        // no attribute 11
        {{3, 1, 2}, 97},                  // colour is not defined here
        {{3, 5, 1}, 124},                 // the pixel table has no entry 1
        {{3, 6, 4, 3, 27, 2}, 125},       // nor a scale table
    };
    for (const Case& c : cases) {
        int32_t applied = 0;
        GKPADF(
            element_of(c.reals), [](const PrimitiveDefinition&) { return true; },
            [&applied](const PrimitiveDefinition&, int32_t&) { ++applied; });
        EXPECT_EQ(queued_errors(), (Errors{{c.error, 2}})) << c.reals.size() << " " << c.error;
        EXPECT_EQ(applied, 0) << c.error;
    }
}

}  // namespace
}  // namespace krv::testing
