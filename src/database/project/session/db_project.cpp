/*
 * Opens, creates and closes the project's administration databases as one set, each held by a
 * unique_ptr member. setName comes first, since it checks the code and hands it to the file layer;
 * create or open then fills the members, and close or finish empties them through drop. Closing
 * runs from the user to the MDB, the databases and finally the schemas, which open and create load
 * before making any database. Closing can overwrite error_, so the failure paths that close the
 * project keep their message in a local copy and put it back afterwards.
 */
#include "database/project/session/db_project.h"

#include <array>
#include <cctype>

#include "database/changes/dbscroutines/work_notifications.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/mdb_buffer.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/db_project_support.h"
#include "database/project/session/db_session_support.h"
#include "database/project/session/db_user.h"
#include "database/project/sysdblib/session_slots.h"
#include "module/library_start.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/configuration.h"
#include "system/files/project_id.h"
#include "system/process/error_exit.h"
#include "system/text/environment_text.h"

namespace {

constexpr int kProjectModule = 43;
constexpr int kNotAProjectCode = 7;
constexpr int kNoProjectFolder = 9;
constexpr int kSystemNotOpened = 59;
constexpr int kNoMacroFolder = 260;
constexpr int kDatabaseOpenAlready = 540;
// SYGENV's room for a folder variable.
constexpr std::size_t kVariableRoom = 256;

// Only the return value counts; the text that SYGENV writes is thrown away, and 0 is taken as not
// set.
bool variable_set(const std::string& name) {
    std::array<char, kVariableRoom> value{};
    return krv::SYGENV(name, value) != 0;
}

// A project code names files and environment variables: letters and digits
// only, so that no code can reach another folder; and exactly three of them,
// so that a longer one never opens the project of its first three.
bool plain_code(std::string_view code) {
    constexpr std::size_t kCodeLength = 3;
    if (code.size() != kCodeLength) return false;
    for (const char c : code) {
        // The cast matters: isalnum is undefined for negative values, which a plain char can hold
        // for letters beyond ASCII. "AB1" passes, while "A/1" and "AB" fail.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
}

// Closes and deletes a database the project made, taking it off the MDB's
// list first so that the MDB never keeps a deleted database.
void drop(std::unique_ptr<DB_DB>& database) {
    if (!database) return;
    DB_MDB::instance()->removeDB(database.get());
    // The result of closing is ignored, because the object is deleted next whatever happened. A
    // null pointer returns early, so dropping twice does no harm.
    static_cast<void>(database->close());
    database.reset();
}

}  // namespace

DB_Project* DB_Project::instance() {
    std::unique_ptr<DB_Project>& held = krv::sole_instance<DB_Project>();
    if (!held) held = std::make_unique<DB_Project>();
    return held.get();
}

void DB_Project::deleteInstance() { krv::sole_instance<DB_Project>().reset(); }

DB_Project::~DB_Project() {
    // Only deleteInstance gets here: the end of the session closed the
    // project, and the object outlives the process's static objects.
    // Whatever is left goes with it, off the MDB's list first.
    if (suspendedDB_ != nullptr) closeSecondProject();
    // Works on the addresses of the members, so that drop can empty each one; those already closed
    // are null and skipped.
    for (std::unique_ptr<DB_DB>* database : {&systemDB_, &plurionDB_, &commsDB_, &miscDB_}) drop(*database);
}

void DB_Project::muvoStart(std::string_view name, int32_t module) {
    krv::MNINIT();
    krv::BASINI(name, static_cast<int32_t>(name.size()), module);
    krv::DBLINI();
}

void DB_Project::muvoEnd(std::string_view text) { krv::SYFATL(text); }

bool DB_Project::setName(std::string_view code) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::setName");
    const std::string text(code);
    if (!plain_code(code)) {
        error_.Reset(kProjectModule, kNotAProjectCode);
        error_.Name(1, text);
        return false;
    }
    // For the code ABC the variables looked up are ABC000 and ABCMAC. Both are tested before
    // anything changes, so a bad code does not disturb the open project.
    const std::string folder = text + "000";
    if (!variable_set(folder)) {
        error_.Reset(kProjectModule, kNoProjectFolder);
        error_.Name(1, folder);
        return false;
    }
    const std::string macro = text + "MAC";
    if (!variable_set(macro)) {
        error_.Reset(kProjectModule, kNoMacroFolder);
        error_.Name(1, macro);
        return false;
    }
    // Must precede set_project_code: finish ends in close(true), which clears the file layer's
    // code and would wipe a new one. It also needs the old name_, without which it does nothing.
    // Since name_ outlives a close, this runs even when the project was closed already.
    if (!name_.empty()) finish();
    name_ = text;
    krv::set_project_code(name_);
    return true;
}

bool DB_Project::create() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::create");
    DB_DBSchemaMngr& schemas = DB_DBSchemaMngr::instance();
    if (!schemas.openAllSchemas()) {
        error_ = schemas.returnError();
        return false;
    }
    systemDB_ = std::make_unique<DB_DBSystem>();
    if (!systemDB_->create()) {
        error_ = systemDB_->returnError();
        return false;
    }
    commsDB_ = krv::make_admin<DB_DBComms>();
    if (createForReading(*commsDB_)) {
        miscDB_ = krv::make_admin<DB_DBMisc>();
        if (createForReading(*miscDB_)) return true;
    }
    // close may put a schema error into error_, so the message that explains the failed creation
    // is saved across it.
    const MR_Message failed = error_;
    close(true);
    error_ = failed;
    return false;
}

bool DB_Project::createForReading(DB_DB& database) {
    // Opening is tried only after the file was created, and the message comes from the same
    // database in both cases.
    if (database.create() && database.openRead(0)) return true;
    error_ = database.returnError();
    return false;
}

bool DB_Project::open() { return openInternal({}); }

bool DB_Project::open(std::string_view location) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::open");
    return openInternal(location);
}

bool DB_Project::openAdministration(std::unique_ptr<DB_DB>& held, std::unique_ptr<DB_DB> made) {
    // Ownership moves to the member before opening, so that after a failure the caller's close
    // finds the database and drops it.
    held = std::move(made);
    if (held->openRead(0)) return true;
    error_ = held->returnError();
    return false;
}

bool DB_Project::openInternal(std::string_view location) {
    // Databases of an earlier open would be displaced unclosed.
    if (systemDB_ || commsDB_ || plurionDB_ || miscDB_) closeInternal(false);
    DB_DBSchemaMngr& schemas = DB_DBSchemaMngr::instance();
    if (!schemas.openAllSchemas()) {
        error_ = schemas.returnError();
        return false;
    }
    systemDB_ = std::make_unique<DB_DBSystem>(location);
    if (!systemDB_->openRead(0)) {
        // Built as a local message because close(true) below deletes systemDB_, the source of the
        // embedded text, and may also write to error_. The code is cleared from the file layer as
        // well, though name_ keeps it.
        MR_Message failed(kProjectModule, kSystemNotOpened);
        failed.Name(1, name_);
        failed.EmbedMessage(systemDB_->returnError());
        close(true);
        error_ = failed;
        return false;
    }
    // The multi-location database is tried only when ISPLZN says that the project is of that kind
    // and the comms database has opened; otherwise plurionDB_ stays null.
    const bool opened = openAdministration(commsDB_, krv::make_admin<DB_DBComms>()) &&
                        (!krv::ISPLZN() || openAdministration(plurionDB_, krv::make_admin<DB_DBPlurion>()));
    if (!opened) {
        const MR_Message failed = error_;
        close(true);
        error_ = failed;
        return false;
    }
    // Made but not opened for reading here, unlike in create. The start-up calls that follow run
    // only once the other databases are open.
    miscDB_ = krv::make_admin<DB_DBMisc>();
    krv::SYSINI();
    krv::RFLINI();
    krv::INILOC();
    DB_MDB::instance()->openAdmin(true);
    krv::MDBBUF();
    krv::SCPROJ();
    return true;
}

bool DB_Project::close(bool clearCode) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::close");
    // The MDB closes while the administration databases still exist. Its result is dropped, so the
    // return value tells only whether the schemas closed.
    static_cast<void>(DB_MDB::instance()->closeMDB());
    return closeInternal(clearCode);
}

bool DB_Project::closeInternal(bool clearCode) {
    // A second project's database goes first, so that the parked one is back in place before the
    // project's own are dropped.
    if (suspendedDB_ != nullptr) closeSecondProject();
    drop(systemDB_);
    drop(plurionDB_);
    // The slot is an element of the comms database, so the session lets go of it before that
    // database is deleted.
    DB_Communication::instance()->setSlot(0);
    drop(commsDB_);
    drop(miscDB_);
    if (clearCode) krv::set_project_code({});
    DB_DBSchemaMngr& schemas = DB_DBSchemaMngr::instance();
    // By now the databases are gone, so false reports a schema failure and not a project that is
    // still open.
    if (!schemas.closeAllSchemas()) {
        error_ = schemas.returnError();
        return false;
    }
    return true;
}

bool DB_Project::finish() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::finish");
    if (name_.empty()) return false;
    DB_User* user = DB_User::instance();
    // The user is logged out while the databases are still open. name_ is not cleared, so a second
    // finish passes the test above and closes again.
    if (user->isUserSet()) user->clear();
    return close(true);
}

namespace krv {

// Hands over three character codes: "ABC" gives 65, 66, 67 and "AB" is padded with a blank to 65,
// 66, 32. Characters after the third are ignored. An empty code leaves three zeros, not blanks,
// which is how closing clears it.
void set_project_code(std::string_view code) {
    std::array<int32_t, 3> letters{};
    if (!code.empty()) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            letters[i] = i < code.size() ? static_cast<unsigned char>(code[i]) : ' ';
        }
    }
    USPROJ(letters);
}

}  // namespace krv

bool DB_Project::createPlurionDB() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::createPlurionDB");
    // A second object under the number would take the first one's place.
    if (DB_DB::findDB(krv::kMultiLocationDbno) != nullptr) {
        error_.Reset(6, kDatabaseOpenAlready);
        return false;
    }
    // Held locally until the file exists, so a failed creation deletes the new object and leaves
    // plurionDB_ as it was.
    std::unique_ptr<DB_DB> made = krv::make_admin<DB_DBPlurion>();
    if (!made->create()) {
        error_ = made->returnError();
        return false;
    }
    plurionDB_ = std::move(made);
    return true;
}
