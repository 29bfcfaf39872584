// The quick-routing frame over the view looked straight down: its settings,
// the handle it places, the drag set-up (drag line, plane and start point,
// automatic slope), the clearance nudges, the display switches and the end
// and quit of a drag.
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "tests/graphics/handles/handle_fixture.h"

namespace krv::testing {
namespace {

using QPM = GFX_QP_Movemodes;

// The direction of sight handed to the drag calls, straight down along -Z.
const D3_Vector kQpfrDown{0, 0, -1};

// The fixture holds a quick-routing frame with its handle at the origin. A drag runs in a fixed
// order: startMove(), then a current feature, then calcXForm(), then makeMove() if the step is to
// be shown, and endMove() or quitMove() to finish.
class QPFrameTest : public HandleTest {
protected:
    void SetUp() override {
        HandleTest::SetUp();
        // The feature manager is shared by all tests, so its mode and current feature are put back
        // before the frame is made.
        features.setMode(0);
        features.setCurrent(nullptr);
        frame_ = std::make_unique<GFX_QP_FrameOfRef>(kNumber);
        frame_->setHandleState(1);
        frame_->createHandle(D3_Transform());
    }
    void TearDown() override {
        // The feature and the frame go before the base fixture takes the library down.
        features.setCurrent(nullptr);
        frame_.reset();
        HandleTest::TearDown();
    }
    GFX_QP_FrameOfRef& frame() { return *frame_; }

    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    std::unique_ptr<GFX_QP_FrameOfRef> frame_;
};

TEST_F(QPFrameTest, StartsWithTheModesDefaultsAndKeepsItsSettings) {
    EXPECT_FALSE(frame().getDisplayOffsetHandles());
    EXPECT_FALSE(frame().getAutoSlope());
    EXPECT_FALSE(frame().getReverseAlignment());
    EXPECT_EQ(frame().getSlope(), 0.0);
    EXPECT_EQ(frame().getPlaneOffsetFromFeature(), 0);
    EXPECT_TRUE(frame().getFirstConeCrossing());
    EXPECT_EQ(*frame().getMoveMode(), GFX_Movemode::NoMove());
    // handle() and qpHandle() must give the same object, or settings made through one would be
    // missed through the other.
    EXPECT_EQ(frame().handle(), &frame().qpHandle());
    EXPECT_EQ(frame().qpHandle().colour(), GFX_QP_FrameOfRef::kHandleColour);

    frame().setPipeBore(100);
    frame().setDisplayInfoType(2);
    frame().setHandleEndName("Tail");
    frame().setPlaneOffsetFromFeature(2);
    frame().setHandleAngles(30, 90);
    EXPECT_EQ(frame().getPipeBore(), 100);
    // The display type and the plane side are set on the frame but read from the handle here: the
    // frame has to pass them on.
    EXPECT_EQ(frame().qpHandle().getDisplayInfoType(), 2);
    EXPECT_EQ(frame().getHandleEndName(), "Tail");
    EXPECT_EQ(frame().qpHandle().getPlaneOffsetChoice(), 2);
    double e = 0;
    double a = 0;
    // Elevation comes first, then azimuth, both in degrees. They are compared within a tolerance,
    // not exactly.
    frame().getHandleAngles(e, a);
    EXPECT_NEAR(e, 30, 1e-9);
    EXPECT_NEAR(a, 90, 1e-9);
    frame().setHandleRoutingVector(D3_Vector(0, 0, -3));
    // The vector given has length 3 and comes back with length 1, so a routing vector need not be
    // a unit vector when it is set.
    EXPECT_NEAR(frame().getRoutingVector().z(), -1, 1e-12);
    EXPECT_EQ(frame().qpHandle().getElevationIncrement(), 0.0);
    // The free-rotate switch redraws the handle with or without its rings.
    const GFX_SegmentName ring{kNumber, GFX_Handle::kGeometryPart + GFX_Movemode::AboutZ().id()};
    // An existing segment is not enough, as it may be empty: the ring counts as drawn only if the
    // segment holds a primitive. Existence is asked first, so that no missing segment is entered.
    auto ring_drawn = [&] {
        if (!exists(ring)) return false;
        gfx_goto_segment(ring);
        GFX_SegmentName key{};
        int32_t kind = 0;
        return pelvane::VRG_get_primitive(0, key, kind) != 0;
    };
    frame().setFreeRotate(false);
    EXPECT_FALSE(ring_drawn());
    frame().setFreeRotate(true);
    EXPECT_TRUE(ring_drawn());
}

TEST_F(QPFrameTest, PlacesItsHandleWithoutTurningIt) {
    D3_Transform placed;
    // The turn comes before the shift, so the shift stays 100, 50, 20. Only that shift may reach
    // the frame; the 30 degrees are dropped and the X axis remains 1, 0, 0.
    placed.rotateZ(30);
    placed.translate(D3_Vector(100, 50, 20));
    frame().createHandle(placed);
    EXPECT_TRUE(frame().transform().isRotationIdentity());
    EXPECT_EQ(frame().origin(), D3_Point(100, 50, 20));
    EXPECT_EQ(frame().qpHandle().origin(), D3_Point(100, 50, 20));
    EXPECT_EQ(frame().xAxis(), D3_Vector(1, 0, 0));
}

TEST_F(QPFrameTest, AnAxisDragFollowsTheAxisOnAPlaneFacingTheViewer) {
    frame().createHandle(D3_Transform(D3_IdentityMatrix, D3_Vector(10, 20, 0)));
    // With no eye the view is taken along Y: the plane holds X and faces Y.
    frame().startMove(GFX_Movemode::XAxis(), false, {60, 45, 7}, 0, D3_Vector());
    EXPECT_EQ(frame().getDragDirectionVector(), D3_Vector(1, 0, 0));
    const D3_Vector n = frame().getDragPlane().normal();
    // Only the line of the normal matters here, not its sense, hence the absolute value.
    EXPECT_NEAR(std::fabs(n.y()), 1, 1e-12);
    EXPECT_NEAR(frame().getDragPlane().distance({10, 20, 0}), 0, 1e-9);
    const D3_Point p0 = frame().getDragStartPoint();
    // The start point is the cursor brought onto the drag line. The line runs along X through 10,
    // 20, 0, so from 60, 45, 7 only the 60 is kept, and y and z become the handle's 20 and 0.
    EXPECT_NEAR(p0.x(), 60, 1e-9);
    EXPECT_NEAR(p0.y(), 20, 1e-9);
    EXPECT_NEAR(p0.z(), 0, 1e-9);
    // The start position is where the handle stood, unlike the start point, which comes from the
    // cursor.
    EXPECT_EQ(frame().getStartPosition(), D3_Point(10, 20, 0));
    // The drag reset the plane controls of the last one.
    EXPECT_EQ(frame().getFeatureOffset(), 0.0);
    EXPECT_EQ(frame().getIntersectionPlaneType(), 0);

    // A turn about Z is followed on the level plane through the handle.
    frame().startMove(GFX_Movemode::AboutZ(), false, {40, 60, 30}, 0, kQpfrDown);
    // A turn uses a plane and not a line: the cursor at 40, 60, 30 keeps its x and drops to the
    // handle's level, z 0. The normal's sense is checked as well this time.
    EXPECT_NEAR(frame().getDragPlane().normal().z(), 1, 1e-12);
    EXPECT_NEAR(frame().getDragStartPoint().z(), 0, 1e-9);
    EXPECT_NEAR(frame().getDragStartPoint().x(), 40, 1e-9);
}

TEST_F(QPFrameTest, AutomaticSlopeTiltsOnlyALevelLeg) {
    // The slope and its switch are set before startMove(), which is where the tilt is applied: no
    // step is calculated in this test.
    frame().setAutoSlope(true);
    frame().setSlope(2);
    frame().startMove(GFX_Movemode::YAxis(), false, {0, 50, 0}, 0, kQpfrDown);
    // The handle's own start levels it along +Y first.
    EXPECT_EQ(frame().qpHandle().getAzimuth(), 90);
    EXPECT_NEAR(frame().qpHandle().getElevationIncrement(), 2, 1e-12);
    const D3_Vector d = frame().getDragDirectionVector();
    // The leg is level, so it takes the whole slope of 2 degrees and its unit direction rises by
    // sin 2, about 0.035.
    EXPECT_NEAR(d.z(), std::sin(2 * 3.141592653589793 / 180), 1e-9);
    EXPECT_GT(d.y(), 0.99);
    frame().quitMove();

    // A leg that already rises 5 degrees is not level, so the slope of 2 must not be added: the
    // increment stays 0 and z is sin 5, about 0.087, not sin 7.
    frame().setHandleAngles(5, 0);
    frame().startMove(QPM::QP_RoutingVector(), false, {50, 0, 0}, 0, kQpfrDown);
    EXPECT_EQ(frame().qpHandle().getElevationIncrement(), 0.0);
    EXPECT_NEAR(frame().getDragDirectionVector().z(), std::sin(5 * 3.141592653589793 / 180), 1e-9);
}

TEST_F(QPFrameTest, ANudgeAgainstAFeatureMovesTheClearance) {
    // A through-feature step on a point ahead gives the derived plane.
    const GFX_SetIncrement increments(50.0, 5.0);
    frame().startMove(QPM::QP_ThroughFeature(), false, {0, 0, 0}, 0, kQpfrDown);
    features.setCurrent(std::make_unique<GFX_PointFeature>(D3_Point(500, 100, 0)));
    // The derived plane comes from this step, so it has to run before the plane is read.
    frame().calcXForm(increments, kQpfrDown);
    const D3_Vector n = frame().getDerivedPlane().normal();
    // With a zero normal the sign test below would mean nothing, so the test ends here in that
    // case.
    ASSERT_FALSE(n.isZero());
    // The normal may point along the route or against it. The expected signs are taken from the
    // sense it actually has.
    const bool facing_back = n.dot(frame().getRoutingVector()) < 0;
    struct Case {
        int32_t side;
        double change;
    };
    // For sides 0 and 1 a nudge of 10 adds 10 to the clearance if the normal faces back along the
    // route, and takes 10 off otherwise. Side 2 takes 10 off whichever way the normal faces.
    const Case cases[] = {{0, facing_back ? 10.0 : -10.0}, {2, -10.0}, {1, facing_back ? 10.0 : -10.0}};
    for (const Case& c : cases) {
        frame().setPlaneOffsetFromFeature(c.side);
        // The change is measured from the value just before the nudge, so a row does not depend on
        // what earlier rows left in the clearance.
        const double before = frame().getFeatureOffset();
        frame().nudgeLinear(10);
        EXPECT_NEAR(frame().getFeatureOffset() - before, c.change, 1e-12) << "side " << c.side;
    }
    // The handle did not move and the feature is still the point.
    EXPECT_EQ(frame().qpHandle().origin(), D3_Point());
    EXPECT_EQ(features.currentFeature()->kind(), feature_kind::POINT);

    // Without a feature the nudge puts a null feature along the drag line.
    frame().startMove(GFX_Movemode::XAxis(), false, {30, 0, 0}, 0, kQpfrDown);
    features.setCurrent(nullptr);
    // The drag began at x 30, so a nudge of 25 along X puts the new feature at x 55.
    frame().nudgeLinear(25);
    ASSERT_TRUE(features.hasCurrent());
    EXPECT_EQ(features.currentFeature()->kind(), feature_kind::NONE);
    EXPECT_NEAR(features.currentFeature()->getPosition().x(), 55, 1e-9);
}

TEST_F(QPFrameTest, AnAngleNudgeTurnsTheStartAboutTheHandle) {
    frame().startMove(GFX_Movemode::AboutZ(), false, {100, 0, 0}, 0, kQpfrDown);
    features.setCurrent(nullptr);
    frame().nudgeAngle(90);
    EXPECT_EQ(frame().rotationAngle(), 90);
    // The start lies 100 from the handle along X, so a quarter turn brings it to x 0 with y at 100
    // or -100. The absolute value leaves the sense open.
    const D3_Point p = features.currentFeature()->getPosition();
    EXPECT_NEAR(std::fabs(p.y()), 100, 1e-9);
    EXPECT_NEAR(p.x(), 0, 1e-9);
    // A second nudge adds to the angle of the feature now current.
    frame().nudgeAngle(-45);
    // The angles add up, 90 - 45 = 45; a nudge counted afresh from the start would give -45.
    EXPECT_EQ(frame().rotationAngle(), 45);
}

TEST_F(QPFrameTest, TheDisplaySwitchStepsToWhatShowsSomethingElse) {
    struct Case {
        D3_Point leg_origin, previous;
        int32_t from, to;
    };
    // The types follow each other as 0, 1, 2 and back to 0, passing over one that would show the
    // same as another. In the second row 1 is left out because both positions coincide. In the
    // fourth, 2 is left out because the previous element sits at the handle.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 0, 0},          // all at the handle: nothing else to show
        {{-200, 0, 0}, {-200, 0, 0}, 0, 2},    // origin and previous together
        {{-200, 0, 0}, {-500, 0, 0}, 0, 1},
        {{-200, 0, 0}, {0, 0, 0}, 1, 0},
        {{-200, 0, 0}, {-500, 0, 0}, 1, 2},
        {{-200, 0, 0}, {-500, 0, 0}, 2, 0},
    };
    for (const Case& c : cases) {
        // A new frame for each row, so no switch is carried over. It hides the fixture's frame()
        // inside the loop, and its number is one higher to keep the two apart.
        GFX_QP_FrameOfRef frame(kNumber + 1);
        frame.setLegOriginPosition(c.leg_origin);
        frame.setLegPreviousElementPosition(c.previous);
        frame.setDisplayInfoType(c.from);
        EXPECT_EQ(frame.switchDisplayInfoType(), c.to) << c.from;
        EXPECT_EQ(frame.getDisplayInfoType(), c.to);
        // The switched flag must stay false when the type could not change, as in the first row.
        EXPECT_EQ(frame.getDisplayInfoSwitched(), c.from != c.to);
    }
    frame().switchToFeatureIntersection();
    EXPECT_FALSE(frame().getFirstConeCrossing());
    frame().switchToFeatureIntersection();
    EXPECT_TRUE(frame().getFirstConeCrossing());
}

TEST_F(QPFrameTest, ThePlaneSideCyclesAndTheHandleFollows) {
    // Three switches visit each side once and end on the original one, so the order of this array
    // is the order of the cycle.
    const int32_t expected[] = {IntersectionPlane::IN_FRONT, IntersectionPlane::BEHIND, IntersectionPlane::ORIGINAL};
    for (int32_t side : expected) {
        frame().switchPlaneOffsetFromFeature();
        EXPECT_EQ(frame().getPlaneOffsetFromFeature(), side);
        EXPECT_EQ(frame().qpHandle().getPlaneOffsetChoice(), side);
    }
    // The plane kind through a point ahead of a level route: upright first.
    features.setCurrent(std::make_unique<GFX_PointFeature>(D3_Point(500, 0, 300)));
    frame().switchIntersectionPlane(0, 0, *view_object_);
    EXPECT_NE(frame().getIntersectionPlaneType(), IntersectionPlane::PLANE_UNSET);
    // The frame and its handle each answer for the plane kind, and the two must agree after a
    // switch.
    EXPECT_EQ(frame().getHandleIntersectionPlaneKind(), frame().getIntersectionPlaneType());
}

TEST_F(QPFrameTest, TheEndOfADragMovesTheFrameAndForgetsTheOffsetPositions) {
    const GFX_SetIncrement increments(50.0, 5.0);
    frame().startMove(QPM::QP_ThroughFeature(), false, {0, 0, 0}, 0, kQpfrDown);
    features.setCurrent(std::make_unique<GFX_PointFeature>(D3_Point(500, 100, 0)));
    frame().calcXForm(increments, kQpfrDown);
    frame().makeMove();
    // Turned on by hand, so that the check after endMove() proves the end of the drag turned it
    // off.
    frame().qpHandle().setHandlePositionsShown(true);
    frame().endMove();
    EXPECT_FALSE(frame().qpHandle().getHandlePositionsShown());
    D3_Point position;
    D3_Vector direction;
    frame().getLastMovement(position, direction);
    // The route runs along X and the point lies at 500, 100, 0. The frame stops where the plane
    // through the point cuts the route, at x 500, and does not take over the point's y of 100.
    EXPECT_NEAR(position.x(), 500, 1e-6);
    EXPECT_NEAR(position.y(), 0, 1e-6);
    EXPECT_EQ(position, frame().origin());
    EXPECT_NEAR(direction.x(), 1, 1e-12);
    EXPECT_FALSE(frame().qpHandle().ghostSegmentExists());

    // A quit keeps the frame where it was and drops the turn.
    frame().startMove(GFX_Movemode::AboutZ(), false, {600, 100, 0}, 0, kQpfrDown);
    // Seen from the handle at 500, 0, 0 the drag started at 45 degrees, at 600, 100, and the
    // cursor is now at 90. The step therefore turns by 45 degrees, which gives quitMove()
    // something to drop.
    features.setNullFeature({500, 100, 0});
    frame().calcXForm(increments, kQpfrDown);
    EXPECT_NE(frame().qpHandle().getAzimuthIncrement(), 0.0);
    frame().quitMove();
    EXPECT_EQ(frame().rotationAngle(), 0.0);
    EXPECT_EQ(frame().qpHandle().getAzimuthIncrement(), 0.0);
    // The position reached by the finished drag survives the quit; only the turn of the abandoned
    // one is undone.
    EXPECT_NEAR(frame().origin().x(), 500, 1e-6);
    EXPECT_TRUE(frame().qpHandle().geometrySegmentExists());
}

TEST_F(QPFrameTest, EachDragStepDrawsTheRelationshipOfItsMode) {
    const GFX_SetIncrement increments(50.0, 5.0);
    // As with the rings, a segment must exist and hold a primitive to count as drawn.
    auto drawn = [](int32_t child) {
        const GFX_SegmentName name{kNumber, GFX_Handle::kAidPart + child};
        if (!exists(name)) return false;
        gfx_goto_segment(name);
        GFX_SegmentName key{};
        int32_t kind = 0;
        return pelvane::VRG_get_primitive(0, key, kind) != 0;
    };
    struct Case {
        const char* what;
        const GFX_Movemode* mode;
        D3_Point start;
        bool point;  // a point feature, else a null one at the cursor
        D3_Point cursor;
        int32_t child;  // the aid child the relationship draws into
    };
    // The mode alone does not decide the drawing. The first two rows both slide along X, but with
    // a null feature the dimension goes into child 14, and with a point the patch goes into child
    // 9.
    const Case cases[] = {
        {"slide: the dimension", &GFX_Movemode::XAxis(), {50, 0, 0}, false, {320, 40, 0}, 14},
        {"slide through a point: the patch", &GFX_Movemode::XAxis(), {50, 0, 0}, true, {500, 200, 0}, 9},
        {"through a point: the patch", &QPM::QP_ThroughFeature(), {0, 0, 0}, true, {500, 200, 0}, 9},
        {"turn: the ring", &GFX_Movemode::AboutZ(), {100, 0, 0}, false, {70, 70, 0}, 2},
        {"aim at a point: the construction", &QPM::QP_DirectToFeature(), {0, 0, 0}, true, {300, 400, 0}, 4},
    };
    for (const Case& c : cases) {
        frame().startMove(*c.mode, false, c.start, 0, kQpfrDown);
        // The feature is set after startMove() and before calcXForm(), which works from the
        // current one.
        if (c.point) {
            features.setCurrent(std::make_unique<GFX_PointFeature>(c.cursor));
        } else {
            features.setNullFeature(c.cursor);
        }
        frame().calcXForm(increments, kQpfrDown);
        frame().makeMove();
        EXPECT_TRUE(drawn(c.child)) << c.what;
        // The drag is quit and not ended, so the frame stays at the origin, where the start points
        // of the next row expect it.
        frame().quitMove();
    }
}

}  // namespace
}  // namespace krv::testing
