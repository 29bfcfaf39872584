/*
 * Wraps the query module's selection calls, so that a command can evaluate its compiled selection,
 * then read the elements found or take over the current list.
 */
#include "database/changes/dbmodact/compiled_selection.h"

#include "query/selection_buffers.h"
#include "query/selection_results.h"

namespace krv {

void evaluate_compiled_selection(int32_t& status) {
    std::vector<int32_t> selection(kSelectionBufferWords);
    status = 0;
    ATGTST(selection, status);
    if (status == 0) EVAATT(selection, false, status);
}

std::vector<SelectedElement> evaluated_elements() {
    std::vector<SelectedElement> found;
    const int32_t count = EVACNT();
    // EVAGET numbers the results from 1, so the loop includes count itself; no results give an
    // empty vector.
    for (int32_t n = 1; n <= count; ++n) {
        SelectedElement e;
        EVAGET(n, e.reference, e.type);
        found.push_back(e);
    }
    return found;
}

void take_current_selection(int32_t& list, int32_t& count, int32_t& status) { SELGET(list, count, status); }

}  // namespace krv
