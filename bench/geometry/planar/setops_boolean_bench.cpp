// The 2D set operations through their front end (profiles built, operated
// on and read back) beside Clipper (non-zero fill on its integer grid, 2^24
// to the unit) and Boost.Geometry on the same co-ordinates: union,
// intersection and difference of two random star polygons of 64 and 1,000
// vertices, and the union of two rings of 16 circles, given to the front end
// as two bulged spans each and to Clipper flattened to chords within 0.01.
// The areas of the three results are compared before anything is timed.
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "geometry/planar/setops/boolean_session_2d.h"
#include "geometry/planar/setops/z2q_work_area.h"
#include "system/memory/memory_areas.h"
#include "tests/geometry/planar/poly_set/clipper_paths.h"
#include "tests/geometry/planar/poly_set/poly_set_fixtures.h"

namespace {

using namespace krv::planar::testing;
namespace bg = boost::geometry;
using BoostPoint = bg::model::d2::point_xy<double>;
using BoostPolygon = bg::model::polygon<BoostPoint>;
using BoostMulti = bg::model::multi_polygon<BoostPolygon>;

// One corner of a closed loop, with the shape of the span from it to the next corner: bulge 0 is a
// straight side, and otherwise the bulge is the tangent of a quarter of the arc's angle, positive
// for an anticlockwise arc. The last corner's bulge belongs to the span that closes the loop.
struct Vertex {
    double x, y, bulge;
};
using Profile = std::vector<std::vector<Vertex>>;

// Starts the library once per process, on the first call. The benchmarks call it before stars() or
// rings(), because both run ours() in their area check.
void start() {
    static const bool started = [] {
        krv::HINIT(krv::kestro_default_handler);
        krv::INIGM2();
        return true;
    }();
    static_cast<void>(started);
}

// The profile clockwise, as the front end takes outer loops.
Profile profile_of(const std::vector<D2_Point>& anticlockwise) {
    std::vector<Vertex> curve;
    for (auto it = anticlockwise.rbegin(); it != anticlockwise.rend(); ++it) curve.push_back({it->x(), it->y(), 0.0});
    return {curve};
}

// bg::correct closes the ring and turns it clockwise, as this polygon model expects; the points
// arrive anticlockwise, which would otherwise count as negative area.
BoostPolygon boost_polygon(const std::vector<D2_Point>& points) {
    BoostPolygon p;
    for (const D2_Point& q : points) bg::append(p.outer(), BoostPoint(q.x(), q.y()));
    bg::correct(p);
    return p;
}

// Our op codes: 1 union, 4 intersection, 2 lower minus top.
int32_t our_op(int op) { return op == 1 ? 1 : op == 2 ? 4 : 2; }

// Shoelace sum over the chords plus a circular segment for each arc; anticlockwise is positive.
// For a circle of radius 50 given as two spans of bulge -1, the chord terms cancel, t is pi, r is
// 100 / 2 = 50, and each segment adds -3,927, about -7,854 in all.
double signed_area(const std::vector<Vertex>& spans) {
    double area = 0.0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Vertex& p = spans[i];
        const Vertex& q = spans[(i + 1) % spans.size()];
        area += (p.x * q.y - q.x * p.y) / 2.0;
        // A straight span must skip this: t would be 0, the radius a division by zero and the
        // product not a number.
        if (p.bulge != 0.0) {
            const double t = 4.0 * std::atan(std::fabs(p.bulge));
            const double r = std::hypot(q.x - p.x, q.y - p.y) / (2.0 * std::sin(t / 2.0));
            area += std::copysign(r * r * (t - std::sin(t)) / 2.0, p.bulge);
        }
    }
    return area;
}

// Build both, operate, read the result back; its area.
double ours(const Profile& a, const Profile& b, int32_t op) {
    // The session is one shared instance, so each run resets it before adding its own objects.
    BooleanSession2D& s = BooleanSession2D::instance();
    s.reset();
    // The order matters for the difference: a goes in first and b second, to give the a minus b
    // that the other two libraries compute.
    for (const Profile* p : {&a, &b}) {
        s.beginObject();
        for (const auto& curve : *p) {
            s.beginKCurve();
            for (const Vertex& v : curve) s.addSpan(v.x, v.y, v.bulge);
            s.endKCurve();
        }
        s.endObject();
    }
    s.operate(op);
    double area = 0.0;
    int32_t records = 0;
    // A result that does not open and one without records both count as area 0.
    if (s.openObject(0, records) != 0 || records == 0) return 0.0;
    int32_t outer = 0;
    while (s.openKCurve(outer) == 0) {
        std::vector<Vertex> spans;
        double x = 0, y = 0, bulge = 0;
        while (s.readSpan(x, y, bulge) == 0) spans.push_back({x, y, bulge});
        // Outer loops are clockwise and so have negative signed area; subtracting makes them
        // positive, and a loop running the other way, a hole, reduces the total.
        area -= signed_area(spans);
    }
    return area;
}

// The Clipper object is made afresh in each call, so adding the paths is part of the time, as
// building the profiles is in ours().
double clipper_area(const ClipperLib::Paths& a, const ClipperLib::Paths& b, int op) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(a, ClipperLib::ptSubject, true);
    clipper.AddPaths(b, ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(kClipTypes[op - 1], result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double area = 0.0;
    // Clipper gives holes the opposite orientation to outer paths, so the plain sum is the net
    // area.
    for (const ClipperLib::Path& p : result) area += ClipperLib::Area(p);
    // Areas come in square grid steps, hence the scale is divided out twice.
    return area / (kClipperScale * kClipperScale);
}

// An op outside 1 to 3 would leave the result empty and the area 0.
double boost_area(const BoostPolygon& a, const BoostPolygon& b, int op) {
    BoostMulti result;
    if (op == 1) bg::union_(a, b, result);
    if (op == 2) bg::intersection(a, b, result);
    if (op == 3) bg::difference(a, b, result);
    return bg::area(result);
}

// The same two polygons in each library's own form, converted beforehand so that no conversion is
// timed.
struct Stars {
    Profile a, b;
    ClipperLib::Paths clip_a, clip_b;
    BoostPolygon boost_a, boost_b;
};

// Makes and checks the pair for n on first use, then returns the kept one. The seed is n, so the
// shapes repeat from run to run, and map entries do not move, so the references stay valid when
// another size is added.
const Stars& stars(int n) {
    static std::map<int, Stars> made;
    auto found = made.find(n);
    if (found == made.end()) {
        std::mt19937_64 rng(static_cast<unsigned>(n));
        const double r = 100.0;
        // Two steps of arc: about 19.6 for n = 64 and 1.26 for n = 1,000. Below 13 vertices the
        // band would exceed r and the inner radius would turn negative.
        const double band = 2.0 * r * 2.0 * std::numbers::pi / n;
        const std::vector<D2_Point> a = star_polygon(rng, n, {0.0, 0.0}, r - band, r, true);
        const std::vector<D2_Point> b = star_polygon(rng, n, {20.0, 10.0}, r - band, r, true);
        Stars s{profile_of(a), profile_of(b), {clipper_path(a)}, {clipper_path(b)}, boost_polygon(a), boost_polygon(b)};
        for (int op = 1; op <= 3; ++op) {
            const double mine = ours(s.a, s.b, our_op(op));
            const double clip = clipper_area(s.clip_a, s.clip_b, op);
            const double boost = boost_area(s.boost_a, s.boost_b, op);
            // The tolerance is relative: areas near 30,000 may differ by about 0.03.
            if (std::fabs(mine - clip) > 1e-6 * clip || std::fabs(mine - boost) > 1e-6 * boost) {
                std::fprintf(stderr, "areas differ: n %d op %d: %.9g %.9g %.9g\n", n, op, mine, clip, boost);
                std::abort();
            }
        }
        found = made.emplace(n, std::move(s)).first;
    }
    return found->second;
}

void BM_OurBoolean(benchmark::State& state) {
    start();
    const Stars& s = stars(static_cast<int>(state.range(0)));
    const int32_t op = our_op(static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(ours(s.a, s.b, op));
}

// start() is needed here too, since this may be the first benchmark to run and stars() then calls
// ours().
void BM_ClipperBoolean(benchmark::State& state) {
    start();
    const Stars& s = stars(static_cast<int>(state.range(0)));
    const int op = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(clipper_area(s.clip_a, s.clip_b, op));
}

void BM_BoostBoolean(benchmark::State& state) {
    start();
    const Stars& s = stars(static_cast<int>(state.range(0)));
    const int op = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(boost_area(s.boost_a, s.boost_b, op));
}

// Two rings of 16 circles of radius 50 about the origin, the second turned
// by half a step so that each of its circles overlaps two of the first's.
constexpr int kRingCircles = 16;
constexpr double kCircle = 50.0;
// Neighbouring centres in one ring are 600 sin(pi / 16), about 117, apart, so circles of diameter
// 100 do not touch. The half step to the other ring brings centres to about 59, and those circles
// overlap.
constexpr double kRing = 300.0;
constexpr double kChordError = 0.01;

struct Rings {
    Profile a, b;
    ClipperLib::Paths clip_a, clip_b;
    int chords = 0;
};

const Rings& rings() {
    static const Rings made = [] {
        Rings r;
        // A chord over an angle of 2h strays from the circle by radius * (1 - cos h). With radius
        // 50 and error 0.01, h is about 0.02 and pi / h about 157.08, rounded up to 158 chords.
        r.chords = static_cast<int>(std::ceil(std::numbers::pi / std::acos(1.0 - kChordError / kCircle)));
        for (int ring = 0; ring < 2; ++ring) {
            Profile& profile = ring == 0 ? r.a : r.b;
            ClipperLib::Paths& paths = ring == 0 ? r.clip_a : r.clip_b;
            for (int i = 0; i < kRingCircles; ++i) {
                const double a = 2.0 * std::numbers::pi * (i + 0.5 * ring) / kRingCircles;
                const double cx = kRing * std::cos(a);
                const double cy = kRing * std::sin(a);
                // Clockwise: two half circles of bulge -1.
                profile.push_back({{cx + kCircle, cy, -1.0}, {cx - kCircle, cy, -1.0}});
                std::vector<D2_Point> chord_points;
                for (int k = 0; k < r.chords; ++k) {
                    // The minus sign runs the chords clockwise like the spans. The first point is
                    // not repeated at the end, as Clipper closes the path itself.
                    const double t = -2.0 * std::numbers::pi * k / r.chords;
                    chord_points.emplace_back(cx + kCircle * std::cos(t), cy + kCircle * std::sin(t));
                }
                paths.push_back(clipper_path(chord_points));
            }
        }
        // Inscribing 158 chords loses about 0.026 percent of a circle's area, so the limit here is
        // a thousandth and not the 1e-6 used for the stars.
        const double mine = ours(r.a, r.b, 1);
        const double clip = clipper_area(r.clip_a, r.clip_b, 1);
        // The chords cut a little off every circle.
        if (std::fabs(mine - clip) > 1e-3 * clip) {
            std::fprintf(stderr, "ring areas differ: %.9g %.9g\n", mine, clip);
            std::abort();
        }
        return r;
    }();
    return made;
}

void BM_OurRingUnion(benchmark::State& state) {
    start();
    const Rings& r = rings();
    for (auto _ : state) benchmark::DoNotOptimize(ours(r.a, r.b, 1));
    state.counters["spans_per_circle"] = 2;
}

void BM_ClipperRingUnion(benchmark::State& state) {
    start();
    const Rings& r = rings();
    for (auto _ : state) benchmark::DoNotOptimize(clipper_area(r.clip_a, r.clip_b, 1));
    state.counters["points_per_circle"] = r.chords;
}

// The order of the arguments is what the benchmarks read back: range(0) is the vertex count,
// range(1) the operation.
void sizes(benchmark::internal::Benchmark* b) {
    for (int n : {64, 1000})
        for (int op = 1; op <= 3; ++op) b->Args({n, op});
}

}  // namespace

BENCHMARK(BM_OurBoolean)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClipperBoolean)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostBoolean)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurRingUnion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClipperRingUnion)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
