// Reading and writing the router's working lists.
#include "piping/router/router/working_rule_lists.h"

#include <algorithm>

#include "piping/router/router/router_module_state.h"
#include "system/memory/memory_areas.h"

namespace krv::routing {
namespace {

// An entry is the rule's two reference words and its priority. With the count in words[0], entry t
// begins at words[3t + 1], so entry 0 fills words 1 to 3 and entry 1 fills words 4 to 6.
constexpr std::size_t kRuleEntryWords = 3;

// The element's words; empty when the element is gone.
std::span<int32_t> list_words(int32_t list) {
    if (!HQEXST(list)) return {};
    return HQIXIR(list);
}

void store_words(int32_t list, std::span<const int32_t> words) {
    // When the element is gone the store is dropped without a report, just as a read then gives an
    // empty list.
    if (!HQEXST(list)) return;
    const auto count = static_cast<int32_t>(words.size());
    HLENIR(list, count);
    HPUTIA(list, 1, words, count);
}

}  // namespace

std::vector<PrioritisedRule> working_rules() {
    std::vector<PrioritisedRule> rules;
    const std::span<const int32_t> words = list_words(RTRLST());
    if (words.empty()) return rules;
    const auto count = static_cast<std::size_t>(std::max(words[0], 0));
    // The last word of the entry must exist before any of it is read. A count of 5 over only 7
    // words gives two entries: 3 and 6 are below 7, 9 is not.
    for (std::size_t t = 0; t < count && kRuleEntryWords * t + 3 < words.size(); ++t) {
        rules.push_back({{words[3 * t + 1], words[3 * t + 2]}, words[3 * t + 3]});
    }
    return rules;
}

void store_working_rules(std::span<const PrioritisedRule> rules) {
    std::vector<int32_t> words{static_cast<int32_t>(rules.size())};
    for (const PrioritisedRule& entry : rules) words.insert(words.end(), {entry.rule[0], entry.rule[1], entry.priority});
    store_words(RTRLST(), words);
}

std::vector<int32_t> working_rule_sets() {
    const std::span<const int32_t> words = list_words(RTRSET());
    // The count word takes a place itself, so a count of 4 needs at least 5 words; the range
    // copied below then stays inside the element.
    if (words.empty() || words[0] <= 0 || static_cast<std::size_t>(words[0]) >= words.size()) return {};
    return {words.begin() + 1, words.begin() + 1 + words[0]};
}

void store_working_rule_sets(std::span<const int32_t> entries) {
    std::vector<int32_t> words{static_cast<int32_t>(entries.size())};
    words.insert(words.end(), entries.begin(), entries.end());
    store_words(RTRSET(), words);
}

}  // namespace krv::routing
