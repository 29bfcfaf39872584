// Hidden-line output of 200 faceted cylinders (32 sides, radius 20, length
// 120, turned every way) scattered over one picture so that many overlap,
// each hiding itself and obscured by every other (mode 2, minimum length 1,
// tolerance 0.01), beside a naive loop that obscures every line by every
// front facet of every structure with no depth order and no box test.
// Goal: the output 10 times faster than the naive loop; the z-sorted walk
// stops at the first facet behind a line and the box tests reject most
// pairs before any 2D work. Both give the same visible length within 0.5%,
// checked before anything is timed: the naive loop also hides the rare line
// along which a facet's side runs within the minimum length although the
// facet's box stays clear of the line's box grown by the tolerance.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "geometry/modeller/gm_facets.h"
#include "geometry/values/d2_limits.h"
#include "geometry/values/d3_transform.h"

namespace {

constexpr int kCylinders = 200;
constexpr int kSides = 32;
constexpr double kRadius = 20.0;
constexpr double kLength = 120.0;
constexpr int32_t kMode = 2;
constexpr double kMinLength = 1.0;
constexpr double kTolerance = 0.01;
constexpr double kGapFactor = 1.0;
constexpr double kPi = 3.14159265358979;

// A prism of kSides sides about z from 0 to kLength: the rims are visible
// edges, the edges along the sides invisible (one smooth surface).
GM_Facets cylinder() {
    GM_Facets s(kSides + 2, 3 * kSides, 2 * kSides);
    for (int z = 0; z < 2; ++z) {
        for (int i = 0; i < kSides; ++i) {
            const double a = 2.0 * kPi * i / kSides;
            s.addVertex(kRadius * std::cos(a), kRadius * std::sin(a), z * kLength);
        }
    }
    // Bottom rim i: i to i + 1; top rim kSides + i; side kSides * 2 + i.
    for (int i = 0; i < kSides; ++i) s.addEdge(i, (i + 1) % kSides, 1, gm_edge_visible);
    for (int i = 0; i < kSides; ++i) s.addEdge(kSides + i, kSides + (i + 1) % kSides, 1, gm_edge_visible);
    for (int i = 0; i < kSides; ++i) s.addEdge(i, kSides + i, 1, gm_edge_invisible);
    std::vector<int32_t> bottom;
    std::vector<int32_t> top;
    for (int i = kSides - 1; i >= 0; --i) bottom.push_back(gm_edge_use(i, 1));
    for (int i = 0; i < kSides; ++i) top.push_back(gm_edge_use(kSides + i, 0));
    s.addFacet(bottom, 1);
    s.addFacet(top, 1);
    for (int i = 0; i < kSides; ++i) {
        const int next = (i + 1) % kSides;
        s.addFacet({gm_edge_use(i, 0), gm_edge_use(2 * kSides + next, 0), gm_edge_use(kSides + i, 1),
                    gm_edge_use(2 * kSides + i, 1)},
                   1);
    }
    return s;
}

// The picture: cylinders turned by a simple recurrence and scattered over
// about 1,000 by 1,000, deep in z.
std::vector<GM_Facets> picture() {
    std::vector<GM_Facets> all;
    all.reserve(kCylinders);
    uint32_t seed = 12345;
    const auto next = [&seed](double range) {
        seed = seed * 1103515245U + 12345U;
        return range * static_cast<double>((seed >> 8) & 0xFFFF) / 65535.0;
    };
    for (int c = 0; c < kCylinders; ++c) {
        GM_Facets s = cylinder();
        const double a = next(kPi);
        const double b = next(2.0 * kPi);
        const double ca = std::cos(a);
        const double sa = std::sin(a);
        const double cb = std::cos(b);
        const double sb = std::sin(b);
        s.transform(D3_Transform(std::vector<double>{cb, sb, 0, -sb * ca, cb * ca, sa, sb * sa, -cb * sa, ca,
                                                     next(1000.0), next(1000.0), next(1000.0)}));
        all.push_back(s);
    }
    return all;
}

// Front facets and lines of every cylinder, ready for hiding.
std::vector<GM_Facets> prepared(const std::vector<GM_Facets>& scene) {
    std::vector<GM_Facets> all(scene);
    for (GM_Facets& s : all) {
        s.resetPicture();
        s.findFrontFacets(D2_Limits(), kMode, false);
        s.findLines(D2_Limits(), kMinLength, kMode, false);
    }
    return all;
}

void hide(std::vector<GM_Facets>& all) {
    for (GM_Facets& s : all) s.selfHide(kMode, kGapFactor, kTolerance, false, false);
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = 0; j < all.size(); ++j) {
            if (i != j) all[i].obscure(all[j], kMode, kGapFactor, kTolerance, false, false, false);
        }
    }
}

// Every line by every front facet, its own two skipped for its own
// structure, until the line is hidden whole.
void hide_naively(std::vector<GM_Facets>& all) {
    for (GM_Facets& s : all) {
        for (GM_Line& line : s.lines()) {
            const GM_Edge& e = *line.edge();
            for (GM_Facets& other : all) {
                bool whole = false;
                for (int32_t f = 0; f < other.numberOfFacets() && !whole; ++f) {
                    if (&other == &s && (f == e.facet0 || f == e.facet1)) continue;
                    whole = line.obscure(other.facet(f), 3, kTolerance, false);
                }
                if (whole) break;
            }
        }
    }
}

double visible_length(std::vector<GM_Facets>& all) {
    double length = 0.0;
    for (GM_Facets& s : all) {
        s.outputLines(
            [&length](const D3_Point& a, const D3_Point& b, int32_t, int32_t, int32_t status) {
                if (status == 0) length += std::hypot(b.x() - a.x(), b.y() - a.y());
            },
            nullptr);
    }
    return length;
}

const std::vector<GM_Facets>& scene() {
    static const std::vector<GM_Facets> made = [] {
        std::vector<GM_Facets> s = picture();
        std::vector<GM_Facets> fast = prepared(s);
        std::vector<GM_Facets> naive = prepared(s);
        hide(fast);
        hide_naively(naive);
        const double a = visible_length(fast);
        const double b = visible_length(naive);
        double all = 0.0;
        for (GM_Facets& p : prepared(s)) {
            for (const GM_Line& line : p.lines()) {
                const GM_Edge& e = *line.edge();
                all += std::hypot(e.endPoint().x() - e.startPoint().x(), e.endPoint().y() - e.startPoint().y());
            }
        }
        std::cerr << "visible length " << a << " of " << all << " (naive " << b << ")\n";
        if (std::abs(a - b) > 0.005 * all || !(a < all)) {
            std::cerr << "the sorted walk and the naive loop disagree\n";
            std::exit(1);
        }
        return s;
    }();
    return made;
}

void BM_HiddenLines(benchmark::State& state) {
    const std::vector<GM_Facets>& s = scene();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<GM_Facets> all = prepared(s);
        state.ResumeTiming();
        hide(all);
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(BM_HiddenLines)->Unit(benchmark::kMillisecond);

void BM_HiddenLinesNaive(benchmark::State& state) {
    const std::vector<GM_Facets>& s = scene();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<GM_Facets> all = prepared(s);
        state.ResumeTiming();
        hide_naively(all);
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(BM_HiddenLinesNaive)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
