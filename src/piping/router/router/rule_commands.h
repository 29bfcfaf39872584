#pragma once
// The routing-rule commands of the router sub-mode. RULE defines the
// current rule (its selection, test and action) or applies the governing
// rule of a purpose to the current element; RULES keeps the working rule
// list and the rule-hierarchy switch; RULESET keeps the working rule-set
// list and the rule-set list of the current branch, pipe, zone or site.
// Q RULE prints a rule's parts, an owner's rule sets and a rule's value;
// QUERY RULESET puts the working rules, the rules that apply to the current
// element or the planes rules choose into an array variable.
// Implemented in rule_command.cpp and rule_queries.cpp.
#include <cstdint>

#include "database/access/krvgetattlib/criteria_lists.h"

namespace krv {

void GRULE(int32_t& step);
void QGRUL(int32_t& step);
void QGRSET(int32_t& step);

// What the steps of one RULES or RULESET command leave for the next ones:
// whether the next addition replaces the list, whether a selection of the
// command has been evaluated (the found elements are then the command's),
// and the priority word of what is added. Kept between commands.
struct RuleCommandState {
    bool replace = true;
    bool append = false;
    int32_t priority = routing::kHighPriority;
};
RuleCommandState& rule_command_state();

}  // namespace krv
