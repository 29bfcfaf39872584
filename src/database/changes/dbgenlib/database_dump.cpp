/*
 * Starts the interface self test for step 1 alone, under a trace object built before the test of
 * step.
 */
#include "database/changes/dbgenlib/database_dump.h"

#include "database/changes/interface_tests.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void DBDUMP(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/DBDUMP");
    if (step == 1) database_interface_tests();
}

}  // namespace krv
