// Seeded random pairs of solids: the volumes of their unions, intersections
// and differences against exact values and against each other, and the
// closedness and Euler characteristic of every result; normalising keeps
// the volumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "combine_fixture.h"
#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_combine.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/values/d3_transform.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::euler_with_rings;
using gm_testing::is_closed;
using gm_testing::ModellerTest;
using gm_testing::volume_of;
using CombinePropertyTest = ModellerTest;

// Returns a copy, because the structure that calcFacets hands over is destroyed on return. The
// reference cast throws std::bad_cast if the solid yields anything but GM_Facets, which fails the
// test at once.
GM_Facets placed_facets(GM_Solid& solid, const D3_Transform& placing) {
    std::unique_ptr<GM_FacetStructure> s = solid.calcFacets(GM_FacetRequest{});
    auto& facets = dynamic_cast<GM_Facets&>(*s);
    facets.transform(placing);
    return facets;
}

// Code 1 is the union, 2 the intersection and 3 the first operand less the second; the expected
// volumes below rely on this order.
GM_Facets combined_from(int32_t code, GM_Facets& a, GM_Facets& b) {
    GM_Facets r;
    gm_combine(code, a, b, r);
    return r;
}

// The first nine numbers are the identity matrix and the last three the shift.
D3_Transform shift_by(double x, double y, double z) {
    return D3_Transform(std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z});
}

// A uniformly random rotation (from a random unit quaternion) and a shift.
D3_Transform random_placing(std::mt19937& random, double shift) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_real_distribution<double> offset(-shift, shift);
    const double u1 = unit(random);
    const double u2 = unit(random) * 2 * std::numbers::pi;
    const double u3 = unit(random) * 2 * std::numbers::pi;
    // The squares of w and x sum to 1 - u1 and those of y and z to u1, so the quaternion has unit
    // length without being normalised.
    const double w = std::sqrt(1 - u1) * std::sin(u2);
    const double x = std::sqrt(1 - u1) * std::cos(u2);
    const double y = std::sqrt(u1) * std::sin(u3);
    const double z = std::sqrt(u1) * std::cos(u3);
    // By columns: element 3j + i is row i, column j.
    return D3_Transform(std::vector<double>{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y),
                                            2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x),
                                            2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y),
                                            offset(random), offset(random), offset(random)});
}

// A chord tolerance that facets radius r into n segments (n a multiple of 4).
double tolerance_for(double r, int32_t n) {
    // A chord of n segments spans a half angle of pi / n and sags by r * (1 - cos(pi / n)), about
    // 0.192 for r = 10 and n = 16. The small enlargement, and the loop after it, stop rounding
    // from tipping the count above n.
    double t = r * (1.0 - std::cos(std::numbers::pi / n)) * (1.0 + 1e-9);
    while (gm_circleSegments(r, t) > n) t *= 1.0 + 1e-9;
    return t;
}

TEST_F(CombinePropertyTest, AxisAlignedBlockPairsHaveTheExactVolumes) {
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> size(1.0, 20.0);
    std::uniform_real_distribution<double> place(-10.0, 10.0);
    for (int pair = 0; pair < 500; ++pair) {
        double lo[2][3];
        double hi[2][3];
        GM_Facets solids[2];
        for (int s = 0; s < 2; ++s) {
            // Braced lists draw from left to right, so the fixed seed gives each axis the same
            // draw in every run.
            const double sizes[3] = {size(random), size(random), size(random)};
            const double centre[3] = {place(random), place(random), place(random)};
            for (int k = 0; k < 3; ++k) {
                // These corners describe the placed block only because GM_Block is centred on the
                // origin before the shift.
                lo[s][k] = centre[k] - sizes[k] / 2;
                hi[s][k] = centre[k] + sizes[k] / 2;
            }
            GM_Block block(sizes[0], sizes[1], sizes[2]);
            solids[s] = placed_facets(block, shift_by(centre[0], centre[1], centre[2]));
        }
        double volume[2] = {1, 1};
        double overlap = 1;
        for (int k = 0; k < 3; ++k) {
            volume[0] *= hi[0][k] - lo[0][k];
            volume[1] *= hi[1][k] - lo[1][k];
            // Each axis is clamped at zero before multiplying; otherwise gaps on two axes, say -2
            // and -3, would multiply into a positive overlap.
            overlap *= std::max(0.0, std::min(hi[0][k], hi[1][k]) - std::max(lo[0][k], lo[1][k]));
        }
        const double tolerance = 1e-9 * (volume[0] + volume[1]);
        // Indexed by operation code, so slot 0 is only a filler.
        const double expected[4] = {0, volume[0] + volume[1] - overlap, overlap, volume[0] - overlap};
        for (int32_t code = 1; code <= 3; ++code) {
            GM_Facets r = combined_from(code, solids[0], solids[1]);
            EXPECT_NEAR(volume_of(r), expected[code], tolerance) << "pair " << pair << " code " << code;
            EXPECT_TRUE(is_closed(r)) << "pair " << pair << " code " << code;
        }
    }
    EXPECT_TRUE(messages().empty());
}

// Two solids, each a block or a cylinder of 16 to 200 segments, turned at
// random and shifted by up to 2 on each axis. Both contain the origin's
// neighbourhood, so they always overlap and every union and intersection is
// one shell without handles.
struct RandomPairs {
    // The seed is fixed and each test makes its own RandomPairs, so a pair number means the same
    // two solids in both tests.
    std::mt19937 random{1217};
    std::uniform_real_distribution<double> size{10.0, 50.0};
    // The smallest radius and half size are both 5, while a shift of 2 on each axis moves a centre
    // by at most 2 * sqrt(3), about 3.46. That keeps the origin inside both solids; smaller sizes
    // or larger shifts could break the overlap.
    std::uniform_real_distribution<double> radius{5.0, 25.0};
    std::uniform_int_distribution<int32_t> quarter_segments{4, 50};
    std::bernoulli_distribution is_block{0.5};

    // All draws come from one generator, so adding, dropping or reordering a draw changes every
    // later solid, and the pair numbers quoted further down then name other shapes.
    void next(GM_Facets (&solids)[2]) {
        for (GM_Facets& solid : solids) {
            const D3_Transform placing = random_placing(random, 2.0);
            if (is_block(random)) {
                GM_Block block(size(random), size(random), size(random));
                solid = placed_facets(block, placing);
            } else {
                const double r = radius(random);
                GM_Cylinder cylinder(r, size(random), tolerance_for(r, 4 * quarter_segments(random)));
                solid = placed_facets(cylinder, placing);
            }
        }
    }
};

// Shared by both tests on turned pairs; it has to stay above 149 for the pairs named below to be
// reached.
constexpr int kTurnedPairs = 200;

TEST_F(CombinePropertyTest, TurnedBlocksAndCylindersKeepTheVolumeIdentities) {
    RandomPairs pairs;
    for (int pair = 0; pair < kTurnedPairs; ++pair) {
        GM_Facets solids[2];
        pairs.next(solids);
        const double va = volume_of(solids[0]);
        const double vb = volume_of(solids[1]);
        GM_Facets results[4];
        double v[4] = {};
        for (int32_t code = 1; code <= 3; ++code) {
            results[code] = combined_from(code, solids[0], solids[1]);
            v[code] = volume_of(results[code]);
            EXPECT_TRUE(is_closed(results[code])) << "pair " << pair << " code " << code;
        }
        const double tolerance = 1e-9 * (va + vb);
        // No exact volume is at hand for turned solids, so the results are checked against each
        // other: union plus intersection counts both operands once, and difference plus
        // intersection restores the first.
        EXPECT_NEAR(v[1] + v[2], va + vb, tolerance) << "pair " << pair;
        EXPECT_NEAR(v[3] + v[2], va, tolerance) << "pair " << pair;
        // Both solids are convex and share an interior point, so the intersection is convex and
        // the union is star-shaped about that point; each is one shell without handles. A
        // difference may fall into several pieces, so it gets no such check.
        EXPECT_EQ(euler_with_rings(results[1]), 2) << "pair " << pair;
        EXPECT_EQ(euler_with_rings(results[2]), 2) << "pair " << pair;
    }
    EXPECT_TRUE(messages().empty());
}

// Thin wedges among these differences (pairs 30, 35, 118, 129, 146 and 149)
// once lost their sharp edges, and with them volume, to normalisation.
TEST_F(CombinePropertyTest, NormalisingTurnedPairResultsKeepsTheirVolumes) {
    RandomPairs pairs;
    for (int pair = 0; pair < kTurnedPairs; ++pair) {
        GM_Facets solids[2];
        pairs.next(solids);
        // The tolerance scales with the operands, not the result, because a difference can be a
        // sliver much smaller than either.
        const double tolerance = 1e-9 * (volume_of(solids[0]) + volume_of(solids[1]));
        for (int32_t code = 1; code <= 3; ++code) {
            GM_Facets r = combined_from(code, solids[0], solids[1]);
            const double before = volume_of(r);
            r.normalise(1e-6, 5, 2);
            EXPECT_NEAR(volume_of(r), before, tolerance) << "pair " << pair << " code " << code;
        }
    }
}

}  // namespace
