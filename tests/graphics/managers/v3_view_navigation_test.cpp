// Navigating the goal's view: the drags of the mouse modes, the wheel, the
// rubber band, the view keys, the preset directions, moves to a box, saved
// views and the display settings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/managers/views/v3_view.h"
#include "platform/pelvane/pelvane.h"
#include "system/memory/memory_areas.h"
#include "tests/graphics/managers/goal_view_fixture.h"
#include "ui/gadgets/fmbutton/button_gadget.h"

namespace krv::testing {
namespace {

// Elevation in degrees of the isometric view, minus the arc tangent of 1 / sqrt(2). With bearing
// 135 it makes the three components of the view direction equal in size, 0.57735 each.
constexpr double kIsometric = -35.264389;

// Adds a mapped V3_View to what V3ViewTest sets up, so each test starts with a library view
// already behind the drags and keys. The tests measure from the start figures: bearing 135,
// through point (0, 0, 1000) and radius kRadius.
class V3ViewNavigation : public V3ViewTest {
protected:
    void SetUp() override {
        // The base class runs first, because the object is built on view_, the gadget it sets up.
        V3ViewTest::SetUp();
        view = std::make_unique<V3_View>(view_);
        view->mapView();
    }
    void TearDown() override {
        // The reverse order of SetUp: the object goes before the gadget it works on.
        view.reset();
        V3ViewTest::TearDown();
    }
    std::unique_ptr<V3_View> view;
};

TEST_F(V3ViewNavigation, DragsStepFromTheAnchorOnceThePointerHasMovedFourPixels) {
    EXPECT_NEAR(view->bearing(), 135.0, 1e-3);
    view->setAnchor(200, 200);
    // Two pixels are below the threshold, so the anchor stays as well as the bearing. The next
    // step is therefore measured from 200 and not from 202: 40 pixels at 0.45 degrees each are the
    // 18 degrees from 135 to 153. An anchor that crept along with small moves would give 152.1.
    view->rotateDrag(202, 200, 0);
    EXPECT_NEAR(view->bearing(), 135.0, 1e-3) << "below 4 pixels";
    EXPECT_EQ(view->anchor(), (std::array<int32_t, 2>{200, 200}));
    view->rotateDrag(240, 200, 0);
    EXPECT_NEAR(view->bearing(), 153.0, 1e-3);
    EXPECT_EQ(view->anchor(), (std::array<int32_t, 2>{240, 200}));
    // A drag that starts sideways turns the bearing to its end.
    const double elevation = view->elevation();
    view->setAnchor(200, 200);
    // The first step goes 30 pixels sideways and 5 down, so the drag counts as sideways and turns
    // by 30 x 0.45 = 13.5 degrees. The second goes 60 pixels straight down and changes neither
    // angle, because the direction was settled by the first.
    view->rotateDrag(230, 205, 0);
    view->rotateDrag(230, 265, 0);
    EXPECT_NEAR(view->bearing(), 153.0 + 13.5, 1e-3);
    EXPECT_NEAR(view->elevation(), elevation, 1e-4);

    // Zoom: 200 pixels up halves the radius; the wheel away makes it 1.5 times.
    view->setAnchor(200, 300);
    view->zoomDrag(200, 100, 0);
    EXPECT_NEAR(view->radius(), 1030.7764, 1e-2);
    EXPECT_TRUE(view->takeChanged());
    // The drag left half the radius, so it is put back; the three wheel steps below then build on
    // one another without a reset.
    view->setRadius(kRadius);
    view->wheelZoom(38, 0);
    EXPECT_NEAR(view->radius(), 3092.3292, 1e-2);
    // Bit 1 makes the step a factor of 4; bits 1 and 2 together give 1.1. Direction 38 multiplies
    // and 37 divides, so the radius runs 2061.55, 3092.33, 773.08, 850.39.
    view->wheelZoom(37, 1);
    EXPECT_NEAR(view->radius(), 3092.3292 / 4.0, 1e-2);
    view->wheelZoom(38, 3);
    EXPECT_NEAR(view->radius(), 3092.3292 / 4.0 * 1.1, 1e-2) << "the slow bit wins";

    // Pan and walk go through the forms routines: the through point moves.
    const D3_Point before = view->throughPoint();
    view->setAnchor(100, 100);
    view->panDrag(300, 100, 0);
    EXPECT_GT(before.distance(view->throughPoint()), 1.0);
}

TEST_F(V3ViewNavigation, TheRubberBandScalesByItsLargerSideAndCentresOnIt) {
    view->startRectangle(150, 175);
    // The library's line width is 5 while the band is open and must be back at 2 once it is
    // finished.
    EXPECT_EQ(pelvane::pelvane_width(), 5.0F);
    view->dragRectangle(250, 225);
    view->finishRectangle(250, 225);
    EXPECT_EQ(pelvane::pelvane_width(), 2.0F);
    // The band is 100 by 50 pixels on a canvas 400 wide. The larger side decides, 100 / 400 = 1/4,
    // and 2061.55 / 4 = 515.388. Scaling by the smaller side would cut off the ends of what was
    // framed.
    EXPECT_NEAR(view->radius(), 515.388, 1e-2);
    // The band's middle is the canvas's: the centre stays within a pixel.
    EXPECT_LT(view->throughPoint().distance(D3_Point(0, 0, 1000)), 2 * kRadius / 400.0 * 1.5);
    EXPECT_TRUE(view->slotSaved(view_slot::ZOOM));
    // A click re-centres on the point under it without zooming.
    view->setAnchor(100, 100);
    view->startRectangle(100, 100);
    // Start and finish on the same pixel make a band of no size, which has to be taken as a click,
    // since scaling by it would give a radius of 0. At radius 515.388 a pixel is about 2.58 units,
    // so the point 100 pixels left of and above the middle is some 364 units away in the view
    // plane, well over the 100 asked for.
    view->finishRectangle(100, 100);
    EXPECT_NEAR(view->radius(), 515.388, 1e-2);
    EXPECT_GT(view->throughPoint().distance(D3_Point(0, 0, 1000)), 100.0);
}

TEST_F(V3ViewNavigation, ViewKeysTurnByWholeDegreesZoomAndSwitch) {
    struct Case {
        int32_t key;
        int32_t modifiers;
        double start_bearing;
        double start_elevation;
        double bearing;
        double elevation;
        double radius;
    };
    // Marks a figure the key must leave at its start value. NaN cannot be mistaken for a real
    // angle or radius, but it also never equals itself, so the check below has to use isnan.
    const double same = std::numeric_limits<double>::quiet_NaN();
    // An arrow turns by 10 degrees, by 45 with bit 1 and by 1 with bit 2, and the fraction is
    // dropped towards zero: 30.5 + 45 gives 75, and -3.5 less 1 gives -4. Elevation stops at 90,
    // so 85 + 10 is 90, while a bearing wraps, so -175 - 10 is 175. Zoom keys use the factor 1.5,
    // or its square root 1.224745 with bits 1 and 2.
    const std::vector<Case> cases{
        {39, 0, 135, kIsometric, 145, same, same},
        {39, 1, 135, kIsometric, 180, same, same},
        {40, 2, 135, kIsometric, same, -36, same},
        {103, 0, 135, kIsometric, same, same, kRadius / 1.5},
        {103, 3, 135, kIsometric, same, same, kRadius / 1.224745},
        {97, 0, 135, kIsometric, same, same, kRadius * 1.5},
        {105, 0, 135, kIsometric, same, same, same},  // walking needs perspective
        {39, 1, 30.5, kIsometric, 75, same, same},
        {40, 2, 135, -3.5, same, -4, same},
        {38, 0, 135, 85, same, 90, same},
        {37, 0, -175, 0, 175, same, same},
    };
    for (const Case& c : cases) {
        // Bearing, elevation and radius are all set again for each case, so no case depends on the
        // one before it. The angles go straight into the gadget's words, which allows fractional
        // starts.
        HPUTR1(view_, view3d_word::BEARING, static_cast<float>(c.start_bearing));
        HPUTR1(view_, view3d_word::ELEVATION, static_cast<float>(c.start_elevation));
        view->setRadius(kRadius);
        view->keyCommand(c.key, c.modifiers);
        const auto expect = [&](double want, double got, double start, const char* what) {
            EXPECT_NEAR(got, std::isnan(want) ? start : want, 1e-3) << what << " key " << c.key << " bits " << c.modifiers;
        };
        expect(c.bearing, view->bearing(), c.start_bearing, "bearing");
        expect(c.elevation, view->elevation(), c.start_elevation, "elevation");
        expect(c.radius, view->radius(), kRadius, "radius");
    }
    // Bearings are not bounded: a huge one wraps to a whole degree, NaN is
    // refused by the forms routine.
    HPUTR1(view_, view3d_word::BEARING, 1e12F);
    view->keyCommand(39, 0);
    // Near 1e12 neighbouring floats are 65536 apart, so ten degrees more cannot be told from none.
    // Only the range and the wholeness of the result are asserted, not a particular angle.
    EXPECT_LE(std::abs(view->bearing()), 180.0);
    EXPECT_EQ(view->bearing(), std::trunc(view->bearing()));
    HPUTR1(view_, view3d_word::BEARING, std::nanf(""));
    view->keyCommand(39, 0);
    EXPECT_TRUE(std::isnan(view->bearing()));

    const int32_t style = view->drawingStyle();
    view->keyCommand(119, 0);  // F8
    EXPECT_NE(view->drawingStyle(), style);
    view->keyCommand(119, 0);
    EXPECT_EQ(view->drawingStyle(), style);
    view->keyCommand(113, 0);  // F2
    EXPECT_EQ(view->getMouseMode(), mouse_mode::ZOOM);
    view->keyCommand(115, 0);  // F4
    EXPECT_EQ(view->projection(), kPerspective);
    // F4 has just switched to perspective, which this step needs: in the table above the same key
    // left the parallel view's radius and angles alone.
    const D3_Point at = view->throughPoint();
    view->keyCommand(105, 0);  // numeric 9 walks in perspective
    EXPECT_GT(at.distance(view->throughPoint()), 0.0);
}

// Numeric 9 and 3 and the page keys walk only in perspective; in a parallel
// view they do nothing, and the page keys with bit 4 zoom only in perspective.
TEST_F(V3ViewNavigation, WalkingKeysWalkInPerspectiveAndDoNothingInAParallelView) {
    // What a key is expected to do. The loop turns it into three checks: whether the through point
    // moved, which radius results, and whether the view reports a change.
    enum Effect { NOTHING, WALK, ZOOM_IN, ZOOM_OUT };
    struct Case {
        int32_t key;
        int32_t modifiers;
        bool perspective;
        Effect effect;
    };
    const std::vector<Case> cases{
        {105, 0, false, NOTHING}, {99, 1, false, NOTHING}, {33, 0, false, NOTHING}, {34, 4, false, NOTHING},
        {105, 0, true, WALK},     {99, 4, true, WALK},     {33, 0, true, WALK},     {34, 2, true, WALK},
        {33, 4, true, ZOOM_IN},   {34, 4, true, ZOOM_OUT}, {103, 0, false, ZOOM_IN},
    };
    for (const Case& c : cases) {
        // The projection and the camera are put back for each case and mapped. The change flag
        // raised by that preparation is then read and thrown away, so the flag read after the key
        // tells about the key alone.
        view->setPerspective(c.perspective);
        V3THRU(view_, Vector3{0.0F, 0.0F, 1000.0F});
        view->setRadius(kRadius);
        view->mapView();
        (void)view->takeChanged();
        view->keyCommand(c.key, c.modifiers);
        const bool walked = view->throughPoint().distance(D3_Point(0, 0, 1000)) > 1e-3;
        EXPECT_EQ(walked, c.effect == WALK) << "key " << c.key << " bits " << c.modifiers;
        // Bit 4 turns the page keys from walking into zooming by 1.5, but numeric 3 still walks
        // with it. Numeric 7 is in the table to show that an ordinary zoom key does work in a
        // parallel view.
        const double radius = c.effect == ZOOM_IN ? kRadius / 1.5 : c.effect == ZOOM_OUT ? kRadius * 1.5 : kRadius;
        EXPECT_NEAR(view->radius(), radius, 1e-2) << "key " << c.key << " bits " << c.modifiers;
        EXPECT_EQ(view->takeChanged(), c.effect != NOTHING) << "key " << c.key << " bits " << c.modifiers;
    }
}

TEST_F(V3ViewNavigation, PresetDirectionsAndMovesToABox) {
    struct Preset {
        int32_t n;
        double bearing;
        double elevation;
    };
    for (const Preset& p : {Preset{0, 0, 90}, Preset{9, -90, -90}, Preset{13, 135, kIsometric}}) {
        view->setDirection(p.n);
        EXPECT_NEAR(view->bearing(), p.bearing, 1e-3) << p.n;
        EXPECT_NEAR(view->elevation(), p.elevation, 1e-3) << p.n;
    }
    // The view still stands at preset 13 from the loop, so an unchanged 135 shows that the number
    // was ignored.
    view->setDirection(14);
    EXPECT_NEAR(view->bearing(), 135, 1e-3) << "14 does nothing";

    // An empty box moves nothing; zooming to a box keeps the range and the
    // view's limits.
    const double range = view->range();
    view->moveToLimits({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(view->throughPoint(), D3_Point(0, 0, 1000));
    // With 0 as its second argument the move to a box is a zoom. The radius becomes half the box's
    // diagonal, 50 x sqrt(3) = 86.6025, and the through point its middle.
    view->MoveTo(9, 0);
    view->moveToLimits({0, 100, 0, 100, 0, 100});
    EXPECT_NEAR(view->radius(), 86.6025, 1e-3);
    EXPECT_NEAR(view->range(), range, 1e-2);
    EXPECT_EQ(view->throughPoint(), D3_Point(50, 50, 50));
    EXPECT_EQ(view_limits(view_), (Limits6{-1000, 1000, -1500, 1500, 0, 2000}));
    // Walking to it takes its radius and range as well; animated (eleven
    // frames for this step), the camera ends where it would without frames.
    view->MoveTo(9, 1);
    view->toggleAnimated();
    // The render counter runs on across calls, so the frames are counted as a difference. The
    // radius reached is 150 x sqrt(3) = 259.8076 and the range four times that.
    const int64_t renders = pelvane::pelvane_counters().renders;
    view->moveToLimits({0, 300, 0, 300, 0, 300});
    EXPECT_NEAR(view->radius(), 259.8076, 1e-2);
    EXPECT_NEAR(view->range(), 4 * 259.8076, 1e-1);
    EXPECT_EQ(view->throughPoint(), D3_Point(150, 150, 150));
    EXPECT_GT(pelvane::pelvane_counters().renders - renders, 10) << "the frames were drawn";

    view->MoveTo(3, 0);
    EXPECT_TRUE(view->isPickPending());
    EXPECT_EQ(view->cursorStyle(), cursor_style::PICK);
    // A pending pick ends in two ways: a zoom to a box drops it, and cancelPick drops it and gives
    // the normal cursor back.
    view->zoomToLimits({0, 10, 0, 10, 0, 10});
    EXPECT_FALSE(view->isPickPending());
    view->MoveTo(4, 2);
    EXPECT_TRUE(view->isPickPending());
    view->cancelPick();
    EXPECT_FALSE(view->isPickPending());
    EXPECT_EQ(view->cursorStyle(), cursor_style::NORMAL);
}

TEST_F(V3ViewNavigation, ASavedViewGivesBackItsWordsExactly) {
    std::array<float, 7> words{};
    HGETRA(view_, view3d_word::BEARING, words, 7);
    view->saveView(2);
    EXPECT_TRUE(view->slotSaved(2));
    view->setAnchor(200, 200);
    view->rotateDrag(260, 200, 0);
    std::array<float, 7> turned{};
    HGETRA(view_, view3d_word::BEARING, turned, 7);
    // Makes sure the drag did change the seven words; otherwise the comparison after the restore
    // would pass without a restore. That comparison is exact, so the words must be kept as they
    // are and not worked out again from angles.
    EXPECT_NE(turned, words);
    view->restoreView(2);
    std::array<float, 7> back{};
    HGETRA(view_, view3d_word::BEARING, back, 7);
    EXPECT_EQ(back, words);
    // The view's own slots are forgotten by a reset of the mouse.
    view->panAtEdges(5, 200);
    EXPECT_TRUE(view->slotSaved(view_slot::EDGE_PAN));
    view->undoEdgePan();
    EXPECT_EQ(view->throughPoint(), D3_Point(0, 0, 1000));
    view->resetMouse();
    EXPECT_FALSE(view->slotSaved(view_slot::EDGE_PAN));
    // This check relies on the reset just above having emptied the slot. With the earlier edge pan
    // still saved it could not show that the middle of the canvas pans nothing.
    view->panAtEdges(200, 200);
    EXPECT_FALSE(view->slotSaved(view_slot::EDGE_PAN)) << "the middle of the canvas pans nothing";
}

// The restore buttons of the view's form start insensitive; saving a user
// slot makes its button sensitive.
TEST_F(V3ViewNavigation, SavingAViewMakesItsRestoreButtonSensitive) {
    int32_t buttons[2] = {FDFGAD(form_, "coreRestoreView2Button", forms_kind::BUTTON),
                          FDFGAD(form_, "coreRestoreView3Button", forms_kind::BUTTON)};
    for (const int32_t button : buttons) {
        ASSERT_NE(button, 0);
        // Both buttons are made sensitive first, so that finding them insensitive later proves the
        // constructor did it.
        FSGBAS(button, 1);
    }
    // The old object is destroyed before the new one is built. Assigning alone would build the
    // second while the first still held the same gadget.
    view.reset();
    view = std::make_unique<V3_View>(view_);
    for (const int32_t button : buttons) EXPECT_EQ(HGETI1(button, gadget_word::ACTIVE), 0) << "insensitive at start";
    view->saveView(2);
    EXPECT_EQ(HGETI1(buttons[0], gadget_word::ACTIVE), 1);
    EXPECT_EQ(HGETI1(buttons[1], gadget_word::ACTIVE), 0) << "slot 3 is still empty";
    view->saveView(6);
    EXPECT_EQ(HGETI1(buttons[1], gadget_word::ACTIVE), 0) << "the view's own slots have no button";
}

TEST_F(V3ViewNavigation, DisplaySettingsReachTheRecordAndTheLibrary) {
    view->setMouseMode(mouse_mode::WALK);
    view->setPerspective(true);
    EXPECT_EQ(view->projection(), kPerspective);
    view->togglePerspective();
    EXPECT_EQ(view->projection(), kParallel);
    // Setting the walk mode is not refused in a parallel view; it is the change from perspective
    // to parallel that puts the mouse back to rotating.
    EXPECT_EQ(view->getMouseMode(), mouse_mode::ROTATE) << "a parallel view does not walk";
    view->toggleQuality();
    EXPECT_EQ(pelvane::VRG_get_view_attribute(view->window(), pelvane::kViewQuality), 6);
    view->toggleAntialias();
    EXPECT_EQ(pelvane::VRG_get_view_attribute(view->window(), pelvane::kViewAntialias), 1);
    view->toggleEyeMode();
    EXPECT_TRUE(view->eyeMode());
    view->setShaded(false);
    EXPECT_EQ(view->drawingStyle(), kWireline);
    view->setBackground(3);
    EXPECT_EQ(view->background(), 3);
    view->update();
    pelvane::ViewPicture printed;
    // The library counts pictures printed so far, so the count is taken first and one more is
    // expected.
    const int32_t count = pelvane::pelvane_printed(printed);
    view->print();
    EXPECT_EQ(pelvane::pelvane_printed(printed), count + 1);
    EXPECT_EQ(view->cursorStyle(), cursor_style::NORMAL);
    view->copy(1);
    EXPECT_EQ(pelvane::pelvane_clipboard().width, 640);
    EXPECT_EQ(pelvane::pelvane_clipboard().height, 480);
}

}  // namespace
}  // namespace krv::testing
