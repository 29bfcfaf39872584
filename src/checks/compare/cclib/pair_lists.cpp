// Pair lists, in which the structural comparison returns the objects it
// matched, and tag lists over the positions of a list.
#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/cclib/comparison_work.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

using comparison_work::work;

namespace {

// Head: count, first cell, last cell in use. Cell: REF object, next cell,
// TARGET object.
constexpr int32_t kCount = 1;
// The same word in the head and in a cell, which lets the head stand in as the cell before the
// first one wherever the chain is walked.
constexpr int32_t kNext = 2;
constexpr int32_t kLast = 3;
constexpr int32_t kRef = 1;
constexpr int32_t kTarget = 3;

// Gives 0 when there is no area yet, that is before CCINIT, as well as when the element cannot be
// made. CCMEML and CCADML turn that into status 2.
int32_t new_element(int32_t words) {
    int32_t element = 0;
    if (work().area > 0) HCRTEL(work().area, words, 0, element);
    return element;
}

}  // namespace

void CCMEML(int32_t& pairs, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCMEML");
    status = 0;
    pairs = new_element(3);
    if (pairs == 0) {
        status = 2;
        return;
    }
    HPUTI1(pairs, kCount, 0);
    HPUTI1(pairs, kNext, kChainEnd);
    // In an empty list the head is its own last cell, so the first pair is linked through the
    // head's next word without a special case.
    HPUTI1(pairs, kLast, pairs);
}

void CCADML(int32_t pairs, int32_t ref, int32_t target, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCADML");
    status = 0;
    const int32_t last = HGETI1(pairs, kLast);
    // After a trim, the cell behind the last one in use may be a spare. If 5 pairs were cut at n =
    // 3, two remain, and the next add overwrites cell 3 while cells 4 and 5 stay linked behind it.
    int32_t cell = HGETI1(last, kNext);
    if (cell == kChainEnd) {
        cell = new_element(3);
        if (cell == 0) {
            // Nothing has been written to the list at this point, so it still holds its earlier
            // pairs.
            status = 2;
            return;
        }
        HPUTI1(cell, kNext, kChainEnd);
        HPUTI1(last, kNext, cell);
    }
    HPUTI1(cell, kRef, ref);
    HPUTI1(cell, kTarget, target);
    HPUTI1(pairs, kCount, HGETI1(pairs, kCount) + 1);
    HPUTI1(pairs, kLast, cell);
}

int32_t CCMLEN(int32_t pairs) { return HGETI1(pairs, kCount); }

int32_t CCMNTH(int32_t pairs, int32_t n) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCMNTH");
    // Position 0 is allowed and gives the head, which CCTRML needs when it cuts at the first pair.
    if (n < 0 || n > HGETI1(pairs, kCount)) return kChainEnd;
    int32_t cell = pairs;
    for (int32_t i = 0; i < n; ++i) cell = HGETI1(cell, kNext);
    return cell;
}

std::vector<std::array<int32_t, 2>> pair_list_pairs(int32_t pairs) {
    std::vector<std::array<int32_t, 2>> all;
    int32_t cell = pairs;
    // The count ends the walk, not the chain end: cells beyond the count may still hold pairs that
    // were trimmed away.
    for (int32_t i = 0; i < HGETI1(pairs, kCount); ++i) {
        cell = HGETI1(cell, kNext);
        all.push_back({HGETI1(cell, kRef), HGETI1(cell, kTarget)});
    }
    return all;
}

void CCMLPR(int32_t pairs, int32_t n, int32_t& ref, int32_t& target, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCMLPR");
    status = 0;
    if (n < 1 || n > HGETI1(pairs, kCount)) {
        status = -1;
        return;
    }
    // Each call walks from the head, so reading a long list pair by pair grows with the square of
    // its length; pair_list_pairs needs one walk. When n is out of range, ref and target are left
    // unset.
    const int32_t cell = CCMNTH(pairs, n);
    ref = HGETI1(cell, kRef);
    target = HGETI1(cell, kTarget);
}

void CCTRML(int32_t pairs, int32_t n, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCTRML");
    status = 0;
    if (n < 1 || n > HGETI1(pairs, kCount)) {
        status = -1;
        return;
    }
    // Drops pair n and all after it by moving the end back; the cells stay chained for CCADML to
    // reuse. With n = 1 the last cell is the head again, as in a new list.
    HPUTI1(pairs, kLast, CCMNTH(pairs, n - 1));
    HPUTI1(pairs, kCount, n - 1);
}

void CCDEML(int32_t pairs, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCDEML");
    status = 0;
    // The first cell must be read before the head is deleted, and in the loop each next cell
    // before its own cell goes. The walk follows the chain to its end, not the count, so that
    // spare cells are deleted too.
    int32_t cell = HGETI1(pairs, kNext);
    HDLTEL(pairs);
    while (cell != kChainEnd && cell != 0) {
        const int32_t next = HGETI1(cell, kNext);
        HDLTEL(cell);
        cell = next;
    }
}

void CCMTCH(int32_t pairs, int32_t ref, int32_t target, bool& ref_present, bool& target_present, bool& pair_present,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCMTCH");
    status = 0;
    ref_present = false;
    target_present = false;
    pair_present = false;
    int32_t cell = pairs;
    for (int32_t i = 1; i <= HGETI1(pairs, kCount); ++i) {
        cell = HGETI1(cell, kNext);
        const bool same_ref = GHEQOB(HGETI1(cell, kRef), ref);
        const bool same_target = GHEQOB(HGETI1(cell, kTarget), target);
        ref_present = ref_present || same_ref;
        target_present = target_present || same_target;
        if (same_ref && same_target) {
            pair_present = true;
            return;
        }
        // Stops once both objects were met, even in different cells, so a later cell with the pair
        // itself is not seen. Looking for (A, Y) in (A, X), (B, Y), (A, Y) ends at the second cell
        // with pair_present false. PairIndex gives the same answer and has to change along with
        // this.
        if (ref_present && target_present) return;
    }
}

int32_t CCMTAG(int32_t n) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCMTAG");
    const int32_t tags = new_element(n);
    // Every position starts out untagged. When the element could not be made, the loop is skipped
    // and 0 is returned, which the structural comparison reports as status 2.
    for (int32_t i = 1; tags != 0 && i <= n; ++i) HPUTI1(tags, i, kUntaggedWord);
    return tags;
}

bool CCTAG(int32_t tags, int32_t i) { return HGETI1(tags, i) == kTaggedWord; }

void CCSTAG(int32_t tags, int32_t i, int32_t& status) {
    status = 0;
    HPUTI1(tags, i, kTaggedWord);
}

void CCDETG(int32_t tags, int32_t& status) {
    status = 0;
    // Zero is accepted, so the result of a failed CCMTAG can be passed on without a check.
    if (tags != 0) HDLTEL(tags);
}

}  // namespace krv
