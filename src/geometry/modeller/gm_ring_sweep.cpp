#include "geometry/modeller/gm_ring_sweep.h"

#include <cmath>

#include "geometry/modeller/circle_segments.h"
#include "geometry/values/geometry_numbers.h"

void gm_ring_extent(double start, double finish, double ux, double uy,
                    const std::function<void(double angle, double& low, double& high)>& section, double& low,
                    double& high) {
    bool full = false;
    gm_arcSegments(1.0, 1.0, start, finish, full);
    low = 0;
    high = 0;
    if (ux == 0.0 && uy == 0.0) {
        section(0.0, low, high);
        return;
    }
    bool first = true;
    const auto take = [&](double angle) {
        double lo = 0;
        double hi = 0;
        section(angle, lo, hi);
        low = first ? lo : min_of(low, lo);
        high = first ? hi : max_of(high, hi);
        first = false;
    };
    const double facing = std::atan2(uy, ux) * radians_to_degrees;
    if (full) {
        take(facing);
        take(facing + 180.0);
        return;
    }
    take(start);
    take(finish);
    // Facing angles a half turn apart, from the last one not above the
    // start; the sweep is at most a turn, so four steps pass its finish
    // (counted, as a start so large that 180 no longer changes it would
    // never get there).
    double angle = facing - 180.0 * std::ceil((facing - start) / 180.0);
    for (int step = 0; step < 4 && angle < finish; ++step, angle += 180.0) {
        if (angle > start) take(angle);
    }
}

void gm_grow_ring(double& inner, double& outer, double& start, double& finish, double distance, double minimum) {
    inner = max_of(inner, 0.0);
    outer = max_of(outer, minimum + inner);
    bool full = false;
    gm_arcSegments(1.0, 1.0, start, finish, full);
    // A ring grown down to no outer radius has no arc to widen along.
    if (full || !(outer > 0.0)) return;
    const double widening = distance / outer * radians_to_degrees;
    start -= widening;
    finish += widening;
    const double narrowest = minimum / outer * radians_to_degrees;
    if (finish - start >= 360.0) {
        start = 0.0;
        finish = 360.0;
    } else if (finish - start < narrowest) {
        finish = start + narrowest;
    }
}
