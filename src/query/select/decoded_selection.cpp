/*
 * Owns the state that decoding, testing and walking share, as objects created on first use and
 * reached by reference. A single spare copy serves keep and restore, so a second keep overwrites
 * the first; the results are not part of it.
 */
#include "query/select/decoded_selection.h"

#include "query/stored_selection.h"

namespace krv {
namespace {

DecodedSelection& kept_selection() {
    static DecodedSelection kept;
    return kept;
}

}  // namespace

DecodedSelection& decoded_selection() {
    static DecodedSelection state;
    return state;
}

SelectionResults& selection_results() {
    static SelectionResults results;
    return results;
}

// The library's record gets sizes and flags only, not the lists, so it must be written again after
// the state changes.
void record_decoded_counts() {
    const DecodedSelection& state = decoded_selection();
    DecodedSelectionCounts& counts = selection_library().decoded;
    counts.volume = state.volume;
    counts.expression = state.has_expression;
    counts.types = static_cast<int32_t>(state.types.size());
    counts.all = state.all;
    counts.class_members = static_cast<int32_t>(state.class_members.size());
    counts.explicit_entries = static_cast<int32_t>(state.explicit_list.size());
    counts.explicit_list = state.explicit_only;
    counts.roots = static_cast<int32_t>(state.roots.size());
    counts.exclusions = static_cast<int32_t>(state.exclusions.size());
    counts.implied_tube = state.implied_tube;
    counts.geometric = state.geometric;
    counts.exclusive = state.exclusive;
}

void keep_decoded_selection() { kept_selection() = decoded_selection(); }
void restore_decoded_selection() { decoded_selection() = kept_selection(); }

}  // namespace krv
