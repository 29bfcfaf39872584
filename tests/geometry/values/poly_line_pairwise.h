#pragma once
// The self-intersection test done the slow way: every pair of segments whose
// boxes overlap, under the polyline's own pair rule. The indexed search must
// give exactly this answer.
#include <vector>

#include "geometry/values/d2_limits.h"
#include "geometry/values/d2_poly_line.h"
#include "geometry/values/poly_line_segment_pair.h"

namespace gm_testing {

inline bool pairwise_self_intersects(const D2_PolyLine& line) {
    const int n = line.numberOfPoints();
    std::vector<D2_Limits> boxes;  // box k - 1 is segment k's
    for (int k = 1; k < n; ++k) boxes.emplace_back(line.point(k - 1), line.point(k));
    for (int i = 1; i + 1 < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (boxes[i - 1].overlaps(boxes[j - 1]) && polyLineSegmentsMeet(line, i, j)) return true;
        }
    }
    return false;
}

}  // namespace gm_testing
