// The macro geometry's value classes on a million seeded cases each: the
// nearest points of two lines in space, a line meeting a plane and two
// circles meeting, beside the same computations written with Eigen 3's
// fixed-size vectors in the same run. The goal is a ratio of at most 1.0
// against Eigen. Each benchmark reports its allocations a case, which the
// goal wants to be none, and a checksum of its answers, which the two sides
// of each pair share when they compute the same thing.
#include <benchmark/benchmark.h>

#include <Eigen/Dense>
#include <Eigen/Geometry>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/allocation_counter.h"
#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "language/objects/geometry/maths/intersections.h"
#include "language/objects/geometry/maths/mth_2arc.h"
#include "language/objects/geometry/maths/mth_3line.h"

namespace {

constexpr int kCases = 1'000'000;

struct LineCase {
    double p[3], d[3], q[3], e[3];
};
struct PlaneCase {
    double n[3], o[3], p[3], d[3];
};
struct CircleCase {
    double c1[2], r1, c2[2], r2;
};

std::mt19937_64& generator() {
    static std::mt19937_64 g(20270101);
    return g;
}

double coordinate() { return std::uniform_real_distribution<double>(-10000.0, 10000.0)(generator()); }
double unit() { return std::uniform_real_distribution<double>(-1.0, 1.0)(generator()); }

void fill(double (&v)[3], bool direction) {
    for (double& c : v) c = direction ? unit() : coordinate();
    // A zero direction would make no line; the seeds never draw one, but
    // keep the cases well defined whatever the generator gives.
    if (direction && std::fabs(v[0]) + std::fabs(v[1]) + std::fabs(v[2]) < 1e-3) v[2] = 1.0;
}

const std::vector<LineCase>& line_cases() {
    static const std::vector<LineCase> cases = [] {
        std::vector<LineCase> all(kCases);
        for (LineCase& c : all) fill(c.p, false), fill(c.d, true), fill(c.q, false), fill(c.e, true);
        return all;
    }();
    return cases;
}

const std::vector<PlaneCase>& plane_cases() {
    static const std::vector<PlaneCase> cases = [] {
        std::vector<PlaneCase> all(kCases);
        for (PlaneCase& c : all) fill(c.n, true), fill(c.o, false), fill(c.p, false), fill(c.d, true);
        return all;
    }();
    return cases;
}

const std::vector<CircleCase>& circle_cases() {
    static const std::vector<CircleCase> cases = [] {
        std::vector<CircleCase> all(kCases);
        std::uniform_real_distribution<double> radius(100.0, 5000.0);
        std::uniform_real_distribution<double> near(-6000.0, 6000.0);
        for (CircleCase& c : all) {
            c.c1[0] = coordinate();
            c.c1[1] = coordinate();
            c.r1 = radius(generator());
            // The second centre lies near the first, so most pairs meet.
            c.c2[0] = c.c1[0] + near(generator());
            c.c2[1] = c.c1[1] + near(generator());
            c.r2 = radius(generator());
        }
        return all;
    }();
    return cases;
}

D3_Point point(const double (&v)[3]) { return {v[0], v[1], v[2]}; }
D3_Vector vector(const double (&v)[3]) { return {v[0], v[1], v[2]}; }
Eigen::Vector3d eigen(const double (&v)[3]) { return {v[0], v[1], v[2]}; }

void report(benchmark::State& state, int64_t allocations, double checksum) {
    state.SetItemsProcessed(state.iterations() * kCases);
    state.counters["allocations_per_case"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kCases);
    state.counters["checksum"] = checksum;
}

// Nearest points of two lines.

void NearestPointsKrv(benchmark::State& state) {
    const auto& cases = line_cases();
    std::vector<D3_Point> out;
    out.reserve(2);
    double sum = 0.0;
    const int64_t before = bench_allocations::count;
    for (auto _ : state) {
        for (const LineCase& c : cases) {
            const mth3Line a(point(c.p), vector(c.d), mth3Line::Infinite);
            const mth3Line b(point(c.q), vector(c.e), mth3Line::Infinite);
            if (intersectLines3(a, b, out)) sum += out.front().x();
        }
        benchmark::DoNotOptimize(sum);
    }
    report(state, bench_allocations::count - before, sum / static_cast<double>(state.iterations()));
}

void NearestPointsEigen(benchmark::State& state) {
    const auto& cases = line_cases();
    double sum = 0.0;
    const int64_t before = bench_allocations::count;
    for (auto _ : state) {
        for (const LineCase& c : cases) {
            const Eigen::Vector3d p = eigen(c.p), d = eigen(c.d), q = eigen(c.q), e = eigen(c.e);
            if (std::fabs(1.0 - d.normalized().dot(e.normalized())) <= 1e-6) continue;
            const Eigen::Vector3d m = q - p;
            Eigen::Matrix2d system;
            system << d.dot(d), -d.dot(e), d.dot(e), -e.dot(e);
            const Eigen::Vector2d tu = system.partialPivLu().solve(Eigen::Vector2d(m.dot(d), m.dot(e)));
            const Eigen::Vector3d p1 = p + d * tu[0];
            const Eigen::Vector3d p2 = q + e * tu[1];
            sum += (p1 - p2).norm() <= 1e-6 ? (p1[0] + p2[0]) / 2.0 : p1[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    report(state, bench_allocations::count - before, sum / static_cast<double>(state.iterations()));
}

// A line meeting a plane.

void PlaneLineKrv(benchmark::State& state) {
    const auto& cases = plane_cases();
    double sum = 0.0;
    const int64_t before = bench_allocations::count;
    for (auto _ : state) {
        for (const PlaneCase& c : cases) {
            const D3_Plane plane(vector(c.n), point(c.o));
            const mth3Line line(point(c.p), vector(c.d), mth3Line::Infinite);
            D3_Point at;
            if (intersectPlaneLine(plane, line, at)) sum += at.x();
        }
        benchmark::DoNotOptimize(sum);
    }
    report(state, bench_allocations::count - before, sum / static_cast<double>(state.iterations()));
}

void PlaneLineEigen(benchmark::State& state) {
    const auto& cases = plane_cases();
    double sum = 0.0;
    const int64_t before = bench_allocations::count;
    for (auto _ : state) {
        for (const PlaneCase& c : cases) {
            const Eigen::Hyperplane<double, 3> plane(eigen(c.n).normalized(), eigen(c.o));
            const Eigen::ParametrizedLine<double, 3> line(eigen(c.p), eigen(c.d));
            if (std::fabs(plane.normal().dot(line.direction())) <= 1e-6) continue;
            sum += line.intersectionPoint(plane)[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    report(state, bench_allocations::count - before, sum / static_cast<double>(state.iterations()));
}

// Two circles meeting.

void CirclesKrv(benchmark::State& state) {
    const auto& cases = circle_cases();
    std::vector<D2_Point> out;
    out.reserve(2);
    double sum = 0.0;
    const int64_t before = bench_allocations::count;
    for (auto _ : state) {
        for (const CircleCase& c : cases) {
            const mth2Arc a(D2_Point(c.c1[0], c.c1[1]), c.r1);
            const mth2Arc b(D2_Point(c.c2[0], c.c2[1]), c.r2);
            if (a.intersections(b, out)) sum += out.front().x();
        }
        benchmark::DoNotOptimize(sum);
    }
    report(state, bench_allocations::count - before, sum / static_cast<double>(state.iterations()));
}

void CirclesEigen(benchmark::State& state) {
    const auto& cases = circle_cases();
    double sum = 0.0;
    const int64_t before = bench_allocations::count;
    for (auto _ : state) {
        for (const CircleCase& c : cases) {
            const Eigen::Vector2d c1(c.c1[0], c.c1[1]), c2(c.c2[0], c.c2[1]);
            const double d = (c2 - c1).norm();
            if (c.r1 + c.r2 < d || std::fabs(c.r1 - c.r2) > d || d <= 1e-6) continue;
            const double along = (d * d - c.r2 * c.r2 + c.r1 * c.r1) / (2.0 * d);
            const Eigen::Vector2d u = (c2 - c1) / d;
            const Eigen::Vector2d h = c1 + u * along;
            const double l = std::sqrt(std::max(0.0, c.r1 * c.r1 - along * along));
            sum += l > 1e-6 ? (h + Eigen::Vector2d(-u.y(), u.x()) * l)[0] : h[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    report(state, bench_allocations::count - before, sum / static_cast<double>(state.iterations()));
}

// The same with both meeting points made and handed back in a list, as
// `intersections` must answer them; CirclesEigen makes only the first one's
// x co-ordinate.
void CirclesEigenBothPoints(benchmark::State& state) {
    const auto& cases = circle_cases();
    std::vector<Eigen::Vector2d> out;
    out.reserve(2);
    double sum = 0.0;
    const int64_t before = bench_allocations::count;
    for (auto _ : state) {
        for (const CircleCase& c : cases) {
            out.clear();
            const Eigen::Vector2d c1(c.c1[0], c.c1[1]), c2(c.c2[0], c.c2[1]);
            const double d = (c2 - c1).norm();
            if (c.r1 + c.r2 < d || std::fabs(c.r1 - c.r2) > d || d <= 1e-6) continue;
            const double along = (d * d - c.r2 * c.r2 + c.r1 * c.r1) / (2.0 * d);
            const Eigen::Vector2d u = (c2 - c1) / d;
            const Eigen::Vector2d h = c1 + u * along;
            const double l = std::sqrt(std::max(0.0, c.r1 * c.r1 - along * along));
            if (l > 1e-6) {
                const Eigen::Vector2d n(-u.y(), u.x());
                out.push_back(h + n * l);
                out.push_back(h - n * l);
            } else {
                out.push_back(h);
            }
            sum += out.front()[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    report(state, bench_allocations::count - before, sum / static_cast<double>(state.iterations()));
}

// The same again with the distance of the centres taken as a plane vector's
// length must be: exact along an axis (|y| when x is exactly 0, |x| when
// only y is), where the plain root of the sum of squares is not (its square
// may overflow or underflow). CirclesEigenBothPoints takes Eigen's norm.
void CirclesEigenAxisExactLength(benchmark::State& state) {
    const auto& cases = circle_cases();
    std::vector<Eigen::Vector2d> out;
    out.reserve(2);
    double sum = 0.0;
    const int64_t before = bench_allocations::count;
    for (auto _ : state) {
        for (const CircleCase& c : cases) {
            out.clear();
            const Eigen::Vector2d c1(c.c1[0], c.c1[1]), c2(c.c2[0], c.c2[1]);
            const Eigen::Vector2d v = c2 - c1;
            const double d = v.x() == 0.0 ? std::fabs(v.y()) : v.y() == 0.0 ? std::fabs(v.x()) : v.norm();
            if (c.r1 + c.r2 < d || std::fabs(c.r1 - c.r2) > d || d <= 1e-6) continue;
            const double along = (d * d - c.r2 * c.r2 + c.r1 * c.r1) / (2.0 * d);
            const Eigen::Vector2d u = v / d;
            const Eigen::Vector2d h = c1 + u * along;
            const double l = std::sqrt(std::max(0.0, c.r1 * c.r1 - along * along));
            if (l > 1e-6) {
                const Eigen::Vector2d n(-u.y(), u.x());
                out.push_back(h + n * l);
                out.push_back(h - n * l);
            } else {
                out.push_back(h);
            }
            sum += out.front()[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    report(state, bench_allocations::count - before, sum / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(NearestPointsKrv)->Unit(benchmark::kMillisecond);
BENCHMARK(NearestPointsEigen)->Unit(benchmark::kMillisecond);
BENCHMARK(PlaneLineKrv)->Unit(benchmark::kMillisecond);
BENCHMARK(PlaneLineEigen)->Unit(benchmark::kMillisecond);
BENCHMARK(CirclesKrv)->Unit(benchmark::kMillisecond);
BENCHMARK(CirclesEigen)->Unit(benchmark::kMillisecond);
BENCHMARK(CirclesEigenBothPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(CirclesEigenAxisExactLength)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
