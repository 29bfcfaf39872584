// FINISH and the module switch: the options of the command, then the work
// saved and the module ended, which ends the program or starts the other
// module.
#include "database/project/adminlib/administration_routines.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/mdbact/project_commands.h"
#include "database/project/mdbact/word_token.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/name_forms.h"
#include "database/project/sysdblib/session_queries.h"
#include "database/project/sysdblib/slot_walk.h"
#include "language/macro/command_engine.h"
#include "module/module_end.h"
#include "module/scmechanism/plug_table.h"
#include "module/sp/scanner_values.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr int32_t kModuleNumber = name_code("SMNO");
constexpr int32_t kTerminalDevice = 11;
constexpr int32_t kFirstModuleStep = 11;
// Steps from 11 to 99 are module numbers themselves, while from 100 up the module is the step less
// 100. Small numbers need the offset because the low steps are actions: step 61 means module 61,
// step 103 means module 3.
constexpr int32_t kOffsetModuleSteps = 100;

int32_t logical(bool value) { return value ? -1 : 0; }

// Resets the options to saving, not ending, not negated and no module, so nothing carries over
// from an earlier command. It has to run before the steps that fill the record.
void start() {
    if (ZEKAFN()) return refuse_command(46, 89);
    module_switch_state() = ModuleSwitchRecord{};
}

// The module named by the word: its element "/NAME*" of the system database.
void module_by_name() {
    const KeptPosition kept;
    if (!reach_named(kSystemDbno, stored_name(NamedElement::module, word_token(kWordLetters)))) {
        return refuse_command(43, 3);
    }
    // Reached only when the name was found; after a refusal the record keeps the module it had.
    module_switch_state().module = current_integer(kModuleNumber);
}

// Ending the program enters no module, so only a switch asks whether the
// module may be entered.
bool may_enter(const ModuleSwitchRecord& record) {
    if (record.end) return true;
    int32_t status = 0;
    SMOMDB(record.module, status);
    if (status == kNoSuchModule) refuse_command(43, 3);
    if (status == kModuleNeedsMdb) refuse_command(39, 15);
    return status == 0;
}

void execute() {
    // A copy, so the options stay fixed through the calls below even if one of them changes the
    // shared record.
    const ModuleSwitchRecord record = module_switch_state();
    // With no module given, while running as module 0 outside graphics mode on device 11, the
    // command does nothing: no save, no plug call and no end.
    if (record.module == 0 && UQRMOD() == 0 && (QRYMOD() & kGraphicsMode) == 0 && QRYDEV() == kTerminalDevice) return;
    // Asked before saving, so a refused switch leaves the work and the running module as they
    // were.
    if (!may_enter(record)) return;
    // A failed save abandons here, before the plug and MVTERM, so the module is not ended with its
    // work unsaved.
    if (record.save && SAVDB(0) == 0) {
        MDBERR();
        return LABORT();
    }
    SCFINP(logical(record.save));
    // The sign carries the negate option: module 61 goes as -61, while 0 stays 0 either way.
    MVTERM(logical(record.end), logical(record.save), 0, record.negate ? -record.module : record.module);
}

}  // namespace

ModuleSwitchRecord& module_switch_state() {
    static ModuleSwitchRecord record;
    return record;
}

// Does nothing when no plug is stored or the stored value yields no routine.
void SCFINP(int32_t save) {
    bool found = false;
    PlugValue value{};
    GTPLUG(kFinishPreparePlug, found, value);
    if (!found) return;
    if (FinishPreparePlugRoutine routine = plug_routine<void(int32_t)>(value)) routine(save);
}

void SMODUL(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("mdbact/SMODUL");
    // The larger bound is tested first, since a step such as 103 would also pass the test against
    // 11 and be taken as module 103.
    if (step >= kOffsetModuleSteps) {
        module_switch_state().module = step - kOffsetModuleSteps;
        return;
    }
    if (step >= kFirstModuleStep) {
        module_switch_state().module = step;
        return;
    }
    switch (step) {
        case 1: return start();
        case 2: module_switch_state().save = false; return;
        case 3: module_switch_state().end = true; return;
        case 4: module_switch_state().negate = true; return;
        case 5: return execute();
        case 6: return module_by_name();
        default: return refuse_command(1, 2);
    }
}

}  // namespace krv
