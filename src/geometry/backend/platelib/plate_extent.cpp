// The tolerance sort's extent from the values that can reach its ends.
//
// A pass carries one value along: it moves on past every value not above
// it by more than the tolerance, and hands over to the first one that is.
// Split the sorted values where one lies above the one below it by more
// than the tolerance; the lowest group, and the highest, then behave on
// their own:
// - once the carried value is above the lowest group it never falls back,
//   so each value of that group not already in the group's run at the front
//   steps one place left a pass, and only that run is passed over among
//   itself;
// - the carried value hands over to the first value of the highest group it
//   meets and then stays in it, so the highest group, in its own order, gets
//   exactly one pass among itself a pass, and its last value ends last.
// The first value ends up from the lowest group once every one of them has
// had time to step to the front, which n - 1 passes give.
#include "geometry/backend/platelib/plate_extent.h"

#include "geometry/backend/platelib/plate_containers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace platelib {
namespace {

constexpr double kSortTolerance = 0.01;
bool by_passes = false;

bool stays_above(double upper, double lower) { return upper > lower + kSortTolerance; }

// One tolerance pass over the values.
void tolerance_pass(std::vector<double>& values, std::size_t count) {
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (!stays_above(values[i + 1], values[i])) std::swap(values[i], values[i + 1]);
    }
}

}  // namespace

void measure_plates_by_every_pass(bool on) { by_passes = on; }
bool measuring_plates_by_every_pass() { return by_passes; }

double tolerance_sorted_extent_by_passes(std::span<const double> span) {
    std::vector<double> values(span.begin(), span.end());
    const std::size_t n = values.size();
    if (n == 0) return 0.0;
    for (std::size_t pass = 0; pass + 1 < n; ++pass) tolerance_pass(values, n);
    return std::abs(values[n - 1] - values[0]);
}

double tolerance_sorted_extent(std::span<const double> values) {
    const std::size_t n = values.size();
    if (by_passes || n < 2 || std::any_of(values.begin(), values.end(), [](double v) { return std::isnan(v); }))
        return tolerance_sorted_extent_by_passes(values);
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    std::size_t lowest_end = 0;   // the lowest group is sorted[0, lowest_end)
    std::size_t highest_from = 0; // the highest group is sorted[highest_from, n)
    for (std::size_t i = 1; i < n; ++i) {
        if (!stays_above(sorted[i], sorted[i - 1])) continue;
        if (lowest_end == 0) lowest_end = i;
        highest_from = i;
    }
    // One group only: every value meets every other.
    if (lowest_end == 0) return tolerance_sorted_extent_by_passes(values);
    const double lowest_top = sorted[lowest_end - 1];
    const double highest_bottom = sorted[highest_from];

    std::vector<double> highest;
    std::vector<double> lowest;
    std::vector<std::size_t> places;  // of the lowest group's values, in order
    for (std::size_t i = 0; i < n; ++i) {
        if (values[i] >= highest_bottom) highest.push_back(values[i]);
        if (values[i] <= lowest_top) {
            lowest.push_back(values[i]);
            places.push_back(i);
        }
    }
    for (std::size_t pass = 0; pass + 1 < n; ++pass) {
        tolerance_pass(highest, highest.size());
        std::size_t run = 0;
        while (run < places.size() && places[run] == run) ++run;
        tolerance_pass(lowest, run);
        for (std::size_t j = run; j < places.size(); ++j) --places[j];
    }
    return std::abs(highest.back() - lowest.front());
}

}  // namespace platelib
