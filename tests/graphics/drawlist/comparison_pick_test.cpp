// The mouse on a comparison view showing a listed sheet picture of three
// tagged objects: a drag highlights one item at a time and calls the kernel
// only when the item changes, and a click with no command waiting runs the
// view's callback with PGOTO and the object's reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "checks/compare/comparison_start.h"
#include "checks/compare/cvlib/comparison_view.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "graphics/drawlist/korvalfm/view_gadgets.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "graphics/drawlist/recreate/display_recreation.h"
#include "runtime/output/query_routines.h"
#include "graphics/drawlist/view_events.h"
#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_primitives.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "module/cursor_pick.h"
#include "platform/kandor/kandor.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/input_modes.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_words.h"

namespace krv::testing {
namespace {

constexpr int32_t kPicture = 50;
constexpr std::array<int32_t, 2> kSheet{77, 1};
constexpr int32_t kComparisonSubtype = 3;

// The kernel calls a plain function that can hold no state, so the names it reports gather in this
// one list, which event() empties before it sends an event.
std::vector<std::string>& kernel_routines() {
    static std::vector<std::string> names;
    return names;
}
// The trace call of every kernel routine, by name.
void record_routine(std::span<const char> names, int32_t width, int32_t index, int32_t count,
                    std::span<const int32_t> /*pairs*/) {
    // A report that carries parameter pairs is passed over, so a routine is listed once, from its
    // report with a count of zero.
    if (count != 0 || width <= 0) return;
    // The names lie end to end in blocks of the given width and the index counts from 1: with
    // width 6, index 3 starts at character 12 and covers 12 to 17.
    const std::size_t at = static_cast<std::size_t>(width) * static_cast<std::size_t>(index - 1);
    if (at + 6 > names.size()) return;
    kernel_routines().emplace_back(names.data() + at, 6);
}

// SetUp draws the sheet picture, lists it with the comparison views, then builds the form and view
// and puts the sheet on it. The tests send mouse events through event() and read the result in
// cursor_pick_record(). The view settings, the pick record and the kernel callback are global, so
// SetUp and TearDown put them in a known state around each test.
class ComparisonPick : public ShownFormsTest {
protected:
    void SetUp() override {
        ShownFormsTest::SetUp();
        draw_sheet();
        CVINIT();
        const ComparisonViewRecord& record = comparison_view_record();
        // The group 77, 1, 50 goes in just past the current length; it ties the sheet reference to
        // its picture number, which lets V2PUTP below be given the sheet alone.
        HADDIA(record.pictures, HQLNIR(record.pictures) + 1, std::array{kSheet[0], kSheet[1], kPicture}, 3);
        form_ = make_form("CMP");
        HPUTI1(form_, form_word::WINDOW, kandor::UICRPN(0, "!!CMP", 0, 0, 400, 300, "CMP", 0));
        FDF2DV(form_, "V", view_);
        HPUTI1(view_, gadget_word::CONTAINER, form_);
        FSGVSZ(view_, 30.0F, 12.0F);
        FSGVSB(view_, kComparisonSubtype);
        // Starting from -1 makes the assertions fail if the calls leave the status untouched.
        int32_t status = -1;
        FZBG2D(view_, status);
        ASSERT_EQ(status, 0);
        V2PUTP(view_, kSheet, true, status);
        ASSERT_EQ(status, 0);
        ASSERT_NE(FQG2VW(view_), 0);
        SCURIN(0);
        cursor_pick_record() = CursorPickRecord{};
    }
    void TearDown() override {
        GSTTRC(0);
        // The pointer is null until event() has run, so a test that sends no event leaves the
        // kernel's callback alone.
        if (saved_callback_ != nullptr) GSTERR(saved_callback_);
        CVEXIT();
        ShownFormsTest::TearDown();
    }
    // Three objects, lines across the picture at y = 20, 50 and 80.
    static void draw_sheet() {
        GDFPIC(kPicture, {0, 0, 100, 100});
        GSTPIC(kPicture);
        for (int32_t i = 0; i < 3; ++i) {
            int32_t segment = 0;
            GDFSEG(i == 0 ? "DFIRST" : "NEXT", segment);
            // Four words from position 1 mark the segment: the kind, the reference 12/345, 12/346
            // or 12/347, and the compare state. The pick record and the PGOTO command give this
            // reference back.
            GSTSGU(segment, "INSERT", 1, 4, std::array{view_kind::kDrawing, 12, 345 + i, view_state::kUncompared});
            GDFPGP(1);
            const float y = 20.0F + 30.0F * static_cast<float>(i);
            // The lines run from x = 10 to 90, so the picks at x = 30, 50 and 60 fall on them when
            // y matches; y = 35 lies 15 units from the nearest two.
            GOPPLN(1, std::array{10.0F, y, 90.0F, y});
        }
        GRLPIC();
    }
    // The canvas pixel over the picture point.
    std::array<int32_t, 2> pixel_of(float x, float y) const {
        const auto at = [this](int32_t px, int32_t py) {
            std::array<float, 2> p{};
            GUTPNT(FQG2VW(view_), {px, py}, p);
            return p;
        };
        const std::array<float, 2> origin = at(0, 0);
        // Two sample pixels fix the scale and offset of each axis separately, so an axis that runs
        // the other way needs no special case. The view must not be rotated, and must differ
        // between the two samples to avoid dividing by zero.
        const std::array<float, 2> far = at(100, 100);
        // This turns the mapping round: if pixel 0 is at picture x = 0 and pixel 100 at x = 50,
        // then x = 20 gives 20 * 100 / 50 = pixel 40.
        return {static_cast<int32_t>(std::lround((x - origin[0]) * 100.0F / (far[0] - origin[0]))),
                static_cast<int32_t>(std::lround((y - origin[1]) * 100.0F / (far[1] - origin[1])))};
    }
    // The event at the picture point; the kernel's highlight calls it made.
    int32_t event(int32_t code, float x, float y) {
        // The pixel is worked out before tracing starts, so the queries it makes stay out of the
        // recorded names.
        const std::array<int32_t, 2> at = pixel_of(x, y);
        const int32_t packet = QEVPKT();
        FZEVBG(packet, code);
        FZEVSS(packet, view_event::kSelectButton);
        FZEVSP(packet, at[0], at[1]);
        // The callback is kept in a member so that TearDown can put it back too.
        saved_callback_ = kernel_state().callback;
        GSTERR(record_routine);
        GSTTRC(1);
        // Clearing after the trace is switched on drops names from the previous event and from the
        // set-up calls, leaving those of KRVEVG to be counted.
        kernel_routines().clear();
        KRVEVG(0, view_, code);
        GSTTRC(0);
        GSTERR(saved_callback_);
        // Lighting an item and taking its highlight off cost one call each, so moving from one
        // item to another counts 2 and entering or leaving an item counts 1.
        return static_cast<int32_t>(std::count(kernel_routines().begin(), kernel_routines().end(), "GTHITV"));
    }

    int32_t form_ = 0;
    int32_t view_ = 0;
    GraphicsErrorCallback saved_callback_ = nullptr;
};

TEST_F(ComparisonPick, DraggingHighlightsOneItemAtATime) {
    EXPECT_EQ(event(view_event::kStartMouse, 30, 20), 1);
    EXPECT_EQ(cursor_pick_record().element, (std::array<int32_t, 2>{12, 345}));
    EXPECT_EQ(event(view_event::kMoveMouse, 60, 20), 0) << "within one item";
    EXPECT_EQ(event(view_event::kMoveMouse, 60, 50), 2) << "off the first, onto the second";
    EXPECT_EQ(cursor_pick_record().element, (std::array<int32_t, 2>{12, 346}));
    EXPECT_EQ(event(view_event::kMoveMouse, 60, 20), 2) << "back to the first";
    EXPECT_EQ(event(view_event::kMoveMouse, 60, 35), 1) << "onto nothing";
    // The pointer was already over nothing, so the item has not changed and no call is due.
    EXPECT_EQ(event(view_event::kMoveMouse, 60, 35), 0);
}

TEST_F(ComparisonPick, AClickGoesToThePickedObject) {
    trace_everything();
    event(view_event::kStartMouse, 50, 80);
    // The lines of the press are taken and dropped here, so the search below looks at what the
    // click wrote.
    debug_lines();
    EXPECT_EQ(event(view_event::kClickMouse, 50, 80), 1) << "the highlight taken off";
    const std::vector<std::string> lines = debug_lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "command PGOTO =12/347"), lines.end())
        << ::testing::PrintToString(lines);
    // A click over nothing under a waiting 2D pick keeps the command waiting
    // with no result.
    SCURIN(20);
    // No line passes through y = 35, so the element must come back as 0/0 while the view is still
    // recorded, which tells a miss from a record that was never filled.
    event(view_event::kStartMouse, 50, 35);
    event(view_event::kClickMouse, 50, 35);
    EXPECT_EQ(cursor_pick_record().element, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(cursor_pick_record().view, view_);
}

// The display-recreation macro edits each comparison view back to the sheet
// it shows, by the view's form and name.
TEST_F(ComparisonPick, TheRecreatedDisplayGivesTheViewItsSheetAgain) {
    // The enabled state is global; it is read first and put back after the output has been
    // collected, ahead of the assertions that can leave the test early.
    bool enabled = false;
    CMQENA(enabled);
    CMSENA(true);
    QUINI();
    RECDMG();
    std::vector<std::string> lines;
    // A line arrives as one character code per word, so it is turned into text below and its
    // trailing blanks are cut.
    std::vector<int32_t> line(200);
    int32_t position = 0;
    // A count of zero ends the reading; the limit of 100 lines stops the test from hanging if that
    // never comes.
    for (int guard = 0; guard < 100; ++guard) {
        int32_t count = 0;
        QUGTLN(static_cast<int32_t>(line.size()), line, count, position);
        if (count == 0) break;
        std::string text;
        for (int32_t k = 0; k < count; ++k) text += static_cast<char>(line[static_cast<std::size_t>(k)]);
        while (text.ends_with(' ')) text.pop_back();
        lines.push_back(text);
    }
    QUFIN();
    CMSENA(enabled);
    const auto edit = std::find(lines.begin(), lines.end(), "EDIT !!CMP.V COMPARE SHEET =77/1");
    ASSERT_NE(edit, lines.end()) << ::testing::PrintToString(lines);
    // The line after the edit is read next, so it must exist before it is dereferenced.
    ASSERT_NE(edit + 1, lines.end());
    EXPECT_EQ(*(edit + 1), "EXIT");
}

// SHEET in a comparison view's lines shows the current comparison sheet.
TEST_F(ComparisonPick, TheSheetLineShowsTheCurrentSheet) {
    ContentsPair shown{};
    // SetUp already put the sheet on the view; emptying the contents first means that only FCOMP
    // can bring 77/1 back.
    FSGVCO(view_, ContentsPair{0, 0});
    const std::array<int32_t, 2> kept = MGWORK().current_sheet;
    MGWORK().current_sheet = kSheet;
    const int32_t gadget = forms_command_record().current_gadget;
    // FCOMP is given no gadget, so it finds the view through this global record. Both globals are
    // restored before the check.
    forms_command_record().current_gadget = view_;
    int32_t step = 6;
    FCOMP(step);
    forms_command_record().current_gadget = gadget;
    MGWORK().current_sheet = kept;
    FSVWGT(view_, shown);
    EXPECT_EQ(shown, (ContentsPair{kSheet[0], kSheet[1]}));
}

}  // namespace
}  // namespace krv::testing
