#pragma once
// Intervals of one line entered once in bands of equal width, so that the
// intervals that may meet a stretch of the line are found without looking
// at each of them: every interval that meets the stretch is among those
// found, with some that only share a band with it. An interval with an end
// not finite, or one spanning many bands, is found for every stretch.
#include <cstddef>
#include <utility>
#include <vector>

class GM_IntervalBands {
public:
    // Interval k runs from spans[k].first to spans[k].second (either way
    // round).
    explicit GM_IntervalBands(const std::vector<std::pair<double, double>>& spans);

    // The intervals that may meet [low, high] (low <= high, neither a NaN),
    // in increasing order, each once.
    void find(double low, double high, std::vector<std::size_t>& found) const;

private:
    std::size_t bandOf(double at) const;

    // Intervals found for every stretch.
    std::vector<std::size_t> always_;
    // The intervals of band b are entered_[first_[b]] to entered_[first_[b + 1]].
    std::vector<std::size_t> first_;
    std::vector<std::size_t> entered_;
    double low_ = 0.0;
    double size_ = 1.0;
};
