// The levels, marks and chains of the walks.
#include "checks/compare/mulib/walk_support.h"

#include <array>

#include "checks/compare/cminit/topology_start.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mulib/graph_walks.h"

namespace krv::walk_support {

// On failure the chain is left empty with a non-zero status, so the caller has no records to free.
// An answer without objects but with status 0 becomes kInternal, because far() would index before
// the array at count 0.
bool Chain::follow(int32_t item, int32_t n, int32_t& status) {
    count = 0;
    GHFOLO(item, n, objects, count, status);
    if (status != 0 || count < 1) {
        if (status == 0) status = walk_status::kInternal;
        free_all();
        return false;
    }
    int32_t kind = 0;
    GHTYPE(far(), kind, status);
    if (status != 0) {
        free_all();
        return false;
    }
    item_at_end = kind == object_kind::kItem;
    return true;
}

// Needs a count of at least 1, since it indexes count - 1; free_all tests that first. The 0 left
// in the place makes a second call harmless, and count stays as it was, so the other places keep
// their meaning.
void Chain::free_far() {
    int32_t ignored = 0;
    if (at(count - 1) != 0) GHOBFR(at(count - 1), ignored);
    at(count - 1) = 0;
}

void Chain::free_between() {
    int32_t ignored = 0;
    // The loop stops short of the last place: with count 4 it frees places 0, 1 and 2 and leaves
    // the far record at 3.
    for (int32_t k = 0; k + 1 < count; ++k) {
        if (at(k) != 0) GHOBFR(at(k), ignored);
        at(k) = 0;
    }
}

void Chain::free_all() {
    free_between();
    if (count > 0) free_far();
    count = 0;
}

int32_t Walk::visited_mark() const { return topology_start_record().marks[0]; }
int32_t Walk::queued_mark() const { return topology_start_record().marks[1]; }

bool Walk::begin(int32_t graph, int32_t& status) {
    status = 0;
    if (topology_start_record().ready != kTopologyReady) {
        status = walk_status::kNotStarted;
        return false;
    }
    for (const int32_t mark : {visited_mark(), queued_mark()}) {
        GHCALM(graph, mark, status);
        if (status == graph_status::kBadMark) status = walk_status::kNotStarted;
        if (status != 0) return false;
    }
    return true;
}

void Walk::queue(int32_t item, int32_t copy, int32_t& status) {
    next_.push_back({item, copy});
    GHSETM(item, queued_mark(), true, status);
}

bool Walk::take(Waiting& taken) {
    // The levels are swapped only once the current one is used up, so items queued while it is
    // worked through wait for the next level. Within a level the last one queued is taken first.
    if (current_.empty()) {
        if (next_.empty()) return false;
        current_.swap(next_);
        next_.clear();
    }
    taken = current_.back();
    current_.pop_back();
    return true;
}

bool Walk::take(int32_t& item) {
    Waiting taken;
    if (!take(taken)) return false;
    item = taken.item;
    return true;
}

void Walk::visit(int32_t item, int32_t& status) { GHSETM(item, visited_mark(), true, status); }

// The answer points into one of the level vectors, so it holds only until the next queue or take.
Waiting* Walk::meet(Chain& chain, bool& newly_queued, int32_t& status) {
    newly_queued = false;
    const int32_t far = chain.far();
    bool queued = false;
    GHGETM(far, queued_mark(), queued, status);
    if (status != 0) return nullptr;
    if (queued) {
        for (std::vector<Waiting>* level : {&current_, &next_}) {
            for (Waiting& w : *level) {
                // The far object may be held under a different record number than the waiting
                // entry, so the two are compared with GHEQOB and not as integers.
                if (!GHEQOB(w.item, far)) continue;
                chain.free_far();
                return &w;
            }
        }
        status = walk_status::kInternal;
        return nullptr;
    }
    queue(far, status);
    // The level holds the far record now.
    chain.at(chain.count - 1) = 0;
    newly_queued = true;
    return status == 0 ? &next_.back() : nullptr;
}

bool first_label(int32_t graph, int32_t& object, int32_t& status) {
    std::array<char, 120> label{};
    object = 0;
    GHNTHL(graph, 1, label, object, status);
    if (status == 201) status = walk_status::kNoLabel;
    return status == 0;
}

bool listed_loop(const std::vector<int32_t>& loop_ends, int32_t connector) {
    for (const int32_t end : loop_ends) {
        if (GHEQOB(end, connector)) return true;
    }
    return false;
}

}  // namespace krv::walk_support
