// The system database's integers: the stored database type, what the
// database's file answers (size, sessions, header values), the next free
// numbers and the sessions that stamps record.
#include <algorithm>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib/getter_statuses.h"
#include "database/access/getattlib_sys/database_file_route.h"
#include "database/access/getattlib_sys/free_numbers.h"
#include "database/access/getattlib_sys/system_family.h"
#include "database/access/getattlib_sys/system_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/session_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/database_numbers.h"
#include "database/project/sysdblib/stamps.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace system_family;

// The query codes of the database layer behind the rows.
constexpr int32_t kFileSizeQuery = 649072;
constexpr int32_t kLatestSessionQuery = 11006967;
constexpr int32_t kPreviousSessionQuery = 283370821;
constexpr int32_t kLinkedSessionQuery = 276202698;
// Upper limit on the sessions returned for one stamp; stamp_sessions cuts a longer list without
// reporting it.
constexpr int32_t kMostStampSessions = 1500;

// Describes an attribute answered by one query of the database's file. A new query of this form
// needs only a row in kQueries, since row_value and query_value work from these fields.
struct QueryRow {
    int32_t attribute;
    int32_t query;
    bool per_session;  // the qualifier names the session
    // The element type is then checked before a file is opened. Rows without the flag rely on
    // through_database_file, which refuses an element whose number cannot be read.
    bool db_only;
};

constexpr QueryRow kQueries[] = {
    {name_code("SIZEDB"), kFileSizeQuery, false, false},
    {name_code("PREVSN"), kPreviousSessionQuery, true, false},
    {name_code("LINKSN"), kLinkedSessionQuery, true, true},
    {name_code("LASTSN"), kLatestSessionQuery, false, true},
};

// The header values named by their attribute.
constexpr int32_t kHeaderItems[] = {name_code("PAGESZ"), name_code("CLMCNT"), name_code("NACCNT")};

// A query of the file: a failure on the open database is 220 for the plain
// file size, 223 for the others; on a file opened for the request the
// query's own flag.
int32_t query_value(GetterElement element, const QueryRow& row, int32_t session, int32_t& value) {
    // The lambda runs only once the database is reachable; before that the route may return its
    // own status, and the value is left as it was. The captured references are used within this
    // call only.
    return system_family::through_database_file(element, RouteOpening::read_file, [&](const DatabaseFile& file) {
        int32_t flag = 0;
        if (row.per_session) {
            MQDBS(file.number, file.extract, session, row.query, value, flag);
        } else {
            MQDBEX(file.number, file.extract, row.query, value, flag);
        }
        if (flag == 0 || !file.open_here) return flag;
        return row.query == kFileSizeQuery ? kUnreachable : kNoValue;
    });
}

int32_t header_value(GetterElement element, int32_t type, int32_t item, int32_t& value) {
    // The two header types have a fixed database number and use extract 1, so they need neither a
    // number on the element nor the opening of a file.
    if (type == kSystemHeader || type == kLocationHeader) {
        DGETHI(type == kSystemHeader ? kSystemDbno : kMultiLocationDbno, 1, item, value);
        return db_last_error() == 0 ? 0 : kUnreachable;
    }
    // The read_file opening matters here: it is the one that fills the token which DQFHI needs
    // when the database is not open in the current MDB.
    return through_database_file(element, RouteOpening::read_file, [&](const DatabaseFile& file) {
        if (file.open_here) {
            DGETHI(file.number, file.extract, item, value);
        } else {
            DQFHI(file.token, item, value);
        }
        // Neither header call returns a flag, so the database error state is the only sign of
        // failure and must be tested before anything else touches it.
        return db_last_error() == 0 ? 0 : kNoValue;
    });
}

int32_t stamp_sessions(GetterElement element, int32_t type, std::span<int32_t> values, int32_t& count) {
    // The scratch list lives as long as this function, so the sessions have to be copied out
    // before it returns. A zero element means that no list was obtained.
    const ScratchElement list(0, 0);
    if (list.element() == 0) return kNoValue;
    int32_t found = 0;
    int32_t error = 0;
    STPSES(element, type, list.element(), found, error);
    if (error != 0) return error;
    // The limit is applied before the room test: 1600 sessions found become 1500, and a span of
    // 1500 is then enough.
    found = std::min(found, kMostStampSessions);
    // Nothing is written on this path and the count stays 0, so the caller never gets a partial
    // list.
    if (static_cast<std::size_t>(found) > values.size()) return getter_status::too_small;
    // List positions start at 1 and span positions at 0, hence the offset.
    for (int32_t i = 0; i < found; ++i) values[static_cast<std::size_t>(i)] = HGETI1(list.element(), i + 1);
    count = found;
    return 0;
}

// The integer of the row; the status that ends it otherwise, or -1 for an
// attribute no row serves.
int32_t row_value(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value) {
    if (attribute == name_code("DBTYNO")) {
        if (type != kDb) return kWrongType;
        DGETI(name_code("ISTYP"), value);
        return db_last_error() == 0 ? 0 : kNoValue;
    }
    const auto* query = std::find_if(std::begin(kQueries), std::end(kQueries),
                                     [attribute](const QueryRow& row) { return row.attribute == attribute; });
    if (query != std::end(kQueries)) {
        // Asking LASTSN of an element that is not a DB therefore ends with 201 and opens nothing.
        if (query->db_only && type != kDb) return kWrongType;
        // The qualifier is passed for each query, but query_value uses it as a session number only
        // where per_session is set.
        return query_value(element, *query, qualifier, value);
    }
    if (std::find(std::begin(kHeaderItems), std::end(kHeaderItems), attribute) != std::end(kHeaderItems))
        return header_value(element, type, attribute, value);
    if (attribute == name_code("NXTEXN")) {
        int32_t number = 0;
        // The next extract number depends on the database, so the element's own number is read
        // first; an element without one is of the wrong type.
        DGETI(kNumberAttribute, number);
        if (db_last_error() != 0) return kWrongType;
        return NXTEXN(number, value) ? 0 : kNoValue;
    }
    // This and the next two rows depend on neither the element nor the qualifier, so they need no
    // type test.
    if (attribute == name_code("NXTFLN")) return NXTFLN(value) ? 0 : kNoValue;
    if (attribute == name_code("NXTDBN")) return NXTDBN(value) ? 0 : kNoValue;
    if (attribute == name_code("NXTFDB")) return next_common_free_number(value) ? 0 : kNoValue;
    // Negative so that it cannot be confused with 0 or with the positive statuses of the rows;
    // SYSPIN reads a negative outcome as not served.
    return -1;
}

}  // namespace

void SYSPIN(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_sys/SYSPIN");
    found = true;
    status = 0;
    count = 0;
    // Kept apart from row_value because it alone can return several integers and sets the count
    // itself.
    if (attribute == name_code("STPSES")) {
        status = stamp_sessions(element, type, values, count);
    } else {
        int32_t value = 0;
        const int32_t outcome = row_value(element, type, attribute, qualifier, value);
        if (outcome < 0) {
            pseudo_not_served(found, status);
            return;
        }
        status = outcome;
        // With an empty span a successful request keeps status 0 but reports a count of 0, and the
        // value is dropped.
        if (status == 0 && !values.empty()) {
            values[0] = value;
            count = 1;
        }
    }
    // The rows have already turned database errors into statuses, so the error state can be
    // cleared without losing the outcome.
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
