// The booleans against an independent implementation, Clipper, on random
// simple polygons, half of them on an integer grid so that vertices coincide
// and sides overlap.
#include <gtest/gtest.h>

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/planar/d2_poly_set.h"
#include "geometry/planar/poly_set/star_polygons.h"

namespace {

using namespace krv::planar::testing;

ClipperLib::Path clipper_path(const std::vector<D2_Point>& points) {
    ClipperLib::Path path;
    for (const D2_Point& p : points) {
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x() * kClipperScale)),
                          static_cast<ClipperLib::cInt>(std::llround(p.y() * kClipperScale)));
    }
    return path;
}

double clipper_area(const std::vector<D2_Point>& a, const std::vector<D2_Point>& b, int op) {
    static constexpr ClipperLib::ClipType kTypes[] = {ClipperLib::ctUnion, ClipperLib::ctIntersection,
                                                      ClipperLib::ctDifference};
    ClipperLib::Clipper clipper;
    clipper.AddPath(clipper_path(a), ClipperLib::ptSubject, true);
    clipper.AddPath(clipper_path(b), ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(kTypes[op - 1], result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double area = 0.0;
    for (const ClipperLib::Path& path : result) {
        area += ClipperLib::Area(path);
    }
    return area / (kClipperScale * kClipperScale);
}

double region_area(D2_PolySet& set) {
    double area = 0.0;
    for (int r = 0; r < set.numberOfRegions(); ++r) {
        area += set.region(r).outer().area();
        for (int i = 0; i < set.region(r).numberOfInners(); ++i) {
            area += set.region(r).inner(i).area();
        }
    }
    return area;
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
        ASSERT_GE(a.size(), 3U);
        ASSERT_GE(b.size(), 3U);
        const double area_a = outline_area(a);
        const double area_b = outline_area(b);
        const double tolerance = 1e-6 * (area_a + area_b);

        double areas[4] = {};
        for (const int op : {1, 2, 3}) {
            SCOPED_TRACE(op);
            D2_PolySet set_a;
            add_outline(set_a, a);
            D2_PolySet set_b;
            add_outline(set_b, b, 1000);
            set_a.boolean(set_b, op, 1e-6);
            ASSERT_TRUE(set_a.isValid()) << set_a;
            areas[op] = region_area(set_a);
            EXPECT_NEAR(areas[op], clipper_area(a, b, op), tolerance);
        }
        EXPECT_NEAR(areas[1] + areas[2], area_a + area_b, tolerance);
    }
}

}  // namespace
