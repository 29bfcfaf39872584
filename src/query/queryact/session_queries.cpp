// QSESSN, QMARK and QCMDAT: the sessions of the current element's database,
// the undo marks, and the comparison point of the change queries.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "database/changes/element_history.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/change_query_entries.h"
#include "database/objects/undo/undo_entries.h"
#include "database/project/adminlib/administration_routines.h"
#include "database/project/backbone/command_date.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/mdbact/named_database.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "module/sp/token_accessors.h"
#include "query/query_actions.h"
#include "query/query_codes.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/dates/dates.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kActionsFlag>;

constexpr int32_t kOwnExtractQuery = name_code("EXTNO");
constexpr int32_t kStampForm = 4;
constexpr int32_t kMarkRoom = 256;

// The session in force at the command's date, or the first one after it.
void add_session_at_date() {
    std::array<int32_t, 4> date{};
    DATGET(date);
    const int32_t database = mdb_current_dbno();
    // The session is looked up for an extract of the database, so the extract number is asked for
    // first. Errors are cleared after each call, so that none stays pending when the number has
    // been added.
    int32_t extract = 0;
    int32_t flag = 0;
    MQDB(database, kOwnExtractQuery, extract, flag);
    db_clear_error();
    int32_t session = 0;
    SESDAT(database, extract, date, false, session);
    db_clear_error();
    QADI1(session);
}

// Whether the compared session (true) or extract (false) is asked for.
bool& session_asked() {
    static bool flag = false;
    return flag;
}

// CSEINL gives the extract and the session together, and the earlier choice picks the one printed.
// When no database can be made out, the command is abandoned with nothing added.
void add_compared_state() {
    int32_t database = 0;
    if (!database_named(database)) return LABORT();
    int32_t extract = 0;
    int32_t session = 0;
    CSEINL(database, extract, session);
    QADI1(session_asked() ? session : extract);
}

void add_comparison_stamp() {
    std::array<int32_t, 2> stamp{};
    if (CSESTP(stamp)) {
        QADRFF(stamp, kStampForm, kFullNameFlag);
    } else {
        QADCHS("unset");
    }
}

void add_comparison_date() {
    std::array<int32_t, 4> date{};
    if (!CSEGDT(date)) return QADCHS("unset");
    std::array<char, 17> text{};
    int32_t length = 0;
    DECDAT(date, text, length);
    // The length comes back from the formatting call and is held to the 17 characters of the array
    // before a view is made of it.
    QADCHS(std::string_view(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 17))));
}

void list_marks() {
    std::array<int32_t, kMarkRoom> text{};
    int32_t length = 0;
    // Marks are asked for from index 0 until the first index that has none. The user sees them
    // counted from 1, so index 0 is printed as "Mark 1".
    for (int32_t index = 0; UMDESC(index, text, kMarkRoom, length) != 0; ++index) {
        QADCHN("Mark ");
        QADI1(index + 1);
        QADCHN(" ");
        QADASC(text, length);
        QADNL();
    }
}

}  // namespace

// The token's sign selects the form of the query: with 5 given, step 2 calls QSESS(-5) and step 3
// QSESS(5). The token is read only in those two steps, and the default passes 0.
void QSESSN(int32_t& step) {
    const Trace trace("queryact/QSESSN");
    switch (step) {
        case 2: return QSESS(-TKVALI());
        case 3: return QSESS(TKVALI());
        case 4: return add_session_at_date();
        default: return QSESS(0);
    }
}

void QMARK(int32_t& step) {
    const Trace trace("queryact/QMARK");
    if (step != 2) return list_marks();
    // Only the existence of the first mark matters here, so the text is given no room and its
    // length is ignored.
    std::array<int32_t, 1> text{};
    int32_t length = 0;
    QADCHS(UMDESC(0, text, 0, length) != 0 ? "true" : "false");
    QADNL();
}

// Step 1 asks for the session and step 2 for the extract. Neither prints anything; one of them
// goes before step 3, which prints the number. Steps 4 and 5 do not depend on that choice.
void QCMDAT(int32_t& step) {
    const Trace trace("queryact/QCMDAT");
    switch (step) {
        case 2: session_asked() = false; return;
        case 3: return add_compared_state();
        case 4: return add_comparison_stamp();
        case 5: return add_comparison_date();
        default: session_asked() = true; return;
    }
}

}  // namespace krv
