// Get, save and quit work over all the MDB's databases, the questions asked of
// all of them, and the debug print.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "database/changes/dbscroutines/work_notifications.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/objects/db_db_plugger.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/mdb_texts.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/session/db_mdb.h"
#include "runtime/messages/message_file.h"
#include "runtime/output/query_buffer.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/signal_hold.h"
#include "system/text/dates/dates.h"
#include "system/text/name_codes.h"

namespace {

// Passed in place of a database number so that one kernel call covers all databases.
constexpr int32_t kAllDatabases = -1;

// Holds off the interrupt and abort signals while it lives.
class SignalsHeld {
public:
    // Holding and releasing are tied to scope, so the signals are released however the block is
    // left. Copying is deleted because a copy would release a second time.
    SignalsHeld() { krv::SYSIGH(); }
    ~SignalsHeld() { krv::SYSIGR(); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
};

}  // namespace

// Kernel calls here return 0 on failure. Having no current element is an accepted state: the
// kernel error is cleared so that it does not linger, and a null element stands for "nowhere".
DB_Element DB_MDB::rememberCurrent() {
    std::array<int32_t, 2> words{};
    if (krv::db_get_reference(krv::name_code("REF"), words) == 0) {
        krv::db_clear_error();
        return DB_Element();
    }
    return DB_Element(DB_Ref(words[0], words[1]));
}

// A null element counts as success and moves nothing, which pairs with what rememberCurrent
// returns when there was no position. False means that the remembered element can no longer be
// reached, as may happen when work has removed it.
bool DB_MDB::returnTo(const DB_Element& element) {
    if (element.isNull()) return true;
    const std::array<int32_t, 2> words{element->asPointer()[0], element->asPointer()[1]};
    if (krv::db_go_to_element(words) != 0) return true;
    krv::db_clear_error();
    return false;
}

// Stops at the first changed database. Those not open for writing are passed over, and one whose
// state cannot be read counts as unchanged, so false is not proof that every query succeeded.
bool DB_MDB::hasBeenModified() const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::hasBeenModified");
    for (const DB_DB* database : dbs_) {
        if (!database->isWrite()) continue;
        int32_t changed = 0;
        if (krv::db_db_modified(database->number(), changed) == 0) {
            krv::db_clear_error();
            continue;
        }
        if (changed != 0) return true;
    }
    return false;
}

bool DB_MDB::getRevisionDate(std::string& text) const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::getRevisionDate");
    krv::DateStamp best{};
    // The stamp made here is the starting value and is what gets formatted if no database supplies
    // one that replaces it. The result is true in either case.
    krv::MAKDTM(best, 2);
    for (const DB_DB* database : dbs_) {
        std::vector<int32_t> stamp;
        if (!database->sessionInfo(database->extractNumber(), database->currentSession(), krv::kDbDateItem, stamp)) {
            continue;
        }
        // Pads a short stamp with zeros, because the fixed span of four below would otherwise read
        // past its end: a stamp of three words gets a fourth word of 0.
        stamp.resize(std::max<std::size_t>(stamp.size(), best.size()), 0);
        const std::span<const int32_t, 4> candidate(stamp.data(), 4);
        if (krv::CMPDTM(candidate, best)) std::copy(candidate.begin(), candidate.end(), best.begin());
    }
    std::array<char, 17> formatted{};
    int32_t length = 0;
    krv::DECDAT(best, formatted, length);
    // The length is clamped to the 17 characters of the buffer, so an odd length cannot make the
    // copy run outside it.
    text.assign(formatted.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 17)));
    return true;
}

bool DB_MDB::getWork() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::getWork");
    krv::SCOMMT();
    error_.Reset(0, 0);
    bool all = true;
    // A failure does not stop the loop: the remaining databases still get their work, and each
    // failing one adds its message to error_.
    for (DB_DB* database : dbs_) {
        if (!database->getWork()) {
            error_.EmbedMessage(database->returnError());
            all = false;
        }
    }
    krv::SCGET(0);
    return all;
}

bool DB_MDB::quitWork() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::quitWork");
    error_.Reset(0, 0);
    const DB_Element current = rememberCurrent();
    // Pending entries are cleared before the kernel quits, and stay cleared even if the quit
    // fails.
    DB_DBPlugger::instance().clearPending();
    bool quit = true;
    // SCQUIT is called only when the quit went through. On failure the kernel's error number is
    // put into the message before db_clear_error wipes it.
    if (krv::db_quit(kAllDatabases) != 0) {
        krv::SCQUIT();
    } else {
        error_.Reset(43, 374);
        error_.Int(1, krv::db_last_error());
        krv::db_clear_error();
        quit = false;
    }
    returnTo(current);
    return quit;
}

bool DB_MDB::saveWork() { return saveWork(sessionComment_); }

// The current element is remembered first, because saving may move the kernel's position. Every
// database is tried even after a failure, so a false result can mean that some were saved and
// others were not; error_ embeds the messages of those that failed.
bool DB_MDB::saveWork(const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::saveWork");
    error_.Reset(0, 0);
    const DB_Element current = rememberCurrent();
    krv::SCOMMT();
    bool all = true;
    {
        // The inner block limits the hold to the saves themselves; the signals are free again
        // before the position is restored.
        const SignalsHeld held;
        for (DB_DB* database : dbs_) {
            if (!database->saveWork(comment)) {
                error_.EmbedMessage(database->returnError());
                all = false;
            }
        }
    }
    // If the old element is gone, the session goes to the world instead of staying wherever the
    // saves left it. When there was no element before, returnTo gives true and this fallback is
    // skipped.
    if (!returnTo(current)) krv::GOWORL();
    krv::SCGET(0);
    krv::set_mdb_date_now();
    return all;
}

void DB_MDB::printDebug() const {
    krv::ensure_query_area();
    QU_Buffer buffer(false);
    buffer.Append(std::string("number of databases = "));
    buffer.Append(static_cast<int>(ndbs()));
    buffer.Append();
    buffer.Append(std::string("default type = "));
    buffer.Append(static_cast<int>(defaultType_));
    buffer.Append();
    std::string date;
    getRevisionDate(date);
    buffer.Append(std::string("Revision date = "));
    buffer.Append(date);
    buffer.Append();
    buffer.Append(std::string(hasBeenModified() ? "modified = true" : "modified = false"));
    buffer.Append();
    buffer.Append();
    // The summary is flushed before the databases print themselves, so their output follows it.
    buffer.Flush("DEBUGSTREAM", true);
    for (const DB_DB* database : dbs_) database->printDebug();
}
