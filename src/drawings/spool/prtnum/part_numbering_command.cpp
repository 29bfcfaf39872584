/*
 * Carries out the part numbering command one recorded step at a time. The early steps put the
 * mode, the options and the identified element into the shared numbering record; steps 7 and 8
 * then act on that record, to number the parts or to remove their numbers. Identification must
 * therefore come before either of them. A refused element raises a flag that turns both acting
 * steps into nothing until step 1 of a later command lowers it.
 */
#include "drawings/spool/prtnum/part_numbering_command.h"

#include <array>

#include "database/changes/modification_checks.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "drawings/spool/prtnum/number_removal.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/protection_off.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

constexpr int32_t kRefusedType = 281;
constexpr int32_t kUnreachable = 282;

// A command whose element was refused runs nothing more, even where the
// abandoned command's later steps still arrive.
bool& element_refused() {
    static bool refused = false;
    return refused;
}

bool numberable(int32_t type) {
    using namespace numbering_names;
    return type == kBranch || type == kPipe || type == kListElement || type == kListGroup || type == kSpoolDrawing;
}

// Choosing a mode also clears the delivery flag, so step 10 counts only when it arrives after the
// mode step.
void set_mode(NumberingRecord& record, int32_t mode) {
    record.mode = mode;
    record.delivery_flag = 0;
}

// The record is shared, so what an earlier run counted must be zeroed before a new one. The mode,
// the options and the identified element are left alone, since the run still needs them.
void reset_counters(NumberingRecord& record) {
    record.tube_id_counter = 0;
    record.highest_number = 0;
    record.entry_count = 0;
    record.branch_number = 0;
    record.highest_spool = 0;
    record.error_flag = 0;
    record.warning_flag = 0;
    record.stop_flag = 0;
}

}  // namespace

void PRTNU(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTNU");
    NumberingRecord& record = numbering_record();
    switch (step) {
        case 1:
            record.per_spool = kRoutineTrue;
            record.delivery_flag = 0;
            element_refused() = false;
            break;
        case 2: set_mode(record, kModeNumber); break;
        case 3: set_mode(record, kModeUpdate); break;
        case 4: set_mode(record, kModeRenumber); break;
        case 5: set_mode(record, kModeCheck); break;
        case 6:
            spool_removal_flag() = 0;
            PRTGID();
            break;
        case 7: {
            if (element_refused()) break;
            reset_counters(record);
            // Lives until the closing brace of the case, so it spans both SPRTEL and the run.
            const ProtectionOff unprotected;
            SPRTEL();
            PRTRUN();
            break;
        }
        case 8: {
            if (element_refused()) break;
            const ProtectionOff unprotected;
            SPRTEL();
            PRTREM();
            break;
        }
        // Step 1 turns numbering per spool on, so that is the default. Once it is off, PRTSPL
        // answers 1 for any part.
        case 9: record.per_spool = 0; break;
        case 10: record.delivery_flag = kRoutineTrue; break;
        default: break;
    }
}

void PRTGID() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTGID");
    NumberingRecord& record = numbering_record();
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status != 0) {
        // The run that follows finds no element and says so.
        record.identified_element = {};
        record.identified_type = 0;
        MOLMES(status);
        return;
    }
    if (!numberable(type)) {
        // The record keeps whatever element it held before, so this flag is what stops steps 7 and
        // 8 from working on that earlier element.
        element_refused() = true;
        MRSREF(1, element);
        refuse_command(kNumberingModule, kRefusedType);
        return;
    }
    record.identified_element = element;
    record.identified_type = type;
}

void PRTREM() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTREM");
    const NumberingRecord& record = numbering_record();
    // Update and check modes leave here, before the current element is moved or a number is
    // touched.
    if (record.mode != kModeNumber && record.mode != kModeRenumber) return;
    const DB_StackGuard keep;
    DGOTO(record.identified_element);
    if (db_last_error() != 0) {
        db_clear_error();
        MRSREF(1, record.identified_element);
        ERROR(kNumberingModule, kUnreachable, true);
        return;
    }
    // The scan starts from the element that DGOTO made current, with PRTCLR passed in as its
    // action.
    PRTSCN(&PRTCLR);
}

}  // namespace krv
