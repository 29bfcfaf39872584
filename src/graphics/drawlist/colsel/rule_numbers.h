#pragma once
// What the command and query steps share: the rule number of the value
// token checked against the set, and the refusal of a step they lack.
// Implemented in rule_record.cpp.
#include <cstdint>

#include "graphics/drawlist/colsel/colour_rules.h"

namespace krv {

// The message of a rule number outside the set, or of a 201st rule.
inline constexpr int32_t kColourRuleModule = 61;
inline constexpr int32_t kNoSuchColourRule = 622;

// The number of a rule of the set, or 0 with the command abandoned.
int32_t token_rule_number(const ColourRuleSet& set);
// Prints the default module's message for an unknown step and abandons.
void refuse_unknown_step();

}  // namespace krv
