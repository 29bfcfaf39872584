/*
 * Keeps one process-wide settings record and gives the navigation routines traced access to it:
 * the length tolerance, the direction flag that position counts read, and the switch for the
 * leftover-stack report. Two kernel queries sit beside it, and both they and the report clear the
 * kernel error they may meet, so callers get a plain answer.
 */
#include "database/changes/dbgenlib/navigation_settings.h"

#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

}  // namespace

NavigationSettings& navigation_settings() {
    // Built on the first call with the defaults of the struct; later calls share the same record.
    static NavigationSettings settings;
    return settings;
}

float GETTOL() {
    const Trace trace("dbgenlib/GETTOL");
    return navigation_settings().length_tolerance;
}

void SETTOL(float tolerance) {
    const Trace trace("dbgenlib/SETTOL");
    navigation_settings().length_tolerance = tolerance;
}

float XCHTOL(float tolerance) {
    const Trace trace("dbgenlib/XCHTOL");
    const float previous = navigation_settings().length_tolerance;
    // With 1.0 held, XCHTOL(0.5) answers 1.0 and leaves 0.5, so a caller can hand the answer to
    // SETTOL to restore it.
    navigation_settings().length_tolerance = tolerance;
    return previous;
}

void CSFORW(bool forward) {
    const Trace trace("dbgenlib/CSFORW");
    navigation_settings().search_forward = forward;
}

void CQFORW(bool& forward) {
    const Trace trace("dbgenlib/CQFORW");
    forward = navigation_settings().search_forward;
}

bool LWRIDB() {
    const Trace trace("dbgenlib/LWRIDB");
    const bool writable = DQWRIT();
    db_clear_error();
    return writable;
}

bool LECOMP(int32_t type) {
    const Trace trace("dbgenlib/LECOMP");
    return IECOMP(type) > 0;
}

void CHKSTK() {
    const Trace trace("dbgenlib/CHKSTK");
    if (navigation_settings().stack_check != 1) return;
    int32_t stacks = 0;
    DQNSTK(stacks);
    // One stack is the expected state: a count of 1 prints nothing, 3 reports 2.
    if (db_last_error() == 0 && stacks > 1) OCMESI("$S morbeck stacks outstanding - Expected none$/", stacks - 1);
    // Cleared before the token query, so that its test does not see an error left by DQNSTK.
    db_clear_error();
    int32_t tokens = 0;
    DQNSRT(tokens);
    if (db_last_error() == 0 && tokens > 1) OCMESI("$S morbeck search tokens - Expected none$/", tokens - 1);
    db_clear_error();
}

void STOCHK() {
    const Trace trace("dbgenlib/STOCHK");
    navigation_settings().stack_check = 0;
}

void STACHK() {
    const Trace trace("dbgenlib/STACHK");
    navigation_settings().stack_check = 1;
}

}  // namespace krv
