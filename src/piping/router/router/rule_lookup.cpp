// The lookup of the rule that governs an element and the evaluation of its
// test and action.
#include "piping/router/router/rule_lookup.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/access/krvgetattlib/criteria_lists.h"
#include "database/access/routing_rules.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/expressions/expression_evaluation.h"
#include "piping/router/router/router_commands.h"
#include "piping/router/router/router_module_state.h"
#include "piping/router/router/working_rule_lists.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kActionsFlag>;

constexpr int32_t kNoAction = 579;
// The evaluator's status for an expression that gives no value of the kind asked for. GRTEST and
// GRAPP take it as the sign that the expression names a rule object, and hand it to GRZEKL or
// GRZEKR.
constexpr int32_t kNoValueOfKind = 425;
constexpr std::size_t kExpressionRoom = 500;

// The purposes whose action is a position, and the attribute it goes into.
// The preparation and finishing rules that a route applies to each member
// before and after it do their work through the rule object their action
// names, so their position goes nowhere (attribute 0).
struct PositionPurpose {
    int32_t purpose;
    int32_t attribute;
};
// GRAPP evaluates actions for these purposes only; any other purpose leaves the element untouched.
// A purpose added here needs an attribute that takes three reals, or 0.
constexpr std::array<PositionPurpose, 8> kPositionPurposes{{{name_code("LOCA"), name_code("POS")},
                                                            {name_code("ELEV"), name_code("POS")},
                                                            {name_code("DNSM"), name_code("POS")},
                                                            {name_code("UPSM"), name_code("POS")},
                                                            {name_code("MAJO"), name_code("ORI")},
                                                            {name_code("MINO"), name_code("ORI")},
                                                            {name_code("PRPR"), 0},
                                                            {name_code("POPR"), 0}}};

// The rule's action; empty when the rule cannot be reached (status 0) or
// has none (579, insert 1 the rule).
std::vector<int32_t> rule_action(std::span<const int32_t, 2> rule, int32_t& status) {
    // An unreachable rule and a missing action both give an empty result, and only the second sets
    // a status. Callers can therefore return on empty and leave the status as it stands.
    status = 0;
    bool reached = false;
    std::vector<int32_t> action = rule_expression(rule, kRuleAction, reached);
    if (reached && action.empty()) {
        MRSREF(1, rule);
        status = kNoAction;
    }
    return action;
}

}  // namespace

std::vector<int32_t> rule_expression(std::span<const int32_t, 2> rule, int32_t attribute, bool& reached) {
    // The guard brings the current element back on return, so callers can go on reading and
    // putting at their own element after this has moved to the rule.
    const DB_StackGuard keep;
    reached = go_to_reference(rule);
    std::vector<int32_t> code;
    if (reached) code = read_integers(attribute, kExpressionRoom);
    db_clear_error();
    // A first word of 0 or less means no expression, which covers the single 0 that clearing an
    // action stores.
    if (!code.empty() && code[0] <= 0) code.clear();
    return code;
}

// rule is both input and output: the search resumes after the rule passed in. Start with a null
// reference, then pass each result back to walk through the rules.
void GRGTRL(int32_t purpose, std::span<int32_t, 2> rule, int32_t& status) {
    const Trace trace("router/GRGTRL");
    // With the hierarchy on, the null pointer tells the search that there is no working list to
    // use.
    if (RTGHIE() != 0) {
        routing::search_rules(purpose, rule, status, nullptr);
        return;
    }
    // The local copy must live until the search returns, since only its address is passed.
    const std::vector<routing::PrioritisedRule> working = routing::working_rules();
    routing::search_rules(purpose, rule, status, &working);
}

bool GRSELE(std::span<const int32_t, 2> rule, std::span<int32_t, 2> previous, int32_t purpose, bool direct,
            int32_t& status) {
    return ROSELE(rule, previous, purpose, direct, status);
}

// The test is first evaluated as a logical, and run as a rule object if it gives none. passed is
// set to true at the start, so a rule without a test leaves with true and status 0.
void GRTEST(std::span<const int32_t, 2> rule, bool& passed, int32_t& status) {
    const Trace trace("router/GRTEST");
    passed = true;
    status = 0;
    bool reached = false;
    const std::vector<int32_t> test = rule_expression(rule, kRuleTest, reached);
    if (test.empty()) return;
    int32_t logical = 1;
    EXEVLG(test, false, logical, status);
    if (status == 0) {
        // Only the lowest bit counts: 1 and -1 pass, 0 and 2 fail.
        passed = (logical & 1) != 0;
    } else if (status == kNoValueOfKind) {
        // A null obstruction makes GRZEKL leave out the OBSREF member, so the rule object need not
        // have one.
        const ElementRef none{};
        GRZEKL(test, current_reference(), current_element_type(), none, 0, rule, passed, status);
    }
}

void GRAPP(std::span<const int32_t, 2> rule, int32_t purpose, int32_t& status) {
    const Trace trace("router/GRAPP");
    const std::vector<int32_t> action = rule_action(rule, status);
    if (action.empty()) return;
    const auto* target = std::find_if(kPositionPurposes.begin(), kPositionPurposes.end(),
                                      [&](const PositionPurpose& p) { return p.purpose == purpose; });
    if (target == kPositionPurposes.end()) return;
    std::array<float, 3> position{};
    // Evaluated even for purposes with attribute 0, because the status of this call is what leads
    // to the rule object. For LOCA a plain position goes into POS; for PRPR it is dropped, while
    // an action that names an object is run.
    EXEVPE(action, false, position, status);
    if (status == kNoValueOfKind) {
        GRZEKR(action, current_reference(), current_element_type(), status);
        return;
    }
    if (status != 0 || target->attribute == 0) return;
    bool ok = false;
    BPUTRA(target->attribute, position, 3, current_reference(), current_element_type(), ok);
    db_clear_error();
}

// value is 0 before anything can fail, so a rule that cannot be reached gives 0 with status 0, and
// one without an action gives 0 with status 579.
void GRACT(std::span<const int32_t, 2> rule, float& value, int32_t& status) {
    const Trace trace("router/GRACT");
    value = 0.0F;
    const std::vector<int32_t> action = rule_action(rule, status);
    if (action.empty()) return;
    int32_t dimension = 0;
    EXEVRE(action, false, value, dimension, status);
}

void GRMAIN(std::span<const int32_t, 2> element, int32_t purpose, bool test_only, bool& passed, int32_t& status) {
    const Trace trace("router/GRMAIN");
    // The lookup, the test and the action all work on the current element, so GRMAIN moves to the
    // element given and the guard restores the caller's position at the end.
    const DB_StackGuard keep;
    passed = true;
    status = 0;
    // An element that cannot be reached counts as passed with status 0, and no report line is
    // written.
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    // The zero reference asks GRGTRL for the first governing rule.
    std::array<int32_t, 2> rule{};
    GRGTRL(purpose, rule, status);
    // Without a rule passed stays true, and the status is the one the search gave.
    if (is_null_reference(rule)) return;
    int32_t tested = 0;
    GRTEST(rule, passed, tested);
    // Both texts are padded to 8 characters to match the length passed.
    MRSNCH(1, passed ? " passed " : " failed ", 8);
    MRSREF(2, element);
    ROUMES(61, 818);
    if (!passed && !test_only) GRAPP(rule, purpose, status);
}

void GRREAL(std::span<const int32_t, 2> element, int32_t purpose, float& value, int32_t& status) {
    const Trace trace("router/GRREAL");
    const DB_StackGuard keep;
    value = 0.0F;
    status = 0;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    std::array<int32_t, 2> rule{};
    GRGTRL(purpose, rule, status);
    // The action is evaluated only after a search that succeeded and found a rule; otherwise value
    // stays 0 and the search's status is returned. The rule's test plays no part here.
    if (status == 0 && !is_null_reference(rule)) GRACT(rule, value, status);
}

}  // namespace krv
