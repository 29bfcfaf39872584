// QSESS: the sessions of the current element's database, newest first, each
// with its date, its user and its comment.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "database/project/adminlib/administration_routines.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kSystemDb = 8191;
constexpr int32_t kMultiLocationDb = 8188;
constexpr int32_t kCurrentSession = 223593202;
constexpr int32_t kPreviousSession = 283370821;
constexpr int32_t kExtractNumber = 8793851;
constexpr std::size_t kTextRoom = 256;

// A text of the session (CSESS, USESS or DSESS); empty when it cannot be read.
std::string session_text(int32_t dbno, int32_t extract, int32_t session, int32_t attribute) {
    std::array<int32_t, kTextRoom> words{};
    int32_t length = 0;
    int32_t flag = 0;
    MQDBTX(dbno, extract, session, attribute, words, length, flag);
    std::string text;
    if (flag != 0) return text;
    for (int32_t i = 0; i < std::clamp<int32_t>(length, 0, kTextRoom); ++i) {
        text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)] & 0xFF));
    }
    return text;
}

// The database's heading; false when its name cannot be had.
bool heading(int32_t dbno) {
    if (dbno == kSystemDb) {
        OCMES("System Db$/$/");
        return true;
    }
    if (dbno == kMultiLocationDb) {
        OCMES("Plurion Db$/$/");
        return true;
    }
    std::array<int32_t, kTextRoom> name{};
    int32_t length = 0;
    int32_t flag = 0;
    MDBPNM(dbno, name, length, flag);
    if (flag != 0) return false;
    OCTEXT("Db ");
    OCIARR(name, std::clamp<int32_t>(length, 0, kTextRoom));
    OCMESI(", number $S$/$/", dbno);
    return true;
}

void session_lines(int32_t dbno, int32_t extract, int32_t session) {
    OCMESI("Session $S:$/", session);
    OCMEST(" Date: $S", session_text(dbno, extract, session, name_code("DSESS")));
    OCMEST(" User: $S", session_text(dbno, extract, session, name_code("USESS")));
    const std::string comment = session_text(dbno, extract, session, name_code("CSESS"));
    if (comment.empty()) {
        OCFLSH();
    } else {
        OCMEST(" Description: $S$/", comment);
    }
}

}  // namespace

void QSESS(int32_t selector) {
    const RoutineTrace<kActionsFlag> trace("adminlib/QSESS");
    const int32_t dbno = mdb_current_dbno();
    if (!heading(dbno)) return;
    int32_t last = 0;
    int32_t flag = 0;
    MQDB(dbno, kCurrentSession, last, flag);
    if (flag != 0) return;
    int32_t extract = 1;
    MQDB(dbno, kExtractNumber, extract, flag);
    OCMESI("Last saved session number $S$/", last);
    if (selector > last) {
        OCMESI("This db does not contain session number $S$/", selector);
        return;
    }
    // Counted in 64 bits: the lowest integer as a selector asks for more
    // sessions than any database holds, so it lists them all.
    const int64_t wanted = selector < 0 ? -static_cast<int64_t>(selector) : 1;
    int64_t listed = 0;
    for (int32_t session = last; session > 0;) {
        session_lines(dbno, extract, session);
        ++listed;
        if (selector <= 0 && listed >= wanted) return;
        int32_t previous = 0;
        MQDBS(dbno, extract, session, kPreviousSession, previous, flag);
        if (flag != 0 || previous < selector) return;
        session = previous;
    }
}

}  // namespace krv
