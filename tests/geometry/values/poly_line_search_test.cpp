// The indexed self-intersection search against every pair of segments, on
// seeded outlines made to sit on the edge of the rule: touching vertices,
// segments retracing or overlapping others, vertices a hair's breadth from
// an edge, repeated and collinear points, non-finite coordinates, and
// finely faceted arcs of the size profiles give.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "geometry/values/d2_poly_line.h"
#include "tests/geometry/values/poly_line_pairwise.h"

namespace {

using Points = std::vector<D2_Point>;

// Built from the engine's own output alone, which the standard fixes, so the
// outlines are the same with every library.
class OutlineMaker {
public:
    explicit OutlineMaker(uint32_t seed) : engine_(seed) {}

    // Enough segments for the search to divide them many times over.
    static constexpr int kMostPoints = 1000;

    enum Kind { kStar, kTouching, kRetracing, kNearMiss, kDegenerate, kGridWalk, kArc, kScatter, kKinds };

    Points make(Kind kind) {
        switch (kind) {
        case kStar: return closed(star(3 + below(kMostPoints), below(2) == 0 ? 0.0 : 8.0));
        case kTouching: return touching();
        case kRetracing: return retracing();
        case kNearMiss: return near_miss();
        case kDegenerate: return degenerate();
        case kGridWalk: return grid_walk();
        case kArc: return arc();
        default: return scatter();
        }
    }

private:
    int below(int m) { return static_cast<int>(engine_() % static_cast<uint32_t>(m)); }
    double unit() { return engine_() / 4294967296.0; }

    static Points closed(Points p) {
        if (!p.empty()) p.push_back(p.front());
        return p;
    }

    // A simple polygon about the origin (not closed): one vertex per sector
    // at a random radius. With a grid, coordinates are rounded to multiples
    // of it, which can make points coincide or line up.
    Points star(int n, double grid) {
        Points p;
        for (int k = 0; k < n; ++k) {
            const double a = (k + 0.8 * unit()) * 2.0 * std::numbers::pi / n;
            const double r = (40.0 + 60.0 * unit()) * (1.0 + n / 100.0);
            double x = r * std::cos(a);
            double y = r * std::sin(a);
            if (grid > 0.0) {
                x = std::round(x / grid) * grid;
                y = std::round(y / grid) * grid;
            }
            p.emplace_back(x, y);
        }
        return p;
    }

    // A vertex moved exactly onto the midpoint of an edge two or more
    // segments away.
    Points touching() {
        Points p = star(6 + below(kMostPoints), 4.0);
        const int n = static_cast<int>(p.size());
        const int v = below(n);
        const int e = (v + 2 + below(n - 3)) % n;  // edge e runs from point e to e + 1
        p[v] = midpoint(p[e], p[(e + 1) % n]);
        return closed(p);
    }

    // A spike straight back along the edge it came by, or an open tail that
    // runs along an earlier edge.
    Points retracing() {
        Points p = star(6 + below(kMostPoints), 4.0);
        const int n = static_cast<int>(p.size());
        int k = 0;
        do {
            k = 1 + below(n - 2);
        } while (p[k - 1] == p[k]);  // a spike needs an edge with a direction
        const D2_Point back = midpoint(p[k - 1], p[k]);
        if (below(2) == 0) {
            p.insert(p.begin() + k + 1, back);
            return closed(p);
        }
        const D2_Vector along = p[k] - p[k - 1];
        p.push_back(back);
        p.push_back(p[k - 1] + along * (below(2) == 0 ? 0.75 : 1.5));
        return p;
    }

    // One edge of a star given a detour inside it that runs back along the
    // edge, or comes down to it, at a distance from it that is a power of
    // ten of the edge's length (or none), either side of the rule's
    // collinearity tolerance; the detour itself crosses nothing.
    Points near_miss() {
        static constexpr std::array<double, 8> kGaps{0.0, 1e-12, 1e-9, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3};
        constexpr double h = 0.01;  // the detour's height, as a fraction of the edge
        Points p = star(6 + below(kMostPoints), 0.0);
        const int n = static_cast<int>(p.size());
        const int k = below(n);
        const double d = kGaps[below(static_cast<int>(kGaps.size()))];
        const std::vector<std::array<double, 2>> back_along{{0.8, 0}, {0.8, d}, {0.3, d}, {0.3, 2 * h}, {0.9, 2 * h}};
        const std::vector<std::array<double, 2>> down_to{{0.8, 0}, {0.8, h},     {0.5, d},    {0.2, h},
                                                         {0.2, 2 * h}, {0.9, 2 * h}};
        const D2_Point a = p[k];
        const D2_Vector along = p[(k + 1) % n] - a;
        const D2_Vector inward(-along.y(), along.x());  // the star runs anticlockwise
        Points detour;
        for (const auto& [t, u] : below(2) == 0 ? back_along : down_to) detour.push_back(a + along * t + inward * u);
        p.insert(p.begin() + k + 1, detour.begin(), detour.end());
        return closed(p);
    }

    // Few points on a small grid (repeats, zero-length segments, collinear
    // runs), many points on one line, doubled points, or a non-finite
    // coordinate.
    Points degenerate() {
        Points p;
        switch (below(4)) {
        case 0:
            for (int k = below(7); k > 0; --k) p.emplace_back(below(3), below(3));
            return p;
        case 1: {
            const D2_Vector d(below(5) - 2, below(5) - 2);
            for (int k = 3 + below(60); k > 0; --k) p.push_back(D2_Point(1, 1) + d * below(40));
            return p;
        }
        case 2: {
            const Points s = star(4 + below(100), 1.0);
            for (const D2_Point& q : s) {
                p.push_back(q);
                if (below(4) == 0) p.push_back(q);
            }
            return closed(p);
        }
        default: {
            static constexpr std::array<double, 3> kOdd{std::numeric_limits<double>::quiet_NaN(),
                                                        std::numeric_limits<double>::infinity(),
                                                        -std::numeric_limits<double>::infinity()};
            p = star(4 + below(100), 0.0);
            D2_Point& q = p[below(static_cast<int>(p.size()))];
            q = below(2) == 0 ? D2_Point(kOdd[below(3)], q.y()) : D2_Point(q.x(), kOdd[below(3)]);
            return closed(p);
        }
        }
    }

    // Unit steps on the integer grid, which cross and retrace themselves
    // often but not always.
    Points grid_walk() {
        Points p{D2_Point(0, 0)};
        for (int k = 2 + below(30); k > 0; --k) p.push_back(p.back() + D2_Vector(below(3) - 1, below(3) - 1));
        return p;
    }

    // A finely faceted arc closed by its chord, as a one-span profile
    // facets; at times the arc runs on past a full turn, or the chord ends
    // short of the start, inside the circle or beyond it.
    Points arc() {
        const double r = std::pow(10.0, 1 + below(5));
        const int n = 50 + below(kMostPoints);
        const double sweep = (0.2 + 1.7 * unit()) * std::numbers::pi * (below(8) == 0 ? 2.0 : 1.0);
        Points p;
        for (int k = 0; k <= n; ++k) {
            const double a = sweep * k / n;
            p.emplace_back(r * std::cos(a), r * std::sin(a));
        }
        switch (below(3)) {
        case 0: p.push_back(p.front()); break;
        case 1: {
            const double s = 0.5 + unit();
            p.emplace_back(p.front().x() * s, p.front().y() * s);
            break;
        }
        default: break;
        }
        return p;
    }

    Points scatter() {
        Points p;
        for (int k = 3 + below(8); k > 0; --k) p.emplace_back(10.0 * unit(), 10.0 * unit());
        return p;
    }

    std::mt19937 engine_;
};

D2_PolyLine poly_line_of(const Points& points) {
    D2_PolyLine line;
    for (const D2_Point& p : points) line.addPoint(std::make_unique<D2_Point>(p));
    return line;
}

TEST(PolyLineSearchTest, AgreesWithEveryPairOnSeededOutlines) {
    constexpr int kOutlines = 1000;
    OutlineMaker maker(20240611);
    std::array<std::array<int, 2>, OutlineMaker::kKinds> answers{};
    for (int k = 0; k < kOutlines; ++k) {
        const auto kind = static_cast<OutlineMaker::Kind>(k % OutlineMaker::kKinds);
        const D2_PolyLine line = poly_line_of(maker.make(kind));
        const bool expected = gm_testing::pairwise_self_intersects(line);
        ASSERT_EQ(line.selfIntersects(), expected) << "outline " << k << " of kind " << kind << "\n" << line;
        ++answers[kind][expected ? 1 : 0];
    }
    // Every kind must give both answers, or it tests nothing on one side of
    // the rule. Touching and retracing outlines always meet themselves.
    for (int kind = 0; kind < OutlineMaker::kKinds; ++kind) {
        const bool always_meets = kind == OutlineMaker::kTouching || kind == OutlineMaker::kRetracing;
        EXPECT_EQ(answers[kind][0] == 0, always_meets) << "kind " << kind << " never answers no";
        EXPECT_GT(answers[kind][1], 0) << "kind " << kind << " never answers yes";
    }
}

}  // namespace
