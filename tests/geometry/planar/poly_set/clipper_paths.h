#pragma once
// Outlines handed to Clipper: the co-ordinates scaled by 2^24 to its integer
// grid, on which the outlines of poly_set_fixtures.h lie exactly.
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <vector>

#include "geometry/values/d2_point_vector.h"
#include "tests/geometry/planar/poly_set/poly_set_fixtures.h"

namespace krv::planar::testing {

inline ClipperLib::Path clipper_path(const std::vector<D2_Point>& points) {
    ClipperLib::Path path;
    path.reserve(points.size());
    for (const D2_Point& p : points) {
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x() * kClipperScale)),
                          static_cast<ClipperLib::cInt>(std::llround(p.y() * kClipperScale)));
    }
    return path;
}

inline constexpr ClipperLib::ClipType kClipTypes[] = {ClipperLib::ctUnion, ClipperLib::ctIntersection,
                                                      ClipperLib::ctDifference};

// Clipper's union (op 1), intersection (2) or difference (3) of two outlines
// with non-zero fill.
inline ClipperLib::Paths clipper_boolean(const ClipperLib::Path& a, const ClipperLib::Path& b, int op) {
    ClipperLib::Clipper clipper;
    clipper.AddPath(a, ClipperLib::ptSubject, true);
    clipper.AddPath(b, ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(kClipTypes[op - 1], result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return result;
}

}  // namespace krv::planar::testing
