// The module's 3D view object over a shown VIEW ... VOLUME gadget: the camera
// it hands the segment library (the goal's figures), its rules for steep
// elevations, perspective zooms and small limits, clipping, picks, repair
// and its texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphics/managers/views/v3_view.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "system/memory/memory_areas.h"
#include "tests/graphics/managers/goal_view_fixture.h"

namespace krv::testing {
namespace {

TEST_F(V3ViewTest, TheGoalViewIsHandedToTheLibraryAsTheFormsRoutinesHandIt) {
    V3_View view(view_);
    // Building the object makes no library view; window() stays 0 until mapView has run. The line
    // width of 2 is already in place by then.
    EXPECT_EQ(view.window(), 0) << "no library view before the first mapping";
    EXPECT_EQ(view.getMouseMode(), mouse_mode::ROTATE);
    EXPECT_EQ(pelvane::pelvane_width(), 2.0F);
    view.mapView();
    EXPECT_EQ(view.window(), view_number());
    EXPECT_EQ(view.canvas(), canvas());
    const pelvane::ViewCamera c = camera();
    EXPECT_EQ(c.centre, (std::array<float, 3>{0, 0, 1000}));
    // The scale is 1 / radius, 1 / 2061.55. The opening angle is twice the arc tangent of radius /
    // range; the range is four radii, so it is 2 x atan(1/4) = 28.0725 degrees.
    EXPECT_NEAR(c.scale, 0.00048507, 1e-8);
    EXPECT_NEAR(degrees(c.angle), 28.0725, 1e-3);
    EXPECT_EQ(c.twist, 0.0F);
    // The library wants the direction towards the eye, the negative of the view direction. Bearing
    // 135 and elevation -35.26 look along (0.577, -0.577, -0.577), so each sign is turned round
    // here.
    EXPECT_NEAR(c.direction[0], -0.57735, 1e-5);
    EXPECT_NEAR(c.direction[1], 0.57735, 1e-5);
    EXPECT_NEAR(c.direction[2], 0.57735, 1e-5);
    EXPECT_NEAR(c.distance, kRange, 1e-2);
    // The clip distances lie one radius either side of the through point: 8246.21 - 2061.55 in
    // front and 8246.21 + 2061.55 behind.
    EXPECT_NEAR(c.front, 6184.6584, 1e-2);
    EXPECT_NEAR(c.back, 10307.7641, 1e-2);
    EXPECT_NEAR(view.modelSizeOfPixels(), kRadius, 1e-2);
    // The first mapping took the canvas: its cursor and tooltips are set.
    EXPECT_EQ(view.cursorStyle(), cursor_style::NORMAL);
    EXPECT_TRUE(view.tooltips());
    EXPECT_EQ(kandor::UI_get_int(canvas(), kandor::property::kTooltipsEnabled), 1);

    // The forms routine maps the same camera.
    V3MAPV(view_);
    const pelvane::ViewCamera forms = camera();
    EXPECT_NEAR(forms.scale, c.scale, 1e-9);
    EXPECT_NEAR(forms.angle, c.angle, 1e-6);
    EXPECT_EQ(forms.direction, c.direction);
}

TEST_F(V3ViewTest, SteepElevationsTurnThePictureAndPerspectiveZoomsKeepSeventyDegrees) {
    V3_View view(view_);
    struct Case {
        float elevation;
        std::array<float, 3> direction;  // towards the eye; empty: -d
        double twist;
    };
    // The bearing is set once and holds for the three cases. At 89 degrees it is still part of the
    // direction. At 89.5 the direction is made exactly vertical, which would lose the bearing, so
    // it goes into the twist: 30 looking up, -30 looking down.
    V3BEAR(view_, 30.0F);
    for (const Case& c : {Case{89.0F, {}, 0.0}, Case{89.5F, {0, 0, -1}, 30.0}, Case{-89.5F, {0, 0, 1}, -30.0}}) {
        V3ELEV(view_, c.elevation);
        view.mapView();
        const pelvane::ViewCamera got = camera();
        EXPECT_NEAR(degrees(got.twist), c.twist, 1e-4) << c.elevation;
        // An all-zero direction in the table means that the case is not steep and the camera must
        // follow the object's own view direction.
        if (c.direction == std::array<float, 3>{}) {
            const D3_Vector d = view.viewDirection();
            EXPECT_NEAR(got.direction[2], -d.z(), 1e-6) << c.elevation;
        } else {
            EXPECT_EQ(got.direction, c.direction) << c.elevation;
        }
    }
    V3PERS(view_, kPerspective);
    V3RANG(view_, 2000.0F);
    V3RADI(view_, kRadius);
    // Radius 2061.55 at range 2000 would need an angle of about 92 degrees. In zoom mode the
    // mapping moves the eye back until the angle is 70: 2061.55 / tan(35) = 2944.20. The new range
    // is written to the view, not just to the camera.
    view.setMouseMode(mouse_mode::ZOOM);
    view.mapView();
    EXPECT_NEAR(view.range(), 2944.2025, 1e-2);
    EXPECT_NEAR(degrees(camera().angle), 70.0, 1e-4);
    // The range has to be set again because the mapping above replaced it. In rotate mode the
    // mapping leaves it alone, however wide the angle.
    view.setRange(2000.0);
    view.setMouseMode(mouse_mode::ROTATE);
    view.mapView();
    EXPECT_NEAR(view.range(), 2000.0, 1e-3);
}

TEST_F(V3ViewTest, SmallLimitsAreRefusedAndAnEmptyCameraKeepsTheLibrarysOne) {
    V3_View view(view_);
    view.mapView();
    int32_t unchanged = 0;
    // A refused box sets unchanged to 1, keeps the old limits and raises no change flag, so a
    // caller has to look at unchanged to learn of it.
    view.setLimits({0, 0.5F, 0, 0.5F, 0, 0.9F}, unchanged);
    EXPECT_EQ(unchanged, 1);
    EXPECT_EQ(view_limits(view_), (Limits6{-1000, 1000, -1500, 1500, 0, 2000}));
    EXPECT_TRUE(view.takeChanged() == false);
    view.setLimits({0, 100, 0, 200, 0, 200}, unchanged);
    EXPECT_EQ(unchanged, 0);
    EXPECT_EQ(view_limits(view_), (Limits6{0, 100, 0, 200, 0, 200}));
    // The diagonal of 100 by 200 by 200 is 300, so the radius is 150, the range four times that,
    // and the through point the box's middle.
    EXPECT_NEAR(view.radius(), 150.0, 1e-3);
    EXPECT_NEAR(view.range(), 600.0, 1e-3);
    EXPECT_EQ(view.throughPoint(), D3_Point(50, 100, 100));
    EXPECT_TRUE(view.takeChanged());
    // Reading the flag clears it, so one change is reported once.
    EXPECT_FALSE(view.takeChanged());

    // A radius of 0 would be a scale of 1 / 0: the library keeps its camera.
    view.mapView();
    const pelvane::ViewCamera before = camera();
    view.setRadius(0.0);
    view.mapView();
    EXPECT_EQ(camera().scale, before.scale);
    // NaN needs its own case: a comparison such as radius <= 0 is false for it and would let it
    // through.
    view.setRadius(std::nan(""));
    view.mapView();
    EXPECT_EQ(camera().scale, before.scale);
}

TEST_F(V3ViewTest, TheClipVolumeOfACubeFacesInwardsAndClipPlanesSwitch) {
    V3_View view(view_);
    view.mapView();
    // The points come in pairs, low and high along X, then Y, then Z, but the library gets the
    // three low ones as planes 0 to 2 and the three high ones as 3 to 5. The expected table
    // follows that second order.
    view.setClippingVolume({-0.5, 0, 0}, {0.5, 0, 0}, {0, -0.5, 0}, {0, 0.5, 0}, {0, 0, -0.5}, {0, 0, 0.5});
    EXPECT_TRUE(view.clipping());
    const pelvane::ViewCamera c = camera();
    const std::array<std::array<float, 3>, 6> points{{{-0.5F, 0, 0}, {0, -0.5F, 0}, {0, 0, -0.5F}, {0.5F, 0, 0}, {0, 0.5F, 0}, {0, 0, 0.5F}}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(c.planes_on[i]) << i;
        // Six floats for a plane: its point, then its normal. Negating a zero gives -0, which
        // still compares equal to 0.
        const auto& plane = c.planes[i];
        EXPECT_EQ((std::array<float, 3>{plane[0], plane[1], plane[2]}), points[i]) << i;
        // The normal points from the plane's point at the origin.
        EXPECT_EQ((std::array<float, 3>{plane[3], plane[4], plane[5]}), (std::array<float, 3>{-points[i][0], -points[i][1], -points[i][2]})) << i;
    }
    view.setClipping(false);
    EXPECT_FALSE(camera().planes_on[3]);
    // Planes are numbered from 1 here and from 0 in the camera, so plane 2 is planes_on[1].
    // Switching it on leaves the others off.
    view.setClipPlane(2, {0, 0, 1}, {0, 0, 1}, true);
    EXPECT_TRUE(camera().planes_on[1]);
    EXPECT_FALSE(camera().planes_on[0]);
}

TEST_F(V3ViewTest, PicksAndPositionsTakeToolkitPixels) {
    V3_View view(view_);
    const pelvane::SegmentName box{5, 1};
    look_down_on_red_box(box);
    // Straight down with bearing 0: the library turns the picture by nothing.
    V3BEAR(view_, 0.0F);
    V3ELEV(view_, -90.0F);
    view.mapView();
    pelvane::VRG_update(0);
    // Starts from a pair that is neither the box nor zero, so both a hit and a miss have to write
    // it. A miss clears it to 0, 0.
    std::array<int32_t, 2> segment{9, 9};
    EXPECT_TRUE(view.pickSegment(60, 30, segment));
    EXPECT_EQ(segment, (std::array<int32_t, 2>{5, 1}));
    // Within the six pixels of the tolerance, and outside them.
    EXPECT_TRUE(view.pickSegment(45, 30, segment));
    EXPECT_FALSE(view.pickSegment(40, 30, segment));
    EXPECT_EQ(segment, (std::array<int32_t, 2>{0, 0}));
    std::array<int32_t, 2> filter{};
    EXPECT_TRUE(view.pickSegmentWith(60, 30, segment, filter));
    EXPECT_EQ(filter, (std::array<int32_t, 2>{5, 1}));
    // The last argument decides what counts as inside. With true the box must lie wholly in the
    // rectangle, so a left side at 55, which cuts it, finds nothing; with false the same rectangle
    // finds it.
    EXPECT_EQ(view.pickInRectangleAt(45, 20, 75, 40, true), 1);
    EXPECT_EQ(view.pickInRectangleAt(55, 20, 75, 40, true), 0);
    EXPECT_EQ(view.pickInRectangleCorners({55, 20}, {75, 40}, false), 1);
    const D3_Point top = view.cursorToModel(60, 30);
    EXPECT_NEAR(top.z(), 2.0, 1e-3) << "the box's top under the pixel";
    EXPECT_NEAR(top.x(), 10.5, 1e-3);
    EXPECT_NEAR(top.y(), 19.5, 1e-3);
}

TEST_F(V3ViewTest, ADestroyedCanvasIsForgottenAndTheNextMappingFetchesItAnew) {
    V3_View view(view_);
    view.mapView();
    ASSERT_NE(view.window(), 0);
    // Event 41 tells that the canvas is gone. Both numbers must drop to 0 at once, because the
    // next mapping has to fetch new ones instead of drawing to the old.
    EXPECT_TRUE(view.doRepairEvent(41));
    EXPECT_EQ(view.window(), 0);
    EXPECT_EQ(view.canvas(), 0);
    EXPECT_FALSE(view.tooltips());
    view.mapView();
    EXPECT_EQ(view.window(), view_number());
    EXPECT_EQ(view.canvas(), canvas());
    EXPECT_TRUE(view.tooltips()) << "tooltips on again at the new first mapping";
    // An event the view has no use for returns false and is left to others.
    EXPECT_FALSE(view.doRepairEvent(22));
    // A repair without a damaged region redraws.
    const int64_t renders = pelvane::pelvane_counters().renders;
    EXPECT_TRUE(view.doRepairEvent(15));
    EXPECT_EQ(pelvane::pelvane_counters().renders, renders + 1);
}

TEST_F(V3ViewTest, TooltipsCursorModesAndTheDescription) {
    V3_View view(view_);
    view.mapView();
    view.setCursorStyle(cursor_style::PICK);
    EXPECT_EQ(view.cursorStyle(), 3);
    view.setTooltipText("/E1");
    view.showErrorTooltip("Too far", 5, 6);
    EXPECT_NE(kandor::kandor_dump(canvas()).find("cursor=3 tooltip=\"/E1\" error_tooltip=\"Too far\" at 5,6"),
              std::string::npos);
    // The error tooltip is separate from the ordinary one and can be taken away by itself.
    view.hideErrorTooltip();
    EXPECT_EQ(kandor::kandor_dump(canvas()).find("error_tooltip"), std::string::npos);
    // Rotate comes last in the list, so the check of the unknown mode below has a known mode to
    // keep.
    for (const int32_t mode : {mouse_mode::ZOOMRECT, mouse_mode::ZOOM, mouse_mode::PAN, mouse_mode::WALK, mouse_mode::ROTATE}) {
        view.setMouseMode(mode);
        EXPECT_EQ(view.getMouseMode(), mode);
    }
    view.setMouseMode(7);
    EXPECT_EQ(view.getMouseMode(), mouse_mode::ROTATE) << "an unknown mode changes nothing";
    // A number and a name are treated differently: mode 7 is ignored, while a name that is not
    // known still changes the mode, to Zoom.
    V3MOUS(view_, "Fly", 3);
    EXPECT_EQ(view.getMouseMode(), mouse_mode::ZOOM) << "an unknown name reads as Zoom";

    ::testing::internal::CaptureStdout();
    view.describe();
    const std::string text = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(text.find("Projection type : Parallel\n"), std::string::npos) << text;
    EXPECT_NE(text.find("View Limits:\n  xmin = -1000, xmax = 1000\n  ymin = -1500, ymax = 1500\n"), std::string::npos);
    EXPECT_NE(text.find("Through Point : 0 , 0 , 1000\n"), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
