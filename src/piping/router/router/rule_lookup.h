#pragma once
// The rule that governs the current element for a purpose, and its
// evaluation: the test as a logical, the action as a real or as a position
// put into the element. Statuses are messages of module 2 (0 for success):
// 563 when a search of the rule sets finds the element outside a branch, 579
// for a rule without action; an expression's own status as it comes.
// Implemented in rule_lookup.cpp.
#include <cstdint>
#include <span>
#include <vector>

#include "system/text/name_codes.h"

namespace krv {

// Any purpose, for a lookup.
inline constexpr int32_t kAnyRulePurpose = name_code("ALL");
// The rule's compiled test and action (the action as the single word 0 is
// none).
inline constexpr int32_t kRuleTest = name_code("RRTST");
inline constexpr int32_t kRuleAction = name_code("RRACT");

// The rule's compiled expression under the attribute (at most 500 words);
// empty when the rule cannot be reached or has none. The current element
// is kept.
std::vector<int32_t> rule_expression(std::span<const int32_t, 2> rule, int32_t attribute, bool& reached);

// The governing rule of the current element for the purpose after rule
// (null: the first one); null when there is none. With the rule hierarchy
// on, the direct rules, then the nearest rule sets above the element;
// with it off, the direct rules, then the working rule list.
void GRGTRL(int32_t purpose, std::span<int32_t, 2> rule, int32_t& status);
// True when the rule applies to the current element for the purpose; a
// search resuming after previous refuses every candidate up to it.
bool GRSELE(std::span<const int32_t, 2> rule, std::span<int32_t, 2> previous, int32_t purpose, bool direct,
            int32_t& status);
// The rule's test at the current element; a rule that cannot be reached or
// has no test passes.
void GRTEST(std::span<const int32_t, 2> rule, bool& passed, int32_t& status);
// Applies the rule's action to the current element: only the position
// purposes evaluate it, and all but the preparation and finishing purposes
// (PRPR, POPR), whose rule objects do the work, put the position into the
// element.
void GRAPP(std::span<const int32_t, 2> rule, int32_t purpose, int32_t& status);
// The rule's action as a real at the current element.
void GRACT(std::span<const int32_t, 2> rule, float& value, int32_t& status);
// Tests the element's governing rule, writes the outcome as a report line
// and, unless test_only, applies the action of a rule that failed.
void GRMAIN(std::span<const int32_t, 2> element, int32_t purpose, bool test_only, bool& passed, int32_t& status);
// The governing rule's action as a real at the element; 0 without a rule.
void GRREAL(std::span<const int32_t, 2> element, int32_t purpose, float& value, int32_t& status);

// The travel, entry and exit planes of a routing-plane group for the
// element, each by the governing rule of its purpose tested at the
// group's members in member order; members whose PURP is PREX are the
// entry and exit candidates, the others travel candidates. 575 or 577
// when there is no candidate; 576 (the first travel candidate taken) or
// 578 (no entry or exit plane) when several qualify and no test picks one.
// Implemented in plane_choice.cpp.
void GRUPLN(std::span<const int32_t, 2> element, std::span<const int32_t, 2> group, std::span<int32_t, 2> travel,
            std::span<int32_t, 2> entry, std::span<int32_t, 2> exit, int32_t& status);

// A test or an action run by a macro-language object of the type whose
// name the expression's text gives: the variable TEST_ROUTER_ELEMENT,
// told the element in CEREF (and a non-null obstruction in OBSREF) before
// its RULEMETHOD runs; a test's outcome is its RESULT. 580 when a member is
// missing, 1 when the method failed or no object of that type could be made
// (the error pending in the macro language), 425 for a text that names no
// object type. Implemented in rule_objects.cpp.
void GRZEKL(std::span<const int32_t> expression, std::span<const int32_t, 2> element, int32_t element_type,
            std::span<const int32_t, 2> obstruction, int32_t obstruction_type, std::span<const int32_t, 2> rule,
            bool& result, int32_t& status);
void GRZEKR(std::span<const int32_t> expression, std::span<const int32_t, 2> element, int32_t element_type,
            int32_t& status);

}  // namespace krv
