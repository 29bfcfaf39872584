// Whether one element is selected by a stored selection.
#include <algorithm>
#include <optional>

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

// The test of the element against the selection, decoded by decode (which
// sets the status) while the element is current. A kept decoded form moves
// nothing, so the element already current (as the colour rules leave it for
// each rule) need not be gone to again.
template <typename Decode>
bool tested_by(std::span<const int32_t, 2> element, int32_t type, int32_t& status, bool decoder_moves,
               Decode decode, bool test_stays = false) {
    // A test that moves nothing leaves the stack as it found it: saving and
    // restoring it around that test was most of a colour rule's cost.
    const SelectionEntry tested{{element[0], element[1]}, type};
    const bool current = !decoder_moves && current_reference() == tested.reference;
    std::optional<DB_StackGuard> kept;
    if (!current || !test_stays) kept.emplace();
    bool answer = false;
    if (!current && !go_to_reference(tested.reference)) {
        status = kTestedElementNotFound;
    } else {
        decode();
        // The decoder moves about; the test needs the element current.
        if (status == 0 && (!decoder_moves || go_to_reference(tested.reference))) answer = selected(tested);
    }
    DecodedSelection& state = decoded_selection();
    state.roots.clear();
    state.exclusions.clear();
    state.explicit_list.clear();
    state.class_members.clear();
    return status == 0 && answer;
}

// True when the kept form refuses an element of this type on its type list
// alone, before anything could move the current element: a list without
// MEMBERS entries that lacks the type.
bool refused_by_type_alone(const DecodedSelection& decoded, int32_t type) {
    if (decoded.types.empty()) return false;
    for (const SelectionTypeEntry& entry : decoded.types) {
        if (entry.members || entry.type == type) return false;
    }
    return true;
}

bool& memos_on() {
    static bool on = true;
    return on;
}

}  // namespace

bool LSELCE(std::span<const int32_t> selection, std::span<const int32_t, 2> element, int32_t type, int32_t& status) {
    const RoutineTrace<kSelectFlag> trace("select/LSELCE");
    checked_selection(selection, status);
    if (status != 0) return false;
    return tested_by(element, type, status, true, [&] { EVDECO(selection, false, status); });
}

bool LSELCE(SelectionMemo& memo, std::span<const int32_t> selection, std::span<const int32_t, 2> element,
            int32_t type, int32_t& status) {
    const DecodedSelection* decoded = memos_on() ? memo.decoded_for(selection) : nullptr;
    if (decoded == nullptr) return LSELCE(selection, element, type, status);
    // A kept form was decoded with status 0, which the words' checks and the
    // decoder would give again.
    status = 0;
    return tested_by(
        element, type, status, false,
        [&] {
            decoded_selection() = *decoded;
            record_decoded_counts();
        },
        refused_by_type_alone(*decoded, type));
}

void set_selection_memos(bool on) { memos_on() = on; }

}  // namespace krv
