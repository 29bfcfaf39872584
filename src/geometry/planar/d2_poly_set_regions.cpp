// Chaining the sides of a polygon set into loops and grouping the loops into
// regions of one outer boundary and its holes.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "geometry/planar/d2_poly_set.h"
#include "geometry/planar/detailed_timing.h"
#include "geometry/values/d2_labelled_polygon.h"

using krv::planar::detailed_timing;

namespace {

// The sides that start at each vertex, kept up to date as sides are removed
// from the working lists, so that finding the way on from a vertex costs its
// degree, not the number of sides. A side keeps the slot it had at the start;
// where it now stands in the working lists is noted apart.
class StartIndex {
public:
    StartIndex(const std::vector<int>& starts, std::size_t vertices) : first_(vertices + 1), position_(starts.size()) {
        for (const int v : starts) {
            ++first_[static_cast<std::size_t>(v) + 1];
        }
        for (std::size_t v = 0; v < vertices; ++v) {
            first_[v + 1] += first_[v];
        }
        sides_.resize(starts.size());
        std::vector<int> next(first_.begin(), first_.end() - 1);
        for (std::size_t k = 0; k < starts.size(); ++k) {
            sides_[static_cast<std::size_t>(next[static_cast<std::size_t>(starts[k])]++)] = static_cast<int>(k);
            position_[k] = static_cast<int>(k);
            side_at_.push_back(static_cast<int>(k));
        }
    }

    // Positions in the working lists of the sides leaving v, in list order.
    const std::vector<int>& leaving(int v) {
        found_.clear();
        const std::size_t at = static_cast<std::size_t>(v);
        for (int k = first_[at]; k < first_[at + 1]; ++k) {
            const int position = position_[static_cast<std::size_t>(sides_[static_cast<std::size_t>(k)])];
            if (position >= 0) {
                found_.push_back(position);
            }
        }
        std::sort(found_.begin(), found_.end());
        return found_;
    }

    // The side at position k is removed and the last one takes its place.
    void remove(std::size_t k) {
        const std::size_t last = side_at_.size() - 1;
        position_[static_cast<std::size_t>(side_at_[k])] = -1;
        if (k != last) {
            side_at_[k] = side_at_[last];
            position_[static_cast<std::size_t>(side_at_[k])] = static_cast<int>(k);
        }
        side_at_.pop_back();
    }

private:
    std::vector<int> first_;     // per vertex, its first slot in sides_
    std::vector<int> sides_;     // sides by their start vertex
    std::vector<int> position_;  // per side, its position now, or -1
    std::vector<int> side_at_;   // per position, the side standing there
    std::vector<int> found_;
};

}  // namespace

void D2_PolySet::formRegions() {
    const auto scope = detailed_timing<"D2_PolySet::formRegions">();
    regionsFormed_ = true;
    validity_ = 1;
    PolygonList polygons;
    formPolygons(polygons);
    if (validity_ == 1) {
        formRegionsFromPolygons(polygons);
    }
}

void D2_PolySet::formPolygons(PolygonList& polygons) {
    const auto scope = detailed_timing<"D2_PolySet::formPolygons">();
    std::vector<int> starts = iSideStartList_;
    std::vector<int> ends = iSideEndList_;
    std::vector<int> labels = iSideLabelList_;
    StartIndex index(starts, vertexList_.size());

    // Removes the side at position k: the last side takes its place.
    auto remove_side = [&](std::size_t k) {
        const std::size_t last = starts.size() - 1;
        index.remove(k);
        if (k != last) {
            starts[k] = starts[last];
            ends[k] = ends[last];
            labels[k] = labels[last];
        }
        starts.pop_back();
        ends.pop_back();
        labels.pop_back();
    };

    while (!starts.empty()) {
        auto polygon = std::make_unique<D2_LabelledPolygon>();
        const int first = starts[0];
        const int first_end = ends[0];
        int label = labels[0];
        int cur = first;
        int next = first_end;
        do {
            polygon->addVertex(vertex(cur), label);
            // The sharpest left turn at next traces the smallest loop; the
            // first of equal turns in list order wins.
            const std::vector<int>& candidates = index.leaving(next);
            if (candidates.empty()) {
                validity_ = 2;
                polygons.clear();
                return;
            }
            std::size_t chosen = static_cast<std::size_t>(candidates.front());
            if (candidates.size() > 1) {
                const double back = D2_Vector(vertex(next), vertex(cur)).angle();
                auto turn = [&](std::size_t k) {
                    const double t = back - D2_Vector(vertex(next), vertex(ends[k])).angle();
                    return t < 0.0 ? t + 2.0 * std::numbers::pi : t;
                };
                double best = turn(chosen);
                for (std::size_t c = 1; c < candidates.size(); ++c) {
                    const std::size_t k = static_cast<std::size_t>(candidates[c]);
                    if (const double t = turn(k); t < best) {
                        chosen = k;
                        best = t;
                    }
                }
            }
            label = labels[chosen];
            const int chosen_end = ends[chosen];
            remove_side(chosen);
            cur = next;
            next = chosen_end;
        } while (cur != first || next != first_end);
        polygons.push_back(std::move(polygon));
    }
}

void D2_PolySet::formRegionsFromPolygons(PolygonList& polygons) {
    const auto scope = detailed_timing<"D2_PolySet::formRegionsFromPolygons">();
    PolygonList holes;
    holes.reserve(polygons.size());
    while (!polygons.empty()) {
        std::unique_ptr<D2_LabelledPolygon> polygon = std::move(polygons.back());
        polygons.pop_back();
        if (polygon->area() >= 0.0) {
            regionList_.push_back(std::make_unique<D2_LabelledRegion>(std::move(polygon)));
        } else {
            holes.push_back(std::move(polygon));
        }
    }
    if (holes.empty()) {
        return;
    }

    // Ascending by outer area, equal areas keeping their order.
    std::vector<double> areas;
    areas.reserve(regionList_.size());
    for (const auto& region : regionList_) {
        areas.push_back(region->outer().area());
    }
    std::vector<std::size_t> order(regionList_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    if (std::none_of(areas.begin(), areas.end(), [](double a) { return std::isnan(a); })) {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return areas[a] < areas[b]; });
    } else {
        // NaN orders nothing: the exchange sort as it stands, which ends.
        for (std::size_t i = 1; i < order.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (areas[order[i]] < areas[order[j]]) {
                    std::swap(order[i], order[j]);
                }
            }
        }
    }
    std::vector<std::unique_ptr<D2_LabelledRegion>> sorted;
    sorted.reserve(regionList_.size() + holes.size());
    std::vector<double> sortedAreas;
    sortedAreas.reserve(order.size());
    for (const std::size_t i : order) {
        sorted.push_back(std::move(regionList_[i]));
        sortedAreas.push_back(areas[i]);
    }
    regionList_ = std::move(sorted);

    // Each hole goes to the smallest outer that is larger than it and holds
    // its first vertex; one that none holds becomes a region of its own.
    const std::size_t sortedCount = regionList_.size();
    while (!holes.empty()) {
        std::unique_ptr<D2_LabelledPolygon> hole = std::move(holes.back());
        holes.pop_back();
        const double size = std::abs(hole->area());
        const D2_Point& probe = hole->vertex(0);
        D2_LabelledRegion* owner = nullptr;
        for (std::size_t r = 0; r < sortedCount; ++r) {
            if (sortedAreas[r] > size && regionList_[r]->outer().contains(probe)) {
                owner = regionList_[r].get();
                break;
            }
        }
        if (owner != nullptr) {
            owner->addInner(std::move(hole));
        } else {
            regionList_.push_back(std::make_unique<D2_LabelledRegion>(std::move(hole)));
        }
    }
}
