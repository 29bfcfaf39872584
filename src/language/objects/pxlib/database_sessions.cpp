// The session methods of DB: every session newest first, the session in
// force at a number or a date, and a run of sessions from a start. The
// database is opened for reading only while the method runs.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/system_codes.h"
#include "language/macro/command_engine.h"
#include "language/objects/administration_objects.h"
#include "language/objects/pxlib/administration_lookup.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/pxlib/pxlib_trace.h"
#include "language/objects/pxutil/object_fields.h"
#include "language/objects/system_objects.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kLatestSessionQuery = name_code("LSESS");
constexpr int32_t kPreviousSessionQuery = name_code("PRSESS");
constexpr int32_t kReadMode = 1;

// The database the DB object names, open for reading while the frame
// lives; the caller's current element comes back when it goes.
class OpenDatabase {
public:
    // answer is set when the method ends before the database is open: the
    // ERROR of a name not found, or the empty answer.
    OpenDatabase(std::span<const int32_t> tokens, int32_t empty, std::optional<int32_t>& answer) {
        if (tokens.empty()) {
            answer = empty;
            return;
        }
        if (const int32_t error = px_find_object_element(tokens[0], kDbKind, element_); error != 0) {
            answer = error;
            return;
        }
        if (is_null_reference(element_) || !reach(element_)) {
            answer = empty;
            return;
        }
        DGETI(kDatabaseNumber, number_);
        DGETI(kExtractNumber, extract_);
        if (take_kernel_error() != 0 || MDBCON(element_, kReadMode) == 0) {
            answer = empty;
            return;
        }
        open_ = true;
    }
    ~OpenDatabase() {
        if (!open_) return;
        int32_t flag = 0;
        CLOSDB(number_, flag);
        take_kernel_error();
    }
    OpenDatabase(const OpenDatabase&) = delete;
    OpenDatabase& operator=(const OpenDatabase&) = delete;

    // The latest session; nothing when it cannot be asked.
    std::optional<int32_t> latest() const {
        int32_t value = 0;
        int32_t flag = 0;
        MQDB(number_, kLatestSessionQuery, value, flag);
        if (flag != 0) return std::nullopt;
        return value;
    }
    // The session before the one given; nothing when there is none or it
    // cannot be asked.
    std::optional<int32_t> previous(int32_t session) const {
        int32_t value = 0;
        int32_t flag = 0;
        MQDBS(number_, extract_, session, kPreviousSessionQuery, value, flag);
        if (flag != 0 || value <= 0) return std::nullopt;
        return value;
    }
    // The session after the one given; nothing after the latest or when the
    // database cannot be asked.
    std::optional<int32_t> next(int32_t session) const {
        int32_t value = 0;
        bool error = false;
        // Before session 1 there is none: the first follows any number below it.
        PXNXSE(number_, extract_, std::max(session, 0), value, error);
        if (error || value <= 0) return std::nullopt;
        return value;
    }
    int32_t number() const { return number_; }
    int32_t extract() const { return extract_; }

    int32_t session_object(int32_t session) const {
        const int32_t object = px_new_object("DBSESS", false);
        PXGSS(object, element_, session);
        return object;
    }

private:
    const KeptPosition kept_;
    AdminElement element_{};
    int32_t number_ = 0;
    int32_t extract_ = 0;
    bool open_ = false;
};

std::optional<int32_t> truncated(int32_t token) {
    double value = 0.0;
    if (token == 0 || px_type(token) != "REAL" || !ZEKGRV(token, value)) return std::nullopt;
    return static_cast<int32_t>(std::trunc(value));
}

}  // namespace

int32_t PXDBAS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXDBAS");
    PxArray result;
    std::optional<int32_t> answer;
    const OpenDatabase database(tokens, result.token, answer);
    if (answer) return *answer;
    std::optional<int32_t> session = database.latest();
    while (session) {
        result.append_token(database.session_object(*session));
        session = database.previous(*session);
    }
    return result.token;
}

int32_t PXDBSS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXDBSS");
    const std::optional<int32_t> wanted = tokens.size() < 2 ? std::nullopt : truncated(tokens[1]);
    if (!wanted) return 0;
    if (*wanted < 0) {
        // Session 0, without opening anything.
        AdminElement element{};
        if (const int32_t error = px_find_object_element(tokens[0], kDbKind, element); error != 0) return error;
        if (is_null_reference(element)) return 0;
        const int32_t object = px_new_object("DBSESS", false);
        PXGSS(object, element, 0);
        return object;
    }
    std::optional<int32_t> answer;
    const OpenDatabase database(tokens, 0, answer);
    if (answer) return *answer;
    const std::optional<int32_t> latest = database.latest();
    if (!latest) return 0;
    int32_t found = 0;
    if (*wanted <= *latest) {
        std::optional<int32_t> session = latest;
        while (session && *session > *wanted) session = database.previous(*session);
        found = session.value_or(0);
    }
    return database.session_object(found);
}

int32_t PXDBSD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXDBSD");
    if (tokens.size() < 2) return 0;
    std::array<int32_t, 6> parts{};
    const std::array<std::string_view, 6> names{"YEAR", "MONTH", "DATE", "HOUR", "MINUTE", "SECOND"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::optional<double> value = px_real_member(tokens[1], names[i]);
        if (!value) return 0;
        parts[i] = static_cast<int32_t>(std::trunc(*value));
    }
    const std::array<int32_t, 4> when{parts[0], parts[1], parts[2] * 24 + parts[3], parts[4] * 60 + parts[5]};
    std::optional<int32_t> answer;
    const OpenDatabase database(tokens, 0, answer);
    if (answer) return *answer;
    DSWIT(database.number());
    GCWORL();
    take_kernel_error();
    int32_t session = 0;
    const DB_DB* file = DB_DB::findDB(database.number(), database.extract());
    if (file == nullptr || !file->sessionBeforeDate(when, session)) session = 0;
    take_kernel_error();
    return database.session_object(session);
}

int32_t PXDBSR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXDBSR");
    if (tokens.size() < 3) return 0;
    const std::optional<int32_t> start = truncated(tokens[1]);
    const std::optional<int32_t> count = truncated(tokens[2]);
    if (!start || !count) return 0;
    if (*start < 0 || *count == 0) return ZEKCEO(46, 77, true);
    PxArray result;
    std::optional<int32_t> answer;
    const OpenDatabase database(tokens, result.token, answer);
    if (answer) return *answer;
    const int32_t wanted = std::abs(*count);
    if (*count > 0) {
        std::optional<int32_t> session = database.next(*start - 1);
        while (session && result.count < wanted) {
            result.append_token(database.session_object(*session));
            session = database.next(*session);
        }
        return result.token;
    }
    std::optional<int32_t> session = database.latest();
    if (!session) return 0;
    while (session && result.count < wanted) {
        if (*session <= *start) result.append_token(database.session_object(*session));
        session = database.previous(*session);
    }
    return result.token;
}

}  // namespace krv
