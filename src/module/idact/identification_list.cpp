// Building the identification list, and handing the finished identifier out.
#include "module/idact/identification_list.h"

#include <algorithm>

#include "database/project/command_abort.h"
#include "language/expressions/save_stack.h"
#include "language/values/element_identifiers.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Keeps one static list and uses it like a stack of identifiers. IDDINI saves the outer
// identifier's state and reserves two header words, appends advance next_free, and IDDFIN fills in
// the length and sets next_free back to the start. The finished words are then still in place, but
// the next append writes over them, so IDGTST or IDGTEV must read them first. A failure does not
// stop the building: it waits in error and becomes the status at IDDFIN.
constexpr int32_t kLastSingleWordPosition = kIdentificationListWords - 1;

bool in_list(int32_t position) { return position >= 1 && position <= kIdentificationListWords; }

}  // namespace

IdentificationListRecord& identification_list() {
    static IdentificationListRecord record;
    return record;
}

void IDAINI() {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/IDAINI");
    IdentificationListRecord& list = identification_list();
    // Positions count from 1, which is why the array has one word more than the list.
    list.next_free = 1;
    list.status = kNoIdentifier;
    list.error = 0;
}

void IDDINI(int32_t first, int32_t null_allowed) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/IDDINI");
    IdentificationListRecord& list = identification_list();
    ATPUSH(list.error, kErrorWordTag);
    // Pushed last, so IDDFIN has to pop it first; a change of order here needs the same change
    // there.
    ATPUSH(list.next_free, kStartPositionTag);
    list.error = 0;
    list.null_allowed = null_allowed;
    // The length and kind words need two positions; without them the
    // identifier is refused rather than written past the list.
    if (list.next_free > kLastSingleWordPosition) {
        list.error = kListFull;
        return;
    }
    list.words[static_cast<std::size_t>(list.next_free)] = 0;
    list.words[static_cast<std::size_t>(list.next_free) + 1] = (first & 1) != 0 ? 1 : 2;
    list.next_free += 2;
}

void IDDFIN() {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/IDDFIN");
    IdentificationListRecord& list = identification_list();
    int32_t start = 0;
    int32_t status = 0;
    ATPOP(start, kStartPositionTag, status);
    if (status != 0) {
        MOLMES(status);
        return;
    }
    // An identifier started at 1 with one type item holds the length, the kind, the type and code
    // 6; next_free is then 5 and the length 5 - 1 = 4. The check matters when the list is full,
    // since a start of 501 lies outside the array.
    if (in_list(start)) list.words[static_cast<std::size_t>(start)] = list.next_free - start;
    list.next_free = start;
    list.status = list.error;
    // The status must be taken from the inner error word before this pop brings the outer one
    // back. A nested failure thus marks the nested identifier and does not by itself mark the
    // outer one.
    ATPOP(list.error, kErrorWordTag, status);
    if (status != 0) MOLMES(status);
}

void IDBST1(int32_t word) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/IDBST1");
    IdentificationListRecord& list = identification_list();
    if (list.next_free >= kIdentificationListWords || list.next_free < 1) {
        list.error = kListFull;
    } else {
        list.words[static_cast<std::size_t>(list.next_free++)] = word;
    }
    // An append may land on the last finished identifier, so its status is withdrawn even when the
    // word itself did not fit.
    list.status = kNoIdentifier;
}

void IDBSTK(std::span<const int32_t> words, int32_t n) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/IDBSTK");
    IdentificationListRecord& list = identification_list();
    n = std::clamp(n, 0, static_cast<int32_t>(words.size()));
    // The last word lands on next_free + n - 1: 3 words at 498 end on 500 and fit, while 4 would
    // end on 501 and none of them is written.
    if (list.next_free < 1 || list.next_free + n - 1 > kIdentificationListWords) {
        list.error = kListFull;
        return;
    }
    std::copy_n(words.begin(), n, list.words.begin() + list.next_free);
    list.next_free += n;
}

void IDGTST(std::span<int32_t> words, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/IDGTST");
    const IdentificationListRecord& list = identification_list();
    status = list.status;
    if (status != 0) return;
    // Only a length that stays inside the list and the caller's room is a
    // finished identifier; anything else was overwritten since.
    const int32_t start = list.next_free;
    const int32_t length = in_list(start) ? list.words[static_cast<std::size_t>(start)] : 0;
    if (length < 2 || start + length - 1 > kIdentificationListWords ||
        length > static_cast<int32_t>(words.size())) {
        status = kNoIdentifier;
        return;
    }
    std::copy_n(list.words.begin() + start, length, words.begin());
}

void IDGTEV(std::array<int32_t, 2>& reference, int32_t& type, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/IDGTEV");
    std::array<int32_t, kIdentificationListWords> block{};
    IDGTST(block, status);
    if (status != 0) return;
    IDEVST(std::span<const int32_t>(block).first(static_cast<std::size_t>(block[0])), reference, type, status);
}

int32_t IDNOUN() {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/IDNOUN");
    return identification_list().stored_type;
}

void IDGETN(int32_t& type) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/IDGETN");
    type = identification_list().stored_type;
}

void append_item(std::span<const int32_t> operands, int32_t code) {
    // When the operands do not fit, the code may still be written, but IDBST1 does not clear the
    // 101 in error, so IDDFIN marks the identifier as failed.
    IDBSTK(operands, static_cast<int32_t>(operands.size()));
    IDBST1(code);
}

// The last failure stands: a later one replaces it, and a later successful append does not clear
// it.
void set_identifier_error(int32_t status) { identification_list().error = status; }

void unknown_identification_step() {
    constexpr int32_t kStepNotKnown = 160;
    MOLMES(kStepNotKnown);
    LABORT();
}

}  // namespace krv
