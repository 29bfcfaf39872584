// Events on a 3D view through the forms dispatcher: wheel, middle-button
// drags and clicks, keys, the shared popup, the borders' sliders, and what
// the view declines to the application's view-event plug.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "platform/pelvane/pelvane.h"
#include "support/view_fixture.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/fm3dcanv/view_event_state.h"
#include "ui/gadgets/fm3dcanv/view_popup_entries.h"

namespace krv::testing {
namespace {

using V3 = std::array<float, 3>;
constexpr int32_t kControl = kandor::kControlModifier;
constexpr int32_t kShift = kandor::kShiftModifier;
constexpr int32_t kAlt = kandor::kAltModifier;
// These event codes go into the canvas events, and the plug gets the same number back as its event
// argument when the view declines one.
constexpr int32_t kPress = 22;
constexpr int32_t kMove = 23;
constexpr int32_t kRelease = 24;

// The plug is a plain function without access to the fixture, so its calls are collected in a
// global list that SetUp empties for each test.
std::vector<std::array<int32_t, 3>> g_plugged;
void plug(int32_t action, int32_t view, int32_t event) { g_plugged.push_back({action, view, event}); }

// Each test starts with a view already shown and the recording plug in place, so a test can check
// both what an event did to the camera and whether the view passed it on.
class ViewEvents : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        g_plugged.clear();
        ASSERT_TRUE(FSTPLG(ViewEventPlug{&plug}, forms_plug::kViewEvent));
        show_view(40.0F, 20.0F);
        ASSERT_NE(canvas(), 0);
    }
    void TearDown() override {
        FDFPLG();
        // The drag and slider states live outside the fixture. Without this reset, a drag or a
        // remembered slider value could reach the next test.
        view_drag_state() = {};
        view_slider_state() = {};
        ViewTest::TearDown();
    }
    float word(int32_t n) const { return HGETRF(view_, n); }
    V3 through() const { return view_vector(view_, view3d_word::THROUGH); }
    V3 eye() const { return view_eye(view_); }
    std::string footer(int32_t part) const {
        // Footer parts count from 1, so part 1 is the word FOOTER itself.
        return kandor::UI_get_char(HGETI1(view_, view3d_word::FOOTER + part - 1), widget_text::LABEL);
    }
    // The whole distance comes in a single move, and the release adds none. The distance must be
    // at least four pixels, or the gesture counts as a click.
    void drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t modifiers = 0) {
        middle(kPress, x0, y0, modifiers);
        middle(kMove, x1, y1, modifiers);
        middle(kRelease, x1, y1, modifiers);
    }
};

TEST_F(ViewEvents, TheWheelScalesTheRadius) {
    struct Step {
        bool towards;
        int32_t modifiers;
        float factor;
    };
    // The factors are powers of 1.5: the first power plain, the square with Control (2.25), the
    // fourth root with Shift (1.1067) and the square root with both (1.2247). Turning the other
    // way divides by the same factor.
    for (const Step& s : {Step{true, 0, 1.5F}, Step{false, 0, 1.0F / 1.5F}, Step{true, kControl, 2.25F},
                          Step{true, kShift, 1.1066819F}, Step{false, kControl | kShift, 1.0F / 1.2247449F}}) {
        // Each case starts at 100 again so that the factors do not pile up.
        V3RADI(view_, 100.0F);
        wheel(s.towards, s.modifiers);
        EXPECT_NEAR(V3XRAD(view_), 100.0F * s.factor, 1e-3F) << s.towards << " " << s.modifiers;
    }
    // A wheel event the view has used must not reach the application as well.
    EXPECT_TRUE(g_plugged.empty());
}

TEST_F(ViewEvents, AMiddleDragStartsAtFourPixelsAndThenEveryMoveActs) {
    V3MOUS(view_, "Zoom", 4);
    V3RADI(view_, 100.0F);
    const V3 t0 = through();
    middle(kPress, 50, 50);
    middle(kMove, 50, 47);
    EXPECT_EQ(V3XRAD(view_), 100.0F) << "3 pixels are still a click";
    middle(kMove, 50, 46);
    // The distance counts from the press, so the pixels held back before the drag began are not
    // lost: 4 pixels up give 100 * 2^(-4/200), about 98.62.
    EXPECT_NEAR(V3XRAD(view_), 100.0F * std::exp2(-4.0F / 200.0F), 1e-3F);
    middle(kMove, 50, 45);
    EXPECT_NEAR(V3XRAD(view_), 100.0F * std::exp2(-5.0F / 200.0F), 1e-3F) << "one pixel acts once dragging";
    middle(kRelease, 50, 45);
    EXPECT_EQ(through(), t0) << "the end of a drag picks nothing";

    // 200 pixels up halve the radius; Control needs 40, Shift 1600.
    for (const auto& [pixels, modifiers] : {std::pair{200, 0}, std::pair{40, kControl}, std::pair{1600, kShift}}) {
        V3RADI(view_, 100.0F);
        // Control makes a pixel count five times and Shift an eighth, so each case amounts to 200
        // plain pixels and halves the radius. Starting at y = 2000 leaves room for 1600 pixels
        // upwards.
        drag(50, 2000, 50, 2000 - pixels, modifiers);
        EXPECT_NEAR(V3XRAD(view_), 50.0F, 1e-3F) << pixels;
    }
    // A mode taken up during a drag waits for the next press.
    V3RADI(view_, 100.0F);
    // The mode is fixed at the press. The 200 pixels up still zoom from 100 to 50; had Pan taken
    // over at once, the radius would have stayed at 100.
    middle(kPress, 0, 300);
    V3MOUS(view_, "Pan", 3);
    middle(kMove, 0, 100);
    middle(kRelease, 0, 100);
    EXPECT_NEAR(V3XRAD(view_), 50.0F, 1e-3F);
}

TEST_F(ViewEvents, ARotateDragLocksToItsFirstAxis) {
    // The default elevation is -90, the lower end of its range, so a downward tilt would not show
    // without this.
    V3ELEV(view_, 0.0F);
    middle(kPress, 0, 0);
    // The vertical part is the larger one (20 against 10), so this move fixes elevation as the
    // drag's axis: 20 * 90 / 200 = 9 degrees down.
    middle(kMove, 10, 20);
    EXPECT_NEAR(word(view3d_word::ELEVATION), -9.0F, 1e-4F) << "down by 90 degrees per 200 pixels";
    EXPECT_EQ(word(view3d_word::BEARING), 0.0F);
    middle(kMove, 60, 21);
    // Only the 21 vertical pixels since the press count, giving 21 * 0.45 = 9.45; the 60
    // horizontal ones are dropped because the axis is already fixed.
    EXPECT_NEAR(word(view3d_word::ELEVATION), -9.45F, 1e-4F) << "a mostly horizontal move still tilts";
    EXPECT_EQ(word(view3d_word::BEARING), 0.0F);
    middle(kRelease, 60, 21);
    // A new drag decides again.
    drag(0, 0, 20, 1);
    // This time the horizontal part leads, so 20 pixels turn the bearing by 20 * 0.45 = 9 degrees.
    EXPECT_NEAR(word(view3d_word::BEARING), 9.0F, 1e-4F);
    // Walk moves along the view by ten steps per 200 pixels.
    V3MOUS(view_, "Walk", 4);
    V3STEP(view_, 10.0F);
    const V3 t0 = through();
    const V3 d = view_vector(view_, view3d_word::DIRECTION);
    drag(0, 200, 0, 0);
    // The 200 pixels up are ten steps of 10, that is 100 units along the direction read before the
    // drag.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(through()[i], t0[i] + 100.0F * d[i], 1e-2F) << i;
}

TEST_F(ViewEvents, AMiddleClickCentresOnOrTurnsTowardsThePickedPoint) {
    // The point the library answers under the pixel, y from the bottom.
    const auto picked = [this](int32_t x, int32_t y) {
        V3 point{};
        // Window events count y from the top but the library counts from the bottom, hence height
        // - 1 - y.
        pelvane::GLGPOS(view_number(), x, kandor::UIGTIN(canvas(), widget_property::MAPPED_HEIGHT) - 1 - y, point);
        return point;
    };
    // The point is asked for before the click, because the click moves the camera and the same
    // pixel would then answer another point.
    V3 q = picked(30, 20);
    middle(kPress, 30, 20);
    // Two pixels each way stay below the drag threshold, so this is still a click. The expected
    // point belongs to the pixel of the press, not to that of the release.
    middle(kMove, 32, 22);
    middle(kRelease, 32, 22);
    EXPECT_EQ(through(), q) << "parallel: the point becomes the through point";

    V3PERS(view_, kPerspective);
    V3THRU(view_, V3{500.0F, 500.0F, 500.0F});
    // The eye must be read before the click, as both the check that it stays and the expected
    // direction start from it.
    const V3 e0 = eye();
    q = picked(5, 6);
    middle(kPress, 5, 6);
    middle(kRelease, 5, 6);
    const V3 e1 = eye();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(e1[i], e0[i], 0.05F) << "perspective keeps the eye " << i;
    V3 towards{q[0] - e0[0], q[1] - e0[1], q[2] - e0[2]};
    // The stored direction has unit length, so the vector from the eye to the point is divided by
    // its length before the two are compared.
    const float length = std::hypot(towards[0], towards[1], towards[2]);
    const V3 d = view_vector(view_, view3d_word::DIRECTION);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(d[i], towards[i] / length, 1e-5F) << "and looks at the point " << i;
    // In Pan mode a click centres even in perspective.
    V3MOUS(view_, "Pan", 3);
    q = picked(7, 8);
    middle(kPress, 7, 8);
    middle(kRelease, 7, 8);
    EXPECT_EQ(through(), q);
}

TEST_F(ViewEvents, KeysRotatePanWalkAndZoom) {
    struct Turn {
        int32_t key;
        int32_t modifiers;
        float bearing;
        float elevation;
    };
    // One key press turns by 10 degrees, with Control by 45, with Shift by 1 and with both by 4.5.
    for (const Turn& t : {Turn{38, 0, 0, 10}, Turn{98, 0, 0, -10}, Turn{39, kControl, 45, 0}, Turn{100, kShift, -1, 0},
                          Turn{40, kControl | kShift, 0, -4.5F}}) {
        // Both angles go back to 0 for each case, so the expected values are the turn of that
        // single key.
        V3BEAR(view_, 0.0F);
        V3ELEV(view_, 0.0F);
        key(t.key, t.modifiers);
        EXPECT_NEAR(word(view3d_word::BEARING), t.bearing, 1e-4F) << t.key;
        EXPECT_NEAR(word(view3d_word::ELEVATION), t.elevation, 1e-4F) << t.key;
    }
    // With Alt the arrows pan: a sixth of the radius in a parallel view.
    V3ELEV(view_, -90.0F);
    V3RADI(view_, 600.0F);
    V3THRU(view_, V3{0.0F, 0.0F, 0.0F});
    key(39, kAlt);
    EXPECT_NEAR(through()[0], 100.0F, 1e-3F);
    // Control multiplies the pan by ten, so the sixth of the radius, 100, becomes 1000.
    key(38, kAlt | kControl);
    EXPECT_NEAR(through()[1], 1000.0F, 1e-2F);
    // With Alt the up key pans only and must not tilt the view as well.
    EXPECT_EQ(word(view3d_word::ELEVATION), -90.0F);

    // Keypad 9 zooms in a parallel view and walks in a perspective one;
    // plain Page Up zooms only in parallel.
    key(105);
    // One zoom step divides the radius by 1.5: 600 becomes 400.
    EXPECT_NEAR(V3XRAD(view_), 400.0F, 1e-2F);
    key(33);
    EXPECT_NEAR(V3XRAD(view_), 400.0F / 1.5F, 1e-2F);
    V3PERS(view_, kPerspective);
    V3STEP(view_, 10.0F);
    const V3 t0 = through();
    key(105);
    EXPECT_NEAR(through()[2], t0[2] - 10.0F, 1e-3F) << "walked one step down the view";
    key(99, kControl);
    // Against the reference taken before both keys, one step of 10 down and ten steps back up
    // leave +90.
    EXPECT_NEAR(through()[2], t0[2] + 90.0F, 1e-3F) << "and ten back";
    g_plugged.clear();
    key(33);
    // A key the view does not use arrives at the plug as event 35 with action 0.
    EXPECT_EQ(g_plugged, (std::vector<std::array<int32_t, 3>>{{0, view_, 35}})) << "declined in perspective";
}

TEST_F(ViewEvents, FunctionKeysAndTheFooter) {
    // The footer parts are, in order, the direction, the projection, what stays fixed when
    // turning, the mouse mode and the speed. Texts are padded with blanks so that a shorter one
    // covers a longer one.
    EXPECT_EQ(footer(1), "n90d   ");
    EXPECT_EQ(footer(2), "Parallel");
    EXPECT_EQ(footer(3), "Model");
    EXPECT_EQ(footer(4), "Rotate  ");
    key(113);
    EXPECT_EQ(forms_string(view_, view3d_word::MOUSE_MODE), "Zoom");
    EXPECT_EQ(footer(4), "Zoom    ");
    key(114);
    EXPECT_EQ(forms_string(view_, view3d_word::MOUSE_MODE), "Pan");
    key(117);
    EXPECT_EQ(forms_string(view_, view3d_word::MOUSE_MODE), "Walk");
    key(116);
    EXPECT_EQ(forms_string(view_, view3d_word::MOUSE_MODE), "Rotate");
    key(115);
    EXPECT_EQ(V3XPER(view_), kPerspective);
    // A new view's range is four times its radius, which gives an angle of about 28 degrees.
    EXPECT_EQ(footer(2), "Pers< 28");
    key(121);
    EXPECT_EQ(V3XPER(view_), kParallel);
    key(118);
    EXPECT_EQ(V3XWLK(view_), 1);
    // Walk mode turns about the eye, so the footer changes from Model to Eye.
    EXPECT_EQ(footer(3), "Eye  ");
    key(119);
    EXPECT_EQ(V3XGRM(view_), kShaded) << "F8 shades";
    key(119);
    EXPECT_EQ(V3XGRM(view_), kWireline);
    key(120);
    EXPECT_EQ(V3XBRD(view_), 1);
    EXPECT_NE(HGETI1(HGETI1(view_, view3d_word::BEARING_SLIDER), slider_word::WIDGET), 0) << "F9 adds the borders";
    key(38);
    // One key press raises the elevation from -90 to -80, and the footer follows without a
    // separate call.
    EXPECT_EQ(footer(1), "n80d   ");
    // Modifier keys tell the speed; none of them shows blanks.
    key(17, kControl);
    EXPECT_EQ(footer(5), "Fast");
    key(16, kShift | kControl);
    EXPECT_EQ(footer(5), "Medm");
    // The speed text of the previous key has to be wiped, not left standing.
    key(18, kAlt);
    EXPECT_EQ(footer(5), "    ");
    // The modifier keys count as used too, so none of the keys above is passed on.
    EXPECT_TRUE(g_plugged.empty());
}

TEST_F(ViewEvents, ThePopupSavesAndRestoresAllEighteenWords) {
    const int32_t popup = forms_record().view_popup;
    ASSERT_NE(popup, 0);
    const auto entry = [popup](int32_t i) { return HGETI1(popup, view_popup_word::entry(i)); };
    // Walk mode and shading are set before the popup opens, as the toggles are checked against the
    // view's state at that moment.
    HPUTI1(view_, view3d_word::WALK, 1);
    V3STYL(view_, kShaded);
    canvas_event(kPress, kRight);
    EXPECT_EQ(HGETI1(popup, view_popup_word::VIEW), view_);
    EXPECT_EQ(kandor::UIGTIN(HGETI1(popup, view_popup_word::MENU), widget_property::MAPPED), 1) << "shown";
    const std::array<int32_t, 4> toggles{kandor::UIGTIN(entry(7), widget_property::VALUE),
                                         kandor::UIGTIN(entry(8), widget_property::VALUE),
                                         kandor::UIGTIN(entry(9), widget_property::VALUE),
                                         kandor::UIGTIN(entry(10), widget_property::VALUE)};
    EXPECT_EQ(toggles, (std::array<int32_t, 4>{1, 1, 0, 0})) << "eye, shade, borders, perspective";

    V3BEAR(view_, 33.0F);
    V3RADI(view_, 123.0F);
    // Words are numbered from 1, hence the - 1 at the start; the end needs none because it lies
    // one past RADIUS.
    const std::vector<int32_t> saved(HQIXIR(view_).begin() + view3d_word::LIMITS - 1,
                                     HQIXIR(view_).begin() + view3d_word::RADIUS);
    ASSERT_EQ(saved.size(), 18U);
    const int32_t menu = HGETI1(popup, view_popup_word::MENU);
    kandor::kandor_queue_popup_pick(entry(21), menu);  // "S 3"
    // A queued pick takes effect only when the event loop runs, so the loop must run before the
    // camera is changed again.
    kandor::UISTRT();
    V3BEAR(view_, -120.0F);
    V3ELEV(view_, 10.0F);
    V3RADI(view_, 5.0F);
    V3PERS(view_, kPerspective);
    int32_t status = 0;
    // New limits also rewrite the through point, range and radius, so the restore has to bring
    // back much more than the angles.
    V3LIMV(view_, Limits6{0, 5, 0, 5, 0, 5}, status);
    kandor::kandor_queue_popup_pick(entry(15), menu);  // "R 3"
    kandor::UISTRT();
    EXPECT_EQ(std::vector<int32_t>(HQIXIR(view_).begin() + view3d_word::LIMITS - 1,
                                   HQIXIR(view_).begin() + view3d_word::RADIUS),
              saved);
    EXPECT_EQ(footer(1), "n33e90d") << "the footer follows";

    // The mouse-mode items and the toggles.
    kandor::kandor_queue_popup_pick(entry(2), menu);
    kandor::UISTRT();
    // The popup stores the mode name padded with blanks to six characters, while V3MOUS stored
    // just the length it was given.
    EXPECT_EQ(forms_string(view_, view3d_word::MOUSE_MODE), "Pan   ");
    // Both events wait in the queue and are handled in this order in one run, so the last one,
    // setting perspective, decides.
    kandor::kandor_queue_release(entry(10));
    kandor::kandor_queue_activate(entry(10));
    kandor::UISTRT();
    EXPECT_EQ(V3XPER(view_), kPerspective) << "cleared, then set";
    kandor::kandor_queue_release(entry(8));
    kandor::UISTRT();
    EXPECT_EQ(V3XGRM(view_), kWireline);
}

TEST_F(ViewEvents, SlidersTurnTheViewAndARepeatedValueWaitsForANewDrag) {
    // The slider widgets exist only once the borders are on, and the slider events below need
    // them.
    V3FRAM(view_, 1);
    const int32_t bearing = HGETI1(view_, view3d_word::BEARING_SLIDER);
    const int32_t elevation = HGETI1(view_, view3d_word::ELEVATION_SLIDER);
    ASSERT_NE(HGETI1(bearing, slider_word::WIDGET), 0);
    slider_event(bearing, 27, 30);
    EXPECT_EQ(word(view3d_word::BEARING), 30.0F);
    key(39);
    EXPECT_EQ(word(view3d_word::BEARING), 40.0F);
    EXPECT_EQ(kandor::UIGTIN(HGETI1(bearing, slider_word::WIDGET), widget_property::VALUE), 40) << "the slider follows";
    // The value 30 equals the last one this slider delivered, so it is dropped although the view
    // has meanwhile moved to 40.
    slider_event(bearing, 28, 30);
    EXPECT_EQ(word(view3d_word::BEARING), 40.0F) << "the same value again is ignored";
    // Event 26 begins a new drag and clears the remembered value, so the next 30 counts again.
    slider_event(bearing, 26, 0);
    slider_event(bearing, 27, 30);
    EXPECT_EQ(word(view3d_word::BEARING), 30.0F) << "until a new drag starts";
    slider_event(bearing, 27, 500);
    // A slider value is limited rather than wrapped: V3BEAR itself would turn 500 into 140.
    EXPECT_EQ(word(view3d_word::BEARING), 180.0F) << "clamped";
    slider_event(elevation, 27, -200);
    EXPECT_EQ(word(view3d_word::ELEVATION), -90.0F);
    slider_event(elevation, 27, 45);
    EXPECT_EQ(word(view3d_word::ELEVATION), 45.0F);
}

TEST_F(ViewEvents, WhatTheViewDeclinesReachesTheViewEventPlug) {
    key(65);
    canvas_event(30, 0);
    // A view with a popup of its own leaves the right button to the application.
    HPUTI1(view_, gadget_word::POPUP, 1);
    canvas_event(kPress, kRight);
    EXPECT_EQ(g_plugged, (std::vector<std::array<int32_t, 3>>{{0, view_, 35}, {0, view_, 30}, {0, view_, kPress}}));
    // The shared popup notes the view it was opened for, so 0 here shows that the right button did
    // not open it.
    EXPECT_EQ(HGETI1(forms_record().view_popup, view_popup_word::VIEW), 0) << "the shared popup stayed closed";
}

TEST_F(ViewEvents, TheModulesViewIsServedByItsViewObject) {
    FHDFRM(form_, false);
    show_view(40.0F, 20.0F, forms_kind::GM3D, "MODULE");
    V3RADI(view_, 100.0F);
    wheel(true);
    // If both the view object and the general view handler acted on the wheel, the radius would be
    // 225.
    EXPECT_NEAR(V3XRAD(view_), 150.0F, 1e-3F) << "one step, once";
    // Its keys are the view state's: one it does not know reaches nobody.
    key(65);
    // This differs from a G3D view, which hands an unknown key to the plug.
    EXPECT_EQ(g_plugged, (std::vector<std::array<int32_t, 3>>{}));
    key(39);
    // A known key still turns the view by the usual 10 degrees, so the keys do arrive.
    EXPECT_NEAR(word(view3d_word::BEARING), 10.0F, 1e-3F);
}

}  // namespace
}  // namespace krv::testing
