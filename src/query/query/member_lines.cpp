// Member lines: each member of a listing shown with its type and its number
// among the members of that type listed so far.
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "module/current_element.h"
#include "query/query_codes.h"
#include "query/query_state.h"
#include "query/value_formatting.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

constexpr int32_t kNameForm = 4;

// The running count of the type, or 0 when the table is full and the type
// new to it: such members are listed without a count.
int32_t counted(int32_t type) {
    QueryStateRecord& state = query_state();
    for (std::size_t i = 0; i < state.member_types; ++i) {
        MemberCount& entry = state.member_counts[i];
        if (entry.type == type) return ++entry.count;
    }
    if (state.member_types == state.member_counts.size()) return 0;
    state.member_counts[state.member_types++] = MemberCount{type, 1};
    return 1;
}

}  // namespace

QueryStateRecord& query_state() {
    static QueryStateRecord record;
    return record;
}

void QGENIN() {
    const RoutineTrace<kQueryLibrariesFlag> trace("query/QGENIN");
    QueryStateRecord& state = query_state();
    state.member_counts = {};
    state.member_types = 0;
}

void QMENAM(std::span<const int32_t, 2> reference) {
    const RoutineTrace<kQueryLibrariesFlag> trace("query/QMENAM");
    const DB_StackGuard kept;
    DGOTO(reference);
    int32_t type = 0;
    if (db_last_error() == 0) DGETI(kElementTypeAttribute, type);
    db_clear_error();
    int32_t mode = 0;
    QUXMOD(mode);
    if (mode == 1) {
        QADHS1(type);
        QADAS1(' ');
        if (const int32_t count = counted(type); count > 0) {
            QADI1(count);
            QADAS1(' ');
            if (count < 10) QADAS1(' ');
        }
    }
    QADRFF(reference, kNameForm, kFullNameFlag);
    QADNL();
}

}  // namespace krv
