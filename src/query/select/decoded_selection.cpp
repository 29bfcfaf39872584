#include "query/select/decoded_selection.h"

#include "query/element_selection.h"

namespace krv {
namespace {

// What SELSAV keeps while a nested evaluation runs.
DecodedSelection& saved_selection() {
    static DecodedSelection saved;
    return saved;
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

// The whole state is kept, lists included: a nested test empties the lists
// that the outer evaluation is still walking.
void SELSAV() { saved_selection() = decoded_selection(); }
void SELRES() { decoded_selection() = saved_selection(); }

}  // namespace krv
