// "Define primitive attributes" as a bundle edit list of the driver's kinds:
// each definition checked against the device table of its kind, bound to a
// record of the kind once every item passed, and none bound when one fails;
// the items the text marks DEVICE are releases, which no table checks.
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

// End to end: the interface routine reads the text, the driver checks the
// records as an edit list and marks its views for redrawing either way.
TEST_F(CanvasTest, PrimitiveAttributesAreCheckedAsAnEditListOfTheDeviceTables) {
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
        {"HATCH 4,DASH,NOLPICTURE,DEVICE 'GDI' 1.5 2,HATCH 9,HATCH 11", {}},
        {"CROSS,TCHAIN", {}},
        // A DEVICE item releases: its value is not looked up.
        {"DEVICE 'GDI' 1,HATCH 12", {}},
        {"HATCH 12", {{124, 2}}},             // no such hatch
        {"LPATTERN 3", {{124, 2}}},           // nor line pattern
        {"GLYPH 77", {{124, 2}}},
        {"NOGLYPH", {{124, 2}}},              // the glyph list has no entry "none"
        {"WIDTH 3", {{125, 2}}},              // no table defines widths
        {"BOXING 6", {{125, 2}}},             // the boxing list carries no kind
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
    static std::vector<int32_t> bound(int32_t kind) {
        const int32_t e = primitive_attribute_bundle(kind);
        std::vector<int32_t> words(static_cast<std::size_t>(e != 0 ? HQLNIR(e) : 0));
        if (!words.empty()) HGETIA(e, 1, words, static_cast<int32_t>(words.size()));
        return words;
    }
};

// A hatch bound once keeps its record; a list that fails binds nothing and
// leaves the record it reserved free for the next definition.
TEST_F(DefinitionRecords, DefinitionsAreBoundOnlyWhenEveryItemPasses) {
    EXPECT_EQ(define_primitive_attributes(element_of({3, 6, 4})), 1);
    EXPECT_EQ(define_primitive_attributes(element_of({3, 6, 4})), 1);
    EXPECT_EQ(bound(6), (std::vector<int32_t>{3, 4, -1}));
    EXPECT_EQ(define_primitive_attributes(element_of({3, 6, 9, 3, 6, 12})), 0);
    EXPECT_EQ(queued_errors(), (Errors{{124, 2}}));
    EXPECT_EQ(bound(6), (std::vector<int32_t>{3, 4, -1, 3, 0, -2}));
    EXPECT_EQ(define_primitive_attributes(element_of({3, 6, 10, 3, 4, 8193})), 2);
    EXPECT_EQ(bound(6), (std::vector<int32_t>{3, 4, -1, 3, 10, -2}));
    EXPECT_EQ(bound(4), (std::vector<int32_t>{3, 8193, -1}));
    EXPECT_TRUE(queued_errors().empty());
}

TEST_F(DefinitionRecords, AFaultyItemBindsNothing) {
    struct Case {
        std::vector<float> reals;
        int32_t error;
    };
    const std::vector<Case> cases{
        {{3, 6, 4, 2, 6}, 99},            // shorter than its kind takes
        {{3, 6, 4, 4, 26, 9}, 99},        // runs past the element's end
        {{4, 6, 4, 1}, 124},              // binds to a record keyed 1, which is missing
        {{3, 6, 4, 3, 31, 1}, 97},        // no attribute 11
        {{3, 1, 2}, 97},                  // colour is not defined here
        {{3, 5, 1}, 125},                 // the pixel list carries no kind
    };
    for (const Case& c : cases) {
        EXPECT_EQ(define_primitive_attributes(element_of(c.reals)), 0) << c.error;
        EXPECT_EQ(queued_errors(), (Errors{{c.error, 2}})) << c.reals.size() << " " << c.error;
        // Records reserved on the way are left free (key 0).
        const std::vector<int32_t> words = bound(6);
        for (std::size_t at = 0; at + 1 < words.size(); at += 3) EXPECT_EQ(words[at + 1], 0) << c.error;
    }
}

}  // namespace
}  // namespace krv::testing
