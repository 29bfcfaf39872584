// SPOOLNUMBER: the mode, function and prefix settings the command keeps,
// the element it names, and the run that numbers that element's branches.
#include <array>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "drawings/spool/prtnum/branch_chaining.h"
#include "drawings/spool/prtnum/number_removal.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "drawings/spool/splnum/spool_name_codes.h"
#include "drawings/spool/splnum/spool_number_texts.h"
#include "drawings/spool/splnum/spool_numbering.h"
#include "drawings/spool/splnum/spool_numbering_record.h"
#include "drawings/spool/splnum/spool_text_access.h"
#include "model/catalogue/krvcat/identified_element.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kWrongType = 281;
constexpr int32_t kUnreachable = 282;
constexpr int32_t kHighestUnreadable = 283;
constexpr int32_t kNumberingFailed = 379;
constexpr int32_t kRemovalFailed = 380;
constexpr int32_t kCheckDifferences = 381;
constexpr int32_t kGeneralModule = 41;
constexpr int32_t kTextTooLong = 79;
// The status that means only that no highest number is stored yet; run() then starts from 0
// instead of failing.
constexpr int32_t kNoValue = 18;
// Room for a prefix token of any length: only its length is needed past 40.
constexpr std::size_t kPrefixTokenRoom = 1024;

void element_message(int32_t number, const std::array<int32_t, 2>& element) {
    MRSREF(1, element);
    ERROR(spool_names::kNumberingModule, number, true);
}

// Moves the current element to the named one. On failure it clears the kernel error and reports
// the element, so callers only have to stop. Callers hold a DB_StackGuard around it because the
// position changes.
bool go_named() {
    DGOTO(numbering_record().identified_element);
    if (db_last_error() == 0) return true;
    db_clear_error();
    element_message(kUnreachable, numbering_record().identified_element);
    return false;
}

// Acts in the number and renumber modes only; in the others the existing texts stay.
void clear_named() {
    if (spool_numbering_mode() != kSpoolModeNumber && spool_numbering_mode() != kSpoolModeRenumber) return;
    const DB_StackGuard keep;
    if (!go_named()) return;
    PRTSCN(PRTCLR);
}

// One run over the named element: reset the run state, read the highest number, settle the prefix,
// number the branches, then report or store the outcome. error_flag, kept in the shared numbering
// record, decides whether numbering happens and which message follows.
void run() {
    SpoolNumberingRecord& record = spool_numbering_record();
    NumberingRecord& work = numbering_record();
    const int32_t mode = spool_numbering_mode();
    // The mark function's work is blanking markers, which check mode does not do, so this pair
    // leaves before any state is touched.
    if (mode == kSpoolModeCheck && record.function == kSpoolFunctionMark) return;
    {
        // The inner block ends the guard's life before PRTDEL is called.
        const DB_StackGuard keep;
        // The record outlives a command, so values left by the previous run must be cleared here.
        // function and the user's prefix are settings and are kept.
        record.smax = 0;
        record.current_spool = 0;
        record.check_flag = false;
        record.marker_pending = false;
        work.error_flag = 0;
        if (!go_named()) {
            work.error_flag = -1;
        } else {
            int32_t highest = 0;
            DGETI(spool_names::kHighest, highest);
            const int32_t status = db_last_error();
            db_clear_error();
            if (status == 0) {
                record.smax = highest;
            } else if (status != kNoValue) {
                // Any status other than "no value" stops the run, since numbering from a wrong
                // highest number could give out numbers already in use.
                MRSHSH(1, spool_names::kHighest);
                MRSREF(1, work.identified_element);
                ERROR(spool_names::kNumberingModule, kHighestUnreadable, true);
                work.error_flag = -1;
            }
        }
        if (!(work.error_flag != 0)) {
            // Must be emptied before the scan, because SPLPRE returns at once when a working
            // prefix is present.
            record.working_prefix = {};
            // Number mode uses the prefix the user set, or none. The other modes scan the existing
            // texts for one and ignore the user's setting.
            if (mode == kSpoolModeNumber) {
                if (record.prefix_set) record.working_prefix = record.prefix;
            } else {
                PRTSCN(SPLPRE);
            }
            PRTBSC();
            SPLCRE();
        }
        // Check and mark runs end with at most a message and leave the stored highest number
        // alone. It is written back only after numbering without an error.
        if (mode == kSpoolModeCheck) {
            if (record.check_flag) element_message(kCheckDifferences, work.identified_element);
        } else if (record.function == kSpoolFunctionMark) {
            if ((work.error_flag != 0)) element_message(kRemovalFailed, work.identified_element);
        } else if ((work.error_flag != 0)) {
            // The current element may have moved during numbering, so the named one is made
            // current again before the attribute is written.
            element_message(kNumberingFailed, work.identified_element);
        } else if (go_named()) {
            // Stored under the attribute it was read from, so the next run goes on from here.
            DPUTI(spool_names::kHighest, record.smax);
            if (db_last_error() != 0) {
                db_clear_error();
                MRSREF(1, work.identified_element);
                MRSHSH(1, spool_names::kHighest);
                ERROR(spool_names::kNumberingModule, spool_names::kNotWritten, true);
            }
        }
    }
    PRTDEL();
}

// The second list type is accepted only with the mark function, so step 8 has to come before step
// 11 for such an element.
bool accepted_type(int32_t type) {
    return type == spool_names::kPipe || type == spool_names::kBranch || type == spool_names::kFirstList ||
           (type == spool_names::kSecondList && spool_numbering_record().function == kSpoolFunctionMark);
}

void take_prefix() {
    SpoolNumberingRecord& record = spool_numbering_record();
    std::vector<int32_t> token(kPrefixTokenRoom);
    const int32_t length = TKNUMA(token);
    // A token over the limit is refused whole rather than cut, and the earlier prefix and its flag
    // remain in force. With room for 40, a token of 41 characters is refused.
    if (length > kSpoolPrefixRoom) {
        MRSINT(1, kSpoolPrefixRoom);
        ERROR(kGeneralModule, kTextTooLong, true);
        return;
    }
    std::string text;
    for (int32_t i = 0; i < length; ++i) text.push_back(static_cast<char>(token[static_cast<std::size_t>(i)]));
    assign_counted(record.prefix, text);
    record.prefix_set = true;
}

}  // namespace

// Each call carries out one step of the command, and the settings persist in the shared records
// between calls. Step 5 must succeed before steps 6, 7 and 11 have any effect.
void SPLNU(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("splnum/SPLNU");
    SpoolNumberingRecord& record = spool_numbering_record();
    NumberingRecord& work = numbering_record();
    switch (step) {
        case 1:
        case 2:
        case 3:
        case 4:
            // For steps 1 to 4 the step number is itself the mode. Only step 3 also resets the
            // function; the other modes keep the one chosen last.
            set_spool_numbering_mode(step);
            if (step == 3) record.function = kSpoolFunctionPlain;
            return;
        case 5: {
            work.mode = kModeNone;
            std::array<int32_t, 2> element{};
            int32_t type = 0;
            record.identified = catalogue_identification::identified_element(element, type);
            // The previous element stays in the record after a failure, but identified is now
            // false, so no later step uses it.
            if (!record.identified) return;
            work.identified_element = element;
            work.identified_type = type;
            return;
        }
        case 6:
            if (record.identified) clear_named();
            return;
        case 7:
            if (record.identified) run();
            return;
        case 8: record.function = kSpoolFunctionMark; return;
        case 9: record.function = kSpoolFunctionMarkers; return;
        case 10: record.function = kSpoolFunctionFull; return;
        case 11:
            if (!record.identified || accepted_type(work.identified_type)) return;
            element_message(kWrongType, work.identified_element);
            // Dropped before the abort, so that a later clear or run step does nothing with the
            // rejected element.
            record.identified = false;
            LABORT();
            return;
        case 12: take_prefix(); return;
        // Only the flag goes off; the prefix text stays in the record.
        case 13: record.prefix_set = false; return;
        default: return;
    }
}

}  // namespace krv
