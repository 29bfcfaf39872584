// The colour-rule record, its start and the choice of set.
#include "database/project/command_abort.h"
#include "graphics/drawlist/colsel/rule_numbers.h"
#include "graphics/drawlist/drawlist_start.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kUnknownStep = 160;

}  // namespace

// One record, made on the first call, is shared by the commands, the queries and the colouring of
// elements.
ColourRuleRecord& colour_rule_record() {
    static ColourRuleRecord record;
    return record;
}

ColourRuleSet& colour_rule_set(int32_t set) {
    // Any number but the export set's gives the display set, so callers that must refuse other
    // numbers, such as KRVCOL, check before they come here.
    return colour_rule_record().sets[set == kExportRuleSet ? 0 : 1];
}

void COLINI() {
    const RoutineTrace<kGeneralCommandsFlag> trace("colsel/COLINI");
    ColourRuleRecord& record = colour_rule_record();
    // Assigned in place: references to a set stay valid, but those to its rules do not.
    for (ColourRuleSet& set : record.sets) set = ColourRuleSet{};
    record.held_selection.clear();
    record.held_rule = ColourRule{};
    record.held_number = 0;
}

int32_t token_rule_number(const ColourRuleSet& set) {
    const int32_t number = TKVALI();
    // Testing below 1 first keeps a negative number from turning into a huge unsigned one. An
    // empty set refuses every number.
    if (number < 1 || static_cast<std::size_t>(number) > set.rules.size()) {
        MRSINT(1, number);
        refuse_command(kColourRuleModule, kNoSuchColourRule);
        return 0;
    }
    return number;
}

void refuse_unknown_step() {
    MOLMES(kUnknownStep);
    LABORT();
}

// The export set keeps its own state.
void set_automatic_colouring(bool on) { colour_rule_set(kDisplayRuleSet).on = on; }

void KRVCOL(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("colsel/KRVCOL");
    if (step != kExportRuleSet && step != kDisplayRuleSet) {
        refuse_unknown_step();
        return;
    }
    colour_rule_record().current_set = step;
}

}  // namespace krv
