// Applying a rule set to an element: first rule with a valid colour wins; a
// later rule may still replace a colour whose translucency was invalid.
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/colsel/colour_rules.h"
#include "language/expressions/expression_evaluation.h"
#include "query/element_selection.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The expression's value for the current element; false when it cannot
// be evaluated.
bool evaluated(const std::vector<int32_t>& code, bool tube, float& value) {
    int32_t dimension = 0;
    int32_t status = 0;
    EXEVRE(code, tube, value, dimension, status);
    db_clear_error();
    return status == 0 && std::isfinite(value);
}

int32_t rounded(float value) { return static_cast<int32_t>(std::lround(value)); }

// A colour below 1 is refused before rounding, one above 255 after it, so
// that 0.9 and 255.6 refuse and 255.4 gives 255.
bool valid_colour(float value) { return value >= 1.0F && rounded(value) <= 255; }

bool valid_translucency(float value) { return value >= 0.0F && value <= 100.0F; }

// The rules for the element, which is current.
bool apply_rules(const ColourRuleSet& rules, std::span<const int32_t, 2> element, int32_t type, int32_t& colour,
                 int32_t& translucency, bool& edges) {
    const bool tube = type == kImpliedTubeType;
    bool found = false;
    for (const ColourRule& rule : rules.rules) {
        int32_t status = 0;
        if (!LSELCE(rule.selection_memo, rule.selection, element, type, status) || status != 0) continue;
        float value = 0.0F;
        if (!evaluated(rule.colour, tube, value) || !valid_colour(value)) continue;
        found = true;
        colour = rounded(value);
        translucency = 0;
        edges = false;
        if (rule.translucency.empty()) return true;
        if (evaluated(rule.translucency, tube, value) && valid_translucency(value)) {
            translucency = rounded(value);
            edges = rule.edges;
            return true;
        }
    }
    return found;
}

bool set_in_use(int32_t set) {
    return (set == kExportRuleSet || set == kDisplayRuleSet) && colour_rule_set(set).on &&
           !colour_rule_set(set).rules.empty();
}

}  // namespace

bool AUTCOL(std::span<const int32_t, 2> element, int32_t type, int32_t set, int32_t& colour,
            int32_t& translucency, bool& edges) {
    const RoutineTrace<kGeneralCommandsFlag> trace("colsel/AUTCOL");
    if (!set_in_use(set)) return false;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return false;
    }
    return apply_rules(colour_rule_set(set), element, type, colour, translucency, edges);
}

bool AUTCO2(std::span<const int32_t, 2> element, int32_t set, int32_t& colour, int32_t& translucency,
            bool& edges) {
    const RoutineTrace<kGeneralCommandsFlag> trace("colsel/AUTCO2");
    if (!set_in_use(set)) return false;
    const ColourRuleSet& rules = colour_rule_set(set);
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return false;
    }
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        // The owner is read first: an expression may leave another element current.
        const ElementRef at = current_reference();
        const ElementRef owner = current_owner();
        if (apply_rules(rules, at, current_element_type(), colour, translucency, edges)) return true;
        if (is_null_reference(owner) || !go_to_reference(owner)) break;
    }
    db_clear_error();
    return false;
}

}  // namespace krv
