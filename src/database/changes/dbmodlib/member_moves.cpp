// Moving an existing element into or within a members list: include from
// another owner, reorder within the owner, insertion into and removal from a
// list without touching the element's owner, and the bare insertion. Include
// and reorder are all-or-nothing: a refused insertion puts the element back
// where it stood.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Words = std::span<const int32_t, 2>;

// A group lists elements it does not own; nothing is included into one.
constexpr int32_t kIncludeGroupType = 956212;

constexpr int32_t kKernelTypeRefused = 4;
constexpr int32_t kKernelNoMembers = 5;

constexpr int32_t kMoveKernelRefused = 166;
constexpr int32_t kMoveNotAllowed = 851;
constexpr int32_t kOtherDatabase = 852;
constexpr int32_t kIncludeGroupOwner = 854;
constexpr int32_t kNotAMember = 855;
constexpr int32_t kAlreadyAMember = 856;
constexpr int32_t kBelowItself = 858;

int32_t take_error() {
    const int32_t code = db_last_error();
    db_clear_error();
    return code;
}

int32_t move_refusal(int32_t code) {
    MRSINT(1, code);
    return kMoveKernelRefused;
}

int32_t kept_check_error() {
    int32_t kept = 0;
    BPGETE(kept);
    return kept;
}

bool primary_type(int32_t type) {
    int32_t value = 0;
    DGETEL(type, kDbSettingPrimary, value);
    return take_error() == 0 && value == 1;
}

// A saved current-element stack, restored or dropped exactly once.
class SavedStack {
public:
    SavedStack() {
        DSAVE(number_);
        held_ = take_error() == 0;
    }
    SavedStack(const SavedStack&) = delete;
    SavedStack& operator=(const SavedStack&) = delete;
    ~SavedStack() { restore(); }

    void restore() {
        if (!held_) return;
        DRESTO(number_);
        db_clear_error();
        held_ = false;
    }
    void drop() {
        if (!held_) return;
        DDEST(number_);
        db_clear_error();
        held_ = false;
    }

private:
    int32_t number_ = 0;
    bool held_ = false;
};

// Looks for the element among the current element's members; the owner stays
// current. The kernel's answer: 0 found, 5 the element takes no members,
// anything else not found.
int32_t find_member(Words element) {
    DFINDF(kDbDirectionFromStart, kDbSettingReference, element);
    const int32_t code = take_error();
    if (code == 0) {
        DRETUR();
        db_clear_error();
    }
    return code;
}

// The insertion of the element at the owner's position; the status of a
// refusal, whose inserts name the element's and the owner's types.
int32_t insert_at(int32_t direction, Words element, int32_t type, int32_t owner_type) {
    DINSER(direction, element);
    const int32_t code = take_error();
    if (code == 0) return 0;
    if (code != kKernelTypeRefused) return move_refusal(code);
    MRSHSH(1, type);
    MRSHSH(2, owner_type);
    return kMoveNotAllowed;
}

// Puts the element back into the current element's list at the place of
// number (from 1) that it left; the end of the list when that place is gone
// or the insertion there fails. A put-back that fails twice is printed.
void put_back(Words element, int32_t number) {
    bool placed = false;
    if (number >= 1 && db_move_down(kDbDirectionFromStart, number) != 0 && db_return() != 0) {
        DINSER(kDbDirectionBackward, element);
        placed = take_error() == 0;
    }
    db_clear_error();
    if (!placed) {
        DINSER(kDbDirectionFromEnd, element);
        const int32_t code = take_error();
        if (code != 0) {
            MOLMES(move_refusal(code));
            return;
        }
    }
    DRETUR();
    db_clear_error();
}

// The checks of an include up to the detachment of the element from its old
// owner, which is current afterwards with its position on the element; 0 to go
// on, else the status (-1: stopped, already reported).
int32_t include_checks(Words element, int32_t type) {
    if (!BTSELE(primary_type(type) ? kCheckMemberList : kCheckClaimedMemberList, false)) return kept_check_error();
    DGOTO(element);
    if (const int32_t code = take_error(); code != 0) return move_refusal(code);
    if (!BTSELE(kCheckOwner, false)) return kept_check_error();
    int32_t message = 0;
    if (!BTSCLM(message)) return message;
    int32_t status = 0;
    CRETUR(status);
    db_clear_error();
    if (status != 0) return kMoveKernelRefused;
    if (!BTSELE(kCheckMemberList, true)) return -1;
    return 0;
}

}  // namespace

void INCLUD(std::span<const int32_t, 2> element, int32_t type, int32_t position, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/INCLUD");
    status = 0;
    const ElementRef owner = current_reference();
    const int32_t owner_type = current_element_type();
    int32_t element_db = 0;
    int32_t owner_db = 0;
    DFTONO(element, element_db);
    DFTONO(owner, owner_db);
    if (element_db != owner_db) {
        MRSREF(1, element);
        MRSREF(2, owner);
        status = kOtherDatabase;
        return;
    }
    if (owner_type == kIncludeGroupType) {
        MRSHSH(1, owner_type);
        status = kIncludeGroupOwner;
        return;
    }
    SavedStack at_owner;
    const int32_t found = find_member(element);
    if (found == 0 || found == kKernelNoMembers) {
        MRSREF(1, element);
        status = found == 0 ? kAlreadyAMember : kNotAMember;
        return;
    }
    // The element would take its own hierarchy with it and hang it below
    // itself, where nothing reaches it any more.
    if ((element[0] == owner[0] && element[1] == owner[1]) || ISANCE(element, owner)) {
        MRSREF(1, element);
        status = kBelowItself;
        return;
    }
    const int32_t checked = include_checks(element, type);
    if (checked != 0) {
        status = checked < 0 ? 0 : checked;
        return;
    }
    const ElementRef old_owner = current_reference();
    const int32_t old_owner_type = current_element_type();
    int32_t state = 0;
    int32_t old_position = 0;
    DLOCN(state, old_position);
    db_clear_error();
    SCINC1(element, type, owner);
    DREMOV();
    if (const int32_t code = take_error(); code != 0) {
        status = move_refusal(code);
        return;
    }
    SavedStack at_old_owner;
    at_owner.restore();
    status = insert_at(position, element, type, owner_type);
    if (status != 0) {
        at_old_owner.restore();
        put_back(element, old_position);
        go_to_reference(owner);
        return;
    }
    at_old_owner.drop();
    DRETUR();
    db_clear_error();
    SCINCR(element, type, old_owner, old_position, old_owner_type);
}

void REORDE(std::span<const int32_t, 2> element, int32_t type, int32_t position, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/REORDE");
    status = 0;
    SavedStack at_owner;
    ElementRef anchor{};
    bool anchored = false;
    DFIND(kDbDirectionForward, 0);
    const int32_t below = take_error();
    if (below == kKernelNoMembers) {
        MRSREF(1, element);
        status = kNotAMember;
        return;
    }
    if (below == 0) {
        anchor = current_reference();
        if (anchor[0] == element[0] && anchor[1] == element[1]) return;
        anchored = true;
        DRETUR();
        db_clear_error();
    }
    DFINDF(kDbDirectionFromStart, kDbSettingReference, element);
    if (take_error() != 0) {
        MRSREF(1, element);
        status = kNotAMember;
        return;
    }
    const bool element_may_move = BTSELE(kCheckOwner, false);
    DRETUR();
    db_clear_error();
    if (!element_may_move || !BTSELE(kCheckMemberList, false)) {
        status = kept_check_error();
        return;
    }
    int32_t state = 0;
    int32_t old_position = 0;
    DLOCN(state, old_position);
    db_clear_error();
    SCREO1(element, type);
    DREMOV();
    if (const int32_t code = take_error(); code != 0) {
        status = move_refusal(code);
        return;
    }
    SavedStack detached;
    at_owner.restore();
    if (anchored) {
        DFINDF(kDbDirectionFromStart, kDbSettingReference, anchor);
        if (take_error() == 0) {
            DRETUR();
            db_clear_error();
        }
    }
    const int32_t owner_type = current_element_type();
    status = insert_at(position, element, type, owner_type);
    if (status != 0) {
        detached.restore();
        put_back(element, old_position);
        return;
    }
    detached.drop();
    DRETUR();
    db_clear_error();
    SCREOR(element, type);
}

void INSER2(std::span<const int32_t, 2> element, int32_t type, int32_t position, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/INSER2");
    status = 0;
    const int32_t owner_type = current_element_type();
    {
        SavedStack at_owner;
        const int32_t found = find_member(element);
        if (found == 0 || found == kKernelNoMembers) {
            MRSREF(1, element);
            status = found == 0 ? kAlreadyAMember : kNotAMember;
        } else if (BTSELE(kCheckClaimedMemberList, true)) {
            at_owner.restore();
            status = insert_at(position, element, type, owner_type);
            if (status == 0) {
                DRETUR();
                db_clear_error();
            }
        }
    }
    if (status > 0) MOLMES(status);
}

void REMOV2(std::span<const int32_t, 2> element, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/REMOV2");
    status = 0;
    const ElementRef current = current_reference();
    if (current[0] == element[0] && current[1] == element[1]) return;
    DFINDF(kDbDirectionFromStart, kDbSettingReference, element);
    if (take_error() != 0) {
        MRSREF(1, element);
        status = kNotAMember;
    } else {
        DRETUR();
        db_clear_error();
        if (BTSELE(kCheckClaimedMemberList, true)) {
            DREMOV();
            if (const int32_t code = take_error(); code != 0) status = move_refusal(code);
        }
    }
    if (status != 0) MOLMES(status);
}

void MDINSE(int32_t position, std::span<const int32_t, 2> element) { DINSER(position, element); }

}  // namespace krv
