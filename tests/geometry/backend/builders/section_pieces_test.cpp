// The end-plane adjustment of section solids and the annulus profile, on
// profiles and sections given directly.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/backend/builders/primitive_builders.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_forms_profiles.h"

namespace krv {
namespace {

using Triple = std::array<float, 3>;

std::array<float, 12> identity_frame() { return {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}; }

class SectionPieces : public ::testing::Test {
protected:
    void TearDown() override { gm_RemoveAllObjects(); }
};

TEST_F(SectionPieces, AnExtrusionReachesOutToATiltedStartPlane) {
    // The rectangle 100 x 50, 100 long.
    const std::vector<float> rows{0, 0, 0, 100, 0, 0, 100, 50, 0, 0, 50, 0};
    const int32_t profile = GMCPRO(rows, 4);
    ASSERT_NE(profile, 0);
    struct Row {
        Triple start_normal;
        Triple end_point;
        Triple end_normal;
        float length;
        float shift;
    };
    const float tilt = std::sqrt(0.5F);
    const std::vector<Row> rows_of_planes{
        // Square planes at the ends change nothing.
        {{0, 0, 1}, {0, 0, 100}, {0, 0, -1}, 100, 0},
        // Tilted through the origin: the far corner line meets it 100 back.
        {{tilt, 0, tilt}, {0, 0, 100}, {0, 0, -1}, 200, -100},
        // Given the other way round, the planes are exchanged first.
        {{0, 0, -1}, {0, 0, 0}, {tilt, 0, tilt}, 200, -100},
        // A plane along the axis is no end at all.
        {{1, 0, 0.00005F}, {0, 0, 130}, {0, 0, -1}, 130, 0},
    };
    for (const Row& row : rows_of_planes) {
        std::array<float, 12> t = identity_frame();
        float length = 100;
        const Triple origin{0, 0, 0};
        const bool swapped = row.start_normal[2] < 0;
        const Triple start_point = swapped ? Triple{0, 0, 100} : origin;
        XSEXTR(profile, t, length, {start_point, row.start_normal, row.end_point, row.end_normal});
        EXPECT_NEAR(length, row.length, 1e-3) << row.start_normal[0];
        EXPECT_NEAR(t[11], row.shift, 1e-3) << row.start_normal[0];
        EXPECT_EQ(t[9], 0.0F);
    }
}

TEST_F(SectionPieces, ATaperedSectionKeepsItsCentreBetweenItsNewEnds) {
    OVX_TaperedSection section{100, 50, 100, 50, 0, 0};
    std::array<float, 12> t = identity_frame();
    float length = 100;
    // The pyramid is centred: its start 50 back. A start plane 70 back
    // takes it 20 further; the centre moves 10 back.
    const Triple start{0, 0, -70};
    const Triple end{0, 0, 50};
    const Triple up{0, 0, 1};
    const Triple down{0, 0, -1};
    XSPYR(section, t, length, {start, up, end, down});
    EXPECT_NEAR(length, 120, 1e-3);
    EXPECT_NEAR(t[11], -10, 1e-3);
    EXPECT_NEAR(section.x_bottom, 100, 1e-3);
    EXPECT_NEAR(section.y_top, 50, 1e-3);
    // A taper grows back along its slope.
    OVX_TaperedSection taper{100, 100, 50, 50, 0, 0};
    t = identity_frame();
    length = 100;
    XSPYR(taper, t, length, {start, up, end, down});
    EXPECT_NEAR(taper.x_bottom, 110, 1e-3);
    EXPECT_NEAR(taper.x_top, 50, 1e-3);
}

TEST_F(SectionPieces, AnnulusProfileRunsRoundItsQuarter) {
    int32_t profile = 0;
    CRAPRO(100, 20, std::numbers::pi_v<float> / 2, 5, 0, profile);
    ASSERT_NE(profile, 0);
    const D2_Profile p = gm_QueryProfile(profile);
    ASSERT_EQ(p.numberOfSpans(), 4);
    const double quarter = std::tan(std::numbers::pi / 8);
    EXPECT_NEAR(p.bulge(1), quarter, 1e-6);
    EXPECT_NEAR(p.bulge(3), -quarter, 1e-6);
    EXPECT_NEAR(p.vertex(0).x(), 105, 1e-4);
    EXPECT_NEAR(p.vertex(1).x(), 5, 1e-3);
    EXPECT_NEAR(p.vertex(1).y(), 100, 1e-3);
    EXPECT_NEAR(p.vertex(3).x(), 85, 1e-4);
}

TEST_F(SectionPieces, AnAnnularSectionReachesItsPlanesAlongItsTaperAndOffset) {
    // A quarter annulus of radius 100 and width 20: its corner lines start
    // at x = 100, 0, 0 and 80. The start plane x + z = 0 meets the outer one
    // furthest back; the end plane z = 100 + x meets it furthest on.
    const float tilt = std::sqrt(0.5F);
    const float quarter = std::numbers::pi_v<float> / 2;
    const Triple origin{0, 0, 0};
    const Triple square_start{0, 0, 1};
    const Triple tilted_start{tilt, 0, tilt};
    const Triple end_point{0, 0, 100};
    const Triple square_end{0, 0, -1};
    const Triple tilted_end{tilt, 0, -tilt};
    struct Row {
        OVX_AnnularSection section;
        Triple start_normal;
        Triple end_normal;
        float length;
        float shift_x;
        float shift_z;
        float radius;
        float end_radius;
        float x_offset;
    };
    const std::vector<Row> rows{
        {{100, 20, quarter, 100, 20, 0, 0}, tilted_start, square_end, 200, 0, -100, 100, 100, 0},
        {{100, 20, quarter, 100, 20, 0, 0}, square_start, tilted_end, 200, 0, 0, 100, 100, 0},
        // Narrowing to 80 along the length: the outer line x = 100 - z / 5
        // meets the start plane 125 back, where the radius is 125.
        {{100, 20, quarter, 80, 20, 0, 0}, tilted_start, square_end, 225, 0, -125, 125, 80, 0},
        // Leaning 10 along x: the outer line x = 100 + z / 10 meets it
        // 1000 / 11 back and 1000 / 110 aside, and the offset spans the new
        // length.
        {{100, 20, quarter, 100, 20, 10, 0}, tilted_start, square_end, 100 + 1000.0F / 11, -100.0F / 11,
         -1000.0F / 11, 100, 100, 10 * (1 + 100.0F / 110)},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        OVX_AnnularSection s = row.section;
        std::array<float, 12> t = identity_frame();
        float length = 100;
        XSRSLD(s, t, length, {origin, row.start_normal, end_point, row.end_normal});
        EXPECT_NEAR(length, row.length, 1e-2) << i;
        EXPECT_NEAR(t[9], row.shift_x, 1e-3) << i;
        EXPECT_NEAR(t[11], row.shift_z, 1e-2) << i;
        EXPECT_NEAR(s.radius, row.radius, 1e-3) << i;
        EXPECT_NEAR(s.end_radius, row.end_radius, 1e-3) << i;
        EXPECT_NEAR(s.width, 20, 1e-4) << i;
        EXPECT_NEAR(s.end_width, 20, 1e-4) << i;
        EXPECT_NEAR(s.x_offset, row.x_offset, 1e-3) << i;
    }
}

}  // namespace
}  // namespace krv
