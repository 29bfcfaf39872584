// The camera words of a 3D view: defaults, the setters that keep direction,
// bearing, elevation, eye and through point together, limits, and what the
// mapping hands the segment library.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "runtime/output/channels.h"
#include "support/forms_fixture.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

using V3 = std::array<float, 3>;

// Each test gets a fresh form with one view of kind G3D, so the expected numbers build on that
// view's defaults until the test sets something else.
class Camera : public FormsStoreTest {
protected:
    void SetUp() override {
        FormsStoreTest::SetUp();
        form_ = define_form("CAMERA");
        FDF3DV(form_, "VIEW", forms_kind::G3D, view_);
        ASSERT_NE(view_, 0);
    }
    float word(int32_t n) const { return HGETRF(view_, n); }
    V3 vector(int32_t n) const { return view_vector(view_, n); }
    V3 eye() const {
        V3 e{};
        V3XFRM(view_, e);
        return e;
    }
    // The tolerance is absolute and applies to each component; a tolerance of 0 demands an exact
    // match.
    void expect_near(const V3& a, const V3& b, float tolerance, const std::string& what) const {
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tolerance) << what << " [" << i << "]";
    }

    int32_t form_ = 0;
    int32_t view_ = 0;
};

// The default numbers hang together: the limits box runs from 0 to 1000 in each axis, so its
// centre is 500, the radius is half its diagonal (500 times the square root of 3, or 866.0254) and
// the range is four radii (3464.1016).
TEST_F(Camera, ANewViewLooksDownOnTheCentreOfItsLimits) {
    EXPECT_EQ(vector(view3d_word::DIRECTION), (V3{0.0F, 0.0F, -1.0F}));
    EXPECT_EQ(word(view3d_word::BEARING), 0.0F);
    EXPECT_EQ(word(view3d_word::ELEVATION), -90.0F);
    EXPECT_EQ(view_limits(view_), (Limits6{0, 1000, 0, 1000, 0, 1000}));
    EXPECT_EQ(vector(view3d_word::THROUGH), (V3{500.0F, 500.0F, 500.0F}));
    EXPECT_NEAR(V3XEYE(view_), 3464.1016F, 1e-3F);
    EXPECT_NEAR(V3XRAD(view_), 866.0254F, 1e-3F);
    EXPECT_EQ(V3XSTP(view_), 750.0F);
    EXPECT_EQ(V3XPER(view_), kParallel);
    EXPECT_EQ(V3XGRM(view_), kWireline);
    EXPECT_EQ(V3XWLK(view_), 0);
    EXPECT_EQ(V3XBRD(view_), 0);
    EXPECT_EQ(V3XAUT(view_), 1);
    EXPECT_EQ(forms_string(view_, view3d_word::MOUSE_MODE), "Rotate");
    EXPECT_EQ(HGETI1(view_, 17), 0);
    EXPECT_EQ(HGETI1(view_, 18), 1000) << "the contents pair handed to the segment library";
    // Every slot holds the default view but counts as empty.
    for (int32_t slot = 1; slot <= view3d_word::kSlotCount; ++slot) {
        // A slot is a flag word followed by a copy of the camera words in their own order from
        // LIMITS on. The copy of word w therefore sits at flag + 1 + w - LIMITS.
        const int32_t flag = view3d_word::slot_flag(slot);
        EXPECT_EQ(HGETI1(view_, flag), 0) << slot;
        EXPECT_EQ(HGETRF(view_, flag + 1 + view3d_word::RANGE - view3d_word::LIMITS), word(view3d_word::RANGE));
    }
    // The word is written directly, past the setter. The slots hold the default bearing of 0, so a
    // restore that ignored the empty flag would show up as 0 instead of 30.
    HPUTR1(view_, view3d_word::BEARING, 30.0F);
    V3REST(view_, 2);
    EXPECT_EQ(word(view3d_word::BEARING), 30.0F) << "an empty slot restores nothing";
    // Two sliders under the view: bearing, then elevation.
    const int32_t bearing = HGETI1(view_, view3d_word::BEARING_SLIDER);
    const int32_t elevation = HGETI1(view_, view3d_word::ELEVATION_SLIDER);
    EXPECT_EQ(HQTYPE(bearing), forms_kind::SLIDER);
    EXPECT_EQ(HGETI1(bearing, slider_word::BEARING), 1);
    EXPECT_EQ(HGETI1(elevation, slider_word::BEARING), 0);
}

TEST_F(Camera, BearingWrapsElevationClampsAndDirectionsGiveBoth) {
    struct Angle {
        float bearing;
        float elevation;
        float stored_bearing;
        float stored_elevation;
    };
    // Bearings wrap into -180 to 180 with both ends kept as given: 910 less two turns is 190,
    // which becomes -170. Elevations do not wrap but stop at 90 and -90, so 95 gives 90 and -100
    // gives -90.
    for (const Angle& a : {Angle{190, 0, -170, 0}, Angle{-190, 0, 170, 0}, Angle{180, 0, 180, 0},
                           Angle{-180, 0, -180, 0}, Angle{910, 95, -170, 90}, Angle{0, -100, 0, -90}}) {
        V3BEAR(view_, a.bearing);
        V3ELEV(view_, a.elevation);
        EXPECT_NEAR(word(view3d_word::BEARING), a.stored_bearing, 1e-4F) << a.bearing;
        EXPECT_EQ(word(view3d_word::ELEVATION), a.stored_elevation) << a.elevation;
        // The direction is recomputed from the stored angles, not the given ones, which shows that
        // the setters keep the angle words and the direction word in step.
        const V3 d = bearing_direction(a.stored_bearing, a.stored_elevation);
        expect_near(vector(view3d_word::DIRECTION), d, 1e-5F, "direction of the angles");
    }

    // Bearing counts from the y axis towards the x axis, so equal x and y parts give 45. The
    // vector need not have unit length.
    V3DIRN(view_, V3{1.0F, 1.0F, 0.0F});
    EXPECT_NEAR(word(view3d_word::BEARING), 45.0F, 1e-4F);
    EXPECT_EQ(word(view3d_word::ELEVATION), 0.0F);
    // A vertical direction has no horizontal part to take a bearing from, so the 45 set just
    // before has to survive.
    V3DIRN(view_, V3{0.0F, 0.0F, 1.0F});
    EXPECT_NEAR(word(view3d_word::BEARING), 45.0F, 1e-4F) << "looking straight up keeps the bearing";
    EXPECT_EQ(word(view3d_word::ELEVATION), 90.0F);
    // Within 1e-5 of an axis the direction is that axis exactly.
    V3DIRN(view_, V3{4e-6F, 0.0F, -1.0F});
    EXPECT_EQ(vector(view3d_word::DIRECTION), (V3{0.0F, 0.0F, -1.0F}));
    // A sideways part of 1e-3 is well above the snapping distance and must not be lost.
    V3DIRN(view_, V3{1e-3F, 0.0F, -1.0F});
    EXPECT_NE(vector(view3d_word::DIRECTION)[0], 0.0F);
}

TEST_F(Camera, ANullDirectionIsRefusedAndChangesNothing) {
    V3DIRN(view_, V3{0.0F, 1.0F, 0.0F});
    // This copies the whole record, so a change to any word of the view, not just the camera
    // words, fails the comparison at the end.
    const std::vector<int32_t> before(HQIXIR(view_).begin(), HQIXIR(view_).end());
    EXPECT_FALSE(V3PDIR(view_, V3{0.0F, 0.0F, 0.0F}));
    V3DIRN(view_, V3{0.0F, 0.0F, 0.0F});
    // Walk mode is switched on to try the refusal in that mode too. The word is put back to 0
    // before the comparison, as it belongs to the compared record.
    HPUTI1(view_, view3d_word::WALK, 1);
    V3DIRN(view_, V3{0.0F, 0.0F, 0.0F});
    V3TWDS(view_, eye());  // no way from the eye to itself
    HPUTI1(view_, view3d_word::WALK, 0);
    EXPECT_EQ(std::vector<int32_t>(HQIXIR(view_).begin(), HQIXIR(view_).end()), before);
}

TEST_F(Camera, WalkModeKeepsTheEyeAndOtherwiseTheThroughPoint) {
    // The second round starts from the camera the first one left behind, so the reference eye and
    // through point are read anew in each round.
    for (const int32_t walk : {1, 0}) {
        V3WALK(view_, walk);
        const V3 eye0 = eye();
        const V3 through0 = vector(view3d_word::THROUGH);
        V3BEAR(view_, 60.0F);
        V3ELEV(view_, -30.0F);
        V3DIRN(view_, V3{1.0F, -2.0F, 0.5F});
        V3RANG(view_, 1200.0F);
        if (walk == 1) {
            // The eye is not compared exactly: it follows from the through point, the direction
            // and the range, and float rounding at these distances needs some slack.
            expect_near(eye(), eye0, 0.05F, "walk mode keeps the eye");
            // The through point must really have moved; otherwise a setter that did nothing would
            // also keep the eye.
            EXPECT_GT(std::abs(vector(view3d_word::THROUGH)[0] - through0[0]), 1.0F);
        } else {
            EXPECT_EQ(vector(view3d_word::THROUGH), through0) << "the through point stays";
        }
    }
    // Turning towards a point keeps the eye and looks at the point.
    const V3 eye0 = eye();
    // Walk mode is off again after the loop, so V3TWDS has to keep the eye by itself. The target
    // differs from the eye in x only, hence the exact x axis and a bearing of 90.
    const V3 target{eye0[0] + 100.0F, eye0[1], eye0[2]};
    V3TWDS(view_, target);
    expect_near(eye(), eye0, 0.05F, "towards keeps the eye");
    expect_near(vector(view3d_word::DIRECTION), V3{1.0F, 0.0F, 0.0F}, 0.0F, "looking at the point");
    EXPECT_NEAR(word(view3d_word::BEARING), 90.0F, 1e-4F);
    EXPECT_EQ(word(view3d_word::ELEVATION), 0.0F);
}

TEST_F(Camera, PanningMovesTheThroughPointInTheScreenPlane) {
    // In a parallel view one pan unit is a sixth of the radius, here 600 / 6 = 100. Looking
    // straight down at bearing 0, right on the screen is +x and up is +y.
    V3RADI(view_, 600.0F);
    V3THRU(view_, V3{0.0F, 0.0F, 0.0F});
    V3PAN(view_, 1.0F, 0.0F);
    expect_near(vector(view3d_word::THROUGH), V3{100.0F, 0.0F, 0.0F}, 1e-3F, "pan right");
    V3PAN(view_, 0.0F, 1.0F);
    expect_near(vector(view3d_word::THROUGH), V3{100.0F, 100.0F, 0.0F}, 1e-3F, "pan up");
    // In perspective the step is the walk step; walking goes along the view.
    V3PERS(view_, kPerspective);
    V3STEP(view_, 10.0F);
    V3PAN(view_, -1.0F, 0.0F);
    expect_near(vector(view3d_word::THROUGH), V3{90.0F, 100.0F, 0.0F}, 1e-3F, "pan by the step");
    // Two steps of 10 along the direction (0, 0, -1) lower z by 20.
    V3MOVE(view_, 2.0F);
    expect_near(vector(view3d_word::THROUGH), V3{90.0F, 100.0F, -20.0F}, 1e-3F, "walk twice the step");
    // V3FROM places the eye; the through point then lies one range further along the direction.
    V3FROM(view_, V3{0.0F, 0.0F, 0.0F});
    expect_near(vector(view3d_word::THROUGH), V3{0.0F, 0.0F, -V3XEYE(view_)}, 1e-3F, "from the eye");
}

TEST_F(Camera, LimitsTooSmallInEveryAxisAreRefused) {
    // The start value is neither of the two answers, 0 for taken and 1 for refused, so a status
    // left unset would be noticed.
    int32_t status = -1;
    V3LIMV(view_, Limits6{0, 0.5F, 0, 0.5F, 0, 0.5F}, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(view_limits(view_), (Limits6{0, 1000, 0, 1000, 0, 1000}));
    V3LIMV(view_, Limits6{-10, -8, 0, 0, 0, 0}, status);
    EXPECT_EQ(status, 0) << "one axis of 2 is enough";
    // New limits also reset the camera to fit: the centre of -10 to -8 is -9, half the diagonal is
    // 1 and the range is four times that.
    EXPECT_EQ(vector(view3d_word::THROUGH), (V3{-9.0F, 0.0F, 0.0F}));
    EXPECT_EQ(V3XRAD(view_), 1.0F);
    EXPECT_EQ(V3XEYE(view_), 4.0F);

    // Every auto-limits view takes the limits; the status is the last view's.
    int32_t fixed = 0;
    // The second view has automatic limits switched off, so V3ALLM must pass it by while the first
    // view takes the new box.
    FDF3DV(form_, "FIXED", forms_kind::GM3D, fixed);
    V3AUTO(fixed, 0);
    V3ALLM(Limits6{0, 100, 0, 100, 0, 100}, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(vector(view3d_word::THROUGH), (V3{50.0F, 50.0F, 50.0F}));
    EXPECT_EQ(view_limits(fixed), (Limits6{0, 1000, 0, 1000, 0, 1000})) << "auto limits off";
    V3ALLM(Limits6{0, 0, 0, 0, 0, 0}, status);
    EXPECT_EQ(status, 1);
}

TEST_F(Camera, MappingHandsTheLibraryClipTwistEyeVectorAndAngle) {
    const float radius = V3XRAD(view_);
    const float range = V3XEYE(view_);
    struct Area {
        int32_t width;
        int32_t height;
        float half_angle;
    };
    // The angle is twice the half angle, in degrees. With radius / range = 1/4 a wide area gives
    // about 28.07. An area of 300 by 400 is narrower than high, so the radius is widened by 4/3 to
    // fit across, which gives about 36.87. An area of 0 by 0 is treated like a wide one, with no
    // division by its width.
    for (const Area& a : {Area{300, 400, std::atan(radius * 4.0F / 3.0F / range)},
                          Area{400, 300, std::atan(radius / range)}, Area{0, 0, std::atan(radius / range)}}) {
        HPUTI1(view_, view3d_word::AREA_WIDTH, a.width);
        HPUTI1(view_, view3d_word::AREA_HEIGHT, a.height);
        EXPECT_NEAR(view_mapping(view_).angle, 2.0F * a.half_angle * kRadiansToDegrees, 1e-3F) << a.width;
    }
    struct Steep {
        float elevation;
        float twist;
        V3 eye_vector;
    };
    V3BEAR(view_, 30.0F);
    // Beyond 89 degrees the view counts as vertical: the eye vector becomes the exact z axis,
    // which can no longer carry the bearing, so the twist does. Its sign is that of the bearing
    // when looking up and the opposite when looking down.
    for (const Steep& s : {Steep{89.5F, 30.0F, {0, 0, -1}}, Steep{-89.5F, -30.0F, {0, 0, 1}}}) {
        V3ELEV(view_, s.elevation);
        const ViewMapping m = view_mapping(view_);
        EXPECT_EQ(m.twist, s.twist) << s.elevation;
        EXPECT_EQ(m.eye_vector, s.eye_vector) << s.elevation;
    }
    V3ELEV(view_, 89.0F);
    ViewMapping m = view_mapping(view_);
    EXPECT_EQ(m.twist, 0.0F) << "89 itself is the general case";
    const V3 d = vector(view3d_word::DIRECTION);
    // The eye vector points from the scene back to the eye, so it is the direction negated.
    EXPECT_EQ(m.eye_vector, (V3{-d[0], -d[1], -d[2]}));
    EXPECT_EQ(m.distance, range);
    EXPECT_EQ(m.scale, 1.0F / radius);

    // The default view: the limits' centre lies at the range, the box spans a radius each side.
    V3ELEV(view_, -90.0F);
    m = view_mapping(view_);
    // The clip planes use the radius, not the depth of the box: 3464.1 - 866.0 = 2598.1 in front
    // and 4330.1 behind, although the box reaches only 500 to each side of its centre.
    EXPECT_NEAR(m.front, range - radius, 0.01F);
    EXPECT_NEAR(m.back, range + radius, 0.01F);
    // Limits behind the eye: front at least 1, back at least 1 behind it.
    V3THRU(view_, V3{500.0F, 500.0F, -10000.0F});
    m = view_mapping(view_);
    // Looking down with the through point at z = -10000, the eye is near z = -6536 and the whole
    // box lies above it. Both distances come out negative, so the minimum values apply.
    EXPECT_EQ(m.front, 1.0F);
    EXPECT_EQ(m.back, 2.0F);
}

TEST_F(Camera, TheDumpPrintsEveryCameraWord) {
    V3WALK(view_, 1);
    // The channel selection is saved before CPMES is chosen and taken back after the dump, so that
    // the choice does not outlast it.
    OCPUSH();
    OCSEL("CPMES");
    V3DMPV(view_);
    static_cast<void>(OCPOP());
    // The whole text is compared, so column widths, blanks and line order are part of what is
    // checked.
    EXPECT_EQ(reported_lines(),
              "Parallel, wireline\nWalkmode: On\nStep:    750.000\nLimits:\n"
              "  LO      0.000     0.000     0.000\n  HI   1000.000  1000.000  1000.000\n"
              "Range:   3464.102\nRadius:    866.025\n"
              "View direction:      0.000     0.000    -1.000\nThrough point:    500.000   500.000   500.000\n");
}

TEST_F(Camera, FooterTexts) {
    struct Direction {
        float bearing;
        float elevation;
        std::string text;
    };
    // The angle is counted from a main compass point towards a neighbour: 135 is 45 from south to
    // east, and -100 is 10 from west to south. An angle of 0 is left out, and blanks fill the text
    // to seven characters.
    for (const Direction& d : {Direction{30, 45, "n30e45u"}, Direction{0, -90, "n90d   "}, Direction{135, 0, "s45e   "},
                               Direction{-150, 0, "s30w   "}, Direction{180, 0, "s      "}, Direction{-45, 0, "w45n   "},
                               Direction{-100, 3, "w10s3u "}}) {
        EXPECT_EQ(direction_text(d.bearing, d.elevation), d.text) << d.bearing << " " << d.elevation;
    }
    EXPECT_EQ(projection_text(kParallel, 866.0254F, 3464.1016F), "Parallel");
    EXPECT_EQ(projection_text(kPerspective, 866.0254F, 3464.1016F), "Pers< 28");
    // The angle is rounded to whole degrees: twice the arctangent of 1 / 0.01 is 178.85, printed
    // as 179.
    EXPECT_EQ(projection_text(kPerspective, 1.0F, 0.01F), "Pers<179");
    // The two flags cancel out to medium when both are set; with neither, four blanks overwrite
    // the previous word.
    EXPECT_EQ(speed_text(true, true), "Medm");
    EXPECT_EQ(speed_text(true, false), "Fast");
    EXPECT_EQ(speed_text(false, true), "Slow");
    EXPECT_EQ(speed_text(false, false), "    ");
}

}  // namespace
}  // namespace krv::testing
