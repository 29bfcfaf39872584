#pragma once
// Whether a polyline crosses, touches or overlaps itself: the search for the
// segment pairs to put to the pair rule. A finely faceted arc has millions
// of segments, each of whose boxes overlaps only its neighbours', so trying
// every pair is out of the question. The pair rule is put to exactly the
// pairs whose boxes overlap, which the cell tree finds, so that the answer
// never depends on how the pairs were found. Any chain of points with
// numberOfPoints() and point(i) can be searched.
#include <algorithm>
#include <array>

#include "geometry/values/d2_limits_array.h"
#include "geometry/values/poly_line_segment_pair.h"

namespace poly_line_search {

// Consecutive segments lie together, so the tree holds runs of this many:
// a run's box is little bigger than its segments', and the tree a
// sixteenth of the size it would be over single segments.
constexpr int kRunLength = 16;

// Segment k runs from point k - 1 to point k; run r holds segments
// r * kRunLength + 1 onwards. The box of a run holds every segment box that
// has no NaN bound, and a box with one overlaps nothing, so two segments
// whose boxes overlap lie in runs whose boxes overlap.
template <typename Line>
class SegmentRuns {
public:
    explicit SegmentRuns(const Line& line) : line_(line), segments_(line.numberOfPoints() - 1) {
        const int runs = (segments_ + kRunLength - 1) / kRunLength;
        runBoxes_.reserve(runs);
        for (int r = 0; r < runs; ++r) {
            D2_Limits box;
            for (int k = first(r); k <= last(r); ++k) box.add(segmentBox(k));
            runBoxes_.add(box);
        }
        runBoxes_.formCells();
    }

    bool anyMeet() const {
        for (int r = 0; r < runBoxes_.size(); ++r) {
            for (LimitsCellWalk<D2_Limits> walk(runBoxes_, runBoxes_.limits(r)); walk.more(); walk.next()) {
                const int s = walk.index();
                if (s == r ? meetWithin(r) : s > r && meetBetween(r, s)) return true;
            }
        }
        return false;
    }

private:
    struct Segment {
        int k = 0;
        D2_Limits box;
    };
    using Run = std::array<Segment, kRunLength>;

    int first(int r) const { return r * kRunLength + 1; }
    int last(int r) const { return std::min(first(r) + kRunLength - 1, segments_); }
    D2_Limits segmentBox(int k) const { return D2_Limits(line_.point(k - 1), line_.point(k)); }

    bool meet(const Segment& a, const Segment& b) const {
        return a.box.overlaps(b.box) && polyLineSegmentsMeet(line_, a.k, b.k);
    }

    // The segments of run r whose boxes overlap near, in order; the count.
    int reaching(int r, const D2_Limits& near, Run& found) const {
        int count = 0;
        for (int k = first(r); k <= last(r); ++k) {
            const D2_Limits box = segmentBox(k);
            if (box.overlaps(near)) found[static_cast<std::size_t>(count++)] = {k, box};
        }
        return count;
    }

    bool meetWithin(int r) const {
        Run run;
        const int count = reaching(r, runBoxes_.limits(r), run);
        for (int a = 0; a < count; ++a) {
            for (int b = a + 1; b < count; ++b) {
                if (meet(run[static_cast<std::size_t>(a)], run[static_cast<std::size_t>(b)])) return true;
            }
        }
        return false;
    }

    // r < s: only the segments that reach the other run's box can meet one
    // of its segments.
    bool meetBetween(int r, int s) const {
        Run low;
        Run high;
        const int lows = reaching(r, runBoxes_.limits(s), low);
        if (lows == 0) return false;
        const int highs = reaching(s, runBoxes_.limits(r), high);
        for (int a = 0; a < lows; ++a) {
            for (int b = 0; b < highs; ++b) {
                if (meet(low[static_cast<std::size_t>(a)], high[static_cast<std::size_t>(b)])) return true;
            }
        }
        return false;
    }

    const Line& line_;
    int segments_;
    D2_LimitsArray runBoxes_;
};

}  // namespace poly_line_search

// False below three points.
template <typename Line>
bool polyLineSelfIntersects(const Line& line) {
    if (line.numberOfPoints() <= 2) return false;
    return poly_line_search::SegmentRuns<Line>(line).anyMeet();
}
