// The frame of reference base over a handle of boxes: its placement and
// axes, picks into move modes, the feedback texts through the resource
// table, and the drag offset shown without noise.
#include "graphics/handles/gfx_frame_of_ref.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "geometry/values/distance_formatter.h"
#include "graphics/handles/gfx_resource_text.h"
#include "tests/graphics/handles/handle_fixture.h"

namespace krv::testing {
namespace {

// Runs the shared behaviour of a frame of reference on a minimal concrete frame, whose own move
// methods do nothing. The frame owns a handle of boxes and passes the base a plain pointer to it,
// so placement, picking, sizing and the feedback texts all work through a real handle. Picking
// needs the handle created and the view drawn first, and the drag test moves the handle directly
// because the frame's moves are empty. The last tests check the text helpers alone, without a
// frame.
class BoxFrame : public GFX_FrameOfRef {
public:
    BoxFrame() : handle_(std::make_unique<BoxHandle>()) { setHandle(handle_.get()); }
    bool startMove(const GFX_Movemode& /*mode*/, bool /*snapped*/, const D3_Point& /*start*/,
                   const GFX_Movemode& /*axis_mode*/, const D3_Vector& /*view_direction*/) override {
        return true;
    }
    void makeMove() override {}
    void endMove() override {}
    void quitMove() override {}
    bool calcXForm(const GFX_SetIncrement& /*increments*/, const D3_Vector& /*view_direction*/) override {
        return false;
    }
    void getDragDirection(D3_Vector& direction, const GFX_Movemode* /*mode*/) const override {
        direction = xAxis();
    }
    BoxHandle& boxes() { return *handle_; }

private:
    std::unique_ptr<BoxHandle> handle_;
};

using FrameOfRefTest = HandleTest;

TEST_F(FrameOfRefTest, TransformSetsOriginRotationAndAxes) {
    BoxFrame frame;
    EXPECT_EQ(frame.origin(), D3_Point(0, 0, 0));
    EXPECT_EQ(frame.xAxis(), D3_Vector(1, 0, 0));
    EXPECT_EQ(frame.zAxis(), D3_Vector(0, 0, 1));
    // The mode is a null pointer until a pick or setMoveMode stores one, so callers have to test
    // it before the first pick.
    EXPECT_EQ(frame.getMoveMode(), nullptr);

    frame.setTransform(D3_Transform(D3_IdentityMatrix, D3_Vector(5000, 4000, 0)));
    EXPECT_EQ(frame.origin(), D3_Point(5000, 4000, 0));
    EXPECT_EQ(frame.yAxis(), D3_Vector(0, 1, 0));
    // The inverse takes world points into the frame: the frame's own origin comes out as zero.
    EXPECT_EQ(frame.inverse().apply(D3_Point(5000, 4000, 0)), D3_Point(0, 0, 0));

    D3_Matrix turned;
    turned.rotateZ(90.0);
    frame.setTransform(D3_Transform(turned, D3_Vector()));
    // A quarter turn sends X to (0, 1, 0) and Y to (-1, 0, 0). The tolerance allows for the
    // rounding in the sine and cosine.
    EXPECT_NEAR(frame.xAxis().y(), 1.0, 1e-12);
    EXPECT_NEAR(frame.yAxis().x(), -1.0, 1e-12);
}

TEST_F(FrameOfRefTest, PicksBecomeTheMoveMode) {
    BoxFrame frame;
    frame.createHandle(D3_Transform());
    // The pick is made by pixel, so the view is mapped and updated after the handle's geometry
    // exists and before the first pick.
    view_object_->mapView();
    pelvane::VRG_update(0);
    // Pixel (270, 200) is model point (70, 0), on the X arrow.
    EXPECT_TRUE(frame.pickMoveMode(270, 200, view_object_));
    EXPECT_EQ(*frame.getMoveMode(), GFX_Movemode::XAxis());
    EXPECT_TRUE(frame.isLinearMove());
    EXPECT_FALSE(frame.isRotationMode());
    EXPECT_FALSE(frame.pickMoveMode(200, 100, view_object_));
    // A pick that finds nothing stores NoMove; the earlier X axis mode does not linger.
    EXPECT_EQ(*frame.getMoveMode(), GFX_Movemode::NoMove());
    EXPECT_FALSE(frame.pickMoveMode(270, 200, nullptr));
    EXPECT_TRUE(frame.isHandleSegment({kNumber, 3006}));
    EXPECT_FALSE(frame.isHandleSegment({kNumber + 1, 0}));

    // The mode given may be the frame's own copy.
    frame.setMoveMode(GFX_Movemode::LockMove());
    // The argument refers to the very mode being replaced, so the setter must not destroy the old
    // value before it has read the new one.
    frame.setMoveMode(*frame.getMoveMode());
    EXPECT_TRUE(frame.isLockMove());
}

TEST_F(FrameOfRefTest, FitToViewKeepsTheSizeOfAViewWithoutPixels) {
    BoxFrame frame;
    frame.createHandle(D3_Transform());
    frame.setSize(40.0);
    frame.fitToView(*view_object_);
    const double fitted = frame.handleSize();
    EXPECT_GT(fitted, 0.0);
    // The expected size is the view's own figure, not the 40 set before the fit.
    EXPECT_DOUBLE_EQ(fitted, view_object_->modelSizeOfPixels());
}

TEST_F(FrameOfRefTest, RotationTextByMode) {
    BoxFrame frame;
    frame.setRotationAngle(12.5);
    const struct {
        const GFX_Movemode& mode;
        std::string text;
    } cases[] = {
        {GFX_Movemode::ZAboutX(), "Rotation about X 12.5"},
        {GFX_Movemode::XAboutY(), "Rotation about Y 12.5"},
        {GFX_Movemode::YAboutZ(), "Rotation about Z 12.5"},
        {GFX_Movemode::AxisAlign(), "Rotation about general axis 12.5"},
        {GFX_Movemode::AboutX(), ""},
        {GFX_Movemode::XAxis(), ""},
        {GFX_Movemode::PlanarXY(), ""},
    };
    // The angle was set once, before any mode, and has to survive each change of mode. Modes that
    // are not among the named rotations, AboutX included, give an empty text.
    for (const auto& c : cases) {
        frame.setMoveMode(c.mode);
        EXPECT_EQ(frame.getRotationText(), c.text) << c.mode.name();
    }
    // A rotation shows its angle in place of the coordinates.
    frame.setMoveMode(GFX_Movemode::XAboutZ());
    // XAboutZ and YAboutZ name the same axis, so both give the same words.
    EXPECT_EQ(frame.getLocalCoordinatesText(), "Rotation about Z 12.5");
}

TEST_F(FrameOfRefTest, DragOffsetShowsNoiseAsZero) {
    BoxFrame frame;
    frame.createHandle(D3_Transform(D3_IdentityMatrix, D3_Vector(100, 0, 0)));
    frame.boxes().startMove(300, 200);
    frame.boxes().makeMove(D3_Transform(D3_IdentityMatrix, D3_Vector(0.0004, 12.5, -0.0009)));
    EXPECT_EQ(frame.localDragOffset(), D3_Point(0, 12.5, 0));
    // Noise is judged on each final coordinate: z at -0.0009 becomes 0, but x is 100 + 0.0004 and
    // stays as it is, since the sum is nowhere near zero.
    EXPECT_EQ(frame.worldDragPosition(), D3_Point(100.0004, 12.5, 0));
    frame.setMoveMode(GFX_Movemode::YAxis());
    const std::string text = frame.getLocalCoordinatesText();
    const DistanceFormatter distance;
    // All three coordinates are shown although the mode is a move along Y. The expected text is
    // built with the formatter itself, so it does not depend on how distances are written.
    EXPECT_EQ(text, "Local X " + distance.format(0) + " Y " + distance.format(12.5) + " Z " + distance.format(0));
}

TEST(GfxThroughFeatureKey, ByOffsetModeClearanceAndPlaneKind) {
    const struct {
        int32_t offset_mode;
        bool clearance;
        int32_t plane_kind;
        const char* key;
    } cases[] = {
        {0, true, 3, "ID_PRESENTATION_F_OFFSET_FROM_NORMAL"},
        {0, false, 0, "ID_PRESENTATION_F_THROUGH"},
        {1, true, 4, "ID_PRESENTATION_F_CLEARANCE_IN_FRONT_OF_SLOPPED"},
        {1, false, 1, "ID_PRESENTATION_F_HALF_IN_FRONT_OF"},
        {2, true, 2, "ID_PRESENTATION_F_CLEARANCE_BEHIND"},
        {2, false, 3, "ID_PRESENTATION_F_HALF_BEHIND_NORMAL"},
    };
    // The mode picks through or offset, in front, or behind; without clearance the last two become
    // the HALF keys. Plane kind 3 adds NORMAL and 4 adds SLOPPED, while 0, 1 and 2 add nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(gfx_through_feature_key(c.offset_mode, c.clearance, c.plane_kind), c.key);
    }
}

TEST(GfxResourceText, FormatsTakeTheirArgumentsAndNothingElse) {
    const std::string pump = "/PUMP";
    EXPECT_EQ(gfx_format_text("Offset %s from %s", {std::string("50mm"), pump}), "Offset 50mm from /PUMP");
    // The doubled percent sign comes out as one and uses up no argument.
    EXPECT_EQ(gfx_format_text("%.1f%% done", {7.44}), "7.4% done");
    // 7.4 is padded to five places, which gives the leading blank, and 7.9 is cut to 7 for %d, not
    // rounded to 8.
    EXPECT_EQ(gfx_format_text("%5.2f|%d", {7.4, 7.9}), " 7.40|7");
    // Conversions without an argument are left out; what is no conversion
    // stands as it is, so a table's text can never reach past the arguments.
    EXPECT_EQ(gfx_format_text("%s and %s %n %p %", {pump}), "/PUMP and  %n %p %");
    // A number given to %s is written as text instead of being read as a string.
    EXPECT_EQ(gfx_format_text("%s", {12.5}), "12.5");
}

}  // namespace
}  // namespace krv::testing
