// Whether one element is selected by a stored selection.
#include <algorithm>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/stack_guard.h"
#include "query/element_selection.h"
#include "query/select/selection_evaluation.h"
#include "query/stored_selection.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

bool listed(const std::vector<SelectionEntry>& list, const SelectionEntry& element) {
    return std::any_of(list.begin(), list.end(), [&](const SelectionEntry& entry) {
        return entry.reference == element.reference && (entry.type == element.type || entry.type == 0);
    });
}

bool selected(const SelectionEntry& element) {
    const DecodedSelection& state = decoded_selection();
    if (state.explicit_only) return listed(state.explicit_list, element) && EVTEST(element, true, false);
    // No module installs the special-list member plug, so a class member
    // answers only for itself.
    if (listed(state.class_members, element) && EVTEST(element, true, false)) return true;
    if (state.all || !state.types.empty()) return EVTEST(element, true, true);
    return false;
}

}  // namespace

bool LSELCE(std::span<const int32_t> selection, std::span<const int32_t, 2> element, int32_t type, int32_t& status) {
    const RoutineTrace<kSelectFlag> trace("select/LSELCE");
    const DB_StackGuard kept;
    checked_selection(selection, status);
    if (status != 0) return false;
    const SelectionEntry tested{{element[0], element[1]}, type};
    bool answer = false;
    if (!go_to_reference(tested.reference)) {
        status = kTestedElementNotFound;
    } else {
        EVDECO(selection, false, status);
        // The decoder moves about; the test needs the element current.
        if (status == 0 && go_to_reference(tested.reference)) answer = selected(tested);
    }
    DecodedSelection& state = decoded_selection();
    state.roots.clear();
    state.exclusions.clear();
    state.explicit_list.clear();
    state.class_members.clear();
    return status == 0 && answer;
}

}  // namespace krv
