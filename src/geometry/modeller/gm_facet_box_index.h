#pragma once
// The facets of one structure found by their boxes, for the tests that try
// every point or edge of one operand against the facets of the other: each
// tries only the facets whose boxes reach it instead of every facet, which
// on large structures made a set operation or a clash test take as long as
// the product of their sizes.
//
// A query offers each facet whose box overlaps the query box, or whose x-y
// box holds the query point (touching counts either way), in ascending index
// order, as a scan over all facets would offer them, and the caller's own
// test decides for each one offered: so results, and the order of anything
// reported on the way, are those of the scan. The first few queries try
// every facet; after them, once there are more than a few facets, the boxes
// sit in cell trees, each formed at its first query that needs it; a
// facet whose box is not a finite box (a vertex at an infinity or not a
// number, or a facet without uses) has no place in them and is offered to
// every query.
//
// The work of the queries, one for each and one for each side of each facet
// offered (what the callers' tests walk), is counted, and taken from the
// operation's budget when one is given.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_work_budget.h"
#include "geometry/values/d2_limits.h"
#include "geometry/values/d2_limits_array.h"
#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_limits_array.h"
#include "geometry/values/limits_cell_tree.h"

class GM_FacetBoxIndex {
public:
    // The structure's facets and their boxes must stay as they are while
    // the index is used, and the budget must outlive it.
    explicit GM_FacetBoxIndex(const GM_Facets& facets, GM_WorkBudget* budget = nullptr)
        : facets_(facets), budget_(budget) {}

    // Offers visit(k) the facets whose boxes overlap box, until visit
    // answers true; answers whether it did.
    template <class Visit>
    bool any(const D3_Limits& box, Visit&& visit) {
        if (!scanning()) {
            if (!boxes_.cellsFormed()) form(boxes_, [](const D3_Limits& b) { return b; });
            found_.assign(unplaced_.begin(), unplaced_.end());
            for (D3_LimitsArrayIterator it(boxes_, box); it.more(); it.next()) found_.push_back(it.index());
        }
        return offer(visit);
    }

    // The same for the facets whose x-y boxes hold the point (x, y): those
    // an upright line through it may meet.
    template <class Visit>
    bool anyOver(double x, double y, Visit&& visit) {
        if (!scanning()) {
            if (!columns_.cellsFormed()) form(columns_, [](const D3_Limits& b) { return b.xyLimits(); });
            found_.assign(unplaced_.begin(), unplaced_.end());
            const D2_Limits point(x, x, y, y);
            for (LimitsCellWalk<D2_Limits> it(columns_, point); it.more(); it.next()) found_.push_back(it.index());
        }
        return offer(visit);
    }

    // The work of the queries so far.
    int64_t work() const { return work_; }

private:
    static constexpr int32_t kFewFacets = 32;
    // The queries that try every facet before the trees are formed.
    static constexpr int32_t kScannedQueries = 16;

    // Whether every facet is offered to every query: few of them, or the
    // index is switched off.
    bool scanning();
    // Fills the array with each facet's box as boxOf makes it, in index
    // order (an empty box for each unplaced facet), and forms its cells.
    template <class Array, class BoxOf>
    void form(Array& array, BoxOf boxOf) {
        array.reserve(facets_.numberOfFacets());
        std::size_t next_unplaced = 0;
        for (int32_t k = 0; k < facets_.numberOfFacets(); ++k) {
            if (next_unplaced < unplaced_.size() && unplaced_[next_unplaced] == k) {
                ++next_unplaced;
                array.add({});
            } else {
                array.add(boxOf(facets_.facet(k).limits()));
            }
        }
        array.formCells();
    }

    // Offers every facet when scanning, else those found, in index order.
    template <class Visit>
    bool offer(Visit& visit) {
        int64_t work = 1;
        bool stopped = false;
        const auto try_facet = [&](int32_t k) {
            work += facets_.facet(k).numberOfUses();
            return visit(k);
        };
        if (scan_) {
            for (int32_t k = 0; k < facets_.numberOfFacets() && !stopped; ++k) stopped = try_facet(k);
        } else {
            std::sort(found_.begin(), found_.end());
            for (std::size_t i = 0; i < found_.size() && !stopped; ++i) stopped = try_facet(found_[i]);
        }
        work_ += work;
        if (budget_ != nullptr) budget_->take(work);
        return stopped;
    }

    const GM_Facets& facets_;
    GM_WorkBudget* budget_;
    bool decided_ = false;
    int32_t scannedQueries_ = 0;
    bool scan_ = true;
    std::vector<int32_t> unplaced_;
    D3_LimitsArray boxes_;
    D2_LimitsArray columns_;
    std::vector<int32_t> found_;
    int64_t work_ = 0;
};
