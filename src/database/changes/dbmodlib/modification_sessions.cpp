// The sessions in which an element, an attribute of it or its tree changed,
// newest first with 0 for the work not yet saved, and the date and user of
// the last of them; the session in force at a date.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/element_history.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/history_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "runtime/trace/routine_trace.h"
#include "system/process/system_queries.h"
#include "system/text/dates/dates.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kWholeTree = name_code("HIER");
constexpr int32_t kMemberPseudo = name_code("MEMB");
constexpr int32_t kMemberList = kDbListMembers;
constexpr int32_t kTube = name_code("TUBI");
constexpr int32_t kNotOnElement = 18;
constexpr int32_t kNotTube = 1;
constexpr int32_t kNoSession = 223;
constexpr int32_t kExtractQuery = name_code("EXTNO");
constexpr int32_t kLatestSessionQuery = name_code("LSESS");
constexpr int32_t kSecondsInMinute = 60;

using SessionTrace = RoutineTrace<kDatabaseAccessFlag>;

// The kernel's call with the room of the list; its error, cleared, as the
// status.
template <typename Call>
int32_t kernel_list(std::span<int32_t> sessions, int32_t& count, Call&& call) {
    count = static_cast<int32_t>(sessions.size());
    call(sessions, count);
    count = std::clamp(count, 0, static_cast<int32_t>(sessions.size()));
    const int32_t error = db_last_error();
    db_clear_error();
    if (error != 0) count = 0;
    return error;
}

int32_t element_sessions(std::span<int32_t> sessions, int32_t& count) {
    return kernel_list(sessions, count, [](std::span<int32_t> s, int32_t& n) { DCMELS(s, n); });
}

// The list of the tree below the current element merged into the element's
// own.
int32_t tree_sessions(std::span<int32_t> sessions, int32_t& count) {
    const int32_t status = element_sessions(sessions, count);
    if (status != 0) return status;
    std::vector<int32_t> below(sessions.size());
    visit_tree_below([&](int32_t /*type*/) {
        int32_t found = 0;
        if (element_sessions(below, found) != 0) return;
        int32_t merged_status = 0;
        SLIMER(static_cast<int32_t>(sessions.size()), count, sessions, found, below, merged_status);
    });
    return 0;
}

int32_t attribute_sessions(int32_t type, int32_t attribute, std::span<int32_t> sessions, int32_t& count) {
    const int32_t asked = attribute == kMemberPseudo ? kMemberList : attribute;
    const int32_t error =
        kernel_list(sessions, count, [&](std::span<int32_t> s, int32_t& n) { DCMATS(asked, s, n); });
    if (error == kNotOnElement) {
        bool carried = false;
        LXTEST(type, attribute, carried);
        db_clear_error();
        return carried ? 0 : kNotOnElement;
    }
    if (error != 0) return error;
    if (count < static_cast<int32_t>(sessions.size())) {
        int32_t created = 0;
        DCRELS(created);
        if (db_last_error() == 0 && (count == 0 || sessions[static_cast<std::size_t>(count - 1)] != created))
            sessions[static_cast<std::size_t>(count++)] = created;
        db_clear_error();
    }
    return 0;
}

// The database of the current element and its extract.
void current_database(int32_t& number, int32_t& extract) {
    DGETNO(number);
    int32_t flag = 0;
    MQDB(0, kExtractQuery, extract, flag);
    if (flag != 0) extract = 0;
    db_clear_error();
}

// The last session of the element, attribute or tree; false, with the
// status, when there is none.
bool last_session(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t& session,
                  int32_t& status) {
    std::array<int32_t, 1> sessions{};
    int32_t count = 0;
    MODSES(element, type, attribute, 1, sessions, count, status);
    if (status != 0) return false;
    if (count == 0) {
        status = kNoSession;
        return false;
    }
    session = sessions[0];
    return true;
}

void put_session_text(std::span<const char> characters, int32_t written, std::span<int32_t> text, int32_t& length) {
    length = std::clamp(written, 0, static_cast<int32_t>(std::min(characters.size(), text.size())));
    std::transform(characters.begin(), characters.begin() + length, text.begin(),
                   [](char c) { return static_cast<int32_t>(static_cast<unsigned char>(c)); });
}

}  // namespace

void MODSES(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t maximum,
            std::span<int32_t> sessions, int32_t& count, int32_t& status) {
    const SessionTrace trace("dbmodlib/MODSES");
    status = 0;
    count = 0;
    const auto room = static_cast<std::size_t>(std::clamp(maximum, 0, static_cast<int32_t>(sessions.size())));
    const std::span<int32_t> list = sessions.first(room);
    if (attribute == 0 && type == kTube) {
        TUBSES(element, type, attribute, static_cast<int32_t>(room), list, count, status);
        return;
    }
    int32_t stack = 0;
    DSAVE(stack);
    db_clear_error();
    DGOTO(element);
    status = db_last_error();
    db_clear_error();
    if (status == 0) {
        if (attribute == 0) {
            status = element_sessions(list, count);
        } else if (attribute == kWholeTree) {
            status = tree_sessions(list, count);
        } else {
            status = attribute_sessions(type, attribute, list, count);
        }
    }
    if (status != 0) count = 0;
    DRESTO(stack);
    db_clear_error();
}

void TUBSES(std::span<const int32_t, 2> element, int32_t type, int32_t /*attribute*/, int32_t maximum,
            std::span<int32_t> sessions, int32_t& count, int32_t& status) {
    const SessionTrace trace("dbmodlib/TUBSES");
    count = 0;
    if (type != kTube) {
        status = kNotTube;
        return;
    }
    status = 0;
    const auto room = static_cast<std::size_t>(std::clamp(maximum, 0, static_cast<int32_t>(sessions.size())));
    // The sessions of the components at either end of the tube.
    const auto end_sessions = [&](int32_t direction, std::vector<int32_t>& found) {
        found.assign(room, 0);
        int32_t stack = 0;
        DSAVE(stack);
        db_clear_error();
        DGOTO(element);
        int32_t n = 0;
        int32_t type_found = 0;
        bool there = false;
        if (db_last_error() == 0) NXTCMP(kTube, direction, false, type_found, there);
        db_clear_error();
        if (there) element_sessions(found, n);
        found.resize(static_cast<std::size_t>(n));
        DRESTO(stack);
        db_clear_error();
    };
    std::vector<int32_t> before, after;
    end_sessions(kDbDirectionBackward, before);
    end_sessions(kDbDirectionForward, after);
    std::vector<int32_t> merged;
    std::size_t a = 0, b = 0;
    while (merged.size() < room && (a < before.size() || b < after.size())) {
        int32_t next = 0;
        if (b >= after.size() || (a < before.size() && (before[a] == 0 || (after[b] != 0 && before[a] > after[b])))) {
            next = before[a++];
        } else if (a < before.size() && before[a] == after[b]) {
            next = before[a++];
            ++b;
        } else {
            next = after[b++];
        }
        if (merged.empty() || merged.back() != next) merged.push_back(next);
    }
    std::copy(merged.begin(), merged.end(), sessions.begin());
    count = static_cast<int32_t>(merged.size());
}

void SLIMER(int32_t maximum, int32_t& count, std::span<int32_t> list, int32_t n, std::span<const int32_t> second,
            int32_t& status) {
    status = 0;
    const auto room = static_cast<std::size_t>(std::clamp(maximum, 0, static_cast<int32_t>(list.size())));
    std::vector<int32_t> merged(list.begin(), list.begin() + std::clamp<std::ptrdiff_t>(count, 0, room));
    const auto insert_at = [&](std::size_t at, int32_t value) {
        if (at >= room) return;
        merged.insert(merged.begin() + static_cast<std::ptrdiff_t>(at), value);
        if (merged.size() > room) merged.pop_back();
    };
    const std::size_t given = std::min(static_cast<std::size_t>(std::max(n, 0)), second.size());
    for (std::size_t i = 0; i < given; ++i) {
        const int32_t b = second[i];
        if (b == 0) {
            if (merged.empty() || merged.front() != 0) insert_at(0, 0);
            continue;
        }
        const auto place = std::find_if(merged.begin(), merged.end(), [&](int32_t s) { return s == b || (s != 0 && s < b); });
        if (place != merged.end() && *place == b) continue;
        insert_at(static_cast<std::size_t>(place - merged.begin()), b);
    }
    std::copy(merged.begin(), merged.end(), list.begin());
    count = static_cast<int32_t>(merged.size());
}

void MODDTI(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<int32_t, 4> stamp,
            int32_t& status) {
    const SessionTrace trace("dbmodlib/MODDTI");
    std::fill(stamp.begin(), stamp.end(), 0);
    int32_t session = 0;
    if (!last_session(element, type, attribute, session, status)) return;
    if (session == 0) {
        MAKDTM(stamp, 1);
        return;
    }
    int32_t stack = 0;
    DSAVE(stack);
    db_clear_error();
    DGOTO(element);
    int32_t number = 0, extract = 0;
    current_database(number, extract);
    int32_t count = static_cast<int32_t>(stamp.size());
    DGETSA(number, extract, session, kDbDateItem, stamp, count);
    status = db_last_error();
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
}

void MODDAT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<int32_t> text,
            int32_t& length, int32_t& status) {
    length = 0;
    std::array<int32_t, 4> stamp{};
    MODDTI(element, type, attribute, stamp, status);
    if (status != 0) return;
    std::array<char, 17> characters{};
    int32_t written = 0;
    DECDAT(stamp, characters, written);
    put_session_text(characters, written, text, length);
}

void MODUSR(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<int32_t> text,
            int32_t& length, int32_t& status) {
    const SessionTrace trace("dbmodlib/MODUSR");
    length = 0;
    int32_t session = 0;
    if (!last_session(element, type, attribute, session, status)) return;
    std::array<char, 250> characters{};
    int32_t written = 0;
    if (session == 0) {
        characters.fill(' ');
        SYUSER(characters);
        written = static_cast<int32_t>(characters.size());
    } else {
        int32_t stack = 0;
        DSAVE(stack);
        db_clear_error();
        DGOTO(element);
        int32_t number = 0, extract = 0;
        current_database(number, extract);
        DGETSS(number, extract, session, kDbUserNameItem, characters, written);
        status = db_last_error();
        db_clear_error();
        DRESTO(stack);
        db_clear_error();
        if (status != 0) return;
    }
    while (written > 0 && (characters[static_cast<std::size_t>(written - 1)] == ' ' ||
                           characters[static_cast<std::size_t>(written - 1)] == '\0'))
        --written;
    put_session_text(characters, written, text, length);
}

void SESDAT(int32_t database, int32_t extract, std::span<const int32_t, 4> when, bool before, int32_t& session) {
    const SessionTrace trace("dbmodlib/SESDAT");
    int32_t flag = 0;
    int32_t examined = 0;
    MQDBEX(database, extract, kLatestSessionQuery, examined, flag);
    db_clear_error();
    session = flag == 0 ? examined : 0;
    if (flag != 0) return;
    std::array<int32_t, 4> given{when[0], when[1], when[2], when[3]};
    given[3] -= given[3] % kSecondsInMinute;
    int32_t later = examined;
    // Each step goes to an older session: the walk ends at the first.
    while (examined >= 1) {
        std::array<int32_t, 4> stamp{};
        int32_t count = static_cast<int32_t>(stamp.size());
        DGETSA(database, extract, examined, kDbDateItem, stamp, count);
        const bool dated = db_last_error() == 0;
        db_clear_error();
        stamp[3] -= stamp[3] % kSecondsInMinute;
        if (dated && CMPDTM(given, stamp)) {
            const bool strictlyEarlier = !CMPDTM(stamp, given);
            session = !before && strictlyEarlier ? later : examined;
            return;
        }
        int32_t previous = 0;
        DGETSI(database, extract, examined, kDbPreviousSessionItem, previous);
        db_clear_error();
        if (previous < 1 || previous >= examined) {
            session = examined;
            return;
        }
        later = examined;
        examined = previous;
    }
}

}  // namespace krv
