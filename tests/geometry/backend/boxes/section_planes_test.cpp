// The profile boxes between a section's end planes: a tapered or offset
// rectangle and annular sector with no taper or offset box as the straight
// forms do, also between cut ends, and an offset moves the far end only.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "geometry/backend/boxes/box_checks.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/values/boxlib/primitive_boxes.h"

namespace krv {
namespace {

using testing::Box;
using testing::expect_box;
using testing::kIdentity;
using Plane = std::array<float, 4>;

// Square ends at z = -50 and z = 50, their normals into the section.
constexpr Plane kSquareStart{0, 0, 1, -50};
constexpr Plane kSquareEnd{0, 0, -1, -50};
// A start cut at an angle: 0.6 x + 0.8 z = -40.
constexpr Plane kCutStart{0.6F, 0, 0.8F, -40};

TEST(SectionPlaneBoxes, AnUntaperedRectangleBoxesAsTheStraightForm) {
    for (const Plane& start : {kSquareStart, kCutStart}) {
        Box straight{};
        MBXSRE(kIdentity, start, kSquareEnd, 10, 20, straight);
        Box tapered{};
        tapered.fill(99.0F);
        MBXTRE(kIdentity, start, kSquareEnd, 10, 20, 100, 0, 0, 0, 0, tapered);
        SCOPED_TRACE(start[0]);
        expect_box(tapered, straight);
    }
    Box square{};
    MBXTRE(kIdentity, kSquareStart, kSquareEnd, 10, 20, 100, 0, 0, 0, 0, square);
    expect_box(square, {-5, -10, -50, 5, 10, 50});
}

TEST(SectionPlaneBoxes, ATaperAndAnOffsetWidenTheFarEnd) {
    // The far end 30 by 40, its centre moved by (4, 6); the near end 10 by
    // 20 about (-2, -3).
    Box box{};
    MBXTRE(kIdentity, kSquareStart, kSquareEnd, 10, 20, 100, 4, 6, 20, 20, box);
    expect_box(box, {-13, -17, -50, 17, 23, 50});
}

TEST(SectionPlaneBoxes, AnAnnularSectorOfAThirdOfATurnTakesBothTangentCorners) {
    const float third = 2.0943951F;
    Box sector{};
    MBXTAE(kIdentity, kSquareStart, kSquareEnd, 100, 20, third, 100, 0, 0, 0, 0, sector);
    expect_box(sector, {-50, 0, -50, 100, 100, 50}, 0.01F);
    Box straight{};
    MBXSAN(kIdentity, kSquareStart, kSquareEnd, 100, 20, third, straight);
    expect_box(sector, straight, 0.01F);
    // Less than a quarter turn: one tangent corner covers the arc.
    const float sixth = third / 2.0F;
    MBXTAE(kIdentity, kSquareStart, kSquareEnd, 100, 20, sixth, 100, 0, 0, 0, 0, sector);
    expect_box(sector, {40, 0, -50, 100, 100 * std::sin(sixth), 50}, 0.01F);
}

}  // namespace
}  // namespace krv
