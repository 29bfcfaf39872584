// The test of one element against the decoded selection: type, box volume,
// geometric volume, expression and hierarchy, in that order.
#include <algorithm>
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/clash_geometry.h"
#include "language/expressions/expression_evaluation.h"
#include "query/select/selection_evaluation.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// The type of the element's owner; for the implied tube of a tube owner,
// that element's own type.
bool owner_type(const SelectionEntry& element, int32_t& type) {
    const int32_t own = current_element_type();
    if (element.type == kTubeType && is_tube_owner(own)) {
        type = own;
        return true;
    }
    const ElementRef owner = current_owner();
    if (is_null_reference(owner)) return false;
    const DB_StackGuard kept;
    if (!go_to_reference(owner)) return false;
    type = current_element_type();
    return true;
}

bool type_matches(const DecodedSelection& state, const SelectionEntry& element) {
    bool owner_read = false;
    int32_t owner = 0;
    for (const SelectionTypeEntry& entry : state.types) {
        if (!entry.members) {
            if (entry.type == element.type) return true;
            continue;
        }
        if (!owner_read) {
            owner_read = true;
            if (!owner_type(element, owner)) owner = 0;
        }
        if (owner != 0 && entry.type == owner) return true;
    }
    return false;
}

bool box_matches(const DecodedSelection& state, const SelectionEntry& element) {
    std::array<float, 6> box{};
    int32_t count = 0;
    int32_t status = 0;
    GATRAR(element.reference, element.type, kBoxAttribute, box, count, status);
    db_clear_error();
    if (status != 0 || count < 6) return false;
    const std::array<float, 6>& volume = state.box;
    for (std::size_t i = 0; i < 3; ++i) {
        if (state.exclusive) {
            if (box[i] < volume[i] || volume[i + 3] < box[i + 3]) return false;
        } else if (volume[i + 3] < box[i] || box[i + 3] < volume[i]) {
            return false;
        }
    }
    return true;
}

// The geometric test; the volume element's own geometry would decide only
// for a type with clash geometry of its own, which no schema has yet.
bool geometry_matches(const DecodedSelection& state, const SelectionEntry& element) {
    return GTCLSH(element.reference, element.type, state.box);
}

bool contains_reference(const std::vector<SelectionEntry>& list, const ElementRef& reference) {
    return std::any_of(list.begin(), list.end(),
                       [&](const SelectionEntry& entry) { return entry.reference == reference; });
}

// Up the owners from the element: the nearer of a root and an exclusion
// decides. A cycle of owners in a damaged database ends the climb.
bool hierarchy_matches(const DecodedSelection& state) {
    const DB_StackGuard kept;
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const ElementRef here = current_reference();
        if (contains_reference(state.roots, here)) return true;
        if (contains_reference(state.exclusions, here)) return false;
        const ElementRef owner = current_owner();
        if (is_null_reference(owner) || !go_to_reference(owner)) return state.roots.empty();
    }
    return false;
}

}  // namespace

bool selection_expression_true(const DecodedSelection& state, bool tube) {
    if (!state.has_expression) return true;
    int32_t logical = 0;
    int32_t status = 0;
    EXEVLG(state.expression, tube, logical, status);
    db_clear_error();
    // A WITH expression that cannot be evaluated leaves the element out.
    return status == 0 && logical != 0;
}

bool EVTEST(const SelectionEntry& element, bool volume_test, bool hierarchy_test) {
    const RoutineTrace<kSelectFlag> trace("select/EVTEST");
    const DecodedSelection& state = decoded_selection();
    if (!state.types.empty() && !type_matches(state, element)) return false;
    if (state.volume && volume_test && !box_matches(state, element)) return false;
    if ((state.geometric || state.exclusive) && !geometry_matches(state, element)) return false;
    if (!selection_expression_true(state, element.type == kTubeType)) return false;
    if (hierarchy_test && (!state.roots.empty() || !state.exclusions.empty())) return hierarchy_matches(state);
    return true;
}

}  // namespace krv
