#include "geometry/modeller/gm_interval_bands.h"

#include <algorithm>
#include <cmath>

namespace {

// An interval spanning more bands than this is found for every stretch
// rather than entered in each of them.
constexpr std::size_t kWidestInterval = 32;

}  // namespace

GM_IntervalBands::GM_IntervalBands(const std::vector<std::pair<double, double>>& spans) {
    const auto finite = [](const std::pair<double, double>& span) {
        return std::isfinite(span.first) && std::isfinite(span.second);
    };
    double low = INFINITY;
    double high = -INFINITY;
    for (const auto& span : spans) {
        if (!finite(span)) continue;
        low = std::min({low, span.first, span.second});
        high = std::max({high, span.first, span.second});
    }
    const std::size_t bands = std::max<std::size_t>(spans.size(), 1);
    if (low < high) {
        low_ = low;
        size_ = (high - low) / static_cast<double>(bands);
        if (!(size_ > 0.0)) size_ = high - low;
    }
    first_.assign(bands + 1, 0);
    // Counted first, then placed, so that each band's intervals lie together
    // in increasing order.
    std::vector<std::pair<std::size_t, std::size_t>> reach(spans.size());
    std::vector<bool> entered(spans.size(), false);
    for (std::size_t k = 0; k < spans.size(); ++k) {
        if (!finite(spans[k])) {
            always_.push_back(k);
            continue;
        }
        reach[k] = {bandOf(std::min(spans[k].first, spans[k].second)),
                    bandOf(std::max(spans[k].first, spans[k].second))};
        if (reach[k].second - reach[k].first >= kWidestInterval) {
            always_.push_back(k);
            continue;
        }
        entered[k] = true;
        for (std::size_t b = reach[k].first; b <= reach[k].second; ++b) ++first_[b + 1];
    }
    for (std::size_t b = 0; b < bands; ++b) first_[b + 1] += first_[b];
    entered_.resize(first_[bands]);
    std::vector<std::size_t> next(first_.begin(), first_.end() - 1);
    for (std::size_t k = 0; k < spans.size(); ++k) {
        if (!entered[k]) continue;
        for (std::size_t b = reach[k].first; b <= reach[k].second; ++b) entered_[next[b]++] = k;
    }
}

// Rounding keeps the order of values, so a value within an interval falls
// in a band between those of the interval's ends.
std::size_t GM_IntervalBands::bandOf(double at) const {
    const double band = std::floor((at - low_) / size_);
    // Below the lowest band; or, where the ends spread past the largest
    // real, no number for a value far up: every interval is in band 0 then.
    if (!(band > 0.0)) return 0;
    return static_cast<std::size_t>(std::min(band, static_cast<double>(first_.size() - 2)));
}

void GM_IntervalBands::find(double low, double high, std::vector<std::size_t>& found) const {
    found.assign(always_.begin(), always_.end());
    const std::size_t last = bandOf(high);
    for (std::size_t b = bandOf(low); b <= last; ++b) {
        found.insert(found.end(), entered_.begin() + static_cast<std::ptrdiff_t>(first_[b]),
                     entered_.begin() + static_cast<std::ptrdiff_t>(first_[b + 1]));
    }
    if (bandOf(low) == last && always_.empty()) return;
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}
