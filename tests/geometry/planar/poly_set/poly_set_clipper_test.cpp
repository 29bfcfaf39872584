// The booleans against an independent implementation, Clipper, on random
// simple polygons, half of them on an integer grid so that vertices coincide
// and sides overlap.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "geometry/planar/d2_poly_set.h"
#include "tests/geometry/planar/poly_set/clipper_paths.h"
#include "tests/geometry/planar/poly_set/poly_set_fixtures.h"

namespace {

using namespace krv::planar::testing;

// Clipper gives holes the opposite orientation, so their signed areas subtract in the sum. Both
// co-ordinates carry the scale, hence the division by its square.
double clipper_area(const std::vector<D2_Point>& a, const std::vector<D2_Point>& b, int op) {
    double area = 0.0;
    for (const ClipperLib::Path& path : clipper_boolean(clipper_path(a), clipper_path(b), op)) {
        area += ClipperLib::Area(path);
    }
    return area / (kClipperScale * kClipperScale);
}

TEST(D2PolySetClipperTest, AreasAgreeOnRandomStarPolygons) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937_64 rng(seed);
        const bool snap = seed % 2 == 1;
        std::uniform_int_distribution<int> vertices(3, 40);
        std::uniform_real_distribution<double> shift(-4.0, 4.0);
        const double r_min = snap ? 4.0 : 1.0;
        const std::vector<D2_Point> a = star_polygon(rng, vertices(rng), {0.3, -0.2}, r_min, 12.0, snap);
        const std::vector<D2_Point> b =
            star_polygon(rng, vertices(rng), {shift(rng), shift(rng)}, r_min, 12.0, snap);
        // Snapping can drop vertices that fall at the same angle, so the outline may have fewer
        // than were asked for.
        ASSERT_GE(a.size(), 3U);
        ASSERT_GE(b.size(), 3U);
        const double area_a = outline_area(a);
        const double area_b = outline_area(b);
        const double tolerance = 1e-6 * (area_a + area_b);

        double areas[4] = {};
        for (const int op : {1, 2, 3}) {
            SCOPED_TRACE(op);
            // boolean() writes its result into set_a, so both sets are built afresh for each
            // operation.
            D2_PolySet set_a;
            add_outline(set_a, a);
            D2_PolySet set_b;
            // An outline has at most 40 sides, so labels from 1000 cannot clash with those of a.
            add_outline(set_b, b, 1000);
            set_a.boolean(set_b, op, 1e-6);
            ASSERT_TRUE(set_a.isValid()) << set_a;
            areas[op] = region_area(set_a);
            EXPECT_NEAR(areas[op], clipper_area(a, b, op), tolerance);
        }
        // A check that needs no Clipper: union plus intersection counts the shared part twice,
        // just as the two outlines do. The array is indexed by op, leaving slot 0 unused.
        EXPECT_NEAR(areas[1] + areas[2], area_a + area_b, tolerance);
    }
}

}  // namespace
