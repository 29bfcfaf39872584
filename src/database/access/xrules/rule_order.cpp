// The order in which a set of static rules is executed: each after the
// static rules whose values it reads, directly or through dynamic rules.
#include <algorithm>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/access/getattlib/getter_checks.h"
#include "database/access/xrules/rule_internals.h"
#include "database/changes/dbgenlib/current_element_reads.h"

namespace krv {
namespace {

using namespace xrules;

// Stride of the rules given to SARSRT. Rule k = 1 occupies words 4 to 7, with its attribute in
// word 7; the type in word 6 is not used for ordering.
constexpr int32_t kRuleWords = 4;  // element (two words), type, attribute

// The masters of the element's rule of the attribute: static and dynamic.
std::vector<Master> masters_of(const Master& rule, bool& exists, bool& dynamic) {
    std::vector<Master> masters;
    exists = false;
    dynamic = false;
    // An unreachable element comes back with exists false, which SARSRD treats like an element
    // without the rule.
    if (!go_to_reference(rule.element)) return masters;
    std::vector<int32_t> elements(2 * static_cast<std::size_t>(kMostMasters));
    std::vector<int32_t> attributes(kMostMasters);
    int32_t count = 0;
    int32_t status = 0;
    SARDPS(rule.attribute, count, elements, attributes, exists, dynamic, status);
    for (int32_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        masters.push_back({attributes[k], {elements[2 * k], elements[2 * k + 1]}});
    }
    return masters;
}

// Identity is the attribute plus both reference words.
bool same_rule(const Master& a, const Master& b) { return a.attribute == b.attribute && a.element == b.element; }

}  // namespace

// Collects the static rules that a static rule waits for, three words each: element, then
// attribute. It works through a growing queue of masters, starting with the rule's own. A missing
// or dynamic origin rule gives an empty list.
void SARSRD(std::span<const int32_t, 2> element, int32_t attribute, std::vector<int32_t>& list, int32_t& count) {
    const RuleTrace trace("xrules/SARSRD");
    list.clear();
    count = 0;
    const GetterFrame frame;
    const Master origin{attribute, {element[0], element[1]}};
    bool exists = false;
    bool dynamic = false;
    std::vector<Master> pending = masters_of(origin, exists, dynamic);
    if (!exists || dynamic) return;
    std::vector<Master> found;
    std::vector<Master> seen;  // dynamic rules looked through
    // Walked by index, and the entry copied, because the push_back at the end of the body can
    // reallocate pending.
    for (std::size_t next = 0; next < pending.size(); ++next) {
        const Master master = pending[next];
        bool has = false;
        bool is_dynamic = false;
        int32_t status = 0;
        SARSDR(master.element, master.attribute, has, is_dynamic, status);
        // A master without a rule is a plain value, so there is nothing to wait for.
        if (!has) continue;
        if (!is_dynamic) {
            // A static master is recorded once and not looked through; what it waits for itself is
            // found when SARSRT asks about that rule.
            if (std::none_of(found.begin(), found.end(), [&](const Master& m) { return same_rule(m, master); })) {
                found.push_back(master);
            }
            continue;
        }
        // Without this check dynamic rules that read each other would refill the queue for ever.
        if (std::any_of(seen.begin(), seen.end(), [&](const Master& m) { return same_rule(m, master); })) continue;
        seen.push_back(master);
        bool own_exists = false;
        bool own_dynamic = false;
        for (const Master& further : masters_of(master, own_exists, own_dynamic)) pending.push_back(further);
    }
    for (const Master& m : found) {
        list.push_back(m.element[0]);
        list.push_back(m.element[1]);
        list.push_back(m.attribute);
    }
    count = static_cast<int32_t>(found.size());
}

// Answers 1-based positions into rules. Rules without predecessors in the set come first, then
// repeated passes add those whose predecessors are all placed. If rule 1 waits for 2 and 2 for 3,
// the first loop gives 3, pass 1 adds 2 and pass 2 adds 1.
void SARSRT(std::span<const int32_t> rules, int32_t count, std::vector<int32_t>& order, int32_t& status) {
    const RuleTrace trace("xrules/SARSRT");
    status = 0;
    order.clear();
    const GetterFrame frame;
    // Incomplete trailing entries and a count beyond the span are ignored: count 5 with 12 words
    // gives n = 3.
    const auto n = static_cast<std::size_t>(
        std::clamp(count, 0, static_cast<int32_t>(rules.size() / kRuleWords)));
    const auto rule_at = [&rules](std::size_t k) {
        return Master{rules[kRuleWords * k + 3], {rules[kRuleWords * k], rules[kRuleWords * k + 1]}};
    };
    std::vector<std::vector<std::size_t>> predecessors(n);
    std::vector<int32_t> level(n, -1);
    for (std::size_t k = 0; k < n; ++k) {
        const Master rule = rule_at(k);
        std::vector<int32_t> waits;
        int32_t waiting = 0;
        SARSRD(rule.element, rule.attribute, waits, waiting);
        for (int32_t w = 0; w < waiting; ++w) {
            const Master wanted{waits[3 * static_cast<std::size_t>(w) + 2],
                                {waits[3 * static_cast<std::size_t>(w)], waits[3 * static_cast<std::size_t>(w) + 1]}};
            // A wanted rule outside the given set matches nothing and holds nobody back. A rule
            // that reads its own value becomes its own predecessor and is left to the fallback
            // below.
            for (std::size_t j = 0; j < n; ++j) {
                if (!same_rule(rule_at(j), wanted)) continue;
                predecessors[k].push_back(j);
                break;
            }
        }
        if (predecessors[k].empty()) {
            level[k] = 0;
            order.push_back(static_cast<int32_t>(k) + 1);
        }
    }
    for (int32_t pass = 1; order.size() < n; ++pass) {
        const std::size_t before = order.size();
        for (std::size_t k = 0; k < n; ++k) {
            if (level[k] >= 0) continue;
            // A level set earlier in the same pass already counts, so a chain given in the right
            // order is finished in one pass.
            const bool ready = std::all_of(predecessors[k].begin(), predecessors[k].end(),
                                           [&level](std::size_t j) { return level[j] >= 0; });
            if (!ready) continue;
            level[k] = pass;
            order.push_back(static_cast<int32_t>(k) + 1);
        }
        // A pass that places nothing would repeat unchanged without end. The remainder also
        // includes rules that merely wait for a cycle.
        if (order.size() == before) {
            // Rules that wait for each other run in the order given.
            for (std::size_t k = 0; k < n; ++k) {
                if (level[k] < 0) order.push_back(static_cast<int32_t>(k) + 1);
            }
            break;
        }
    }
}

}  // namespace krv
