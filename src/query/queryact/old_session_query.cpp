// QOLD: the parts of a query between its two steps are answered in the old
// session of the comparison, about the element that is current now.
#include <cstdint>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/change_query_entries.h"
#include "database/project/command_abort.h"
#include "module/current_element.h"
#include "query/query_actions.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

constexpr int32_t kEntriesModule = 43;
constexpr int32_t kNotInOldSession = 605;

void go_to_old_session() {
    const ElementRef element = current_reference();
    // Every listed database goes back together, so that what the element
    // refers to is read as it was too.
    CSEOLA();
    DGOTO(element);
    if (db_last_error() == 0) return IDREST();
    db_clear_error();
    CSEBCK();
    IDREST();
    MRSREF(1, element);
    ERROR(kEntriesModule, kNotInOldSession, true);
    LABORT();
}

}  // namespace

void QOLD(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QOLD");
    if (step != 2) return go_to_old_session();
    CSEBCK();
    IDREST();
}

}  // namespace krv
