// The units element and the distance and bore units taken from it. Every
// search and read keeps the caller's current element and leaves no
// database error behind: a project without units simply works in
// millimetres.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/world_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "language/values/unit_settings.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

struct UnitsElementRecord {
    std::array<int32_t, 2> element{};
};

UnitsElementRecord& units_element() {
    static UnitsElementRecord record;
    return record;
}

// A unit attribute of the current units element: the default for one not
// set or unreadable.
int32_t unit_of(int32_t attribute) {
    int32_t unit = 0;
    DGETI(attribute, unit);
    if (db_last_error() != 0) {
        db_clear_error();
        return kDefaultUnit;
    }
    return unit == 0 || unit == name_code("NULL") ? kDefaultUnit : unit;
}

}  // namespace

void USUNIT(const std::array<int32_t, 2>& reference) {
    const RoutineTrace<kDatabaseAccessFlag> trace("valmuvo/USUNIT");
    units_element().element = reference;
}

void UQUNIT(std::array<int32_t, 2>& reference) {
    const RoutineTrace<kDatabaseAccessFlag> trace("valmuvo/UQUNIT");
    reference = units_element().element;
}

bool GOUNIT() {
    const RoutineTrace<kDatabaseAccessFlag> trace("valmuvo/GOUNIT");
    const std::array<int32_t, 2>& element = units_element().element;
    if (!is_null_reference(element)) return go_to_reference(element);
    GCWORL();
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    return find_across_mdb(kDbDirectionFromStart, 1, kUnitsType);
}

void UNISET() {
    const RoutineTrace<kDatabaseAccessFlag> trace("valmuvo/UNISET");
    int32_t bore = kDefaultUnit;
    int32_t distance = kDefaultUnit;
    {
        const DB_StackGuard guard;
        if (GOUNIT()) {
            bore = unit_of(kBoreUnitAttribute);
            distance = unit_of(kDistanceUnitAttribute);
        }
    }
    db_clear_error();
    SBORUN(bore);
    SDISUN(distance);
}

void INIUNI() {
    const RoutineTrace<kDatabaseAccessFlag> trace("valmuvo/INIUNI");
    UNISET();
}

}  // namespace krv
