#pragma once
// Interval lists: the stretches of a line's parameter covered by something,
// as one flat list [start0, end0, start1, end1, ...] of disjoint ranges in
// increasing order. A tolerance decides when two values are the same place:
// ranges shorter than it vanish and ranges closer together than it join.
#include <cstdint>
#include <vector>

class GM_Intervals {
public:
    // The list from the starts and the ends of ranges (as many of each; only
    // pairs are taken), each sorted here first: the values taken alternately,
    // start then end, a value not more than the tolerance above the last one
    // kept taking that one away with it.
    static std::vector<double> fromCrossings(std::vector<double> starts, std::vector<double> ends, double tolerance);

    // a and b combined by the set operation (1 union, 2 intersection, 3 a
    // minus b; any other code acts as 3). Nothing is covered when the
    // operation can keep nothing: both lists empty, either empty for the
    // intersection, a empty for the difference.
    static std::vector<double> combine(const std::vector<double>& a, const std::vector<double>& b, int32_t operation,
                                       double tolerance);
};
