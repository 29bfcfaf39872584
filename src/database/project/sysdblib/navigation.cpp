/*
 * Makes the session's own elements or the project's named worlds current. The session's elements
 * are reached by the references in session_values(), the worlds by a name lookup. Where ISPLZN()
 * holds, the team, stamp and status places are taken from the multi-location database instead of
 * the system database. Callers must test the kernel error before they use the current element.
 */
#include "database/project/sysdblib/navigation.h"

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/name_table.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/session_values.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

// Goes to the element of that stored name, leaving a failure in the error.
void go_to_named(int32_t dbno, std::string_view name) {
    ElementWords element{};
    DNTGTS(dbno, kNameTable, name, static_cast<int32_t>(name.size()), element);
    // The move is skipped after a failed lookup, so the lookup's error stays for the caller and
    // the unfilled reference is not used.
    if (db_last_error() == 0) DGOTO(element);
}

}  // namespace

void GOUSER() {
    const Trace trace("sysdblib/GOUSER");
    DGOTO(session_values().user);
}

void GORUNF() {
    const Trace trace("sysdblib/GORUNF");
    DGOTO(session_values().module);
}

void GOSTAT() {
    const Trace trace("sysdblib/GOSTAT");
    go_to_named(kSystemDbno, "/*S");
}

void GOGSTA(int32_t& attribute) {
    const Trace trace("sysdblib/GOGSTA");
    if (ISPLZN()) {
        attribute = name_code("GULIM");
        go_to_named(kMultiLocationDbno, "/*GS");
        return;
    }
    attribute = name_code("MAXU");
    go_to_named(kSystemDbno, "/*S");
}

void GOIRCW(std::string_view /*purpose*/) {
    const Trace trace("sysdblib/GOIRCW");
    go_to_named(kCommsDbno, "/*C");
}

void GOTMWL() {
    const Trace trace("sysdblib/GOTMWL");
    if (ISPLZN()) {
        go_to_named(kMultiLocationDbno, "/*GT");
    } else {
        go_to_named(kSystemDbno, "/*T");
    }
}

void GOSTWL() {
    const Trace trace("sysdblib/GOSTWL");
    if (ISPLZN()) {
        go_to_named(kMultiLocationDbno, "/*GST");
    } else {
        go_to_named(kSystemDbno, "/*ST");
    }
}

}  // namespace krv
