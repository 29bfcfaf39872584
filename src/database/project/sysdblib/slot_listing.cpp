// GTUINF, WHOISC and DCOUNT: what the slots tell about the sessions.
#include <algorithm>
#include <array>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/sysdblib/name_forms.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_walk.h"
#include "database/project/sysdblib/sysdblib_trace.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// The slot at the position when a session holds it; the slot is current then.
bool go_to_live_slot(int32_t position) {
    // The state is read only after the move succeeded, otherwise it would come from some other
    // element. Slots in error or marked for expunging pass this test too.
    return go_to_slot(position) && current_integer(kSlotState) != kSlotUnused;
}

// The name of the element; false when the reference does not reach one.
bool reached_name(const ElementWords& reference, std::string& name) {
    // Success leaves the named element current, not the slot; on failure the name is unchanged.
    if (!reach(reference)) return false;
    name = current_name();
    return true;
}

}  // namespace

// Slots marked for expunging enter none of the three counts, so these can add up to less than the
// number of slots: states active, active, unused, error and marked give 2, 1 and 1. All stay 0
// when the comms world cannot be reached.
void GTUINF(int32_t& active, int32_t& unused, int32_t& error) {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/GTUINF");
    active = 0;
    unused = 0;
    error = 0;
    const bool detailed = sysdblib_detailed();
    const KeptPosition kept;
    if (go_to_comms_world("GTUINF - count slots")) {
        walk_slots([&](int32_t position) {
            const int32_t state = current_integer(kSlotState);
            std::string kind;
            if (state == kSlotActive) {
                ++active;
                kind = " (Active user)";
            } else if (state == kSlotUnused) {
                ++unused;
                kind = " (Unused)";
            } else if (state == kSlotError) {
                ++error;
                kind = " (Error/Corrupt)";
            }
            if (detailed) {
                const ElementWords reference = current_element();
                MTRTXT("", "Slot " + std::to_string(position) + " User " + current_text(kSlotUnique) + " Ref " +
                               std::to_string(reference[0]) + "/" + std::to_string(reference[1]) + kind,
                       true);
            }
            return true;
        });
    }
}

// Works in two steps: find a slot in use, with one retry after GETDB, then check that the elements
// it refers to can still be reached. Failing either makes the session dead, whatever the form
// asked for.
void WHOISC(int32_t slot, int32_t form, std::span<char> text, int32_t& length, bool& dead) {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/WHOISC");
    const KeptPosition kept;
    bool live = go_to_live_slot(slot);
    if (!live) {
        // Another session may have taken the slot since this one last read.
        GETDB(kCommsDatabase);
        live = go_to_live_slot(slot);
    }
    std::string user_name;
    std::string description;
    if (live) {
        // Everything needed from the slot is read here, before the checks below move the current
        // element away from it.
        const std::string unique = current_text(kSlotUnique);
        const std::string login = current_text(kSlotLogin);
        const std::string system_user = current_text(kSlotSystemUser);
        const std::string host = current_text(kSlotHost);
        const std::string entered = current_text(kSlotEntryTime);
        const ElementWords user = read_reference(kSlotUser);
        const ElementWords mdb = read_reference(kSlotMdb);
        const ElementWords module = read_reference(kSlotModule);
        std::string ignored;
        // A null MDB is accepted, since a session may have none, but one that is set must be
        // reachable. User and module are required; the module's name itself is not used.
        live = reached_name(user, user_name) && (is_null_reference(mdb) || reach(mdb)) && reached_name(module, ignored);
        user_name = std::string(printed_name(NamedElement::user, user_name));
        if (form == kWhoIdentifier) {
            description = unique;
        } else if (form == kWhoName) {
            description = user_name;
        } else {
            description = "User " + user_name + " (" + unique + ") Name " + login + " (" + system_user + ") Host " +
                          host + " Entered " + entered + " User Number " + std::to_string(slot);
        }
    }
    dead = !live;
    if (dead) {
        description = "Dead user";
        // Slot 7 gives "Dead user User Number 7" in the full form, with length 23; the other forms
        // give "Dead user" alone.
        if (form == kWhoFull) description += " User Number " + std::to_string(slot);
    }
    put_padded(text, description);
    length = static_cast<int32_t>(description.size());
}

// A session without a slot or without a current MDB counts 0.
void DCOUNT(int32_t& count) {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/DCOUNT");
    count = 0;
    const KeptPosition kept;
    if (reach(session_values().comms) && !is_null_reference(read_reference(kSlotMdb))) {
        // The lists are fetched once before the loop, because reaching a database leaves the slot.
        const SlotDatabases slot = current_slot_databases();
        for (std::size_t i = 0; i < slot.databases.size(); ++i) {
            // Mode 0 skips the database without trying to reach it. Modes 1, 0, 2 with the third
            // database unreachable count 1. The index relies on a mode being present for each
            // database.
            if (slot.modes[i] != 0 && reach(slot.databases[i])) ++count;
        }
    }
}

}  // namespace krv
