#pragma once
// The router's two working lists, kept in memory-area elements of the
// module's state: the working rule list (word 1 the number of entries, then
// each rule's two words and its priority word) and the working rule-set
// list (word 1 the number of words after it, then stored selections each
// followed by its priority word). A missing element reads as an empty list.
// Implemented in working_rule_lists.cpp.
#include <cstdint>
#include <span>
#include <vector>

#include "database/access/krvgetattlib/criteria_lists.h"

namespace krv::routing {

// The entries of the working rule list; an entry past the element's words
// ends the list.
std::vector<PrioritisedRule> working_rules();
void store_working_rules(std::span<const PrioritisedRule> rules);

// The words of the working rule-set list after its count word; a count
// past the element's words reads as an empty list.
std::vector<int32_t> working_rule_sets();
void store_working_rule_sets(std::span<const int32_t> entries);

}  // namespace krv::routing
