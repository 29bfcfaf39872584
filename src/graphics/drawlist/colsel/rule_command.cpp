// The AUTOCOLOUR command's steps on the current set. A refused step leaves
// the set as it was.
#include <algorithm>

#include "database/project/command_abort.h"
#include "graphics/drawlist/colsel/rule_numbers.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/opcodes.h"
#include "module/sp/token_accessors.h"
#include "query/selection_buffers.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

void abandon_status(int32_t status) {
    MOLMES(status);
    LABORT();
}

// The words the compile action left, cut to their length word; empty with
// the status on failure.
std::vector<int32_t> compiled_expression(int32_t& status) {
    std::vector<int32_t> code(kCodeStreamWords);
    int32_t type = 0;
    EXGTST(code, type, status);
    if (status != 0) return {};
    code.resize(static_cast<std::size_t>(std::clamp(code[0], 1, kCodeStreamWords)));
    return code;
}

void delete_rule(ColourRuleRecord& record, ColourRuleSet& set) {
    const int32_t number = token_rule_number(set);
    if (number == 0) return;
    set.rules.erase(set.rules.begin() + (number - 1));
    // Places behind the deleted rule have moved down: a held place is stale.
    record.held_number = 0;
}

void hold_rule(ColourRuleRecord& record, const ColourRuleSet& set) {
    const int32_t number = token_rule_number(set);
    if (number == 0) return;
    record.held_rule = set.rules[static_cast<std::size_t>(number - 1)];
    record.held_number = number;
}

void move_held_rule(ColourRuleRecord& record, ColourRuleSet& set) {
    const int32_t target = token_rule_number(set);
    if (target == 0 || record.held_number == 0) return;
    const int32_t from = record.held_number;
    record.held_number = 0;
    if (target == from) return;
    // Taking the rule out first and putting the held copy at the target
    // keeps every other rule's order, whichever way it moves.
    set.rules.erase(set.rules.begin() + (from - 1));
    set.rules.insert(set.rules.begin() + (target - 1), record.held_rule);
}

void refuse_another_rule() {
    // The number the rule would take, for the message's insert.
    MRSINT(1, static_cast<int32_t>(kMostColourRules) + 1);
    refuse_command(kColourRuleModule, kNoSuchColourRule);
}

void start_rule(ColourRuleRecord& record, const ColourRuleSet& set) {
    if (set.rules.size() >= kMostColourRules) return refuse_another_rule();
    std::vector<int32_t> words(kSelectionBufferWords);
    int32_t status = 0;
    ATGTST(words, status);
    if (status != 0) return abandon_status(status);
    words.resize(static_cast<std::size_t>(std::clamp<int32_t>(words[0], 1, static_cast<int32_t>(words.size()))));
    record.held_selection = std::move(words);
}

void add_colour(const ColourRuleRecord& record, ColourRuleSet& set) {
    if (set.rules.size() >= kMostColourRules) return refuse_another_rule();
    int32_t status = 0;
    std::vector<int32_t> code = compiled_expression(status);
    if (status != 0) return abandon_status(status);
    // The rule takes its own copy of the held selection.
    set.rules.push_back(ColourRule{record.held_selection, std::move(code), {}, false, {}});
}

void add_translucency(ColourRuleSet& set) {
    if (set.rules.empty()) return;
    int32_t status = 0;
    std::vector<int32_t> code = compiled_expression(status);
    if (status != 0) {
        // The rule the same command began is not left half made.
        set.rules.pop_back();
        return abandon_status(status);
    }
    set.rules.back().translucency = std::move(code);
}

}  // namespace

void COLSEL(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("colsel/COLSEL");
    ColourRuleRecord& record = colour_rule_record();
    ColourRuleSet& set = colour_rule_set(record.current_set);
    switch (step) {
        case 1: set.on = true; break;
        case 2: set.on = false; break;
        case 3:
            set.rules.clear();
            record.held_number = 0;
            break;
        case 4: delete_rule(record, set); break;
        case 5: hold_rule(record, set); break;
        case 6: move_held_rule(record, set); break;
        case 7: start_rule(record, set); break;
        case 8: add_colour(record, set); break;
        case 9: add_translucency(set); break;
        case 10:
            if (!set.rules.empty()) set.rules.back().edges = (TKONOF() & 1) != 0;
            break;
        case 11: set.update = (TKONOF() & 1) != 0; break;
        default: refuse_unknown_step(); break;
    }
}

}  // namespace krv
