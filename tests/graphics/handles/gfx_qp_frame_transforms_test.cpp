// The relationships of a quick-routing drag step, over the view looked
// straight down: a slide rounded by what the distance label measures, a
// stop through a feature's plane, the turns about the rings, the routing
// direction aligned with, aimed at or square to a feature, the cone
// crossings, the steps that find nothing, NoMove, and degenerate input
// that must not reach the handle as a position.
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "tests/graphics/handles/handle_fixture.h"

namespace krv::testing {
namespace {

using QPM = GFX_QP_Movemodes;

const D3_Vector kQptDown{0, 0, -1};
const D3_Vector kQptNorth{0, 1, 0};
const GFX_SetIncrement kQpIncrements(50.0, 5.0);
constexpr double kQptPi = 3.141592653589793;

std::unique_ptr<GFX_Feature> qp_edge(const D3_Point& a, const D3_Point& b) {
    return std::make_unique<GFX_EdgeFeature>(midpoint(a, b), (b - a).unit(), a, b, GFX_SegmentName{},
                                             GFX_SegmentName{});
}

class QPTransformTest : public HandleTest {
protected:
    void SetUp() override {
        HandleTest::SetUp();
        features.setMode(0);
        features.setCurrent(nullptr);
        frame_ = std::make_unique<GFX_QP_FrameOfRef>(kNumber);
        frame_->setHandleState(1);
        frame_->createHandle(D3_Transform());
    }
    void TearDown() override {
        features.setCurrent(nullptr);
        frame_.reset();
        HandleTest::TearDown();
    }
    GFX_QP_FrameOfRef& frame() { return *frame_; }
    // One step of a drag from start with the feature under the cursor; the
    // feature the step ended with.
    const GFX_Feature& step(const GFX_Movemode& mode, bool exact, const D3_Point& start,
                            std::unique_ptr<GFX_Feature> feature, const D3_Vector& eye = kQptDown) {
        frame().startMove(mode, exact, start, 0, eye);
        features.setCurrent(std::move(feature));
        EXPECT_TRUE(frame().calcXForm(kQpIncrements, eye));
        return *features.currentFeature();
    }
    static std::unique_ptr<GFX_Feature> at(const D3_Point& p) { return std::make_unique<GFX_NullFeature>(p); }
    static double moved_x(const GFX_Feature& f) { return f.transform().shift().x(); }

    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    std::unique_ptr<GFX_QP_FrameOfRef> frame_;
};

TEST_F(QPTransformTest, ASlideIsRoundedByWhatTheLabelMeasures) {
    struct Case {
        const char* what;
        int32_t display;
        bool exact;
        double raw;
        D3_Point leg_origin, previous;
        double move;
    };
    const Case cases[] = {
        {"offset", 2, false, 1234.5, {}, {}, 1250},
        {"offset typed", 2, true, 1234.5, {}, {}, 1234.5},
        {"offset, halves away from zero", 2, false, 1225, {}, {}, 1250},
        // The leg from 130 behind: 230 becomes 250, so the move is 120.
        {"leg length", 0, false, 100, {-130, 0, 0}, {-400, 0, 0}, 120},
        {"from the previous element", 1, false, 100, {-130, 0, 0}, {-400, 0, 0}, 100},
    };
    for (const Case& c : cases) {
        frame().setDisplayInfoType(c.display);
        frame().setLegOriginPosition(c.leg_origin);
        frame().setLegPreviousElementPosition(c.previous);
        const GFX_Feature& f = step(GFX_Movemode::XAxis(), c.exact, {0, 0, 0}, at({c.raw, 35, 0}));
        EXPECT_NEAR(moved_x(f), c.move, 1e-9) << c.what;
        EXPECT_NEAR(f.pointA().x(), c.move, 1e-9) << c.what;
        EXPECT_NEAR(f.pointA().y(), 0, 1e-9) << c.what;
        EXPECT_EQ(f.pointB(), D3_Point()) << c.what;
        frame().quitMove();
    }
}

TEST_F(QPTransformTest, APointAheadStopsTheSlideOnItsPlane) {
    // Level route, point ahead and aside: the upright plane through it.
    const GFX_Feature& f = step(GFX_Movemode::XAxis(), false, {0, 0, 0},
                                std::make_unique<GFX_PointFeature>(D3_Point(500, 200, 0)));
    EXPECT_NEAR(f.pointA().x(), 500, 1e-6);
    EXPECT_NEAR(f.pointA().y(), 0, 1e-6);
    EXPECT_NEAR(moved_x(f), 500, 1e-6);
    EXPECT_EQ(frame().getHandleIntersectionPlaneKind(), IntersectionPlane::PLANE_VERTICAL);
    // The stored kind is chosen from the route's slope, then kept.
    EXPECT_EQ(frame().getIntersectionPlaneType(), IntersectionPlane::PLANE_VERTICAL);
    frame().quitMove();

    // The same through the through-feature relationship, and its failure on
    // a feature that has no plane to offer.
    const GFX_Feature& through = step(QPM::QP_ThroughFeature(), false, {0, 0, 0},
                                      std::make_unique<GFX_PointFeature>(D3_Point(500, 200, 0)));
    EXPECT_NEAR(through.pointA().x(), 500, 1e-6);
    EXPECT_EQ(through.pointB(), D3_Point());
    frame().quitMove();
    const GFX_Feature& none = step(QPM::QP_ThroughFeature(), false, {40, 0, 0}, at({300, 0, 0}));
    EXPECT_EQ(none.kind(), feature_kind::FAIL);
    EXPECT_TRUE(none.transform().isIdentity());
    EXPECT_EQ(none.pointB(), D3_Point(40, 0, 0));
}

TEST_F(QPTransformTest, TurnsAboutTheRingsGiveTheAngleIncrements) {
    struct Case {
        const char* what;
        const GFX_Movemode* mode;
        D3_Point cursor;
        D3_Vector eye;
        double elevation_increment, azimuth_increment, frame_angle;
    };
    const double c45 = 100 * std::cos(kQptPi / 4);
    const double c30 = 100 * std::cos(kQptPi / 6);
    const Case cases[] = {
        {"about Z, 45 to the left", &GFX_Movemode::AboutZ(), {c45, c45, 0}, kQptDown, 0, 45, 45},
        {"about Z, 30 to the right", &GFX_Movemode::AboutZ(), {c30, -50, 0}, kQptDown, 0, -30, -30},
        {"about Y, 30 up", &GFX_Movemode::AboutY(), {c30, 0, 50}, kQptNorth, 30, 0, 30},
        // 2 degrees rounds to nothing: no turn at all.
        {"about Z, under half an increment", &GFX_Movemode::AboutZ(),
         {100 * std::cos(2 * kQptPi / 180), 100 * std::sin(2 * kQptPi / 180), 0}, kQptDown, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const GFX_Feature& f = step(*c.mode, false, {100, 0, 0}, at(c.cursor), c.eye);
        EXPECT_NEAR(frame().qpHandle().getElevationIncrement(), c.elevation_increment, 1e-9) << c.what;
        EXPECT_NEAR(frame().qpHandle().getAzimuthIncrement(), c.azimuth_increment, 1e-9) << c.what;
        EXPECT_NEAR(frame().rotationAngle(), c.frame_angle, 1e-9) << c.what;
        // The turn is carried by the increments, not by the move.
        EXPECT_TRUE(f.transform().isIdentity()) << c.what;
        frame().quitMove();
    }
}

TEST_F(QPTransformTest, AlignmentTakesTheSenseTowardsTheFeature) {
    struct Case {
        const char* what;
        bool edge;
        D3_Vector direction;
        bool reverse;
        D3_Vector expected;
    };
    // The edge lies ahead at x 500; its direction along +Y or -Y.
    const Case cases[] = {
        {"edge towards +Y", true, {0, 1, 0}, false, {0, 1, 0}},
        {"edge towards -Y", true, {0, -1, 0}, false, {0, -1, 0}},
        {"edge, reversed", true, {0, 1, 0}, true, {0, -1, 0}},
        {"direction kept", false, {0, -1, 0}, false, {0, -1, 0}},
        {"direction reversed", false, {0, -1, 0}, true, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        frame().setReverseAlignment(c.reverse);
        std::unique_ptr<GFX_Feature> feature =
            c.edge ? qp_edge({500, 200, 0}, D3_Point(500, 200, 0) + c.direction * 400)
                   : std::unique_ptr<GFX_Feature>(std::make_unique<GFX_DirectionFeature>(D3_Point(500, 200, 0),
                                                                                         c.direction));
        step(GFX_Movemode::DirectWithFeature(), false, {0, 0, 0}, std::move(feature));
        const D3_Vector d = frame().qpHandle().direction(false);
        EXPECT_NEAR(d.x(), c.expected.x(), 1e-9) << c.what;
        EXPECT_NEAR(d.y(), c.expected.y(), 1e-9) << c.what;
        frame().quitMove();
    }
    frame().setReverseAlignment(false);
    // A point has no direction to align with.
    const GFX_Feature& none = step(GFX_Movemode::DirectWithFeature(), false, {0, 0, 0},
                                   std::make_unique<GFX_PointFeature>(D3_Point(500, 0, 0)));
    EXPECT_EQ(none.kind(), feature_kind::FAIL);
}

TEST_F(QPTransformTest, AimingKeepsTheSlopeOfTheLeg) {
    // A level leg aims at a point, or at an upright line within its level.
    step(QPM::QP_DirectToFeature(), false, {0, 0, 0}, std::make_unique<GFX_PointFeature>(D3_Point(300, 400, 0)));
    D3_Vector d = frame().qpHandle().direction(false);
    EXPECT_NEAR(d.x(), 0.6, 1e-9);
    EXPECT_NEAR(d.y(), 0.8, 1e-9);
    frame().quitMove();
    step(QPM::QP_DirectToFeature(), false, {0, 0, 0}, qp_edge({300, -400, -500}, {300, -400, 500}));
    d = frame().qpHandle().direction(false);
    EXPECT_NEAR(d.x(), 0.6, 1e-9);
    EXPECT_NEAR(d.y(), -0.8, 1e-9);
    EXPECT_NEAR(d.z(), 0, 1e-9);
    frame().quitMove();

    // A leg rising 30 degrees meets a level line on its cone twice; the
    // switch takes the other crossing at the next step.
    frame().setHandleAngles(30, 0);
    const double t = std::sqrt(std::pow(300 / std::tan(kQptPi / 6), 2) - 500 * 500);
    double y_first = 0;
    for (bool first : {true, false}) {
        if (!first) frame().switchToFeatureIntersection();
        step(QPM::QP_DirectToFeature(), false, {0, 0, 0}, qp_edge({500, -1000, 300}, {500, 1000, 300}));
        d = frame().qpHandle().direction(false);
        double e = 0;
        double a = 0;
        GFX_QP_Handle::dirToAngles(d, e, a);
        EXPECT_NEAR(e, 30, 1e-6);
        EXPECT_NEAR(std::fabs(d.y() / d.x()), t / 500, 1e-6);
        if (first) {
            y_first = d.y();
        } else {
            EXPECT_LT(y_first * d.y(), 0);
        }
        frame().quitMove();
    }
}

TEST_F(QPTransformTest, SquareToALevelLineKeepsTheSlope) {
    frame().setHandleAngles(20, 30);
    // A level line along X, to the north: the heading turns to +Y.
    step(QPM::QP_DirectNormalToFeature(), false, {0, 0, 0}, qp_edge({-500, 800, 0}, {500, 800, 0}));
    double e = 0;
    double a = 0;
    frame().getHandleAngles(e, a);
    EXPECT_NEAR(e, 20, 1e-9);
    EXPECT_NEAR(a, 90, 1e-9);
    frame().quitMove();
    // The same line to the south turns it to -Y.
    step(QPM::QP_DirectNormalToFeature(), false, {0, 0, 0}, qp_edge({-500, -800, 0}, {500, -800, 0}));
    frame().getHandleAngles(e, a);
    EXPECT_NEAR(e, 20, 1e-9);
    EXPECT_NEAR(a, -90, 1e-9);
    frame().quitMove();
    // A vertical route has no heading to turn.
    frame().setHandleAngles(90, 0);
    const GFX_Feature& none = step(QPM::QP_DirectNormalToFeature(), false, {0, 0, 0},
                                   qp_edge({-500, -800, 0}, {500, -800, 0}));
    EXPECT_EQ(none.kind(), feature_kind::FAIL);
}

TEST(QPConeLine, CrossingsOnTheWantedHalf) {
    const D3_Point apex(0, 0, 0);
    const D3_Vector up(0, 0, 1);
    D3_Point x1;
    D3_Point x2;
    // 45 degrees: the level line at height 100 crosses at x = +-100.
    ASSERT_TRUE(GFX_QP_FrameOfRef::coneLineIntersection(apex, up, kQptPi / 4, {-500, 0, 100}, {1, 0, 0}, x1, x2));
    EXPECT_NEAR(std::fabs(x1.x()), 100, 1e-9);
    EXPECT_NEAR(x1.x() + x2.x(), 0, 1e-9);
    // Below the apex only the other half holds it.
    EXPECT_FALSE(GFX_QP_FrameOfRef::coneLineIntersection(apex, up, kQptPi / 4, {-500, 0, -100}, {1, 0, 0}, x1, x2));
    ASSERT_TRUE(GFX_QP_FrameOfRef::coneLineIntersection(apex, up, -kQptPi / 4, {-500, 0, -100}, {1, 0, 0}, x1, x2));
    EXPECT_NEAR(x1.z(), -100, 1e-9);
    // An upright line through the axis meets the upper half once.
    ASSERT_TRUE(GFX_QP_FrameOfRef::coneLineIntersection(apex, up, kQptPi / 4, {100, 0, -500}, {0, 0, 1}, x1, x2));
    EXPECT_NEAR(x1.z(), 100, 1e-9);
    EXPECT_EQ(x1, x2);
    // A line through the apex touches the cone only there; a half-angle past
    // the quarter turn is no cone.
    EXPECT_FALSE(GFX_QP_FrameOfRef::coneLineIntersection(apex, up, kQptPi / 4, apex, {1, 0, 0.2}, x1, x2));
    EXPECT_FALSE(GFX_QP_FrameOfRef::coneLineIntersection(apex, up, 1.6, {-500, 0, 100}, {1, 0, 0}, x1, x2));
    // The quarter turn itself is still a cone (a flat one) to the angle test.
    EXPECT_TRUE(GFX_QP_FrameOfRef::coneLineIntersection(apex, up, kQptPi / 2, {-500, 0, 100}, {1, 0, 0}, x1, x2));
}

TEST_F(QPTransformTest, NoMoveIsReportedThroughTheConsoleAndFails) {
    frame().startMove(GFX_Movemode::NoMove(), false, {20, 0, 0}, 0, kQptDown);
    features.setCurrent(at({300, 0, 0}));
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(frame().calcXForm(kQpIncrements, kQptDown));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ERROR - dont want NO_MOVE\n");
    const GFX_Feature& f = *features.currentFeature();
    EXPECT_EQ(f.kind(), feature_kind::FAIL);
    EXPECT_TRUE(f.transform().isIdentity());
    EXPECT_EQ(f.pointB(), D3_Point(20, 0, 0));
    // Other modes without a relationship fail quietly; without a feature
    // there is no step at all.
    frame().startMove(QPM::QP_ConnectTo(), false, {20, 0, 0}, 0, kQptDown);
    features.setCurrent(at({300, 0, 0}));
    ::testing::internal::CaptureStderr();
    frame().calcXForm(kQpIncrements, kQptDown);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(features.currentFeature()->kind(), feature_kind::FAIL);
    features.setCurrent(nullptr);
    EXPECT_FALSE(frame().calcXForm(kQpIncrements, kQptDown));
}

TEST_F(QPTransformTest, DegenerateFeaturesNeverGiveAPositionThatIsNotOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A cursor point that is not one: the handle stays at the drag start.
    for (const D3_Point& p : {D3_Point(nan, 0, 0), D3_Point(inf, 10, 0)}) {
        const GFX_Feature& f = step(GFX_Movemode::XAxis(), false, {30, 0, 0}, at(p));
        EXPECT_TRUE(f.transform().isFinite());
        EXPECT_TRUE(std::isfinite(f.pointA().x()));
        D3_Transform moved = frame().transform();
        features.applyFeatureTransform(moved);
        EXPECT_TRUE(moved.isFinite());
        frame().quitMove();
    }
    // An edge of no length gives no line to aim at: the handle keeps its
    // direction.
    const GFX_Feature& no_line =
        step(QPM::QP_DirectToFeature(), false, {0, 0, 0}, qp_edge({500, 300, 0}, {500, 300, 0}));
    EXPECT_EQ(no_line.kind(), feature_kind::FAIL);
    EXPECT_NEAR(frame().qpHandle().direction(false).x(), 1, 1e-12);
    frame().quitMove();
    step(QPM::QP_DirectToFeature(), false, {0, 0, 0}, std::make_unique<GFX_PointFeature>(D3_Point(0, 0, 0)));
    EXPECT_NEAR(frame().qpHandle().direction(false).x(), 1, 1e-12);
    frame().quitMove();
    // A point on the route line itself: no plane, no NaN.
    const GFX_Feature& through = step(QPM::QP_ThroughFeature(), false, {0, 0, 0},
                                      std::make_unique<GFX_PointFeature>(D3_Point(nan, 0, 0)));
    EXPECT_TRUE(through.transform().isFinite());
    EXPECT_TRUE(std::isfinite(through.pointA().x()));
}

TEST_F(QPTransformTest, OnlyAFreePipeConnectionIsOffered) {
    features.setCurrent(nullptr);
    EXPECT_EQ(frame().getPipeConnectionFeature(), nullptr);
    features.setCurrent(at({1, 2, 3}));
    EXPECT_EQ(frame().getPipeConnectionFeature(), nullptr);
    features.setCurrent(std::make_unique<GFX_PipeConnectionFeature>(D3_Point(1, 2, 3), D3_Vector(0, 0, 1), "N1",
                                                                    std::vector<D3_Point>{{1, 2, 3}},
                                                                    GFX_SegmentName{2, 0}, GFX_SegmentName{5, 6}));
    const std::unique_ptr<GFX_PipeConnectionFeature> copy = frame().getPipeConnectionFeature();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPosition(), D3_Point(1, 2, 3));
    EXPECT_NE(copy.get(), features.currentFeature());
}

}  // namespace
}  // namespace krv::testing
