// The section-plane frame of reference: slides rounded to the increments or
// measured from the origin, turns rounded to nothing, the alignment with a
// direction parallel to the start, the handle menu, the rotation texts and
// the refusal of a drag without a mode.
#include "graphics/handles/section_planes/gfx_sp_frame_of_ref.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "tests/graphics/handles/handle_fixture.h"

namespace krv::testing {
namespace {

// Degrees to radians, for the std::cos and std::sin calls that place the cursor of a turn.
constexpr double kSPDegree = 3.14159265358979323846 / 180.0;
// Steps of 50 for slides and of 5 degrees for turns, as the expected values of the table below
// show.
const GFX_SetIncrement kSPSteps(50.0, 5.0);
const GFX_SetIncrement kSPNoSteps(0.0, 0.0);
const D3_Vector kSPDown(0, 0, -1);

class SPFrameTest : public HandleTest {
protected:
    // The feature manager is shared by every test in the process, so the current feature is
    // dropped here; otherwise the next test would start with the one this test left.
    void TearDown() override {
        GFX_FeatureManager::instance().setCurrent(nullptr);
        HandleTest::TearDown();
    }
    static GFX_FeatureManager& features() { return GFX_FeatureManager::instance(); }
    // Dereferences the current feature without a check, so call it only once a feature has been
    // set.
    static const GFX_Feature& result() { return *features().currentFeature(); }
};

TEST_F(SPFrameTest, SlidesAndTurnsRoundToTheIncrements) {
    struct Case {
        const char* what;
        const GFX_Movemode& mode;
        D3_Point start;
        D3_Point cursor;  // a null feature; a point feature for a turn
        // With this set a slide is expected unrounded: the cursor at 73 gives 73, where the same
        // cursor without it gives 50.
        bool from_origin;
        D3_Vector moved;
        double angle;
    };
    // A point on the circle of radius 100 in the XY plane. The turns start at (100, 0, 0), which
    // is at_angle(0), so the cursor's angle is also the angle turned before rounding.
    const auto at_angle = [](double degrees) {
        return D3_Point(100 * std::cos(degrees * kSPDegree), 100 * std::sin(degrees * kSPDegree), 0);
    };
    // Worked through: 73 / 50 = 1.46 gives one step and 75 / 50 = 1.5 gives two; 60 and -40 give
    // 50 and -50, each coordinate by itself. For turns, 7.4 / 5 = 1.48 gives 5 and -8 / 5 = -1.6
    // gives -10. The cursor's Y of 30 or -30 must drop out of a slide along X.
    const Case cases[] = {
        {"73 along X", GFX_Movemode::XAxis(), {}, {73, 30, 0}, false, {50, 0, 0}, 0},
        {"75 along X, half way rounds up", GFX_Movemode::XAxis(), {}, {75, -30, 0}, false, {100, 0, 0}, 0},
        {"73 from the origin", GFX_Movemode::XAxis(), {}, {73, 30, 0}, true, {73, 0, 0}, 0},
        {"75 from the origin", GFX_Movemode::XAxis(), {}, {75, 30, 0}, true, {75, 0, 0}, 0},
        {"in the XY plane", GFX_Movemode::PlanarXY(), {}, {60, -40, 0}, false, {50, -50, 0}, 0},
        {"turn 7.4 about Z", GFX_Movemode::AboutZ(), {100, 0, 0}, at_angle(7.4), false, {}, 5},
        {"turn -8 about Z", GFX_Movemode::AboutZ(), {100, 0, 0}, at_angle(-8), false, {}, -10},
        {"turn 0.0009", GFX_Movemode::AboutZ(), {100, 0, 0}, at_angle(0.0009), true, {}, 0},
    };
    for (const Case& c : cases) {
        // A new frame for each case, so that no mode or angle is carried over from the case
        // before.
        GFX_SP_FrameOfRef frame(kNumber);
        frame.createHandle(D3_Transform());
        frame.startMove(c.mode, c.from_origin, c.start, GFX_Movemode::NoMove(), kSPDown);
        if (c.mode.isRotation()) {
            features().setPointFeature(c.cursor);
        } else {
            features().setNullFeature(c.cursor);
        }
        // True is expected for the turn that rounds to nothing as well, so the return value does
        // not tell whether anything moved.
        EXPECT_TRUE(frame.calcXForm(kSPSteps, kSPDown)) << c.what;
        // The move is not returned but left on the current feature, so it is fetched only after
        // calcXForm.
        const D3_Transform& move = result().transform();
        // For the turns c.moved is zero, so this also checks that a turn about the origin brings
        // no shift with it.
        EXPECT_NEAR((move.shift() - c.moved).length(), 0.0, 1e-9) << c.what;
        EXPECT_NEAR(frame.rotationAngle(), c.angle, 1e-9) << c.what;
        if (c.mode.isRotation()) {
            EXPECT_EQ(move.isIdentity(), c.angle == 0.0) << c.what;
            // Carrying the start point through the move checks the sense of the turn as well as
            // its size: the cursor at -8 must bring it to the point at -10 degrees.
            EXPECT_NEAR(move.apply(D3_Point(100, 0, 0)).distance(at_angle(c.angle)), 0.0, 1e-6) << c.what;
        }
    }
}

TEST_F(SPFrameTest, AlignmentWithAParallelDirectionTurnsAboutAFrameAxis) {
    struct Case {
        D3_Point start;  // the arm, from the origin
        D3_Vector axis;  // the turn's axis
    };
    // Along +X the turn is about Z; along -X or any other axis about X.
    const Case cases[] = {{{100, 0, 0}, {0, 0, 1}}, {{-100, 0, 0}, {1, 0, 0}}, {{0, 100, 0}, {1, 0, 0}}};
    for (const Case& c : cases) {
        GFX_SP_FrameOfRef frame(kNumber);
        frame.createHandle(D3_Transform());
        frame.startMove(GFX_Movemode::AxisAlign(), false, c.start, GFX_Movemode::XAxis(), D3_Vector(1, 1, 1));
        // Twice the arm, for example (200, 0, 0) for a start of (100, 0, 0). The direction from
        // start to cursor is then parallel to the arm, and their cross product is zero and gives
        // no axis to turn about.
        features().setPointFeature(c.start + (c.start - D3_Point()));
        frame.calcXForm(kSPNoSteps, kSPDown);
        // The normal is brought to unit length first, so its length does not matter, but its sign
        // does.
        EXPECT_NEAR((frame.dragPlane().normal().unit() - c.axis).length(), 0.0, 1e-9) << c.start.x();
    }
}

TEST_F(SPFrameTest, ADragWithoutAModeChangesNothing) {
    GFX_SP_FrameOfRef frame(kNumber);
    // There is deliberately no startMove after this, which is what leaves the frame without a
    // mode.
    frame.createHandle(D3_Transform());
    features().setNullFeature(D3_Point(60, 30, 0));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(frame.calcXForm(kSPSteps, kSPDown));
    // GetCapturedStderr also ends the capture, so it can be called only once for each
    // CaptureStderr.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("ERROR - dont want NO_MOVE"), std::string::npos);
    // The feature must come through the refused drag as it was set, in both kind and position.
    EXPECT_EQ(result().kind(), feature_kind::NONE);
    EXPECT_EQ(result().basePosition(), D3_Point(60, 30, 0));
}

TEST_F(SPFrameTest, HandleMenuRotationTextsAndSize) {
    using Entries = std::vector<GFX_HandleMenuEntry>;
    const GFX_HandleMenuEntry separator{};
    EXPECT_EQ(gfx_sp_handle_menu_rows(GFX_Movemode::PlanarZX()),
              (Entries{{"ID_PRESENTATION_ENTER_VALUES_", 134},
                       {"ID_PRESENTATION_ALIGN_WITH_FEATURE_", 130},
                       separator,
                       {"ID_PRESENTATION_SNAP_TO_POINT_", 158}}));
    EXPECT_EQ(gfx_sp_handle_menu_rows(GFX_Movemode::AboutY()),
              (Entries{{"ID_PRESENTATION_ENTER_VALUE_", 426},
                       separator,
                       {"ID_PRESENTATION_ORIENT_TO_POINT_", 432},
                       {"ID_PRESENTATION_ALIGN_WITH_DIRECTION_", 435},
                       separator,
                       {"ID_PRESENTATION_ALIGN_WITH_", 429}}));
    // The list holds addresses so that the mode objects themselves are passed on, not copies of
    // them.
    for (const GFX_Movemode* bare : {&GFX_Movemode::NoMove(), &GFX_Movemode::LockMove(), &GFX_Movemode::PtToPt(),
                                     &GFX_Movemode::AxisAlign()}) {
        EXPECT_TRUE(gfx_sp_handle_menu_rows(*bare).empty()) << bare->name();
    }

    GFX_SP_FrameOfRef frame(kNumber);
    frame.setSize(300);
    EXPECT_EQ(frame.handleSize(), 150) << "the arms are half the size the view asks for";
    for (const GFX_Movemode* mode : {&GFX_Movemode::XAxis(), &GFX_Movemode::XAboutZ(), &GFX_Movemode::PlanarXY()}) {
        frame.setMoveMode(*mode);
        EXPECT_EQ(frame.getRotationText(), "") << mode->name();
    }
    // Only the presence of a text is checked, so its wording can change without breaking this
    // test.
    for (const GFX_Movemode* mode : {&GFX_Movemode::AboutX(), &GFX_Movemode::AboutZ(), &GFX_Movemode::AxisAlign()}) {
        frame.setMoveMode(*mode);
        EXPECT_NE(frame.getRotationText(), "") << mode->name();
    }
}

TEST_F(SPFrameTest, ALinearNudgeMovesAPointFeatureAlongTheDrag) {
    GFX_SP_FrameOfRef frame(kNumber);
    frame.createHandle(D3_Transform());
    frame.startMove(GFX_Movemode::YAxis(), false, D3_Point(), GFX_Movemode::NoMove(), kSPDown);
    // With no current feature, the nudge itself has to supply the point feature that is checked
    // below.
    features().setCurrent(nullptr);
    frame.nudgeLinear(20, nullptr);
    // The second nudge must add to the first, 20 + 20 = 40 along Y, and not start again from the
    // origin.
    frame.nudgeLinear(20, nullptr);
    EXPECT_TRUE(result().isPointKind());
    EXPECT_EQ(result().basePosition(), D3_Point(0, 40, 0));
}

}  // namespace
}  // namespace krv::testing
