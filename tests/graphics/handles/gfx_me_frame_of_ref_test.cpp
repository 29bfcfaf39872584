// The model editor's frame over the view looked straight down: drags along
// a line, in a plane and about an axis against the feature under the
// cursor, rounded to the increments unless snapped; the moves that find no
// target; the end of a move, nudges and drag directions.
#include "graphics/handles/gfx_me_frame_of_ref.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/tracer.h"
#include "tests/graphics/handles/handle_fixture.h"
#include "tests/runtime/trace/trace_resets.h"

namespace krv::testing {
namespace {

// Drives the model editor's frame through whole moves and checks the transform that each leaves on
// the current feature. A move is started on the frame, a feature is placed in the shared feature
// manager, and calcXForm then combines the two; makeMove and endMove carry the result to the
// handle and the frame. A move without a target shows as a FAIL feature with an identity
// transform. The last part replays one long drag with the aids redrawn at each step and without,
// and compares what both leave behind.
const D3_Vector kDown{0, 0, -1};
// Distances round to multiples of 50 and angles to multiples of 5 degrees.
const GFX_SetIncrement kIncrements(50.0, 5.0);

// Gives the point in the z = 0 plane at an angle in degrees, counted from the X axis toward Y.
D3_Point on_circle(double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {radius * std::cos(a), radius * std::sin(a), 0.0};
}

// The probe point has three different coordinates, none of them zero, so a NaN or infinity in any
// part of the transform reaches the result.
bool finite(const D3_Transform& t) {
    const D3_Point p = t.apply(D3_Point(1, 2, 3));
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

class MEFrameTest : public HandleTest {
protected:
    void SetUp() override {
        HandleTest::SetUp();
        // The manager is a single instance shared by all tests, so its mode and current feature
        // are put back before each one.
        features.setMode(0);
        features.setCurrent(nullptr);
        // Made once the library is up: its handle's segments go there.
        owned_ = std::make_unique<GFX_ME_FrameOfRef>(kNumber);
        owned_->createHandle(D3_Transform());
    }
    void TearDown() override {
        features.setCurrent(nullptr);
        // The frame goes before the base fixture is torn down, the reverse of the order in which
        // they were set up.
        owned_.reset();
        HandleTest::TearDown();
    }
    // A drag from start to the cursor's point, as the managers run it.
    const GFX_Feature& drag(const GFX_Movemode& mode, bool snapped, const D3_Point& start, const D3_Point& cursor,
                            const D3_Vector& view = kDown) {
        // The same mode is passed as the move mode and as the axis mode.
        frame().startMove(mode, snapped, start, mode, view);
        features.setNullFeature(cursor);
        frame().calcXForm(kIncrements, view);
        // The reference is to the manager's current feature, so it is good only until the next
        // feature is set. The result of calcXForm is dropped because the callers judge by the
        // feature.
        return *features.currentFeature();
    }

    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    std::unique_ptr<GFX_ME_FrameOfRef> owned_;
    // Valid only between SetUp and TearDown. It looks the frame up on each call because the aids
    // test replaces it halfway.
    GFX_ME_FrameOfRef& frame() { return *owned_; }
};

TEST_F(MEFrameTest, LinearDragsRoundToTheIncrementUnlessSnapped) {
    const struct {
        const GFX_Movemode& mode;
        bool snapped;
        D3_Point cursor;
        D3_Vector moved;
    } cases[] = {
        {GFX_Movemode::XAxis(), false, {123, 0, 0}, {100, 0, 0}},
        {GFX_Movemode::XAxis(), true, {123, 0, 0}, {123, 0, 0}},
        {GFX_Movemode::XAxis(), false, {-126, 40, 0}, {-150, 0, 0}},
        {GFX_Movemode::YAxis(), false, {30, 74, 0}, {0, 50, 0}},
        {GFX_Movemode::PlanarXY(), false, {124, -76, 0}, {100, -100, 0}},
        {GFX_Movemode::PlanarXY(), true, {124, -76, 0}, {124, -76, 0}},
    };
    // Each coordinate rounds on its own to the nearest 50: 123 is 2.46 steps and gives 100, -126
    // is -2.52 steps and gives -150. The part of the cursor off the axis, such as y = 40 in an X
    // move, is dropped.
    for (const auto& c : cases) {
        const GFX_Feature& result = drag(c.mode, c.snapped, {0, 0, 0}, c.cursor);
        EXPECT_EQ(result.transform().shift(), c.moved) << c.mode.name() << " " << c.snapped;
        EXPECT_EQ(result.pointA(), D3_Point() + c.moved) << "the target follows the rounding";
        // The second point stays at the start of the drag, so the two points span the move that
        // was made.
        EXPECT_EQ(result.pointB(), D3_Point());
    }
}

TEST_F(MEFrameTest, RotationsRoundTheirAngleHalvesAwayFromZero) {
    const struct {
        double degrees;
        bool snapped;
        double angle;
    } cases[] = {
        {7.4, false, 5.0},
        {-7.6, false, -10.0},
        {2.5, false, 5.0},
        {7.4, true, 7.4},
        {0.0009, true, 0.0},
    };
    // 7.4 degrees is 1.48 steps and gives 5, -7.6 is -1.52 steps and gives -10, and 2.5 is exactly
    // half a step and goes up to 5. Snapping keeps 7.4 as it is, but 0.0009 still counts as no
    // turn.
    for (const auto& c : cases) {
        const GFX_Feature& result = drag(GFX_Movemode::XAboutZ(), c.snapped, {100, 0, 0}, on_circle(100, c.degrees));
        EXPECT_NEAR(frame().rotationAngle(), c.angle, 1e-9) << c.degrees;
        // The start point is turned by the transform itself, so an angle that is reported rightly
        // but applied wrongly would show.
        const D3_Point turned = result.transform().apply(D3_Point(100, 0, 0));
        const D3_Point expected = on_circle(100, c.angle);
        EXPECT_NEAR(turned.x(), expected.x(), 1e-9) << c.degrees;
        EXPECT_NEAR(turned.y(), expected.y(), 1e-9) << c.degrees;
        if (c.angle == 0.0) {
            // No turn has to give a true identity, not a rotation by a tiny angle.
            EXPECT_TRUE(result.transform().isIdentity());
        }
    }
}

TEST_F(MEFrameTest, DragsWithoutATargetFailAndStayWhereTheyStarted) {
    const struct {
        const char* what;
        const GFX_Movemode& mode;
        D3_Point start, cursor;
        D3_Vector view;
    } cases[] = {
        {"a plane seen edge on", GFX_Movemode::PlanarXY(), {0, 0, 0}, {40, 30, 0}, {1, 0, 0}},
        {"a line seen end on", GFX_Movemode::XAxis(), {0, 0, 0}, {40, 30, 0}, {1, 0, 0}},
        {"the cursor on the axis", GFX_Movemode::XAboutZ(), {100, 0, 0}, {0, 0, 0}, kDown},
        {"no arm to turn from", GFX_Movemode::XAboutZ(), {0, 0, 0}, {10, 10, 0}, kDown},
    };
    // The view along X lies in the XY plane and runs along the X axis, so its sight line fixes no
    // single point on either. In the rotations, either the cursor or the start lies on the Z axis,
    // which leaves an arm of zero length and so no angle.
    for (const auto& c : cases) {
        const GFX_Feature& result = drag(c.mode, false, c.start, c.cursor, c.view);
        EXPECT_EQ(result.kind(), feature_kind::FAIL) << c.what;
        EXPECT_TRUE(result.transform().isIdentity()) << c.what;
        EXPECT_TRUE(finite(result.transform())) << c.what;
        // The feature is asked again through the manager, as other code would reach it.
        EXPECT_EQ(features.currentFeature()->kind(), feature_kind::FAIL) << "it answers for the feature";
    }
}

TEST_F(MEFrameTest, ASnappedFeatureMovesExactlyAndTheEndPlacesTheFrame) {
    frame().startMove(GFX_Movemode::PtToPt(), true, {0, 0, 0}, GFX_Movemode::PtToPt(), kDown);
    features.setPointFeature({12.3, 45.6, 7.8});
    frame().calcXForm(kIncrements, kDown);
    // The shift is the point's exact offset from the start; rounding to 50 would have given (0,
    // 50, 0).
    EXPECT_EQ(features.currentFeature()->transform().shift(), D3_Vector(12.3, 45.6, 7.8));
    // The order matters: calcXForm has to set the feature's transform first, makeMove then shows
    // it, and endMove makes it the frame's place.
    frame().makeMove();
    frame().endMove();
    EXPECT_EQ(frame().origin(), D3_Point(12.3, 45.6, 7.8));
    // The handle must end where the frame does, or the next drag would start from two different
    // places.
    EXPECT_EQ(frame().handle()->transform().shift(), D3_Vector(12.3, 45.6, 7.8));

    // A face gives a planar move no target.
    frame().startMove(GFX_Movemode::PlanarXY(), true, frame().origin(), GFX_Movemode::PlanarXY(), kDown);
    features.setCurrent(std::make_unique<GFX_FaceFeature>(
        D3_Point(0, 0, 50), kDown, std::vector<D3_Point>{{0, 0, 50}, {1, 0, 50}, {1, 1, 50}, {0, 1, 50}},
        GFX_SegmentName{1, 0}, GFX_SegmentName{7, 7}));
    frame().calcXForm(kIncrements, kDown);
    EXPECT_EQ(features.currentFeature()->kind(), feature_kind::FAIL);
}

TEST_F(MEFrameTest, ALineDragThroughAFeatureStopsAtItsDerivedPlane) {
    // A level edge across the X axis at 45 degrees: the upright plane that
    // holds it meets the axis at x = 100, though the point the edge was
    // picked at lies above x = 150.
    frame().startMove(GFX_Movemode::XAxis(), true, {0, 0, 0}, GFX_Movemode::XAxis(), kDown);
    // The edge runs along x - y = 100, and so does the upright plane through it; with y = 0 that
    // gives x = 100.
    features.setCurrent(std::make_unique<GFX_EdgeFeature>(D3_Point(150, 50, 0), D3_Vector(1, 1, 0),
                                                          D3_Point(100, 0, 0), D3_Point(200, 100, 0),
                                                          GFX_SegmentName{1, 0}, GFX_SegmentName{7, 7}));
    frame().calcXForm(kIncrements, kDown);
    const D3_Vector moved = features.currentFeature()->transform().shift();
    // A tolerance is used because the edge's direction is diagonal, and its unit length cannot be
    // held exactly.
    EXPECT_NEAR(moved.x(), 100.0, 1e-9);
    EXPECT_NEAR(moved.y(), 0.0, 1e-9);
    EXPECT_EQ(frame().meHandle().planeKind(), 2) << "the upright plane, the level one missing a level drag";
}

TEST_F(MEFrameTest, NoMoveIsRefusedOnTheErrorStream) {
    frame().startMove(GFX_Movemode::NoMove(), false, {0, 0, 0}, GFX_Movemode::NoMove(), kDown);
    features.setNullFeature({5, 5, 0});
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(frame().calcXForm(kIncrements, kDown));
    // The whole text is compared, line end included, so a further message from the same call would
    // fail the test as well.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ERROR - dont want NO_MOVE\n");
    // This is a second, separate reason for refusal: the mode is still NoMove, but now there is no
    // feature to work on either.
    features.setCurrent(nullptr);
    EXPECT_FALSE(frame().calcXForm(kIncrements, kDown)) << "nothing without a current feature";
}

TEST_F(MEFrameTest, AlignTurnsAboutTheFramesXAxisOrZWhenTheArmLiesAlongX) {
    const struct {
        D3_Point start;
        D3_Vector expected;
    } cases[] = {
        {{0, 100, 0}, {1, 0, 0}},
        {{100, 0, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        frame().startMove(GFX_Movemode::AxisAlign(), false, c.start, GFX_Movemode::AxisAlign(), kDown);
        // The feature points the way the arm already does.
        features.setDirectionFeature({0, 0, 0}, c.start - D3_Point());
        frame().calcXForm(kIncrements, kDown);
        EXPECT_EQ(frame().dragPlane().normal(), c.expected);
    }
}

TEST_F(MEFrameTest, NudgesAndDragDirections) {
    frame().startMove(GFX_Movemode::XAxis(), true, {0, 0, 0}, GFX_Movemode::XAxis(), kDown);
    features.setPointFeature({30, 0, 0});
    // The feature stays the snapped point, and the nudge of 5 goes into the clearance instead of
    // moving it.
    frame().nudgeLinear(5.0, view_object_);
    EXPECT_EQ(frame().clearance(), 5.0) << "snapped to a point only the clearance changes";
    EXPECT_EQ(features.currentFeature()->kind(), feature_kind::POINT);
    features.setCurrent(nullptr);
    frame().nudgeLinear(20.0, view_object_);
    // Without a current feature the nudge makes one, 20 along X from the start. The clearance of 5
    // left from before is not added to it.
    EXPECT_EQ(features.currentFeature()->getPosition(), D3_Point(20, 0, 0));

    frame().startMove(GFX_Movemode::XAboutZ(), true, {100, 0, 0}, GFX_Movemode::XAboutZ(), kDown);
    // In a rotation mode the amount is an angle in degrees: the start (100, 0, 0) turns by 90 to
    // (0, 100, 0).
    frame().nudge(90.0);
    const D3_Point turned = features.currentFeature()->getPosition();
    EXPECT_NEAR(turned.x(), 0.0, 1e-9);
    EXPECT_NEAR(turned.y(), 100.0, 1e-9);
    EXPECT_EQ(frame().rotationAngle(), 90.0);

    D3_Vector direction;
    frame().startMove(GFX_Movemode::PlanarXY(), false, {0, 0, 0}, GFX_Movemode::PlanarXY(), kDown);
    frame().getDragDirection(direction, frame().getMoveMode());
    EXPECT_EQ(direction, D3_Vector(1, 1, 0)) << "the stored drag direction, not an axis";
    // The mode is passed by address, so a caller can ask about an axis other than the one being
    // dragged; here Z is asked for during a planar move.
    frame().getDragDirection(direction, &GFX_Movemode::ZAxis());
    EXPECT_EQ(direction, D3_Vector(0, 0, 1));
}

// A drag whose steps come back to what the aids show already leaves them as
// they are: the same steps with the aids drawn again at each one leave the
// same segments, pictures and, with the trace on, the same trace.
class MEFrameAidsTest : public MEFrameTest {
protected:
    // Everything one run leaves behind, gathered step by step so that two runs can be compared
    // entry by entry. The trees have one entry more than the pictures and the write counts, taken
    // after the last move is quit.
    struct Shown {
        std::vector<std::string> trees;
        std::vector<std::vector<uint32_t>> colours;
        std::vector<std::vector<pelvane::PixelId>> ids;
        std::string trace;
        std::vector<uint64_t> writes;  // the handle's aid writes after each step
    };

    // Steps along X at a still cursor and a moving one, against a null
    // feature, a point and an edge, with the clearance, the handle's colour
    // and the show switches changed on the way; then turns about Z.
    Shown run(bool every_step, bool traced) {
        // The switch is global and stays set after the frame is gone, so it is turned off again at
        // the end of the run.
        gfx_set_aids_drawn_every_step(every_step);
        owned_ = std::make_unique<GFX_ME_FrameOfRef>(kNumber);
        // The handle is created only after the assignment has destroyed the previous frame, which
        // carries the same number.
        owned_->createHandle(D3_Transform());
        render();
        if (traced) {
            // Whatever earlier tests or runs traced is cleared, so the saved trace holds this run
            // alone.
            reset_tracer();
            MTRSEN(true);
            MTRSCP(false);
            MTRSTB(false);
            MTRSOU(false);
            MTRSSV(true);
            MTRSFL(kTraceChannel, 1);
        }
        Shown shown;
        // One step as a drag makes it: compute, then move, then record. The write count and the
        // tree are taken before the rendering, the picture after it, since it has to show this
        // step.
        const auto step = [&] {
            frame().calcXForm(kIncrements, kDown);
            frame().makeMove();
            shown.writes.push_back(frame().meHandle().aidWrites());
            shown.trees.push_back(pelvane::pelvane_dump_tree());
            render();
            pelvane::ViewPicture picture;
            pelvane::pelvane_view_picture(view_object_->window(), picture);
            shown.colours.push_back(picture.colour);
            shown.ids.push_back(picture.ids);
        };
        frame().startMove(GFX_Movemode::XAxis(), false, {0, 0, 0}, GFX_Movemode::XAxis(), kDown);
        // Starts the handle's own drag at pixel (200, 200), the model's origin. The qualified name
        // calls the base version directly, past any override.
        frame().meHandle().GFX_Handle::startMove(200, 200);
        // Makes a new edge for each step because the manager takes ownership of the one it is
        // given, and because calcXForm writes its result into the current feature. Each step thus
        // starts from an equal but untouched edge.
        const auto edge = [] {
            return std::make_unique<GFX_EdgeFeature>(D3_Point(150, 50, 0), D3_Vector(1, 1, 0), D3_Point(100, 0, 0),
                                                     D3_Point(200, 100, 0), GFX_SegmentName{1, 0},
                                                     GFX_SegmentName{7, 7});
        };
        // The x values round to 50, 150 and -100. The repeated ones are the still steps, at which
        // the aids may be left alone; each new value has to bring a redraw.
        for (const double x : {60.0, 60.0, 60.0, 140.0, 140.0, -90.0}) {
            features.setNullFeature({x, 30, 0});
            step();
        }
        for (int i = 0; i < 3; ++i) {
            features.setPointFeature({80, 10, 0});
            step();
        }
        for (int i = 0; i < 3; ++i) {
            features.setCurrent(edge());
            step();
        }
        frame().setClearance(20.0);
        features.setCurrent(edge());
        step();
        // The first step after the clearance changes must redraw; this second one has nothing new
        // to show.
        step();
        // From here on the edge stays the same and one setting changes before each step, so a test
        // for stale aids that looked only at the feature would leave an old picture. The cast is
        // needed because the colour's top bit does not fit a signed literal.
        frame().setHandleColour(static_cast<int32_t>(0x8000c000U));
        step();
        frame().setShowMoveRelationship(false);
        step();
        frame().setShowFeedbackText(false);
        step();
        // Both switches go back on together with a new feature, so aids that were hidden have to
        // come back in full.
        frame().setShowMoveRelationship(true);
        frame().setShowFeedbackText(true);
        features.setNullFeature({60, 30, 0});
        step();
        frame().quitMove();
        frame().startMove(GFX_Movemode::XAboutZ(), false, {100, 0, 0}, GFX_Movemode::XAboutZ(), kDown);
        frame().meHandle().GFX_Handle::startMove(200, 200);
        // All these angles are multiples of 5, so rounding leaves them where they are; 20 and 35
        // repeat to give still steps about Z too.
        for (const double degrees : {20.0, 20.0, 35.0, 35.0, 35.0, -10.0}) {
            features.setNullFeature(on_circle(100, degrees));
            step();
        }
        frame().quitMove();
        // The tree after the end of the move is kept as well, to show that both ways clear up
        // alike.
        shown.trees.push_back(pelvane::pelvane_dump_tree());
        if (traced) {
            MTRSFL(kTraceChannel, 0);
            // The saved trace is fetched before the tracer is reset, and the channel is already
            // off by then.
            shown.trace = MTR_Entry::GetSavedTrace();
            reset_trace_flags();
            reset_tracer();
        }
        gfx_set_aids_drawn_every_step(false);
        return shown;
    }

    static constexpr int kTraceChannel = 19;
};

TEST_F(MEFrameAidsTest, StepsThatKeepTheAidsShowAndTraceWhatDrawingThemAgainDoes) {
    // Each pass makes two runs that differ only in the switch for drawing at every step, once
    // without the trace and once with it.
    for (const bool traced : {false, true}) {
        const Shown kept = run(false, traced);
        const Shown drawn = run(true, traced);
        // This stops the test if the lengths differ, since the loop below indexes both lists by
        // the length of the first.
        ASSERT_EQ(kept.trees.size(), drawn.trees.size());
        for (std::size_t i = 0; i < kept.trees.size(); ++i) {
            EXPECT_EQ(kept.trees[i], drawn.trees[i]) << "step " << i << (traced ? " traced" : "");
        }
        // The pictures need a loop of their own, being one fewer than the trees.
        for (std::size_t i = 0; i < kept.colours.size(); ++i) {
            EXPECT_EQ(kept.colours[i], drawn.colours[i]) << "step " << i << (traced ? " traced" : "");
            // The ids are compared inside EXPECT_TRUE, so a mismatch reports the step and does not
            // print every pixel.
            EXPECT_TRUE(kept.ids[i] == drawn.ids[i]) << "step " << i << (traced ? " traced" : "");
        }
        // In the untraced pass both strings are empty, and the comparison says something only in
        // the traced one.
        EXPECT_EQ(kept.trace, drawn.trace);
        // Untraced, the still steps left the aids alone; traced, every step
        // drew them.
        int kept_alone = 0;
        // The write counter is compared with that of the step before; an equal count means the
        // step wrote no aids.
        for (std::size_t i = 1; i < kept.writes.size(); ++i) kept_alone += kept.writes[i] == kept.writes[i - 1] ? 1 : 0;
        EXPECT_EQ(kept_alone > 0, !traced);
        // With the switch on, the counter has to change at each step, which shows that the second
        // run really is the redrawn one.
        for (std::size_t i = 1; i < drawn.writes.size(); ++i) EXPECT_NE(drawn.writes[i], drawn.writes[i - 1]) << i;
        if (traced) {
            // Two empty traces would also be equal, so this makes sure that drawing the aids was
            // recorded at all. The message is cut to 400 characters, as a full trace could be
            // long.
            EXPECT_NE(kept.trace.find("GFX_Handle::defineAidSeg"), std::string::npos) << kept.trace.substr(0, 400);
        }
    }
}

}  // namespace
}  // namespace krv::testing
