#pragma once
// Outlines for the polygon-set tests and the boolean benchmark: squares, and
// random simple polygons, star-shaped about a centre with sorted random
// angles and random radii, every co-ordinate on the 2^-24 grid on which
// Clipper works once scaled by 2^24, so that both see exactly the same
// outlines.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "geometry/planar/d2_poly_set.h"
#include "geometry/values/d2_point_vector.h"

namespace krv::planar::testing {

inline constexpr double kClipperScale = 16777216.0;  // 2^24

inline double quantised(double v) { return std::round(v * kClipperScale) / kClipperScale; }

// n (at least 3) vertices about centre with radii in [r_min, r_max]. With snap, the
// vertices are rounded to integers, so that the vertices of two such polygons
// coincide and their sides overlap; they are then put back into angular order
// about the centre with repeats dropped, which keeps the outline simple.
inline std::vector<D2_Point> star_polygon(std::mt19937_64& rng, int n, const D2_Point& centre, double r_min,
                                          double r_max, bool snap) {
    std::uniform_real_distribution<double> angle(0.0, 2.0 * std::numbers::pi);
    std::uniform_real_distribution<double> radius(r_min, r_max);
    // Angles are drawn again until no gap reaches pi less a margin, so that
    // the centre lies inside and the outline, snapped or not, stays simple.
    std::vector<double> angles(static_cast<std::size_t>(n));
    auto widest_gap = [&] {
        double widest = angles.front() + 2.0 * std::numbers::pi - angles.back();
        for (std::size_t i = 1; i < angles.size(); ++i) {
            widest = std::max(widest, angles[i] - angles[i - 1]);
        }
        return widest;
    };
    do {
        for (double& a : angles) {
            a = angle(rng);
        }
        std::sort(angles.begin(), angles.end());
    } while (widest_gap() >= std::numbers::pi - 0.5);
    std::vector<D2_Point> points;
    points.reserve(angles.size());
    for (const double a : angles) {
        const double r = radius(rng);
        double x = centre.x() + r * std::cos(a);
        double y = centre.y() + r * std::sin(a);
        if (snap) {
            x = std::round(x);
            y = std::round(y);
        }
        points.emplace_back(quantised(x), quantised(y));
    }
    if (snap) {
        auto about = [&](const D2_Point& p) { return std::atan2(p.y() - centre.y(), p.x() - centre.x()); };
        std::stable_sort(points.begin(), points.end(),
                         [&](const D2_Point& a, const D2_Point& b) { return about(a) < about(b); });
        std::vector<D2_Point> kept;
        for (const D2_Point& p : points) {
            if (kept.empty() || about(p) != about(kept.back())) {
                kept.push_back(p);
            }
        }
        points = std::move(kept);
    }
    return points;
}

// The outline's sides, labelled by their position in it.
inline void add_outline(D2_PolySet& set, const std::vector<D2_Point>& points, int first_label = 0) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        set.addSide(points[i], points[(i + 1) % points.size()], first_label + static_cast<int>(i));
    }
}

inline std::vector<D2_Point> square(double x0, double y0, double size) {
    return {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}};
}

// The same outline the other way round, from the same first vertex.
inline std::vector<D2_Point> reversed(std::vector<D2_Point> points) {
    std::reverse(points.begin() + 1, points.end());
    return points;
}

inline double outline_area(const std::vector<D2_Point>& points) {
    double twice = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const D2_Point& a = points[i];
        const D2_Point& b = points[(i + 1) % points.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2.0;
}

// The signed area of a set's regions, holes included.
inline double region_area(D2_PolySet& set) {
    double area = 0.0;
    for (int r = 0; r < set.numberOfRegions(); ++r) {
        area += set.region(r).outer().area();
        for (int i = 0; i < set.region(r).numberOfInners(); ++i) {
            area += set.region(r).inner(i).area();
        }
    }
    return area;
}

}  // namespace krv::planar::testing
