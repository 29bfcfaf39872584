/*
 * Runs one part numbering on the identified element held in the shared numbering record, which
 * must be filled in beforehand. The highest number so far is read first, PRTBSC and PRTCRE then do
 * the walk, and the run ends either in PRTCHK or in PRTSRT followed by the write of the new
 * highest number. The steps report through the record's error and stop flags instead of return
 * values, so the order in which those are set and tested decides how far a run gets.
 */
#include <array>

#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/spool/prtnum/branch_chaining.h"
#include "drawings/spool/prtnum/number_assignment.h"
#include "drawings/spool/prtnum/number_check.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/numbering_trace.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "drawings/spool/prtnum/part_numbering_command.h"
#include "drawings/spool/spool_store.h"
#include "model/catalogue/bolting.h"
#include "model/catalogue/pplib/ppoint_answer_memo.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {

namespace {


void raise_on(int32_t module, int32_t number, const std::array<int32_t, 2>& element) {
    MRSREF(1, element);
    ERROR(module, number, true);
}

void raise_attribute(int32_t number, int32_t attribute, const std::array<int32_t, 2>& element) {
    MRSHSH(1, attribute);
    raise_on(kNumberingModule, number, element);
}

// An integer of the current element; a value never set reads as 0. False
// (the kernel error cleared) when it cannot be read.
bool read_count(int32_t attribute, int32_t& value) {
    value = 0;
    DGETI(attribute, value);
    // The status is saved before the clear, because the no-value case is told apart only
    // afterwards.
    const int32_t status = db_last_error();
    if (status == 0) return true;
    db_clear_error();
    value = 0;
    return status == kKernelNoValue;
}

void write_highest_number(NumberingRecord& record) {
    using namespace numbering_names;
    // The steps before may have moved the current element, so the identified one is gone to again.
    // If that fails, neither attribute is written.
    DGOTO(record.identified_element);
    if (db_last_error() != 0) {
        db_clear_error();
        raise_on(kNumberingModule, 282, record.identified_element);
        return;
    }
    bool ok = false;
    BPUTI(kHighestNumber, record.highest_number, record.identified_element, record.identified_type, ok);
    if (!ok) raise_attribute(296, kHighestNumber, record.identified_element);
    if (record.identified_type == kSpoolDrawing) {
        BPUTL(kDeliveryUsed, record.delivery_flag, record.identified_element, record.identified_type, ok);
        if (!ok) raise_attribute(296, kDeliveryUsed, record.identified_element);
    }
}

// Steps 2 to 8 of the run; the caller keeps the stack and ends with PRTDEL.
void number_identified_element(NumberingRecord& record) {
    using namespace numbering_names;
    const std::array<int32_t, 2> element = record.identified_element;
    DGOTO(element);
    if (db_last_error() != 0) {
        db_clear_error();
        raise_on(kNumberingModule, 282, element);
        // Flagged without a return, so that check mode still reaches PRTCHK below.
        record.error_flag = kRoutineTrue;
    } else {
        if (record.identified_type == kSpoolDrawing) {
            int32_t state = 0;
            SPDCHK(element, state);
            // A state other than 0 ends the step at once, even in check mode.
            if (state != 0) {
                raise_on(kSpoolingModule, 6, element);
                record.error_flag = kRoutineTrue;
                return;
            }
        }
        if (!read_count(kHighestNumber, record.highest_number)) {
            raise_attribute(283, kHighestNumber, element);
            record.error_flag = kRoutineTrue;
        }
        if (numbering_debug_level() > 0) MTRINT("PMAX = ", record.highest_number, true);
        if (!is_true_word(record.error_flag) && is_true_word(record.per_spool)) {
            int32_t highest_spool = 0;
            if (!read_count(kHighestSpool, highest_spool)) {
                raise_attribute(283, kHighestSpool, element);
                record.stop_flag = kRoutineTrue;
            } else if (highest_spool < 1) {
                // A highest spool below 1 is only a warning: it goes to the message store and the
                // run continues.
                MRSREF(1, element);
                PRTERR(kNumberingModule, 286, kRoutineTrue);
            }
        }
        // Only the stop flag skips these two. After an unreadable highest number they still run,
        // and the error flag withholds the numbering further down.
        if (!is_true_word(record.stop_flag)) {
            PRTBSC();
            PRTCRE();
        }
    }
    if (record.mode == kModeCheck) {
        PRTCHK();
        return;
    }
    if (is_true_word(record.error_flag) || is_true_word(record.stop_flag)) {
        raise_on(kNumberingModule, 291, element);
        return;
    }
    // The assignment comes before the write. If 12 was read from the element, the record starts at
    // 12, and whatever it holds once PRTSRT returns is stored.
    PRTSRT();
    write_highest_number(record);
}

}  // namespace

void PRTRUN() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTRUN");
    NumberingRecord& record = numbering_record();
    // Declared before the two kept memories, so it is released after them.
    const DB_StackGuard keep;
    // The walk, the joints' bolting and the tube lengths read each member's
    // p-points many times over; the numbers written drop what was kept. The
    // joints' bolting searches the same specifications joint after joint.
    const PpointAnswersKept answers;
    const BoltSearchesKept searches;
    USFATL(false);
    USTMET(std::array<char, 3>{' ', ' ', ' '});
    number_identified_element(record);
    // The early returns above leave only the inner function, so this also runs after a check or a
    // refused numbering.
    PRTDEL();
}

}  // namespace krv
