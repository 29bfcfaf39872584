// 2D views on a shown form: plot files shown and refused, the window held
// within the limits, the scroll bars in step, clicks and drags zooming,
// the scroll bars panning, saved windows and borders.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_primitives.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "platform/gdi/gdi.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_calls.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"
#include "tests/ui/gadgets/plplot/plot_writer.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_words.h"

namespace krv::testing {
namespace {

// The corners come as left, bottom, right, top. This is the extent of the fixture's plot, whose
// header says 1000 x 1000 in tenths, so a share of the limits reads directly as a percentage.
constexpr KernelWindow kLimits{0.0F, 0.0F, 100.0F, 100.0F};

using PlugCall = std::tuple<int32_t, int32_t, int32_t>;
// The view event plug is a plain function without a test object, so its calls are kept in a static
// list. The list outlasts a test and has to be cleared before use.
std::vector<PlugCall>& plug_calls() {
    static std::vector<PlugCall> calls;
    return calls;
}
void record_view_event(int32_t action, int32_t view, int32_t event) { plug_calls().emplace_back(action, view, event); }

class View2d : public ShownFormsTest {
protected:
    // The order matters: the form gets a real panel as its window, the view gets its container and
    // size, and then FZBG2D builds the view's widgets from these. The plot comes last, so every
    // test begins with a picture shown and the window on its limits.
    void SetUp() override {
        ShownFormsTest::SetUp();
        form_ = make_form("P");
        HPUTI1(form_, form_word::WINDOW, kandor::UICRPN(0, "!!P", 0, 0, 400, 300, "P", 0));
        FDF2DV(form_, "V", view_);
        HPUTI1(view_, gadget_word::CONTAINER, form_);
        FSGVSZ(view_, 30.0F, 12.0F);
        int32_t status = -1;
        FZBG2D(view_, status);
        ASSERT_EQ(status, 0);
        ASSERT_NE(FQVWGT(view_), 0);
        // A plot of 100 x 100 in picture units (tenths of its numbers).
        ASSERT_EQ(show(plot("square.plt", PlotWriter().header(1000, 1000).move(0, 0).draw(500, 500).end())), 0);
        ASSERT_EQ(reported_lines(), "");
    }
    // Reads the error lines before the base class takes the forms down. A test that provokes an
    // error must have fetched its lines by then.
    void TearDown() override {
        EXPECT_EQ(reported_lines(), "") << "nothing reported an error the test did not ask for";
        ShownFormsTest::TearDown();
    }

    // Writes the plot into the test's temporary directory and returns its path, so callers can
    // build broken plots in the same way as good ones.
    std::string plot(std::string_view name, const PlotWriter& writer) {
        const std::string path = directory_.file(std::string(name));
        write_whole_file(path, writer.bytes());
        return path;
    }
    // FADVPL's result for the file named as commands name it.
    int32_t show(const std::string& path) {
        int32_t result = -1;
        FADVPL(view_, "/" + path, 1, result);
        return result;
    }
    // Asks the kernel and not the gadget, so a window that was stored in the view but never handed
    // on would be noticed.
    KernelWindow window() const {
        KernelWindow w{};
        GQUWIN(FQG2VW(view_), "REQUESTED", w);
        return w;
    }
    // The window passes through the same fitting as a user's zoom, so what window() returns can
    // differ from w when w reaches past the limits or is too small.
    void set_window(const KernelWindow& w) const { F2ZOOM(view_, window_mode::NEW_WINDOW, w); }
    static float width_of(const KernelWindow& w) { return w[2] - w[0]; }
    static float centre_x(const KernelWindow& w) { return (w[0] + w[2]) / 2.0F; }
    // The picture point under a pixel of the canvas.
    std::array<float, 2> point_at(int32_t x, int32_t y) const {
        // The conversion uses the window in force at the moment of the call, so a point needed for
        // comparison must be taken before an event changes the window.
        std::array<float, 2> p{};
        GUTPNT(FQG2VW(view_), {x, y}, p);
        return p;
    }
    // A mouse event of the dispatcher at the pixel with the modifier bits.
    void mouse(int32_t code, int32_t x, int32_t y, bool control = false, bool shift = false) const {
        // The dispatcher's event packet is shared, and the handler receives just the code.
        // Position and modifiers must therefore be in the packet before FV2WIN is called. Bit 0 is
        // control and bit 1 is shift; code 22 presses, 23 moves and 24 releases.
        const int32_t packet = QEVPKT();
        FZEVBG(packet, code);
        FZEVSP(packet, x, y);
        FZEVSB(packet, 0, control);
        FZEVSB(packet, 1, shift);
        FV2WIN(0, view_, code);
    }
    void scroll(int32_t code, float value) const {
        // The bar's new position, a share from 0 to 1, travels in the same packet as the mouse
        // data and must be set before FV2PAN reads it.
        const int32_t packet = QEVPKT();
        FZEVBG(packet, code);
        FZEVSR(packet, value);
        FV2PAN(0, view_, code);
    }
    int32_t bar(int32_t word) const { return HGETI1(view_, word); }
    // Just the total is wanted; the array is the room GQUPIL needs for the numbers it lists.
    static int32_t picture_count() {
        std::array<int32_t, 8> pictures{};
        int32_t total = 0;
        GQUPIL(1, 8, pictures, total);
        return total;
    }

    TempDir directory_;
    int32_t form_ = 0;
    int32_t view_ = 0;
};

TEST_F(View2d, APlotFileBecomesThePictureWithItsExtentAsLimits) {
    const int32_t picture = FQG2PC(view_);
    EXPECT_GT(picture, 0);
    const int32_t pictures_before = picture_count();
    KernelWindow limits{};
    FQG2LM(view_, limits);
    EXPECT_EQ(limits, kLimits);
    EXPECT_EQ(window(), kLimits) << "the kernel view opens on the limits";
    EXPECT_NE(FQG2VW(view_), 0);
    std::array<char, 300> name{};
    int32_t length = 0;
    FQG2PF(view_, name, length);
    EXPECT_EQ(std::string(name.data(), static_cast<std::size_t>(length)), "/" + directory_.file("square.plt"));

    // The plot's line reaches the canvas's window through the kernel view.
    FUP2VW(view_, 0);
    const gdi::Raster* raster = gdi::window_raster(kandor::kandor_canvas_window(kandor::UIGTPO(FQVWGT(view_), '?')));
    ASSERT_NE(raster, nullptr);
    int32_t drawn = 0;
    // The background is sampled in the middle of the top row. The plot's line runs from (0, 0) to
    // (50, 50) in limits of 100 x 100, so it ends halfway up and never touches that pixel.
    const gdi::Colour background = raster->pixel(raster->width / 2, 0);
    for (int32_t y = 0; y < raster->height; ++y) {
        for (int32_t x = 0; x < raster->width; ++x) drawn += raster->pixel(x, y) != background ? 1 : 0;
    }
    EXPECT_GT(drawn, 10) << "a diagonal across half the picture";

    // Each failure keeps the picture shown and says why.
    const struct {
        std::string path;
        const char* message;
        int32_t result;
    } failures[] = {
        {directory_.file("missing.plt"), "(61,251)", 1},
        {plot("headless.plt", PlotWriter().move(1, 1).fill_to(500).end()), "(61,231)", 0},
        {plot("empty.plt", PlotWriter()), "(61,230)", 0},
    };
    // The result alone does not tell a failure: the two damaged plots return 0 like a good one,
    // and the missing file returns 1. The message number is what tells the cases apart.
    for (const auto& f : failures) {
        EXPECT_EQ(show(f.path), f.result) << f.path;
        // Fetching the lines also removes them, which is why the check in TearDown still finds
        // none.
        EXPECT_NE(reported_lines().find(f.message), std::string::npos) << f.path;
        EXPECT_EQ(FQG2PC(view_), picture) << f.path;
        FQG2LM(view_, limits);
        EXPECT_EQ(limits, kLimits);
    }
    EXPECT_EQ(picture_count(), pictures_before) << "the failures left no picture behind";

    // Clearing deletes the picture; the view shows the empty picture again.
    V2PCLE(view_);
    EXPECT_EQ(FQG2PC(view_), 0);
    FQG2PF(view_, name, length);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(picture_count(), pictures_before - 1);
}

TEST_F(View2d, APictureFileShowsItsFirstPictureWithItsExtentAsLimits) {
    // The picture is built in the kernel, saved, and deleted before the view reads the file, so
    // what the view shows can have come from the file alone.
    constexpr int32_t kSaved = 40;
    GDFPIC(kSaved, {0.0F, 0.0F, 50.0F, 20.0F});
    GSTPIC(kSaved);
    int32_t segment = 0;
    GDFSEG("DFIRST", segment);
    GDFPGP(1);
    const std::array<float, 4> line{5.0F, 2.0F, 45.0F, 18.0F};
    GOPPLN(1, line);
    GRLPIC();
    const std::string path = directory_.file("pictures.dat");
    int32_t file = 0;
    ASSERT_TRUE(FHFIND(path, "NEW,MODIFY", "DB,BL 32", file));
    const std::array<int32_t, 1> saved{kSaved};
    ASSERT_TRUE(GSVPI0(file, "SAVED", 1, saved));
    // The file is closed before the view opens it by name, and the bounds are asked for while the
    // kernel still has the picture.
    FHLOSE(file, "KEEP");
    KernelWindow bounds{};
    GQUPIB(kSaved, bounds);
    GDLPIC(kSaved);

    FADPIC(view_, "/" + path);
    const int32_t picture = FQG2PC(view_);
    ASSERT_GT(picture, 0);
    KernelWindow read_back{};
    GQUPIB(picture, read_back);
    EXPECT_EQ(read_back, bounds);
    KernelWindow limits{};
    FQG2LM(view_, limits);
    EXPECT_EQ(limits, bounds);
    EXPECT_EQ(window(), bounds) << "the form's window exists: the kernel view opened";
    // No message is fetched here, so TearDown also proves that FADPIC reports nothing for a
    // missing file, unlike FADVPL above.
    FADPIC(view_, "/" + directory_.file("nothing.dat"));
    EXPECT_EQ(FQG2PC(view_), picture) << "a file that does not open changes nothing";
}

// FCHBOX changes the window in place and sets two flags. A window that fits in size is moved: 950
// to 1050 is 50 over and becomes 900 to 1000. One that is too wide is cut, side by side: only x
// changes in the fourth case. The smallest width is 1000 / 300 = 3.33, so 499 to 501 grows by half
// of that on either side of 500, to 498.33 and 501.67. Just the last two kinds ring the bell.
TEST_F(View2d, WindowsAreHeldWithinTheLimitsAndNeverBeyond300Times) {
    const KernelWindow limits{0.0F, 0.0F, 1000.0F, 1000.0F};
    const struct {
        KernelWindow given;
        KernelWindow fitted;
        bool changed;
        bool beep;
    } cases[] = {
        {{100, 100, 300, 300}, {100, 100, 300, 300}, false, false},
        // Panning past the right limit keeps the width.
        {{950, 0, 1050, 100}, {900, 0, 1000, 100}, true, false},
        {{-50, -20, 50, 80}, {0, 0, 100, 100}, true, false},
        // Wider than the limits: cut to them, with the bell.
        {{-100, 0, 1200, 100}, {0, 0, 1000, 100}, true, true},
        // 500 times smaller becomes 300 times smaller, about its centre.
        {{499, 499, 501, 501}, {500 - 1000.0F / 600, 500 - 1000.0F / 600, 500 + 1000.0F / 600, 500 + 1000.0F / 600},
         true, true},
    };
    for (const auto& c : cases) {
        // The flags start at the opposite of what is expected, so a flag that FCHBOX forgets to
        // set fails the check.
        KernelWindow w = c.given;
        bool changed = !c.changed;
        bool beep = !c.beep;
        FCHBOX(limits, w, changed, beep);
        for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(w[k], c.fitted[k], 1e-3) << c.given[0] << " " << k;
        EXPECT_EQ(changed, c.changed) << c.given[0];
        EXPECT_EQ(beep, c.beep) << c.given[0];
    }
    // Limits or a window without an extent leave the window as it was.
    for (const auto& [l, given] : {std::pair<KernelWindow, KernelWindow>{{0, 0, 0, 100}, {10, 10, 20, 20}},
                                   {{0, 0, 100, 100}, {10, 10, 10, 20}}, {{5, 5, 5, 5}, {5, 5, 5, 5}}}) {
        KernelWindow w = given;
        bool changed = true;
        bool beep = true;
        FCHBOX(l, w, changed, beep);
        EXPECT_EQ(w, given);
        EXPECT_FALSE(changed);
        EXPECT_FALSE(beep);
    }

    // Through the view: the kernel's window follows the fit.
    set_window({49.9F, 49.9F, 50.1F, 50.1F});
    // The window asked for is 0.2 wide, which is 500 times smaller than the limits, so it opens to
    // 100 / 300 = 0.333 about the same centre.
    EXPECT_NEAR(width_of(window()), 100.0F / 300.0F, 1e-4);
    EXPECT_NEAR(centre_x(window()), 50.0F, 1e-4);
}

// Attribute '-' is the length of the slider and 10 its position, both as shares of the limits.
// Across, 25 to 75 gives 50 / 100 = 0.5 at 25 / 100 = 0.25. Down, 10 to 30 gives 0.2, and the
// position counts from the top: (100 - 30) / 100 = 0.7.
TEST_F(View2d, ScrollBarsShowTheWindowsPartOfTheLimits) {
    set_window({25.0F, 10.0F, 75.0F, 30.0F});
    const int32_t across = bar(view2d_word::HORIZONTAL_BAR);
    const int32_t down = bar(view2d_word::VERTICAL_BAR);
    EXPECT_FLOAT_EQ(kandor::UIGTRL(across, '-'), 0.5F);
    EXPECT_FLOAT_EQ(kandor::UIGTRL(across, 10), 0.25F);
    EXPECT_FLOAT_EQ(kandor::UIGTRL(down, '-'), 0.2F);
    EXPECT_FLOAT_EQ(kandor::UIGTRL(down, 10), 0.7F) << "position 0 shows the top of the limits";

    // Limits without an extent give full bars at the start, never NaN.
    FSG2LM(view_, {0.0F, 0.0F, 0.0F, 100.0F});
    // A share of a zero extent would be a division by zero. FZ2SSP must set the bars without
    // touching the window, hence the window is kept for comparison.
    const KernelWindow before = window();
    FZ2SSP(view_);
    for (const int32_t b : {across, down}) {
        EXPECT_EQ(kandor::UIGTRL(b, '-'), 1.0F);
        EXPECT_EQ(kandor::UIGTRL(b, 10), 0.0F);
    }
    EXPECT_EQ(window(), before);
}

// The window starts 20 wide, and a click scales it by 1.5 or by 1.5 x 1.5 = 2.25. Plain gives 30
// and control 45, both zooming out; shift gives 13.33 and control with shift 8.89, both zooming
// in. None of these reaches the limits from the centre, so the fitting does not disturb the
// numbers.
TEST_F(View2d, AClickZoomsAboutItsPointAndADragToItsRectangle) {
    const KernelWindow start{40.0F, 40.0F, 60.0F, 60.0F};
    const struct {
        bool control;
        bool shift;
        float width;
    } clicks[] = {
        {false, false, 30.0F},
        {false, true, 20.0F / 1.5F},
        {true, true, 20.0F / 2.25F},
        {true, false, 45.0F},
    };
    for (const auto& c : clicks) {
        set_window(start);
        const int32_t canvas = FQVWGT(view_);
        const kandor::WidgetRect r = kandor::UI_get_rect(canvas);
        const int32_t x = r.width / 2;
        const int32_t y = r.height / 2;
        // A press and a release at one pixel make a click. The zoom happens at the release; the
        // press just changes the cursor.
        mouse(22, x, y, c.control, c.shift);
        EXPECT_EQ(FQVCTY(view_), kDragCursor);
        mouse(24, x, y, c.control, c.shift);
        EXPECT_NEAR(width_of(window()), c.width, 1e-3) << c.control << c.shift;
        // The point is read after the zoom, so the check says that the clicked pixel now shows the
        // window's centre. The tolerance covers the halving of the canvas size to whole pixels.
        EXPECT_NEAR(centre_x(window()), point_at(x, y)[0], 0.5F);
        EXPECT_EQ(FQVCTY(view_), kView2dCursor) << "the cursor comes back";
    }

    // A drag of more than 10 pixels in one direction only changes nothing;
    // in both it becomes the window.
    set_window({0.0F, 0.0F, 100.0F, 100.0F});
    const kandor::WidgetRect r = kandor::UI_get_rect(FQVWGT(view_));
    const int32_t x = r.width / 2;
    const int32_t y = r.height / 2;
    int32_t open_before = -1;
    std::array<int32_t, 3> position_before{};
    // The kernel's open picture and its position are noted here, because a drag must give back
    // whatever kernel state it uses.
    GQUCPS(open_before, position_before);
    // This drag goes 40 pixels across but 2 down, so it is neither a click nor a rectangle. The
    // one after it goes 40 by 30 and counts.
    mouse(22, x - 30, y);
    mouse(23, x + 10, y + 2);
    mouse(24, x + 10, y + 2);
    EXPECT_EQ(window(), kLimits);
    // Both corners are converted before the press, while the old window still applies; after the
    // release the same pixels stand for other points.
    const auto first = point_at(x - 30, y - 20);
    const auto second = point_at(x + 10, y + 10);
    mouse(22, x - 30, y - 20);
    mouse(23, x, y);
    mouse(23, x + 10, y + 10);
    mouse(24, x + 10, y + 10);
    const KernelWindow w = window();
    // Pixels count downwards and the picture upwards, so the corner pressed first need not be the
    // lower one. The smaller and larger values are compared in place of first and second.
    EXPECT_NEAR(w[0], std::min(first[0], second[0]), 1e-3);
    EXPECT_NEAR(w[2], std::max(first[0], second[0]), 1e-3);
    EXPECT_NEAR(w[1], std::min(first[1], second[1]), 1e-3);
    EXPECT_NEAR(w[3], std::max(first[1], second[1]), 1e-3);
    int32_t open = -1;
    std::array<int32_t, 3> position{};
    GQUCPS(open, position);
    EXPECT_EQ(open, open_before) << "the kernel's open picture is as it was before the drag";
    EXPECT_EQ(position, position_before);
}

TEST_F(View2d, TheScrollBarsPanByTheirChangeOfTheLimits) {
    set_window({20.0F, 20.0F, 40.0F, 40.0F});
    scroll(30, 0.2F);
    scroll(32, 0.3F);
    EXPECT_NEAR(centre_x(window()), 40.0F, 1e-3);
    scroll(34, 0.3F);
    EXPECT_NEAR(centre_x(window()), 40.0F, 1e-3) << "a release without a change stays";
    // Code 29 just marks where the vertical drag begins. The bar stood at (100 - 40) / 100 = 0.6,
    // and counting from there would bring the centre to 50; counting from 0.5 to 0.4 gives 30 + 10
    // = 40.
    scroll(29, 0.5F);
    scroll(33, 0.4F);
    const KernelWindow w = window();
    EXPECT_NEAR((w[1] + w[3]) / 2.0F, 40.0F, 1e-3) << "the vertical bar moved back moves the window up";
}

TEST_F(View2d, EventsTheViewDoesNotKnowReachTheViewEventPlug) {
    ASSERT_TRUE(FSTPLG(&record_view_event, forms_plug::kViewEvent));
    plug_calls().clear();
    mouse(26, 10, 10);
    scroll(35, 0.5F);
    // Code 31 is one the view handles itself, so it is missing from the plug's calls. The window
    // already fills the limits and stays there.
    scroll(31, 0.5F);
    EXPECT_EQ(plug_calls(), (std::vector<PlugCall>{{0, view_, 26}, {0, view_, 35}}));
    EXPECT_EQ(window(), kLimits);
}

TEST_F(View2d, SavedWindowsComeBackAndANewPictureForgetsThem) {
    const KernelWindow saved{10.0F, 10.0F, 30.0F, 30.0F};
    set_window(saved);
    FV2SAV(view_, 1);
    set_window({50.0F, 50.0F, 90.0F, 90.0F});
    FV2RES(view_, 3);
    EXPECT_EQ(window()[0], 50.0F) << "an empty slot does nothing";
    FV2RES(view_, 1);
    EXPECT_EQ(window(), saved);
    // The window shown goes to slot 5 and then slot 0 is asked for; the window must stay as it is
    // through both.
    FV2SAV(view_, 5);
    FV2RES(view_, 0);
    EXPECT_EQ(window(), saved);
    // The line reaches just 1 unit, but the extent comes from the header, so the new limits equal
    // the old ones and the window is expected back on kLimits. Restoring slot 1 must then change
    // nothing.
    ASSERT_EQ(show(plot("again.plt", PlotWriter().header(1000, 1000).move(0, 0).draw(10, 10).end())), 0);
    FV2RES(view_, 1);
    EXPECT_EQ(window(), kLimits) << "the new picture's view forgot the slot";
}

TEST_F(View2d, NewLimitsBecomeTheWindowAndAPictureLeavesEveryViewShowingIt) {
    set_window({10.0F, 10.0F, 20.0F, 20.0F});
    int32_t result = -1;
    // The corners are given the wrong way round on purpose: 80, 60 before 20, 0. Each pair is
    // sorted on its own, and the window then takes the whole of the new limits, which fills the
    // bar.
    V2LIMT(view_, {80.0F, 60.0F, 20.0F, 0.0F}, result);
    EXPECT_EQ(result, 0);
    KernelWindow limits{};
    FQG2LM(view_, limits);
    EXPECT_EQ(limits, (KernelWindow{20.0F, 0.0F, 80.0F, 60.0F})) << "kept in order";
    EXPECT_EQ(window(), limits);
    EXPECT_EQ(kandor::UIGTRL(bar(view2d_word::HORIZONTAL_BAR), '-'), 1.0F);

    // The second view is defined without building its widgets, and still it must be found and
    // cleared when the shared picture goes.
    int32_t other = 0;
    FDF2DV(form_, "W", other);
    const int32_t picture = FQG2PC(view_);
    FSG2PC(other, picture);
    // The picture is taken out of the views here; the test then deletes it from the kernel itself
    // at the end.
    FDL2PC(picture);
    EXPECT_EQ(FQG2PC(view_), 0);
    EXPECT_EQ(FQG2PC(other), 0);
    EXPECT_EQ(FQG2VW(view_), 0) << "no picture, no kernel view of its own";
    GDLPIC(picture);
}

TEST_F(View2d, BordersShowAndHideTheScrollBars) {
    const int32_t across = bar(view2d_word::HORIZONTAL_BAR);
    ASSERT_NE(across, 0);
    // Attribute 19 reads 1 while a widget is shown and 0 while it is hidden. The same bar number
    // is used before and after V2FRAM, so borders switch existing bars on and off and do not
    // create new ones.
    EXPECT_EQ(kandor::UIGTIN(across, 19), 0) << "without borders the bars exist hidden";
    V2FRAM(view_, 1);
    EXPECT_EQ(FQG2BD(view_), 1);
    EXPECT_EQ(kandor::UIGTIN(across, 19), 1);
    V2FRAM(view_, 0);
    EXPECT_EQ(kandor::UIGTIN(bar(view2d_word::VERTICAL_BAR), 19), 0);
}

}  // namespace
}  // namespace krv::testing
