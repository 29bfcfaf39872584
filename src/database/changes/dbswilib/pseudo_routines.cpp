/*
 * Keeps one process-wide table of two-word routine values, indexed by database type and slot.
 * STDPLU writes an entry and GTDPLU reads one back, both through the same range check and index
 * helper; register_pseudo_family fills a whole type by repeated STDPLU calls.
 */
#include "database/changes/dbswilib/pseudo_routines.h"

#include <cstddef>

#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

// 0 when slot and type address an entry, else the status that refuses them.
int32_t range_status(int32_t slot, int32_t database_type) {
    if (slot < 1 || slot > kPseudoSlotCount) return kPseudoSlotOutOfRange;
    if (database_type < 1 || database_type > kPseudoDatabaseTypeCount) return kPseudoTypeOutOfRange;
    return 0;
}

// Does no checking of its own, so range_status must have returned 0 first. Slot 10 of type 13 is
// entries[12][9].
PlugValue& entry(PseudoRoutineTable& table, int32_t slot, int32_t database_type) {
    return table.entries[static_cast<std::size_t>(database_type - 1)][static_cast<std::size_t>(slot - 1)];
}

bool is_set(const PlugValue& value) { return value[0] != 0 || value[1] != 0; }

}  // namespace

PseudoRoutineTable& pseudo_routine_table() {
    static PseudoRoutineTable table;
    return table;
}

void STDPLU(int32_t slot, int32_t database_type, const PlugValue& routine, int32_t& status) {
    const Trace trace("dbswilib/STDPLU");
    PseudoRoutineTable& table = pseudo_routine_table();
    // Runs before the range check, so even a refused first registration marks the table cleared,
    // and later fetches then report range errors.
    if (!table.cleared) {
        for (auto& type : table.entries) type.fill(PlugValue{0, 0});
        table.cleared = true;
    }
    status = range_status(slot, database_type);
    if (status != 0) return;
    PlugValue& stored = entry(table, slot, database_type);
    // Tested before the assignment below, which overwrites the old value through the same
    // reference.
    if (is_set(stored)) status = kPseudoReplaced;
    stored = routine;
}

void GTDPLU(int32_t slot, int32_t database_type, PlugValue& routine, int32_t& status) {
    const Trace trace("dbswilib/GTDPLU");
    PseudoRoutineTable& table = pseudo_routine_table();
    if (!table.cleared) {
        status = kPseudoEmpty;
        return;
    }
    status = range_status(slot, database_type);
    if (status != 0) return;
    routine = entry(table, slot, database_type);
    // An empty entry still overwrites the caller's routine with two zeros, unlike the early
    // returns above.
    status = is_set(routine) ? 0 : kPseudoEmpty;
}

void register_pseudo_family(int32_t database_type, const std::array<PlugValue, kPseudoSlotCount>& routines) {
    int32_t status = 0;
    for (int32_t slot = 1; slot <= kPseudoSlotCount; ++slot) {
        // A value of two zeros in routines empties its slot.
        STDPLU(slot, database_type, routines[static_cast<std::size_t>(slot - 1)], status);
    }
}

}  // namespace krv
