// RULE, RULES and RULESET: routing rules, the working lists and the rule-set
// lists of their owners.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "module/logical_words.h"
#include "module/sp/token_accessors.h"
#include "piping/router/router/router_command_values.h"
#include "piping/router/router/router_module_state.h"
#include "piping/router/router/rule_commands.h"
#include "piping/router/router/rule_lookup.h"
#include "piping/router/router/working_rule_lists.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using routing::PrioritisedRule;

// Reported through MOLMES when a rule-set command is given the plain ALL; the rule-set list is
// then left as it was.
constexpr int32_t kAllRulesRefused = 556;
constexpr int32_t kRuleSetModule = 62;
// Raised in module 62 with the list room as insert 1, when a new entry would make a rule-set list
// too long.
constexpr int32_t kRuleSetListFull = 758;


bool current_is_rule() { return current_element_is(std::array{routing::kRuleType}); }
bool current_is_owner() { return current_element_is(routing::kCarriers); }

// Writes the words to the current element. The put's outcome is judged by ok alone, so the pending
// database error is cleared either way, and a refused put aborts the command.
void put_words(int32_t attribute, std::span<const int32_t> words) {
    bool ok = false;
    BPUTIA(attribute, words, static_cast<int32_t>(words.size()), current_reference(), current_element_type(), ok);
    db_clear_error();
    if (!ok) LABORT();
}

// An empty selection writes nothing, so the rule keeps the selection it had; the same holds for an
// empty expression in store_expression.
void store_selection() {
    if (!current_is_rule()) return;
    const std::vector<int32_t> selection = command_selection();
    if (!selection.empty()) put_words(routing::kRuleSelection, selection);
}

void store_expression(int32_t attribute) {
    if (!current_is_rule()) return;
    const std::vector<int32_t> code = command_expression();
    if (!code.empty()) put_words(attribute, code);
}

// The purpose is the command's word. test_only is false, so GRMAIN also applies the action when
// the test fails; a failed test is no error here, and only a non-zero status abandons the command.
void apply_governing_rule() {
    bool passed = true;
    int32_t status = 0;
    GRMAIN(current_reference(), TKWRD6(), false, passed, status);
    if (status != 0) abandon_with(status);
}

// The command's selection; nothing, with plain_all set, for the plain ALL,
// and nothing when there is none (the command abandoned).
std::vector<int32_t> selection_of_rules(bool& plain_all) {
    // An empty result has three causes: no selection, a failed LEVALL or the plain ALL. Callers
    // must therefore look at plain_all before they test for empty.
    std::vector<int32_t> selection = command_selection();
    plain_all = false;
    if (selection.empty()) return {};
    int32_t status = 0;
    plain_all = LEVALL(selection, status);
    if (status != 0) {
        abandon_with(status);
        return {};
    }
    return plain_all ? std::vector<int32_t>{} : selection;
}

// A selection of rules for the working rule list; the plain ALL empties it.
void select_working_rules() {
    RuleCommandState& state = rule_command_state();
    bool plain_all = false;
    const std::vector<int32_t> selection = selection_of_rules(plain_all);
    if (plain_all) return routing::store_working_rules({});
    if (selection.empty()) return;
    int32_t status = 0;
    // The first selection of a command is evaluated with append false and later ones with true, so
    // found_rules sees what all of them found together. append is set only after success, as it
    // vouches for the found list.
    EVAATT(selection, state.append, status);
    if (status != 0) return abandon_with(status);
    state.append = true;
}

// The rules the command's selections found, in found order. Nothing when
// no selection of this command was evaluated: the found list is then
// another command's.
std::vector<routing::PrioritisedRule> found_rules(int32_t priority) {
    std::vector<PrioritisedRule> found;
    if (!rule_command_state().append) return found;
    // The found list counts from 1. Elements of other types are passed over, and every rule kept
    // gets the one priority given.
    for (int32_t n = 1; n <= EVACNT(); ++n) {
        PrioritisedRule entry{{}, priority};
        int32_t type = 0;
        EVAGET(n, entry.rule, type);
        if (type == routing::kRuleType) found.push_back(entry);
    }
    return found;
}

// The predicate holds a reference to wanted, so it must not outlive that entry. Priority is left
// out of the comparison, which lets a rule be met again under another priority.
auto same_rule(const PrioritisedRule& wanted) {
    return [&wanted](const PrioritisedRule& entry) { return entry.rule == wanted.rule; };
}

// A rule stays in the list once. If the list holds A high and B high, and A is found with low
// priority, A keeps its place and becomes low; a new rule C goes to the end. With replace set the
// list starts empty, so finding nothing stores an empty list.
void add_working_rules() {
    const RuleCommandState& state = rule_command_state();
    std::vector<PrioritisedRule> rules;
    if (!state.replace) rules = routing::working_rules();
    for (const PrioritisedRule& found : found_rules(state.priority)) {
        const auto present = std::find_if(rules.begin(), rules.end(), same_rule(found));
        if (present != rules.end()) {
            present->priority = found.priority;
        } else {
            rules.push_back(found);
        }
    }
    routing::store_working_rules(rules);
}

void remove_working_rules() {
    std::vector<PrioritisedRule> rules = routing::working_rules();
    // The priority 0 is only a filler, since same_rule compares the references alone.
    for (const PrioritisedRule& found : found_rules(0)) std::erase_if(rules, same_rule(found));
    routing::store_working_rules(rules);
}

// The entry words fit a stored rule-set list (its count word included);
// else the list is left as it was and the limit reported.
bool fits_a_rule_set_list(std::size_t entry_words) {
    // The extra word is the count word, which the working list lacks and the stored list has.
    // Entries of kListRoom - 1 words just fit.
    if (entry_words + 1 <= routing::kListRoom) return true;
    MRSINT(1, static_cast<int32_t>(routing::kListRoom));
    ERROR(kRuleSetModule, kRuleSetListFull, true);
    return false;
}

void add_working_rule_set() {
    RuleCommandState& state = rule_command_state();
    bool plain_all = false;
    const std::vector<int32_t> selection = selection_of_rules(plain_all);
    if (plain_all) return MOLMES(kAllRulesRefused);
    if (selection.empty()) return;
    int32_t status = 0;
    // The evaluation serves here to refuse a selection that fails. What is stored is the
    // selection's own words, not the elements it found.
    EVAATT(selection, false, status);
    if (status != 0) return abandon_with(status);
    std::vector<int32_t> entries;
    // replace holds for the first selection of a command only. Once append is set, a second
    // selection reads back the list the first one stored and joins it.
    if (!state.replace || state.append) entries = routing::working_rule_sets();
    entries.insert(entries.end(), selection.begin(), selection.end());
    // Each entry is the selection's words followed by one priority word.
    entries.push_back(state.priority);
    state.append = true;
    if (fits_a_rule_set_list(entries.size())) routing::store_working_rule_sets(entries);
}

void store_working_rule_sets_on_owner() {
    if (!current_is_owner()) return;
    const std::vector<int32_t> entries = routing::working_rule_sets();
    if (entries.empty()) return;
    // The count word counts itself: 7 entry words are stored as 8 followed by those 7.
    std::vector<int32_t> list{static_cast<int32_t>(entries.size() + 1)};
    list.insert(list.end(), entries.begin(), entries.end());
    put_words(routing::kCriteria, list);
}

void add_owner_rule_set() {
    if (!current_is_owner()) return;
    const RuleCommandState& state = rule_command_state();
    bool plain_all = false;
    const std::vector<int32_t> selection = selection_of_rules(plain_all);
    if (plain_all) return MOLMES(kAllRulesRefused);
    if (selection.empty()) return;
    // The list starts as a count word alone; its value is put right once the length is known. A
    // selection of 5 words and its priority give 7 words in all, so list[0] becomes 7.
    std::vector<int32_t> list{1};
    if (!state.replace) {
        std::vector<int32_t> words;
        std::vector<routing::CriteriaEntry> entries;
        // A damaged list is not added to: it is begun anew.
        if (routing::read_criteria(words, entries) && !entries.empty()) {
            // words[0] is the stored length with the count word included, so exactly the used part
            // is copied and the new entry follows directly after it.
            list.assign(words.begin(), words.begin() + words[0]);
        }
    }
    list.insert(list.end(), selection.begin(), selection.end());
    list.push_back(state.priority);
    // Checked before the put, so an owner whose list has no room for the entry keeps its old list.
    // The count word is taken off because the check adds it again.
    if (!fits_a_rule_set_list(list.size() - 1)) return;
    list[0] = static_cast<int32_t>(list.size());
    put_words(routing::kCriteria, list);
}

void clear_owner_rule_sets() {
    // The single word 0 stands for an empty list.
    if (current_is_owner()) put_words(routing::kCriteria, std::array{0});
}

void start_new_list(int32_t priority) {
    RuleCommandState& state = rule_command_state();
    state.replace = true;
    state.append = false;
    // A priority of 0 keeps the one set before, as step 8 uses it; steps 11 and 12 set high and
    // low.
    if (priority != 0) state.priority = priority;
}

}  // namespace

RuleCommandState& rule_command_state() {
    // One state for the whole program, which is how the separate GRULE calls of one command pass
    // settings to each other.
    static RuleCommandState state;
    return state;
}

// Runs one step of a command per call; unknown steps do nothing. Steps 8, 11 and 12 open a list
// and must come before the selections of step 10, whose findings steps 9 and 7 then add or remove.
// Steps 5 and 17 take their selection themselves.
void GRULE(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("router/GRULE");
    switch (step) {
        case 2: return store_selection();
        case 3: return store_expression(kRuleTest);
        case 4: return store_expression(kRuleAction);
        case 19:
            // The word 0 marks the rule as having no action; rule_expression reads it back as
            // empty.
            if (current_is_rule()) put_words(kRuleAction, std::array{0});
            return;
        case 6: return apply_governing_rule();
        case 11: return start_new_list(routing::kHighPriority);
        case 12: return start_new_list(routing::kLowPriority);
        // Turns replacement into addition. It must follow steps 8, 11 or 12, because each of them
        // sets replace again.
        case 13: rule_command_state().replace = false; return;
        case 8: return start_new_list(0);
        case 10: return select_working_rules();
        case 9: return add_working_rules();
        case 7: return remove_working_rules();
        case 5: return add_working_rule_set();
        case 14: return store_working_rule_sets_on_owner();
        case 17: return add_owner_rule_set();
        case 18: return clear_owner_rule_sets();
        // Steps 15 and 16 switch the rule hierarchy off and on. GRGTRL reads the switch, so it
        // decides whether the working rules are searched at all.
        case 15: return RTSHIE(logical_word(false));
        case 16: return RTSHIE(kRoutineTrue);
        case 1: current_is_rule(); return;
        default: return;
    }
}

}  // namespace krv
