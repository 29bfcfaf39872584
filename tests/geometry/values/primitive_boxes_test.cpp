/*
 * Checks the world-aligned boxes computed for primitive shapes and the routines that gather boxes
 * together. A box is three lows followed by three highs, and a placement is the three local axes
 * in world co-ordinates followed by the shift. The shape routines replace the box they are given,
 * while the gathering ones either start it afresh or widen it, as their first flag says. Fixed
 * cases have boxes worked out by hand; the torus is also sampled at random points under random
 * placements.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "geometry/backend/box_accumulation.h"
#include "geometry/values/boxlib/primitive_boxes.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using Box = std::array<float, 6>;
using Tram12 = std::array<float, 12>;
using V3 = std::array<float, 3>;

constexpr float kFloatPi = std::numbers::pi_v<float>;

Tram12 placed_at(float x, float y, float z) { return {1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z}; }
const Tram12 kAtOrigin = placed_at(0, 0, 0);

void expect_box_near(const Box& box, const Box& expected, float tolerance = 1e-4F) {
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(box[i], expected[i], tolerance) << "value " << i;
}

TEST(PrimitiveBoxesTest, SphereAndDishes) {
    Box box{};
    // The sign of the diameter is dropped: 100 across about x = 10 gives -40 to 60.
    MBXSPH(placed_at(10, 0, 0), -100.0F, box);
    expect_box_near(box, {-40, -50, -50, 60, 50, 50});

    // A half sphere: the spherical dish of height equal to its radius.
    MBXDSH(kAtOrigin, 100.0F, 200.0F, 0.0F, box);
    expect_box_near(box, {-100, -100, 0, 100, 100, 100});
    // Elliptical, semi-axes 100, 100 and 50.
    MBXDSH(kAtOrigin, 50.0F, 200.0F, 10.0F, box);
    expect_box_near(box, {-100, -100, 0, 100, 100, 50});
    // Without height, or without diameter, the rim alone.
    MBXDSH(kAtOrigin, 0.0F, 200.0F, 0.0F, box);
    expect_box_near(box, {-100, -100, 0, 100, 100, 0});
    // With no diameter the rim shrinks to the placement's origin, and the height of 50 adds
    // nothing.
    MBXDSH(placed_at(1, 2, 3), 50.0F, 0.0F, 0.0F, box);
    expect_box_near(box, {1, 2, 3, 1, 2, 3});
    // Upside down (local Z along world -Z) the dome hangs below the rim.
    const Tram12 flipped{1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0};
    MBXDSH(flipped, 100.0F, 200.0F, 0.0F, box);
    expect_box_near(box, {-100, -100, -100, 100, 100, 0});
}

TEST(PrimitiveBoxesTest, PyramidSnoutCylinderAndSections) {
    Box box{};
    // The offset of 2 in x is shared between the ends: the 2 by 2 end is centred at x = 1 and
    // spans 0 to 2, the 4 by 6 end at x = -1 and spans -3 to 1. Together that is -3 to 2.
    MBXPYR(kAtOrigin, 2, 2, 4, 6, 10, 2, 0, box);
    expect_box_near(box, {-3, -3, -5, 2, 3, 5});

    // Here too half of the offset of 4 goes each way: radius 1 about x = 2 reaches 3, and radius 2
    // about x = -2 reaches -4.
    MBXSNO(kAtOrigin, 10, 4, 0, 2, 4, box);
    expect_box_near(box, {-4, -2, -5, 3, 2, 5});

    // The top end sheared by 1.5 radians is taken at 85 degrees.
    MBXSLC(kAtOrigin, 2, 10, 1.5F, 0, 0, 0, box);
    // 1.4835298 is 85 degrees in radians. At radius 1 the end rises and falls by about 11.43, so
    // its lowest point, -6.43, lies under the flat end at -5 and sets the low z. The full 1.5
    // radians would give 14.1.
    const float rise = std::tan(1.4835298F);
    expect_box_near(box, {-1, -1, 5 - rise, 1, 1, 5 + rise});

    // Between z = -5 and the plane x + z = 5.
    MBXSRE(kAtOrigin, std::array<float, 4>{0, 0, 1, -5}, std::array<float, 4>{1, 0, 1, 5}, 4, 2, box);
    // A plane is a normal and the value of its product with a point, so x + z = 5 is highest at x
    // = -2, where z = 7.
    expect_box_near(box, {-2, -1, -5, 2, 1, 7});

    MBXSAN(kAtOrigin, std::array<float, 4>{0, 0, 1, 0}, std::array<float, 4>{0, 0, 1, 10}, 10, 2, kFloatPi / 2, box);
    expect_box_near(box, {0, 0, 0, 10, 10, 10});
}

TEST(PrimitiveBoxesTest, Arcs) {
    Box box{};
    const V3 centre{0, 0, 0};
    const V3 u{1, 0, 0};
    const V3 v{0, 1, 0};
    // The arc is centre + u cos + v sin from zero to the given angle, and the caller passes the
    // end's cosine and sine as well. These alone cannot tell a whole turn from none, so the angle
    // must decide which extremes lie on the arc.
    MBXARC(kAtOrigin, centre, u, v, kFloatPi / 2, std::cos(kFloatPi / 2), std::sin(kFloatPi / 2), box);
    expect_box_near(box, {0, 0, 0, 1, 1, 0});
    MBXARC(kAtOrigin, centre, u, v, 2 * kFloatPi, std::cos(2 * kFloatPi), std::sin(2 * kFloatPi), box);
    expect_box_near(box, {-1, -1, 0, 1, 1, 0});
    MBXARC(kAtOrigin, centre, u, v, -kFloatPi / 2, std::cos(-kFloatPi / 2), std::sin(-kFloatPi / 2), box);
    expect_box_near(box, {0, -1, 0, 1, 0, 0});
    // A sweep this small ends almost where it starts, and must not be taken for the whole turn
    // that has nearly the same cosine and sine.
    MBXARC(kAtOrigin, centre, u, v, 0.00005F, 1.0F, 0.00005F, box);
    expect_box_near(box, {1, 0, 0, 1, 0.00005F, 0});
}

TEST(PrimitiveBoxesTest, Tori) {
    Box box{};
    float angle = 90.0F;
    MBXTOR(kAtOrigin, 50, 100, angle, 20, box);
    expect_box_near(box, {0, 0, -10, 100, 100, 10});
    angle = -90.0F;
    // The radii may come in either order. A negative sweep is written back as its positive value,
    // and the box is that of the positive quarter, with y up to 100 and not down to -100.
    MBXTOR(kAtOrigin, 100, 50, angle, 20, box);
    EXPECT_EQ(angle, 90.0F);
    expect_box_near(box, {0, 0, -10, 100, 100, 10});

    // Beyond half a turn the opposite extreme of each axis counts as well.
    angle = 270.0F;
    MBXTOR(kAtOrigin, 50, 100, angle, 20, box);
    expect_box_near(box, {-100, -100, -10, 100, 100, 10});
    angle = 200.0F;
    MBXTOR(kAtOrigin, 50, 100, angle, 20, box);
    // The arc passes 180 degrees, so x reaches -100, but it stops before 270, so the lowest y is
    // at its end: 100 sin 200 = -34.2.
    expect_box_near(box, {-100, 100 * std::sin(200 * kFloatPi / 180), -10, 100, 100, 10});
}

// A random rotation (from a random unit quaternion) and shift.
Tram12 random_placement(std::mt19937& random) {
    std::normal_distribution<double> normal;
    double q[4];
    double size = 0;
    // Four normal values scaled to unit length give a quaternion with no preferred direction, so
    // the rotations are spread evenly.
    for (double& c : q) {
        c = normal(random);
        size += c * c;
    }
    size = std::sqrt(size);
    const double w = q[0] / size, x = q[1] / size, y = q[2] / size, z = q[3] / size;
    std::uniform_real_distribution<float> shift(-50, 50);
    // Columns: the local axes in world co-ordinates.
    return {static_cast<float>(1 - 2 * (y * y + z * z)), static_cast<float>(2 * (x * y + w * z)),
            static_cast<float>(2 * (x * z - w * y)),     static_cast<float>(2 * (x * y - w * z)),
            static_cast<float>(1 - 2 * (x * x + z * z)), static_cast<float>(2 * (y * z + w * x)),
            static_cast<float>(2 * (x * z + w * y)),     static_cast<float>(2 * (y * z - w * x)),
            static_cast<float>(1 - 2 * (x * x + y * y)), shift(random),
            shift(random),                               shift(random)};
}

TEST(PrimitiveBoxesTest, TorusBoxHoldsEverySampledPoint) {
    // The seed fixes the engine's output, but the standard leaves the distributions' algorithms
    // open, so another library may draw other placements.
    std::mt19937 random(20240517);
    std::uniform_real_distribution<float> radius(1, 20);
    std::uniform_real_distribution<float> height(0, 20);
    std::uniform_real_distribution<float> sweep(-360, 360);
    std::uniform_real_distribution<double> unit(0, 1);
    constexpr int kPlacements = 200;
    constexpr int kPointsEach = 50;
    constexpr double kSlack = 1e-3;  // single precision
    int outside = 0;
    for (int n = 0; n < kPlacements; ++n) {
        const Tram12 t = random_placement(random);
        const float r1 = radius(random);
        const float r2 = radius(random);
        const float h = height(random);
        float angle = sweep(random);
        Box box{};
        // The call can change the sign of angle, so the points below must be drawn from the value
        // it leaves, not from the one that was passed in.
        MBXTOR(t, r1, r2, angle, h, box);
        for (int k = 0; k < kPointsEach; ++k) {
            const double phi = unit(random) * angle * std::numbers::pi / 180;
            // Runs from r1 to r2 whichever is the larger, as the radii are drawn independently.
            const double rho = r1 + unit(random) * (r2 - r1);
            const double local[3] = {rho * std::cos(phi), rho * std::sin(phi), (unit(random) - 0.5) * h};
            for (std::size_t i = 0; i < 3; ++i) {
                const double world = t[i] * local[0] + t[3 + i] * local[1] + t[6 + i] * local[2] + t[9 + i];
                if (world < box[i] - kSlack || world > box[i + 3] + kSlack) {
                    ++outside;
                    ADD_FAILURE() << "placement " << n << " sweep " << angle << " axis " << i << ": " << world
                                  << " outside " << box[i] << " .. " << box[i + 3];
                }
            }
        }
        // Tested once per placement, so a broken box stops the run after a few placements instead
        // of reporting up to 10000 points.
        if (outside > 5) break;
    }
    EXPECT_EQ(outside, 0);
}

TEST(PrimitiveBoxesTest, Accumulation) {
    Box box{};
    int32_t first = -1;
    // The values are taken one by one without sorting low against high. Adding the next box then
    // gives min(5, 3) = 3 and max(1, 0) = 1, still inverted.
    MBXADD(box, Box{5, 5, 5, 1, 1, 1}, first);  // copied even though inverted
    EXPECT_EQ(box, (Box{5, 5, 5, 1, 1, 1}));
    EXPECT_EQ(first, 0);
    MBXADD(box, Box{3, 3, 3, 0, 0, 0}, first);
    EXPECT_EQ(box, (Box{3, 3, 3, 1, 1, 1}));

    // A first of 1 starts a new box just as -1 does: joined to the box left from above, the low z
    // would be 3 and not 4. The next call finds the flag cleared and widens.
    first = 1;
    MBXPOI(placed_at(1, 2, 3), 1, 1, 1, box, first);
    EXPECT_EQ(box, (Box{2, 3, 4, 2, 3, 4}));
    MBXPOI(placed_at(1, 2, 3), -1, 0, 0, box, first);
    EXPECT_EQ(box, (Box{0, 2, 3, 2, 3, 4}));

    first = -1;
    MBXCIR(placed_at(1, 1, 1), 2, box, first);
    EXPECT_EQ(box, (Box{-1, -1, 1, 3, 3, 1}));
    EXPECT_EQ(first, 0);

    first = -1;
    // The two vectors are half-axes from the centre, and along each world axis the reach is the
    // root of their squared components: 3 in x, 2 in y, and 2 in z about 1, hence -1 to 3.
    MBXELL(kAtOrigin, V3{0, 0, 1}, V3{3, 0, 0}, V3{0, 2, 2}, box, first);
    EXPECT_EQ(box, (Box{-3, -2, -1, 3, 2, 3}));
}

TEST(PrimitiveBoxesTest, Tracing) {
    Box box{};
    float angle = 270.0F;
    MTRSFL(kClashDetectionFlag, 1);
    ::testing::internal::CaptureStderr();
    MBXTOR(kAtOrigin, 50, 100, angle, 20, box);
    std::string lines = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(lines.find("boxlib/MBXTOR"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("MBXSEC"), std::string::npos) << lines;

    // At 1 only the torus routine itself is traced. With both flags at 3 the inner routine appears
    // too, and its lines show the 270 degrees handled as 180 and 90.
    MTRSFL(kClashDetectionFlag, 3);
    MTRSFL(kBoxAndClashValuesFlag, 3);
    ::testing::internal::CaptureStderr();
    MBXTOR(kAtOrigin, 50, 100, angle, 20, box);
    lines = ::testing::internal::GetCapturedStderr();
    MTRSFL(kClashDetectionFlag, 0);
    MTRSFL(kBoxAndClashValuesFlag, 0);
    EXPECT_NE(lines.find("boxlib/MBXSEC"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Angle 180.00"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Angle 90.00"), std::string::npos) << lines;
}

}  // namespace
}  // namespace krv
