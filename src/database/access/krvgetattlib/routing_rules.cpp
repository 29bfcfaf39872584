// The search for routing rules: a rule's own test, the search of the current
// element's direct rules and nearest criteria list, and the collection over
// a hierarchy.
#include "database/access/routing_rules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/access/getattlib/getter_statuses.h"
#include "database/access/krvgetattlib/criteria_lists.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "query/element_selection.h"
#include "query/selection_results.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace routing;
using Trace = RoutineTrace<kDatabaseAccessFlag>;

// The most rules one collection holds.
constexpr std::size_t kCollectionRoom = 1000;

bool same(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) { return a[0] == b[0] && a[1] == b[1]; }

bool listed(const std::vector<ElementRef>& list, std::span<const int32_t, 2> reference) {
    return std::any_of(list.begin(), list.end(), [&](const ElementRef& r) { return same(r, reference); });
}

// The non-null references of a list attribute of the current element, each
// once; none when it cannot be read.
std::vector<ElementRef> rule_list(int32_t attribute) {
    std::array<int32_t, 2 * kRuleListRoom> words{};
    // Counted in references, not words; it goes in as the room and comes back as the number held.
    auto held = static_cast<int32_t>(kRuleListRoom);
    DGETFA(attribute, words, held);
    std::vector<ElementRef> rules;
    if (db_last_error() != 0) held = 0;
    db_clear_error();
    // The clamp keeps a negative or too large count from reading outside words; reference i lies
    // at words 2i and 2i+1, so reference 3 is words 6 and 7.
    for (int32_t i = 0; i < std::clamp(held, 0, static_cast<int32_t>(kRuleListRoom)); ++i) {
        const ElementRef rule{words[static_cast<std::size_t>(2 * i)], words[static_cast<std::size_t>(2 * i + 1)]};
        if (!is_null_reference(rule) && !listed(rules, rule)) rules.push_back(rule);
    }
    return rules;
}

// The criteria entries of the nearest carrier above the current element
// that has any; false (563) when a carrier type has no element above, or
// the list found is damaged.
bool nearest_criteria(std::vector<int32_t>& words, std::vector<CriteriaEntry>& entries) {
    // The climb moves the current element, and ROSELE later takes the current element as the
    // asking one, so the move must end with this function.
    const DB_StackGuard keep;
    for (const int32_t carrier : kCarriers) {
        int32_t status = 0;
        // Each climb starts where the last one stopped, so kCarriers has to run from the inner
        // type to the outer.
        CLIMB(carrier, status);
        db_clear_error();
        if (status != 0) return false;
        if (!read_criteria(words, entries)) return false;
        // A nonzero first word stops the climb even without entries, so the criteria of carriers
        // further up are not used then.
        if (!entries.empty() || (!words.empty() && words[0] != 0)) return true;
    }
    // Carriers that all lack criteria are no failure; the search simply has nothing to try.
    entries.clear();
    return true;
}

// The rules a stored selection finds, in the order found; the status of its
// evaluation.
int32_t rules_found(std::span<const int32_t> selection, std::vector<ElementRef>& rules) {
    const DB_StackGuard keep;
    int32_t status = 0;
    EVAATT(selection, false, status);
    db_clear_error();
    if (status != 0) return status;
    const int32_t found = EVACNT();
    // Results are numbered from 1, and those of another type than kRuleType are dropped.
    for (int32_t n = 1; n <= found; ++n) {
        ElementRef reference{};
        int32_t type = 0;
        EVAGET(n, reference, type);
        if (type == kRuleType) rules.push_back(reference);
    }
    return 0;
}

}  // namespace

// Tests one candidate while previous serves as a resume marker. While previous is set the answer
// is false, and meeting that rule clears it, so the next candidate that applies is returned. With
// candidates A, B, C and previous B, A is passed over, B clears the marker and C is the first that
// can be returned.
bool ROSELE(std::span<const int32_t, 2> candidate, std::span<int32_t, 2> previous, int32_t kind, bool accept,
            int32_t& status) {
    const Trace trace("krvgetattlib/ROSELE");
    status = 0;
    // Taken before the move to the candidate, because the rule's selection is tested against the
    // asking element.
    const ElementRef asking = current_reference();
    const int32_t asking_type = current_element_type();
    bool applies = false;
    {
        const DB_StackGuard keep;
        if (go_to_reference(candidate)) {
            int32_t rule_kind = 0;
            // With kAnyKind the kind is not read at all; otherwise a rule whose kind cannot be
            // read does not fit.
            const bool kind_fits = kind == kAnyKind || (read_integer(kRuleKind, rule_kind) && rule_kind == kind);
            if (kind_fits && accept) {
                applies = true;
            } else if (kind_fits) {
                const std::vector<int32_t> selection = read_integers(kRuleSelection, kListRoom);
                int32_t tested = 0;
                // A rule with an empty selection, or one starting with 0, applies to nothing
                // unless accept is set.
                applies = !selection.empty() && selection[0] != 0 && LSELCE(selection, asking, asking_type, tested);
            }
        }
        db_clear_error();
    }
    if (is_null_reference(previous)) return applies;
    // Compares references alone, so the marker is found even if that rule no longer applies.
    if (same(previous, candidate)) previous[0] = previous[1] = 0;
    return false;
}

// The rule is both input and output: null asks for the first rule, and the last one found asks for
// the one after it.
void ROGTRL(int32_t kind, std::span<int32_t, 2> rule, int32_t& status) {
    const Trace trace("krvgetattlib/ROGTRL");
    search_rules(kind, rule, status, nullptr);
}

namespace routing {

// Direct rules come first, then those from the working list or, when it is null, from the nearest
// criteria. If nothing is found, rule ends null when the marker was met and is unchanged when it
// was not; GRBRRU depends on both.
void search_rules(int32_t kind, std::span<int32_t, 2> rule, int32_t& status,
                  const std::vector<PrioritisedRule>* working) {
    status = 0;
    const std::vector<ElementRef> direct = rule_list(kDirectRules);
    for (const ElementRef& candidate : direct) {
        int32_t tested = 0;
        // Direct rules are accepted without a selection test, but their kind must still fit.
        if (ROSELE(candidate, rule, kind, true, tested)) {
            rule[0] = candidate[0];
            rule[1] = candidate[1];
            return;
        }
    }
    const std::vector<ElementRef> excluded = rule_list(kExcludedRules);
    // A rule found again, by a later entry or a later place of the same
    // one, keeps its first place, so a search resumed after it goes on.
    std::vector<ElementRef> tried = direct;
    const auto try_candidate = [&](const ElementRef& candidate) {
        if (listed(tried, candidate) || listed(excluded, candidate)) return false;
        // Recorded before the test, so a rule that fails is not tested again when another entry
        // finds it.
        tried.push_back(candidate);
        int32_t tested = 0;
        if (!ROSELE(candidate, rule, kind, false, tested)) return false;
        rule[0] = candidate[0];
        rule[1] = candidate[1];
        return true;
    };
    if (working != nullptr) {
        // Two passes put high priority first and keep the list order within each: low A, high B,
        // low C are tried as B, A, C.
        for (const int32_t priority : {kHighPriority, kLowPriority}) {
            for (const PrioritisedRule& entry : *working) {
                if (entry.priority == priority && try_candidate(entry.rule)) return;
            }
        }
        return;
    }
    std::vector<int32_t> words;
    std::vector<CriteriaEntry> entries;
    if (!nearest_criteria(words, entries)) {
        status = kUnusable;
        return;
    }
    for (const int32_t priority : {kHighPriority, kLowPriority}) {
        for (const CriteriaEntry& entry : entries) {
            if (entry.priority != priority) continue;
            std::vector<ElementRef> found;
            // Entries are evaluated as they are reached, so a hit spares the later ones, and a
            // failing selection ends the whole search with its status.
            status = rules_found(entry.selection, found);
            if (status != 0) return;
            for (const ElementRef& candidate : found) {
                if (try_candidate(candidate)) return;
            }
        }
    }
}

}  // namespace routing

void GRBRRU(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> rules, int32_t& count,
            int32_t& status) {
    const Trace trace("krvgetattlib/GRBRRU");
    count = 0;
    status = 0;
    const DB_StackGuard keep;
    const bool accepted = type == kCarriers[0] || type == kCarriers[1] || IPCOMP(type) != 0;
    if (!accepted || !go_to_reference(element)) {
        db_clear_error();
        status = kUnusable;
        return;
    }
    // References are gathered before searching because the loop below moves the current element;
    // the start element comes first, and so do its rules.
    std::vector<ElementRef> scanned{{element[0], element[1]}};
    visit_tree_below([&](int32_t /*type*/) { scanned.push_back(current_reference()); });
    // Each rule takes two words, so a span of seven words holds three rules.
    const std::size_t room = std::min(kCollectionRoom, rules.size() / 2);
    std::vector<ElementRef> collected;
    for (const ElementRef& member : scanned) {
        if (!go_to_reference(member)) continue;
        ElementRef rule{};
        for (;;) {
            // Kept to notice a search that hands back the same rule, which means the marker was
            // not met and the loop would not end.
            const ElementRef asked = rule;
            int32_t searched = 0;
            ROGTRL(kAnyKind, rule, searched);
            // A failed search ends only this member's turn; rules already collected stay, and its
            // status is not passed on.
            if (searched != 0 || is_null_reference(rule) || (!is_null_reference(asked) && same(asked, rule))) break;
            // The repeated rule stays as the marker, so the search moves on past it.
            if (listed(collected, rule)) continue;
            if (collected.size() >= room) {
                // Reported only when the caller's span is the limit; at kCollectionRoom the
                // collection stops with status 0.
                if (room < kCollectionRoom) status = getter_status::too_small;
                count = static_cast<int32_t>(collected.size());
                return;
            }
            collected.push_back(rule);
            // The size already counts the new rule, so the first one goes to words 0 and 1.
            rules[2 * collected.size() - 2] = rule[0];
            rules[2 * collected.size() - 1] = rule[1];
        }
    }
    db_clear_error();
    count = static_cast<int32_t>(collected.size());
}

}  // namespace krv
