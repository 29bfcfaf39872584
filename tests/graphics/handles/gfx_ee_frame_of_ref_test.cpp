// The equipment editor's frame of reference in the view looked straight
// down: drags along a line, in a plane and about an axis to the feature
// under the cursor, rounded to the increments or measured from the origin,
// the fail feature where nothing can be met, the feedback of a step, the
// nudges and the handle menu.
#include "graphics/handles/gfx_ee_frame_of_ref.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_popup.h"
#include "platform/kandor/toolkit_calls.h"
#include "tests/graphics/handles/handle_fixture.h"

namespace krv::testing {
namespace {

// Multiplying degrees by this gives the radians that std::cos and std::sin take.
constexpr double kDegree = 3.14159265358979323846 / 180.0;
// The first number is the step of a translation and the second that of a turn in degrees: a drag
// of 123 comes to 100, a turn of 7.4 to 5.
const GFX_SetIncrement kEESteps(50.0, 5.0);
// Zero steps switch the rounding off, so a drag of 123 stays 123.
const GFX_SetIncrement kEENoSteps(0.0, 0.0);
const D3_Vector kEEDown(0, 0, -1);

// Fixture for tests that drive the frame through the feature manager: a test puts a feature under
// the cursor, lets the frame work on it, and reads the outcome back from the same place.
class EEFrameTest : public HandleTest {
protected:
    void TearDown() override {
        // The manager is a single instance that outlives the test, so a feature left current here
        // would still be current when the next test starts.
        GFX_FeatureManager::instance().setCurrent(nullptr);
        HandleTest::TearDown();
    }
    static GFX_FeatureManager& features() { return GFX_FeatureManager::instance(); }
    // Dereferences without a check, so a current feature must exist. Fetch it again after each
    // calcXForm, which may put another feature in place of the one that was set.
    static const GFX_Feature& result() { return *features().currentFeature(); }
};

TEST_F(EEFrameTest, DragsFindTheirTargetAndRoundToTheIncrements) {
    struct Case {
        const char* what;
        // A reference, not a copy: the mode object has to outlive the table.
        const GFX_Movemode& mode;
        D3_Point start;
        D3_Point cursor;  // a null feature there; a point feature when the mode turns
        bool increments, from_origin;
        D3_Vector moved;  // the translation found
        double angle;     // the turn found, degrees
    };
    const auto at_angle = [](double degrees) {
        // A point on the circle of radius 100 about Z. The turning rows start at (100, 0, 0),
        // which is at_angle(0), so the angle given here is also the angle dragged.
        return D3_Point(100 * std::cos(degrees * kDegree), 100 * std::sin(degrees * kDegree), 0);
    };
    // Rounding goes to the nearest step: 123/50 = 2.46 gives 100, -40/50 = -0.8 gives -50, and
    // -7.6/5 = -1.52 gives -10. A drag along X drops the cursor's 40 in Y. Measured from the
    // origin, 12.3 stays as it is although the steps are passed, and a turn as small as 0.0009
    // counts as none even without steps.
    const Case cases[] = {
        {"along X", GFX_Movemode::XAxis(), {0, 0, 0}, {123, 40, 0}, false, false, {123, 0, 0}, 0},
        {"along X by 50s", GFX_Movemode::XAxis(), {0, 0, 0}, {123, 40, 0}, true, false, {100, 0, 0}, 0},
        {"from the origin", GFX_Movemode::XAxis(), {0, 0, 0}, {12.3, 0, 0}, true, true, {12.3, 0, 0}, 0},
        {"in the XY plane", GFX_Movemode::PlanarXY(), {0, 0, 0}, {60, -40, 0}, true, false, {50, -50, 0}, 0},
        {"turn 7.4", GFX_Movemode::XAboutZ(), {100, 0, 0}, at_angle(7.4), true, false, {}, 5},
        {"turn -7.6", GFX_Movemode::XAboutZ(), {100, 0, 0}, at_angle(-7.6), true, false, {}, -10},
        {"turn 0.0009", GFX_Movemode::XAboutZ(), {100, 0, 0}, at_angle(0.0009), false, false, {}, 0},
    };
    for (const Case& c : cases) {
        GFX_EE_FrameOfRef frame(kNumber);
        frame.createHandle(D3_Transform());
        frame.startMove(c.mode, c.from_origin, c.start, GFX_Movemode::NoMove(), kEEDown);
        if (c.mode.isRotation()) {
            features().setPointFeature(c.cursor);
        } else {
            features().setNullFeature(c.cursor);
        }
        // The cursor is not an argument: calcXForm takes it from the current feature, so the
        // feature has to be set first. The move comes back in the current feature's transform and
        // the angle in the frame.
        EXPECT_TRUE(frame.calcXForm(c.increments ? kEESteps : kEENoSteps, kEEDown)) << c.what;
        const D3_Transform& move = result().transform();
        // The turning rows leave the expected shift empty. That holds because the axis runs
        // through the model origin; a handle placed elsewhere would give a turn with a shift of
        // its own.
        EXPECT_NEAR((move.shift() - c.moved).length(), 0.0, 1e-9) << c.what;
        EXPECT_NEAR(frame.rotationAngle(), c.angle, 1e-9) << c.what;
        if (c.mode.isRotation()) {
            // The turn is about the handle's Z through its origin.
            const D3_Point turned = move.apply(D3_Point(100, 0, 0));
            // Turning the start point must land it at the rounded angle, not under the cursor: for
            // the 7.4 row that is at_angle(5).
            EXPECT_NEAR(turned.distance(at_angle(c.angle)), 0.0, 1e-6) << c.what;
            EXPECT_EQ(move.isIdentity(), c.angle == 0.0) << c.what;
        }
    }
}

TEST_F(EEFrameTest, NothingToMeetGivesAFailFeatureAndNoMoveAnErrorLine) {
    struct Case {
        const char* what;
        const GFX_Movemode& mode;
        D3_Vector view;
    };
    // Seen along its plane, along its drag line, or dragged without a mode.
    const Case cases[] = {{"plane edge on", GFX_Movemode::PlanarZX(), kEEDown},
                          {"along the line", GFX_Movemode::XAxis(), D3_Vector(1, 0, 0)},
                          {"no mode", GFX_Movemode::NoMove(), kEEDown}};
    for (const Case& c : cases) {
        GFX_EE_FrameOfRef frame(kNumber);
        frame.createHandle(D3_Transform(D3_IdentityMatrix, D3_Vector(10, 0, 0)));
        frame.startMove(c.mode, false, D3_Point(10, 0, 0), GFX_Movemode::NoMove(), c.view);
        // Well away from the start at (10, 0, 0), so an identity transform below cannot come from
        // a drag of no length.
        features().setNullFeature(D3_Point(60, 30, 0));
        ::testing::internal::CaptureStderr();
        frame.calcXForm(kEESteps, c.view);
        // Google Test allows one stderr capture at a time, so each pass must end its own before
        // the next begins.
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result().kind(), feature_kind::FAIL) << c.what;
        EXPECT_TRUE(result().transform().isIdentity()) << c.what;
        // Dividing by the zero that parallel directions produce would show up here as an infinity
        // or a NaN.
        EXPECT_TRUE(std::isfinite(result().pointA().x())) << c.what;
        // Compares two truths, so the row fails both when the line is missing for the move without
        // a mode and when it is printed for the other two.
        EXPECT_EQ(err.find("ERROR - dont want NO_MOVE") != std::string::npos, c.mode == GFX_Movemode::NoMove())
            << c.what << ": " << err;
    }
    GFX_EE_FrameOfRef frame(kNumber);
    // With no cursor to work from, calcXForm must report false and must not make a feature of its
    // own, not even a fail feature.
    features().setCurrent(nullptr);
    EXPECT_FALSE(frame.calcXForm(kEESteps, kEEDown)) << "nothing without a current feature";
    EXPECT_FALSE(features().hasCurrent());
}

TEST_F(EEFrameTest, AStepDrawsItsLegsAndAnEndPlacesTheHandle) {
    GFX_EE_FrameOfRef frame(kNumber);
    frame.createHandle(D3_Transform());
    // Looked at from the side, so that the Z arrow can be dragged.
    const D3_Vector side(0, -1, 0);
    frame.startMove(GFX_Movemode::ZAxis(), false, D3_Point(), GFX_Movemode::NoMove(), side);
    // The 0.4 in X lies off the drag line and has to vanish: it may give neither an X leg below
    // nor a shift of the handle.
    features().setNullFeature(D3_Point(0.4, 0, 40));
    frame.calcXForm(kEENoSteps, side);
    frame.makeMove();
    // The primitives are read from the open segment, so the feedback's segment is opened before
    // the loop.
    gfx_goto_segment({kNumber, 1000});
    std::vector<int32_t> names;
    GFX_SegmentName key{};
    int32_t kind = 0;
    // The query returns 0 past the last primitive, which ends the loop. The second half of each
    // name is kept.
    for (int32_t i = 0; pelvane::VRG_get_primitive(i, key, kind) != 0; ++i) names.push_back(key[1]);
    EXPECT_EQ(names, (std::vector<int32_t>{181, 200, 205})) << "a Z leg and no X or Y legs";
    frame.endMove();
    // The handle stood at the origin, so ending the move adds the found shift of 40 along Z. It is
    // checked before quitMove, which drops the current feature.
    EXPECT_EQ(frame.origin(), D3_Point(0, 0, 40));
    frame.quitMove();
    EXPECT_FALSE(features().hasCurrent());
    EXPECT_EQ(frame.rotationAngle(), 0.0);
}

TEST_F(EEFrameTest, NudgesAndDragDirections) {
    GFX_EE_FrameOfRef frame(kNumber);
    frame.createHandle(D3_Transform());
    frame.startMove(GFX_Movemode::PlanarXY(), false, D3_Point(), GFX_Movemode::NoMove(), kEEDown);
    D3_Vector direction;
    // The mode passed in decides the direction, not the one the move was started with: the same
    // planar move answers (0, 1, 0) when asked for Y.
    frame.getDragDirection(direction, &GFX_Movemode::PlanarXY());
    // The vector is not of unit length; code that scales by it has to normalise it first.
    EXPECT_EQ(direction, D3_Vector(1, 1, 0)) << "a plane's drag direction, not an axis";
    frame.getDragDirection(direction, &GFX_Movemode::YAxis());
    EXPECT_EQ(direction, D3_Vector(0, 1, 0));

    // Kept off a point, the nudge only adds to the offset; without one it
    // moves the target along the drag.
    features().setPointFeature(D3_Point(30, 30, 0));
    frame.nudgeLinear(5, nullptr);
    EXPECT_EQ(frame.clearance(), 5.0);
    EXPECT_EQ(result().kind(), feature_kind::POINT);
    // Without this the point feature would still be current and the nudge would go into the offset
    // again.
    features().setCurrent(nullptr);
    frame.startMove(GFX_Movemode::XAxis(), false, D3_Point(), GFX_Movemode::NoMove(), kEEDown);
    frame.nudgeLinear(20, nullptr);
    EXPECT_EQ(result().kind(), feature_kind::NONE);
    // The target is the start plus 20 along X; the 5 nudged earlier does not show in it.
    EXPECT_EQ(result().basePosition(), D3_Point(20, 0, 0));

    frame.startMove(GFX_Movemode::XAboutZ(), false, D3_Point(100, 0, 0), GFX_Movemode::NoMove(), kEEDown);
    features().setCurrent(nullptr);
    frame.nudgeAngle(90, nullptr);
    // A quarter turn takes (100, 0, 0) to (0, 100, 0), compared with a tolerance because the
    // cosine of 90 degrees is not exactly zero in floating point.
    EXPECT_NEAR(result().basePosition().distance(D3_Point(0, 100, 0)), 0.0, 1e-9);
    EXPECT_EQ(frame.rotationAngle(), 90.0);
}

TEST_F(EEFrameTest, HandleMenuByMoveMode) {
    using Entries = std::vector<GFX_HandleMenuEntry>;
    // A default-built entry, with neither text nor number, stands for a separator.
    const GFX_HandleMenuEntry separator{};
    // The rows follow from the mode alone, with no frame or popup. The same text key appears with
    // 94 in the menu and 249 in the pull-right, so the number tells the two entries apart, not the
    // key.
    const GFX_HandleMenuRows along_y = gfx_ee_handle_menu_rows(GFX_Movemode::YAxis());
    EXPECT_EQ(along_y.items, (Entries{{"ID_PRESENTATION_ENTER_VALUE_", 94},
                                      {"ID_PRESENTATION_ALIGN_WITH_FEATURE_", 87},
                                      separator,
                                      {"ID_PRESENTATION_SNAP_TO_POINT_", 158},
                                      separator}));
    EXPECT_EQ(along_y.pullright, "ID_PRESENTATION_MOVE_HANDLE");
    EXPECT_EQ(along_y.pullright_items, (Entries{{"ID_PRESENTATION_ENTER_VALUE_", 249},
                                                {"ID_PRESENTATION_ALIGN_WITH_FEATURE_", 242},
                                                separator,
                                                {"ID_PRESENTATION_SNAP_TO_POINT_", 296}}));
    const GFX_HandleMenuRows about_y = gfx_ee_handle_menu_rows(GFX_Movemode::ZAboutY());
    EXPECT_EQ(about_y.items, (Entries{{"ID_PRESENTATION_ENTER_VALUE_", 142},
                                      separator,
                                      {"ID_PRESENTATION_ORIENT_TO_POINT_", 176},
                                      {"ID_PRESENTATION_ALIGN_WITH_DIRECTION_", 182},
                                      separator,
                                      {"ID_PRESENTATION_ALIGN_WITH_", 169},
                                      separator}));
    EXPECT_EQ(about_y.pullright, "ID_PRESENTATION_ROTATE_HANDLE");
    EXPECT_EQ(about_y.pullright_items.back(), (GFX_HandleMenuEntry{"ID_PRESENTATION_TO_WORLD", 292}));
    EXPECT_EQ(about_y.pullright_items[5], (GFX_HandleMenuEntry{"ID_PRESENTATION_ALIGN_WITH_", 315}));
    for (const GFX_Movemode* bare : {&GFX_Movemode::PtToPt(), &GFX_Movemode::AxisAlign(), &GFX_Movemode::NoMove(),
                                     &GFX_Movemode::LockMove()}) {
        // These modes have no top-level rows at all, not even separators.
        EXPECT_TRUE(gfx_ee_handle_menu_rows(*bare).items.empty()) << bare->name();
    }

    // Shown: the greyed top-level items, the pull-right live, then the
    // closing separator and Cancel.
    GFX_EE_FrameOfRef frame(kNumber);
    frame.createHandle(D3_Transform());
    render();
    // The pick goes by pixel, so the handle is created and rendered first; the mode it finds
    // decides which rows the menu shows.
    frame.pickMoveMode(300, 200, view_object_);
    ASSERT_EQ(*frame.getMoveMode(), GFX_Movemode::XAxis());
    V3_Popup popup(this);
    frame.makeHandleMenu(popup, false);
    const std::vector<int32_t> entries = kandor::UI_get_children(popup.menu());
    // Five items, the pull-right, a separator and Cancel make eight. The assertion stops the test
    // before a shorter list is indexed.
    ASSERT_EQ(entries.size(), 8U);
    EXPECT_EQ(kandor::UI_get_int(entries[0], widget_property::SENSITIVE), 0);
    EXPECT_EQ(kandor::UI_get_kind(entries[2]), kandor::WidgetKind::separator);
    EXPECT_EQ(kandor::UI_get_kind(entries[6]), kandor::WidgetKind::separator);
    EXPECT_NE(kandor::UI_get_int(entries[7], widget_property::SENSITIVE), 0) << "Cancel is always live";

    V3_Popup point_popup(this);
    frame.pickMoveMode(140, 260, view_object_);
    frame.makeHandleMenu(point_popup, true);
    const std::vector<int32_t> bare = kandor::UI_get_children(point_popup.menu());
    // Here the menu shrinks to its closing part, the separator and one entry after it.
    ASSERT_EQ(bare.size(), 2U);
    EXPECT_EQ(kandor::UI_get_kind(bare[0]), kandor::WidgetKind::separator);
}

}  // namespace
}  // namespace krv::testing
