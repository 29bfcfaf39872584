#pragma once
// What the slot routines share: this process's identity as a slot records
// it, reading a slot's attributes off the kernel's current element, and the
// walk through the slots of "/*C".
// Implemented in slot_walk.cpp.
#include <cstdint>
#include <string>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/sysdblib/session_values.h"
#include "database/project/sysdblib/slot_layout.h"

namespace krv {

// Who this process is, as a slot records it.
struct SlotIdentity {
    std::string unique;       // SYUNQT
    std::string login;        // the operating-system login name
    std::string system_user;  // SYINFO USERNAME
    std::string host;         // SYINFO NODENAME
};
SlotIdentity slot_identity();

// "hh:mm dd Mmm" of now.
std::string entry_time_now();
// The day and month of an entry time (its characters 7 to 12); empty for a
// shorter text.
std::string entry_day(const std::string& entry_time);

// Attributes of the current element; a failed read gives the empty text, 0,
// false or the null reference, and leaves no kernel error behind.
std::string current_text(int32_t attribute);
// The NAME of the current element.
std::string current_name();
int32_t current_integer(int32_t attribute);
bool current_logical(int32_t attribute);
ElementWords current_reference(int32_t attribute);
ElementWords current_element();

bool is_null(const ElementWords& reference);
// Makes the element current; false (and no kernel error left) when it cannot
// be reached.
bool reach(const ElementWords& reference);

// Makes "/*C" of the comms database current; false when there is none.
bool go_to_comms_world(std::string_view purpose);
// Makes the slot at that position current; false when there is none.
bool go_to_slot(int32_t position);

// Calls visit(position) with each slot of "/*C" current, in order, until it
// answers false, which leaves that slot current. The world must be current
// at the call; a visit leaves the slot current (or saves and restores the
// stack around its moves). Answers whether a visit stopped the walk; a walk
// that ran through leaves the world current.
template <typename Visit>
bool walk_slots(Visit&& visit) {
    int32_t position = 0;
    DFIND(kSlotFromStart, 1);
    while (db_last_error() == 0) {
        ++position;
        if (!visit(position)) return true;
        DRETUR();
        DFIND(kDbDirectionForward, 1);
    }
    db_clear_error();
    return false;
}

}  // namespace krv
