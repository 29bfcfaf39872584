// Random soups of sides: whatever the sides, forming regions, booleans and
// sections end, and sets whose sides close stay closed through them.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <random>
#include <vector>

#include "geometry/planar/d2_divide_line.h"
#include "geometry/planar/d2_poly_set.h"

namespace {

struct Soup {
    D2_PolySet set;
    bool closed = false;  // every vertex has as many sides leaving as arriving
};

// Sides between 20 points of a small integer grid (some coincide). Even seeds
// give closed walks through the points, odd seeds sides at random.
Soup make_soup(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> coordinate(0, 6);
    std::vector<D2_Point> points;
    for (int i = 0; i < 20; ++i) {
        points.emplace_back(coordinate(rng), coordinate(rng));
    }
    std::uniform_int_distribution<std::size_t> pick(0, points.size() - 1);
    std::uniform_int_distribution<int> count(2, 24);
    Soup soup;
    soup.closed = seed % 2 == 0;
    int label = 0;
    if (soup.closed) {
        for (int walks = 1 + static_cast<int>(seed % 3); walks > 0; --walks) {
            const std::size_t start = pick(rng);
            std::size_t at = start;
            for (int k = count(rng); k > 0; --k) {
                const std::size_t to = pick(rng);
                soup.set.addSide(points[at], points[to], label++);
                at = to;
            }
            soup.set.addSide(points[at], points[start], label++);
        }
    } else {
        for (int k = count(rng); k > 0; --k) {
            soup.set.addSide(points[pick(rng)], points[pick(rng)], label++);
        }
    }
    return soup;
}

void expect_consistent(D2_PolySet& set, bool closed, const char* step) {
    const bool valid = set.isValid();
    if (closed) {
        EXPECT_TRUE(valid) << step << "\n" << set;
    }
    if (!valid) {
        EXPECT_EQ(set.numberOfRegions(), 0) << step;
    }
    for (int r = 0; r < set.numberOfRegions(); ++r) {
        EXPECT_GT(set.region(r).outer().numberOfVertices(), 0) << step;
    }
}

TEST(D2PolySetRobustnessTest, SoupsFormRegionsOrReportOpenSides) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        Soup soup = make_soup(seed);
        expect_consistent(soup.set, soup.closed, "formed");

        Soup other = make_soup(seed + 1000);
        for (const int op : {1, 2, 3}) {
            D2_PolySet a(soup.set);
            a.boolean(other.set, op, 1e-6);
            expect_consistent(a, soup.closed && other.closed, "boolean");
        }

        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> angle(0.0, 6.3);
        std::uniform_real_distribution<double> offset(-6.0, 1.0);
        const double a = angle(rng);
        D2_PolySet cut(soup.set);
        cut.section(D2_DivideLine(D2_Vector(std::cos(a), std::sin(a)), offset(rng)), 1e-6, -1);
        expect_consistent(cut, soup.closed, "section");
        // A line through grid points meets vertices exactly.
        D2_PolySet grid_cut(soup.set);
        grid_cut.section(D2_DivideLine(D2_Vector(1, seed % 3), D2_Point(3, 3)), 1e-6, -2);
        expect_consistent(grid_cut, soup.closed, "grid section");

        D2_PolySet merged(soup.set);
        merged.normalise(1.5);
        expect_consistent(merged, soup.closed, "coarse normalise");
    }
}

// The sides of a set by their end points, in order, leaving out those that
// touch x = -100, where the extra sides of the test below lie.
std::vector<std::array<double, 4>> sides_off_the_far_line(const D2_PolySet& set) {
    std::vector<std::array<double, 4>> sides;
    for (int i = 0; i < set.numberOfSides(); ++i) {
        const D2_Point& s = set.sideStart(i);
        const D2_Point& e = set.sideEnd(i);
        if (s.x() != -100.0 && e.x() != -100.0) {
            sides.push_back({s.x(), s.y(), e.x(), e.y()});
        }
    }
    return sides;
}

TEST(D2PolySetRobustnessTest, ClosedOperandsCombineAsWithARayFromEveryVertex) {
    // The winding numbers of closed operands are carried along their sides;
    // an open operand takes a ray from every vertex. Two sides far to the
    // left of both operands change no ray of theirs: as a side and its
    // reverse they keep an operand closed, as the same side twice they open
    // it, with the same boxes in its cache either way. Every other side of
    // the result must come out the same.
    for (unsigned seed = 0; seed < 200; seed += 2) {
        SCOPED_TRACE(seed);
        const Soup a = make_soup(seed);
        const Soup b = make_soup(seed + 1000);
        for (const int op : {1, 2, 3}) {
            D2_PolySet closed_a(a.set);
            D2_PolySet closed_b(b.set);
            D2_PolySet open_a(a.set);
            D2_PolySet open_b(b.set);
            for (D2_PolySet* set : {&closed_a, &closed_b, &open_a, &open_b}) {
                set->addSide({-100, 0}, {-100, 1}, 0);
            }
            closed_a.addSide({-100, 1}, {-100, 0}, 0);
            closed_b.addSide({-100, 1}, {-100, 0}, 0);
            open_a.addSide({-100, 0}, {-100, 1}, 0);
            open_b.addSide({-100, 0}, {-100, 1}, 0);
            closed_a.booleanPrecise(closed_b, op);
            open_a.booleanPrecise(open_b, op);
            EXPECT_EQ(sides_off_the_far_line(closed_a), sides_off_the_far_line(open_a)) << op;
        }
    }
}

}  // namespace
