// Orientations stored back as angles and the duct frames of end directions.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/changes/frame_transforms.h"
#include "database/changes/navigation_fixture.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/mathlib_orientations.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Matrix = std::array<float, 9>;
using Vector = std::array<float, 3>;

// Turns angles into matrices with GTORI1, stores them through ORIPUT or ROTORI and reads the
// angles back from the element, with GETORI returning the matrix once more. Different angles can
// describe the same orientation, so both the stored angles and the matrix are compared. The duct
// frames at the end are computed from two directions alone and need no database.
constexpr int32_t kOrientationAttribute = name_code("ORI");
constexpr int32_t kBox = name_code("BOX");

class Orientations : public NavigationTree {};

TEST_F(Orientations, MatricesAreStoredAsTheAnglesTheyCameFrom) {
    struct Case {
        Vector angles;
        Vector stored;
    };
    // With Y at a right angle, X and Z turn about the same line and only their combination counts.
    // At 90 the stored Z is 50 - 20 = 30, at -90 it is 50 + 20 = 70, and X becomes 0.
    const Case cases[] = {
        {{30, 0, 45}, {30, 0, 45}},
        {{-120, 35, 170}, {-120, 35, 170}},
        {{0, 0, 0}, {0, 0, 0}},
        // About Y by a right angle the X turn goes to Z.
        {{20, 90, 50}, {0, 90, 30}},
        {{20, -90, 50}, {0, -90, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angles[0]) + " " + std::to_string(c.angles[1]) + " " +
                     std::to_string(c.angles[2]));
        Matrix m{};
        GTORI1(m, c.angles);
        // ORIPUT is given the element it writes to, so /E2 is current here to show that it stays
        // so.
        go("/E2");
        bool ok = false;
        ORIPUT(kOrientationAttribute, m, words("/E1X"), kBox, ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(here(), "/E2");
        go("/E1X");
        std::array<float, 3> stored{};
        int32_t count = 3;
        DGETRA(kOrientationAttribute, stored, count);
        ASSERT_EQ(count, 3);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(stored[i], c.stored[i], 1e-3F) << "angle " << i;
        Matrix read{};
        int32_t status = -1;
        GETORI(kOrientationAttribute, read, status);
        EXPECT_EQ(status, 0);
        // The matrix must match even where the stored angles differ from those it was made from.
        for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(read[i], m[i], 1e-5F) << "element " << i;
    }
}

TEST_F(Orientations, RotationTurnsTheStoredOrientation) {
    go("/E1X");
    const Vector angles{0, 0, 30};
    DPUTRA(kOrientationAttribute, angles, 3);
    Matrix quarter{};
    // The stored 30 degrees and this turn of 60 are both about Z, so they add up to 90 whichever
    // is applied first.
    GTORI1(quarter, Vector{0, 0, 60});
    bool ok = false;
    ROTORI(kOrientationAttribute, words("/E1X"), kBox, quarter, ok);
    ASSERT_TRUE(ok);
    std::array<float, 3> stored{};
    int32_t count = 3;
    DGETRA(kOrientationAttribute, stored, count);
    EXPECT_NEAR(stored[2], 90.0F, 1e-3F);
}

TEST_F(Orientations, UnreadableOrientationIsTheIdentityWithStatusOne) {
    go("/Z1");
    Matrix m{};
    // Filled with fives, so the identity expected below must have been written by GETORI, which
    // finds no orientation in DESC.
    m.fill(5.0F);
    int32_t status = 0;
    GETORI(name_code("DESC"), m, status);
    EXPECT_EQ(status, kFrameUnreachable);
    EXPECT_EQ(m, (Matrix{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(db_last_error(), 0);
}

TEST(DuctFrames, AxesFollowTheEndDirections) {
    struct Case {
        std::string_view name;
        Vector leave, arrive;
        int32_t selector;
        Matrix expected;  // X, Y and Z axes
    };
    // Y follows the leave direction for selector 1 and the reverse of the arrive direction for
    // selector 2. For a level Y, Z points up and X is Y cross Z: {1, 0, 0} gives X {0, -1, 0}. For
    // a vertical Y, X is Y cross arrive, so {0, 0, 1} and {1, 0, 0} give {0, 1, 0}. When those two
    // are parallel the product vanishes and X is {1, 0, 0}. In the vertical cases Z is X cross Y.
    const Case cases[] = {
        {"level leave", {1, 0, 0}, {0, 1, 0}, 1, {0, -1, 0, 1, 0, 0, 0, 0, 1}},
        {"level arrive", {1, 0, 0}, {0, 1, 0}, 2, {-1, 0, 0, 0, -1, 0, 0, 0, 1}},
        // Y up: X is taken across the arrive direction.
        {"vertical leave", {0, 0, 1}, {1, 0, 0}, 1, {0, 1, 0, 0, 0, 1, 1, 0, 0}},
        {"vertical with nothing across", {0, 0, 1}, {0, 0, 1}, 1, {1, 0, 0, 0, 0, 1, 0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix m{};
        ORIDUC(c.leave, c.arrive, c.selector, m);
        for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(m[i], c.expected[i], 1e-6F) << "element " << i;
    }
}

}  // namespace
}  // namespace krv::testing
