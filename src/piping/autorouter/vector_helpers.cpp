/*
 * Answers small questions about directions and lengths without keeping any state. One table of
 * signed axes serves both the step to the next axis and the search for the nearest, and the
 * alignment test builds on that search. Sorting works in place on the caller's vectors.
 */
#include "piping/autorouter/vector_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/route_point.h"

namespace krv {
namespace {

// The order is part of the behaviour: it sets the sequence of nextAxis and decides ties in
// dominantAxis.
constexpr std::array<D3_Vector, 6> kAxisCycle{D3_XAxis, D3_MinusXAxis, D3_YAxis, D3_MinusYAxis, D3_ZAxis,
                                              D3_MinusZAxis};
constexpr double kAlignedTolerance = 0.000001;

}  // namespace

D3_Vector nextAxis(const D3_Vector& axis) {
    const auto at = std::find(kAxisCycle.begin(), kAxisCycle.end(), axis);
    if (at == kAxisCycle.end() || at + 1 == kAxisCycle.end()) return D3_XAxis;
    return *(at + 1);
}

D3_Vector dominantAxis(const D3_Vector& direction) {
    D3_Vector best = D3_XAxis;
    double best_dot = -1.0;
    for (const D3_Vector& axis : kAxisCycle) {
        const double dot = axis.dot(direction);
        // Strictly greater keeps the earlier axis on a tie, so (1, 1, 0) gives +X.
        if (dot > best_dot) {
            best_dot = dot;
            best = axis;
        }
    }
    return best;
}

bool isAxisAligned(const D3_Vector& direction) {
    const D3_Vector unit = direction.unit();
    // A difference of 0.000001 in the cosine allows about 0.08 degrees off the axis.
    return std::abs(unit.dot(dominantAxis(unit)) - 1.0) <= kAlignedTolerance;
}

bool isShorter(const D3_Vector& a, const D3_Vector& b) { return a.length() < b.length(); }

bool isSameLength(const D3_Vector& a, const D3_Vector& b) { return a.length() == b.length(); }

// Stable, so vectors of equal length keep their order.
void sortByLength(std::span<D3_Vector> vectors) { std::stable_sort(vectors.begin(), vectors.end(), isShorter); }

std::ostream& operator<<(std::ostream& os, const RR_RoutePoint& point) {
    return os << point.point.x() << ", " << point.point.y() << ", " << point.point.z() << " (" << point.corner << ")";
}

bool isParallel(const D3_Vector& u, const D3_Vector& v) { return rr_vectorsEqual(u, v) || rr_vectorsEqual(u, -v); }

D3_Vector offPlaneDirection(const D3_Vector& d, const D3_Vector& axis, const D3_Vector& fallback) {
    // The sign survives: (3, 0, -2) along +Z leaves (0, 0, -2) and returns (0, 0, -1).
    const D3_Vector part = axis * d.dot(axis);
    return rr_isZeroVector(part) ? fallback : part.unit();
}

}  // namespace krv
