#include "geometry/modeller/gm_intervals.h"

#include <algorithm>
#include <cmath>

namespace {

void append_every_other(const std::vector<double>& list, std::size_t first, std::vector<double>& out) {
    for (std::size_t k = first; k < list.size(); k += 2) out.push_back(list[k]);
}

}  // namespace

std::vector<double> GM_Intervals::fromCrossings(std::vector<double> starts, std::vector<double> ends,
                                                double tolerance) {
    // A NaN has no place in the order (and would upset the sort).
    std::erase_if(starts, [](double v) { return std::isnan(v); });
    std::erase_if(ends, [](double v) { return std::isnan(v); });
    std::sort(starts.begin(), starts.end());
    std::sort(ends.begin(), ends.end());
    std::vector<double> result;
    const auto take = [&](double value) {
        // The first value is always kept, even the lowest double, so that
        // the list stays in pairs.
        if (result.empty() || value > result.back() + tolerance) {
            result.push_back(value);
        } else {
            // Too close to the value before it: both go, so a short range
            // vanishes and a short gap closes.
            result.pop_back();
        }
    };
    const std::size_t n = std::min(starts.size(), ends.size());
    for (std::size_t k = 0; k < n; ++k) {
        take(starts[k]);
        take(ends[k]);
    }
    return result;
}

std::vector<double> GM_Intervals::combine(const std::vector<double>& a, const std::vector<double>& b,
                                          int32_t operation, double tolerance) {
    if (operation == 1 && a.empty() && b.empty()) return {};
    if (operation == 2 && (a.empty() || b.empty())) return {};
    if (operation != 1 && operation != 2 && a.empty()) return {};
    std::vector<double> starts;
    std::vector<double> ends;
    starts.reserve(a.size() + b.size());
    ends.reserve(a.size() + b.size());
    append_every_other(a, 0, starts);
    append_every_other(a, 1, ends);
    if (operation == 1 || operation == 2) {
        append_every_other(b, 0, starts);
        append_every_other(b, 1, ends);
    } else {
        // Leaving a range of b starts a range of the difference, and the
        // other way round.
        append_every_other(b, 1, starts);
        append_every_other(b, 0, ends);
    }
    std::sort(starts.begin(), starts.end());
    std::sort(ends.begin(), ends.end());
    if (operation == 2) {
        // Covered where both are: the first start and the last end belong
        // to one list alone.
        starts.erase(starts.begin());
        ends.pop_back();
    }
    return fromCrossings(std::move(starts), std::move(ends), tolerance);
}
