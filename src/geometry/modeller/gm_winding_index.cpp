#include "geometry/modeller/gm_winding_index.h"

#include <algorithm>
#include <cmath>

#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/edge_crossing.h"

namespace {

// A side spanning more bands than this is looked at for every point rather
// than entered in each of them.
constexpr std::size_t kWidestSide = 32;

}  // namespace

GM_WindingIndex::GM_WindingIndex(const GM_SuperFacet& facet, int32_t i, int32_t j) {
    D3_Point from;
    D3_Point to;
    for (int32_t k = 0; k < facet.numberOfUses(); ++k) {
        facet.pointsOfUse(k, from, to);
        const D2_Point s(from.component(i), from.component(j));
        const D2_Point e(to.component(i), to.component(j));
        // A side counts for a point only when the point's height lies in
        // (lower, upper] of the side's two: a level side never counts. One
        // whose start height is not a number may (its end's height is
        // compared alone), so it goes with those looked at every time.
        if (s.y() == e.y()) continue;
        const std::size_t at = sides_.size();
        sides_.push_back({s, e});
        if (!std::isfinite(s.y()) || !std::isfinite(e.y())) always_.push_back(at);
    }
    double low = INFINITY;
    double high = -INFINITY;
    for (const Side& side : sides_) {
        if (!std::isfinite(side.from.y()) || !std::isfinite(side.to.y())) continue;
        low = std::min({low, side.from.y(), side.to.y()});
        high = std::max({high, side.from.y(), side.to.y()});
    }
    const std::size_t bands = std::max<std::size_t>(sides_.size(), 1);
    if (low < high) {
        low_ = low;
        size_ = (high - low) / static_cast<double>(bands);
        if (!(size_ > 0.0)) size_ = high - low;
    }
    first_.assign(bands + 1, 0);
    // Counted first, then placed, so that each band's sides lie together.
    std::vector<std::size_t> span_first(sides_.size());
    std::vector<std::size_t> span_last(sides_.size());
    std::vector<bool> banded(sides_.size(), false);
    for (std::size_t k = 0; k < sides_.size(); ++k) {
        const Side& side = sides_[k];
        if (!std::isfinite(side.from.y()) || !std::isfinite(side.to.y())) continue;
        span_first[k] = bandOf(std::min(side.from.y(), side.to.y()));
        span_last[k] = bandOf(std::max(side.from.y(), side.to.y()));
        if (span_last[k] - span_first[k] >= kWidestSide) {
            always_.push_back(k);
            continue;
        }
        banded[k] = true;
        for (std::size_t b = span_first[k]; b <= span_last[k]; ++b) ++first_[b + 1];
    }
    for (std::size_t b = 0; b < bands; ++b) first_[b + 1] += first_[b];
    banded_.resize(first_[bands]);
    std::vector<std::size_t> next(first_.begin(), first_.end() - 1);
    for (std::size_t k = 0; k < sides_.size(); ++k) {
        if (!banded[k]) continue;
        for (std::size_t b = span_first[k]; b <= span_last[k]; ++b) banded_[next[b]++] = k;
    }
}

// Rounding keeps the order of heights, so a height between a side's two
// falls in a band between theirs.
std::size_t GM_WindingIndex::bandOf(double height) const {
    const double band = std::floor((height - low_) / size_);
    // Below the lowest band; or, where the heights spread past the largest
    // real, no number for a height far up: every side is in band 0 then.
    if (!(band > 0.0)) return 0;
    return static_cast<std::size_t>(std::min(band, static_cast<double>(first_.size() - 2)));
}

int32_t GM_WindingIndex::windingNumber(double a, double b) const {
    // No side spans a height that is not a number.
    if (std::isnan(b)) return 0;
    const D2_Point p(a, b);
    int32_t winding = 0;
    for (const std::size_t k : always_) winding += edgeCrossingRight(p, sides_[k].from, sides_[k].to).count;
    const std::size_t band = bandOf(b);
    for (std::size_t m = first_[band]; m < first_[band + 1]; ++m) {
        const Side& side = sides_[banded_[m]];
        winding += edgeCrossingRight(p, side.from, side.to).count;
    }
    return winding;
}
