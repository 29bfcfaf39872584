// Snapping a million seeded points to the geometry objects' grids, and to
// the centres of their cells, beside a plain loop of std::floor (the regular
// grid) or std::lower_bound (the listed and polar grids) computing the same
// points. The polar grid's snap is set beside the plain loop that, as the
// grid must, measures the four grid points about the cell (PolarCorners):
// rounding the angle and the radius apart (PolarPlain) finds other points.
// The goal is at most 1.2 times the plain loop; the listed grids locate by
// bisection, so a walk along the lists would show here at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "geometry/values/d2_point_vector.h"
#include "language/objects/geometry/grids/irregular_cartesian_grid.h"
#include "language/objects/geometry/grids/irregular_polar_grid.h"
#include "language/objects/geometry/grids/regular_cartesian_grid.h"
#include "language/objects/geometry/maths/mth_angle.h"
#include "language/objects/geometry/maths/mth_oriented_plane.h"

namespace {

constexpr int kPoints = 1'000'000;
constexpr double kSpacing = 250.0;
constexpr double kPi = 3.14159265358979323846;

const mthOrientedPlane& world_plane() {
    static const mthOrientedPlane plane(D3_Point(0, 0, 0), D3_Vector(1, 0, 0), D3_Vector(0, 1, 0));
    return plane;
}

std::vector<D2_Point> points(double from, double to) {
    std::mt19937_64 g(20270101);
    std::uniform_real_distribution<double> c(from, to);
    std::vector<D2_Point> all;
    all.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double x = c(g);
        all.emplace_back(x, c(g));
    }
    return all;
}

// A hundred spacings between 50 and 150, and their running sums from 0.
struct Lists {
    std::vector<double> spacings;
    std::vector<double> lines;
};
Lists seeded_lists(unsigned seed) {
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> s(50.0, 150.0);
    Lists l;
    l.lines.push_back(0.0);
    for (int i = 0; i < 100; ++i) {
        l.spacings.push_back(s(g));
        l.lines.push_back(l.lines.back() + l.spacings.back());
    }
    return l;
}

struct Polar {
    std::vector<double> radii;
    std::vector<mthAngle> angles;
    std::vector<double> degrees;
};
const Polar& polar_lists() {
    static const Polar p = [] {
        Polar q;
        for (int i = 0; i < 20; ++i) q.radii.push_back(100.0 * (i + 1));
        for (int i = 0; i < 36; ++i) {
            q.angles.emplace_back(10.0 * i, mthAngle::Degrees);
            q.degrees.push_back(10.0 * i);
        }
        return q;
    }();
    return p;
}

template <class Grid>
void grid_loop(benchmark::State& state, const Grid& grid, const std::vector<D2_Point>& pts, bool centre) {
    if (!grid.isValid()) return state.SkipWithError("the grid is not valid");
    double sum = 0.0;
    for (auto _ : state) {
        D2_Point out;
        for (const D2_Point& p : pts) {
            if ((centre ? grid.snapToCentre(p, out) : grid.snap(p, out)) == mth::GridDone) sum += out.x() + out.y();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["checksum"] = sum / static_cast<double>(state.iterations());
}

template <class Plain>
void plain_loop(benchmark::State& state, const std::vector<D2_Point>& pts, Plain plain) {
    double sum = 0.0;
    for (auto _ : state) {
        for (const D2_Point& p : pts) sum += plain(p);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["checksum"] = sum / static_cast<double>(state.iterations());
}

// The regular grid.

const std::vector<D2_Point>& regular_points() {
    static const std::vector<D2_Point> pts = points(-10000.0, 10000.0);
    return pts;
}

void RegularSnap(benchmark::State& state) {
    const mth::Regular_Cartesian_Grid grid(world_plane(), kSpacing, kSpacing);
    grid_loop(state, grid, regular_points(), state.range(0) != 0);
}

void RegularPlain(benchmark::State& state) {
    const bool centre = state.range(0) != 0;
    plain_loop(state, regular_points(), [centre](const D2_Point& p) {
        const auto line = [centre](double v) {
            return centre ? (std::floor(v / kSpacing) + 0.5) * kSpacing : std::floor(v / kSpacing + 0.5) * kSpacing;
        };
        return line(p.x()) + line(p.y());
    });
}

// The 100 x 100 listed grid.

const Lists& x_lists() {
    static const Lists l = seeded_lists(1);
    return l;
}
const Lists& y_lists() {
    static const Lists l = seeded_lists(2);
    return l;
}
const std::vector<D2_Point>& list_points() {
    static const std::vector<D2_Point> pts = points(0.0, std::min(x_lists().lines.back(), y_lists().lines.back()));
    return pts;
}

void ListSnap(benchmark::State& state) {
    const mth::Irregular_Cartesian_Grid grid(world_plane(), x_lists().spacings, y_lists().spacings);
    grid_loop(state, grid, list_points(), state.range(0) != 0);
}

// The cell's near line by bisection, then its nearer or its middle.
double plain_list_line(const std::vector<double>& lines, double v, bool centre) {
    const auto far = std::lower_bound(lines.begin() + 1, lines.end() - 1, v);
    const double hi = *far;
    const double lo = *(far - 1);
    if (centre) return (lo + hi) / 2.0;
    return v - lo <= hi - v ? lo : hi;
}

void ListPlain(benchmark::State& state) {
    const bool centre = state.range(0) != 0;
    const std::vector<double>& xs = x_lists().lines;
    const std::vector<double>& ys = y_lists().lines;
    plain_loop(state, list_points(), [&](const D2_Point& p) {
        return plain_list_line(xs, p.x(), centre) + plain_list_line(ys, p.y(), centre);
    });
}

// The 36 x 20 polar grid.

const std::vector<D2_Point>& polar_points() {
    static const std::vector<D2_Point> pts = points(-1400.0, 1400.0);
    return pts;
}

void PolarSnap(benchmark::State& state) {
    const mth::Irregular_Polar_Grid grid(world_plane(), polar_lists().radii, polar_lists().angles);
    grid_loop(state, grid, polar_points(), state.range(0) != 0);
}

void PolarPlain(benchmark::State& state) {
    const bool centre = state.range(0) != 0;
    const std::vector<double>& radii = polar_lists().radii;
    const std::vector<double>& degrees = polar_lists().degrees;
    plain_loop(state, polar_points(), [&](const D2_Point& p) {
        double theta = std::atan2(p.y(), p.x()) * 180.0 / kPi;
        if (theta < 0.0) theta += 360.0;
        const double rho = std::hypot(p.x(), p.y());
        // The sector and the ring that hold the point; the last sector
        // closes at 360 degrees, the rings stop at the outer circles.
        const auto a = std::upper_bound(degrees.begin(), degrees.end(), theta) - 1;
        const double from = *a;
        const double to = a + 1 == degrees.end() ? 360.0 : *(a + 1);
        auto r = std::lower_bound(radii.begin() + 1, radii.end() - 1, rho);
        const double inner = *(r - 1);
        const double outer = *r;
        double angle = 0.0;
        double radius = 0.0;
        if (centre) {
            angle = (from + to) / 2.0;
            radius = (inner + outer) / 2.0;
        } else {
            angle = theta - from <= to - theta ? from : to;
            radius = rho - inner <= outer - rho ? inner : outer;
        }
        return radius * (std::cos(angle * kPi / 180.0) + std::sin(angle * kPi / 180.0));
    });
}


// The snap as the grid must make it: the sector and the ring by bisection,
// then the four grid points about the cell (their cosines and sines worked
// out once, as the grid keeps its angles'), each measured from the point, a
// strictly nearer one replacing the best. PolarPlain rounds the angle and
// the radius apart and makes one point.
void PolarCorners(benchmark::State& state) {
    const std::vector<double>& radii = polar_lists().radii;
    const std::vector<double>& degrees = polar_lists().degrees;
    std::vector<double> cosines;
    std::vector<double> sines;
    for (double d : degrees) cosines.push_back(std::cos(d * kPi / 180.0)), sines.push_back(std::sin(d * kPi / 180.0));
    const int angles = static_cast<int>(degrees.size());
    plain_loop(state, polar_points(), [&](const D2_Point& p) {
        double theta = std::atan2(p.y(), p.x()) * 180.0 / kPi;
        if (theta < 0.0) theta += 360.0;
        const double rho = std::sqrt(p.x() * p.x() + p.y() * p.y());
        const int a = static_cast<int>(std::upper_bound(degrees.begin(), degrees.end(), theta) - degrees.begin()) - 1;
        const int next = a + 1 == angles ? 0 : a + 1;
        const int r =
            static_cast<int>(std::lower_bound(radii.begin() + 1, radii.end() - 1, rho) - radii.begin()) - 1;
        const int candidates[4][2] = {{a, r}, {a, r + 1}, {next, r}, {next, r + 1}};
        double best = 1e6;
        double x = 0.0;
        double y = 0.0;
        for (const auto& c : candidates) {
            const double cx = radii[c[1]] * cosines[c[0]];
            const double cy = radii[c[1]] * sines[c[0]];
            const double d = std::sqrt((cx - p.x()) * (cx - p.x()) + (cy - p.y()) * (cy - p.y()));
            if (d < best) best = d, x = cx, y = cy;
        }
        return x + y;
    });
}
}  // namespace

// Argument 0 snaps to the grid points, 1 to the cells' centres.
BENCHMARK(RegularSnap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RegularPlain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ListSnap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ListPlain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PolarSnap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PolarPlain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PolarCorners)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
