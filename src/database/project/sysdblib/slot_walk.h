#pragma once
// What the slot routines share: this process's identity as a slot records
// it, reading a slot's attributes off the kernel's current element, and the
// walk through the slots of "/*C".
// Implemented in slot_walk.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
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

// Attributes of the current element (texts of a slot's length, 50); a failed
// read gives the empty text, 0 or false, and leaves no kernel error behind.
std::string current_text(int32_t attribute);
// The same for a text of up to 120 characters.
std::string current_long_text(int32_t attribute);
// The NAME of the current element.
std::string current_name();
int32_t current_integer(int32_t attribute);
bool current_logical(int32_t attribute);
// The current element's own reference.
ElementWords current_element();
// The current databases of the slot that is current, in order, each with its
// mode (0 where the modes run short); empty when they cannot be read.
struct SlotDatabases {
    std::vector<ElementWords> databases;
    std::vector<int32_t> modes;
};
SlotDatabases current_slot_databases();

// Makes "/*C" of the comms database current (GOIRCW); false when there is
// none.
bool go_to_comms_world(std::string_view purpose);
// Makes the slot at that position current; false when there is none.
bool go_to_slot(int32_t position);

// Calls visit(position) with each slot of "/*C" current, in order, until it
// answers false, which leaves that slot current. The world must be current
// at the call; a visit leaves the slot current (or keeps its position around
// its moves). Answers whether a visit stopped the walk; a walk that ran
// through leaves the world current.
template <typename Visit>
bool walk_slots(Visit&& visit) {
    int32_t position = 0;
    bool stopped = false;
    walk_members([&] {
        stopped = !visit(++position);
        return !stopped;
    });
    if (!stopped) return false;
    DFIND(kSlotFromStart, position);
    take_kernel_error();
    return true;
}

}  // namespace krv
