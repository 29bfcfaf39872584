#pragma once
// The self-intersection test done the slow way: every pair of segments whose
// boxes overlap, under the polyline's own pair rule. The indexed search must
// give exactly this answer.
#include "geometry/values/d2_limits.h"
#include "geometry/values/d2_poly_line.h"
#include "geometry/values/poly_line_segment_pair.h"

namespace gm_testing {

inline bool pairwise_self_intersects(const D2_PolyLine& line) {
    const int n = line.numberOfPoints();
    for (int i = 1; i + 1 < n; ++i) {
        const D2_Limits box_i(line.point(i - 1), line.point(i));
        for (int j = i + 1; j < n; ++j) {
            if (box_i.overlaps(D2_Limits(line.point(j - 1), line.point(j))) && polyLineSegmentsMeet(line, i, j))
                return true;
        }
    }
    return false;
}

}  // namespace gm_testing
