#include "module/scmechanism/plug_table.h"

#include "database/project/files/db_module_table.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

// The four operations are called at every database change: they report to the
// tracer only from level 2 of their flag.
using PlugTrace = RoutineTrace<kDatabaseAccessFlag, 2>;

bool plug_number_in_range(int32_t n) { return n >= kFirstPlug && n <= kLastPlug; }
bool slot_in_range(int32_t slot) { return slot >= 0 && slot < kPlugSlots; }
bool is_set(const PlugValue& value) { return value[0] != 0 || value[1] != 0; }

// The first store empties the whole table.
void initialise_on_first_store(PlugTableRecord& table) {
    if (table.initialised) return;
    for (auto& slot : table.entries) slot.fill(PlugValue{0, 0});
    table.initialised = true;
}

// The slot is fixed at the first lookup that finds a current module, so a
// later change of the current module does not move the plugs.
bool current_slot_known(PlugTableRecord& table) {
    if (table.slot < 0) {
        const int32_t code = current_module_code();
        if (code == -1) return false;
        table.slot = code;
    }
    return slot_in_range(table.slot);
}

PlugValue& entry(PlugTableRecord& table, int32_t slot, int32_t n) {
    return table.entries[static_cast<std::size_t>(slot)][static_cast<std::size_t>(n - kFirstPlug)];
}

}  // namespace

PlugTableRecord& plug_table() {
    static PlugTableRecord record;
    return record;
}

void STPLUG(int32_t n, const PlugValue& value) {
    const PlugTrace trace("scmechanism/STPLUG");
    PlugTableRecord& table = plug_table();
    if (!current_slot_known(table)) return;
    if (!plug_number_in_range(n)) return;
    initialise_on_first_store(table);
    entry(table, table.slot, n) = value;
}

void GTPLUG(int32_t n, bool& found, PlugValue& value) {
    const PlugTrace trace("scmechanism/GTPLUG");
    found = false;
    PlugTableRecord& table = plug_table();
    if (!plug_number_in_range(n) || !table.initialised) return;
    if (!current_slot_known(table)) return;
    value = entry(table, table.slot, n);
    found = is_set(value);
}

void STMPLU(int32_t n, int32_t slot, const PlugValue& value, int32_t& status) {
    const PlugTrace trace("scmechanism/STMPLU");
    status = 0;
    PlugTableRecord& table = plug_table();
    initialise_on_first_store(table);
    if (!plug_number_in_range(n)) {
        status = kPlugNumberOutOfRange;
    } else if (!slot_in_range(slot)) {
        status = kPlugSlotOutOfRange;
    } else {
        PlugValue& stored = entry(table, slot, n);
        if (is_set(stored)) status = kPlugReplaced;
        stored = value;
    }
}

void GTMPLU(int32_t n, int32_t slot, PlugValue& value, int32_t& status) {
    const PlugTrace trace("scmechanism/GTMPLU");
    status = 0;
    PlugTableRecord& table = plug_table();
    if (!table.initialised) {
        status = kPlugEmpty;
    } else if (!plug_number_in_range(n)) {
        status = kPlugNumberOutOfRange;
    } else if (!slot_in_range(slot)) {
        status = kPlugSlotOutOfRange;
    } else {
        value = entry(table, slot, n);
        status = is_set(value) ? 0 : kPlugEmpty;
    }
}

}  // namespace krv
