// SELELE: compiled selections turned into the current element list at once,
// for the command that follows, and EVASEL, which evaluates the compiled
// selection into a list of its caller's.
#include <array>
#include <vector>

#include "query/selection_buffers.h"
#include "query/selection_results.h"
#include "query/stored_selection.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/memory/reference_lists.h"

namespace krv {
namespace {

using ListTrace = RoutineTrace<kSelectFlag>;

// Stands in for a count when the selection covers everything; EVASEL then leaves the handle at 0,
// so no list goes with it.
constexpr int32_t kEveryElement = -1;
constexpr int32_t kEntryWords = 3;

void delete_list(int32_t& list) {
    if (list != 0 && HQEXST(list)) HDLTEL(list);
    list = 0;
}

// The new list's entries added to the current list, each once.
void merge_into(CurrentElementList& current, int32_t list, int32_t count) {
    std::array<int32_t, kEntryWords> entry{};
    for (int32_t k = 1; k <= count; ++k) {
        // Positions count from one and an entry takes three words, so entries 1, 2 and 3 start at
        // words 1, 4 and 7.
        HGETIA(list, kEntryWords * (k - 1) + 1, entry, kEntryWords);
        const std::array<int32_t, 2> reference{entry[0], entry[1]};
        REFAD2(current.list, current.count, reference, entry[2]);
    }
}

void evaluate_afresh(CurrentElementList& current) {
    // Must come before EVASEL, which zeroes the handle on entry; the old list could then no longer
    // be deleted.
    delete_list(current.list);
    current.option = false;
    EVASEL(current.list, current.count, current.status);
}

void evaluate_and_add(CurrentElementList& current) {
    int32_t list = 0;
    int32_t count = 0;
    int32_t status = 0;
    EVASEL(list, count, status);
    // A failed evaluation passes on only its status; the list and count gathered by earlier steps
    // stay as they were.
    if (status != 0) {
        current.status = status;
        return delete_list(list);
    }
    if (count == 0) return delete_list(list);
    // Everything absorbs what was gathered before, so the explicit list goes and only the count of
    // -1 remains.
    if (count == kEveryElement) {
        delete_list(current.list);
        current.count = kEveryElement;
        return delete_list(list);
    }
    if (current.count == kEveryElement) return delete_list(list);
    // Nothing to merge with: the new list becomes the current one, so it must not be deleted here
    // as on the other paths.
    if (current.count == 0 || current.list == 0) {
        delete_list(current.list);
        current.list = list;
        current.count = count;
        return;
    }
    merge_into(current, list, count);
    delete_list(list);
}

}  // namespace

// Both outputs are zeroed first, so a return on a bad status hands back handle 0 and count 0. The
// compiled selection is worked on as a copy. A selection that LEVALL finds to be plain ALL skips
// the evaluation; otherwise EVAATT fills the result list and EVASPL turns it into the caller's
// list.
void EVASEL(int32_t& handle, int32_t& count, int32_t& status) {
    const ListTrace trace("selact/EVASEL");
    handle = 0;
    count = 0;
    std::vector<int32_t> selection(kSelectionBufferWords);
    ATGTST(selection, status);
    if (status != 0) return;
    const bool plain_all = LEVALL(selection, status);
    if (status != 0) return;
    if (plain_all) {
        count = kEveryElement;
        return;
    }
    EVAATT(selection, false, status);
    if (status != 0) return;
    EVASPL(handle, count);
}

void SELELE(int32_t& step) {
    const ListTrace trace("selact/SELELE");
    CurrentElementList& current = selection_buffers().current;
    switch (step) {
        case 2: return evaluate_and_add(current);
        case 3: current.option = true; return;
        default: return evaluate_afresh(current);
    }
}

}  // namespace krv
