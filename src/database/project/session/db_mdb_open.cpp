// Opening the MDB from the session's slot, the administration MDB, the
// transaction database, and closing them again.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "database/changes/guarded_puts.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_comparison_session.h"
#include "database/objects/db_db_plugger.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/mdblib/batch_copies.h"
#include "database/project/mdblib/dictionary_walk.h"
#include "database/project/mdblib/mdb_texts.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/db_session_support.h"
#include "database/project/session/db_system.h"
#include "database/project/sysdblib/session_values.h"
#include "database/project/sysdblib/stamps.h"
#include "language/values/unit_settings.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_types.h"
#include "system/files/work_files.h"
#include "system/text/name_codes.h"

namespace {

constexpr int32_t kReadMode = 1;
constexpr int32_t kWriteMode = 2;
constexpr int32_t kAdminType = 10;
constexpr int32_t kBatchCopyFileType = 50;

// These databases belong to the project, so internalCloseMDB() puts them back to reading instead
// of closing them, and does not delete them.
bool is_admin(const DB_DB* database) {
    return database->number() == krv::kSystemDbno || database->number() == krv::kMultiLocationDbno;
}

// The slot's list of current databases and their modes, as many modes as
// databases (a missing mode reads as writable, as the slot is written in
// pairs).
void read_current_databases(const DB_Element& slot, std::vector<DB_Element>& databases,
                            std::vector<int32_t>& modes) {
    slot->mrbGetAtt(krv::name_code("UCURD"), databases);
    std::vector<int> stored;
    slot->mrbGetAtt(krv::name_code("DBMO"), stored);
    // Three databases with the single stored mode 1 give the modes 1, 2, 2; stored modes beyond
    // the number of databases are ignored.
    modes.assign(databases.size(), kWriteMode);
    for (std::size_t i = 0; i < modes.size() && i < stored.size(); ++i) modes[i] = stored[i];
}

// The session the stamp records for the database; 0 without a stamp or an
// entry for it.
int32_t stamp_session(const DB_Element& stamp, const DB_DB& database) {
    if (stamp.isNull()) return 0;
    int32_t session = 0;
    int32_t status = 0;
    krv::STMPDE(krv::element_words(stamp), database.number(), database.extractNumber(), session, status);
    return status == 0 ? session : 0;
}

}  // namespace

// Starts from nothing at each call, so no mode of an earlier module survives. A type without a
// CMMO member keeps "N", and its databases are then left unopened.
void DB_MDB::getTypeMode() {
    typeModes_.fill("N");
    defaultType_ = 0;
    const DB_Element module = DB_System::instance()->getModule();
    if (module.isNull()) return;
    const int32_t cmmo = krv::name_code("CMMO");
    for (DB_Element member = module->firstMember(); !member.isNull(); member = member->next()) {
        if (!krv::is_element_of_type(member, cmmo)) continue;
        const int32_t type = krv::dbele_integer(member, krv::name_code("TYNU"));
        const std::string mode = krv::dbele_text(member, krv::name_code("MODE"));
        // A type number outside 1 to 13 would index outside the array below.
        if (type < 1 || type > static_cast<int32_t>(kTypes)) continue;
        // A "Default" member names the default type only; the mode of that type has to come from
        // another member, or it stays "N".
        if (mode == "Default") {
            defaultType_ = type;
        } else {
            typeModes_[static_cast<std::size_t>(type - 1)] = mode;
        }
    }
}

bool DB_MDB::openMDB(bool readOnly, bool needDefaultType) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::openMDB");
    error_.Reset(0, 0);
    // An MDB whose databases will not close (unsaved work) stays as it is:
    // listing new databases over it would lose track of the old ones.
    if (!internalCloseMDB()) return false;
    readOnly_ = readOnly;
    // The modes have to be in place before the first database is opened, since internalOpenDB()
    // decides by them.
    getTypeMode();

    const DB_Element slot = DB_Communication::instance()->slotElement();
    if (slot.isNull()) {
        error_.Reset(43, 16);
        return false;
    }
    std::vector<DB_Element> databases;
    std::vector<int32_t> modes;
    read_current_databases(slot, databases, modes);
    const DB_Element stamp = krv::dbele_reference(slot, krv::name_code("MSTAMP"));
    DB_System* system = DB_System::instance();
    // The modes were read for the list as it stood on the slot and are matched by position below,
    // so the substitution has to keep the order and number of the entries.
    system->substituteExtracts(system->getUser(), databases);

    for (std::size_t i = 0; i < databases.size(); ++i) {
        // CCOPIE counts the databases from 1: the entry at position 0 is asked for as 1.
        const bool copy = krv::CCOPIE(static_cast<int32_t>(i + 1));
        // No closing is needed here, because internalOpenDB() has already closed the rest of the
        // MDB when it gives false.
        if (!internalOpenDB(databases[i], stamp, copy, modes[i])) return false;
    }
    if (!openTransDB()) return false;

    int32_t status = 0;
    krv::GFWORL(defaultType_, status);
    // A failing default type matters only to a caller that needs one; otherwise the opening goes
    // on. Where it matters, the databases opened so far are closed again.
    if (status != 0 && needDefaultType) {
        error_.Reset(41, 56);
        internalCloseMDB();
        return false;
    }
    krv::set_mdb_date_now();
    krv::BTSINI();
    krv::install_dictionary_walk();
    krv::LXINIT();
    krv::INIUNI();
    sessionComment_ = "Default session comment";
    // The managers are told last, when the databases are listed and the set-up calls above have
    // run.
    DB_MDBPlugger::instance().postOpenMDB();
    return true;
}

bool DB_MDB::internalOpenDB(const DB_Element& dbele, const DB_Element& stamp, bool copy, int32_t mode) {
    const int32_t type = krv::dbele_integer(dbele, krv::name_code("ISTYP"));
    // A type the module does not open is no failure: the database is left out and the opening
    // carries on.
    if (DBTypeMode(type) == "N") return true;

    DB_DB* constructed = DB_DB::construct(dbele, error_);
    if (constructed == nullptr) {
        internalCloseMDB();
        return false;
    }
    // A database listed twice on the slot is open already: one entry, one owner.
    if (getIndex(constructed) >= 0) return true;
    // Ownership is taken only after the test for a listed database; taken earlier, the pointer
    // would delete an object that the list still holds on the way out.
    std::unique_ptr<DB_DB> database(constructed);
    const bool batch = krv::UQBATC();
    if (batch && copy) {
        std::string name;
        createBatchFileName(database->number(), name);
        database->setFileName(name);
    }
    const int32_t session = stamp_session(stamp, *database);
    bool write = false;
    // Any one of these is enough for reading. With slot mode 2 and a stamp that records session
    // 12, the database is opened for reading at session 12.
    if (mode == kReadMode || DBTypeMode(type) == "R" || readOnly_ || session != 0) {
        write = false;
    } else if (database->access() == DB_DB::kOverwriteAccess) {
        // It is still opened for reading below, as write stays false; the mark only records that
        // writing may come later.
        database->setMayBeOpenedInWrite(true);
    } else {
        // A batch run writes only to a database that has a copy, whose file name was set above,
        // before the opening.
        write = !batch || copy;
    }
    // In a multi-location project a database that is not primary here drops back to reading.
    if (write && krv::ISPLZN() && !krv::dbele_logical(dbele, krv::name_code("ISPRIM"), true)) write = false;

    const bool opened = write ? database->openWrite() : database->openRead(session);
    if (!opened) {
        // The error is copied before the object that holds it is destroyed. The database is not on
        // the list yet, so internalCloseMDB() would not reach it and it is closed here.
        error_ = database->returnError();
        database->close();
        database.reset();
        internalCloseMDB();
        return false;
    }
    database->setRestoreMode(write ? "WRITE" : "READ");
    // From here the list owns the object, and internalCloseMDB() or closeTransDB() deletes it.
    dbs_.push_back(database.release());
    return true;
}

void DB_MDB::createBatchFileName(int32_t number, std::string& name) {
    std::array<char, 32> work{};
    int32_t length = 0;
    krv::FWNAME(number, kBatchCopyFileType, work, length);
    std::array<char, 64> unique{};
    int32_t unique_length = 0;
    krv::UNIQIR(unique, unique_length);
    // The text is cut by the returned lengths: a work name "abc" and a unique part "42" would give
    // "/abc42".
    name = "/" + std::string(work.data(), static_cast<std::size_t>(length)) +
           std::string(unique.data(), static_cast<std::size_t>(unique_length));
}

bool DB_MDB::openTransDB() {
    if (!krv::ISPLZN()) return true;
    const DB_Element element = DB_System::instance()->transactionDB();
    if (element.isNull()) return true;
    // The number is kept even if the database turns out to be open already, because getTransDB()
    // finds it by this number.
    transDBNumber_ = krv::dbele_integer(element, krv::name_code("DBNO"));
    if (DB_DB::findDB(transDBNumber_) != nullptr) return true;
    // The null stamp gives session 0, so the stamp does not force reading; the type's mode and the
    // read-only setting still apply.
    return internalOpenDB(element, DB_Element(), false, kWriteMode);
}

DB_DB* DB_MDB::getTransDB() const { return transDBNumber_ == 0 ? nullptr : DB_DB::findDB(transDBNumber_); }

bool DB_MDB::closeTransDB() {
    DB_DB* database = getTransDB();
    if (database == nullptr) return true;
    // The close is tried only after a successful save, so a failed save leaves the database open
    // and listed.
    if (!database->saveWork("Default comment") || !database->close()) {
        error_ = database->returnError();
        return false;
    }
    if (getIndex(database) >= 0) {
        removeDB(database);
        // Once off the list the object has no other owner, and it is deleted at the end of this
        // block.
        std::unique_ptr<DB_DB> owned(database);
        transDBNumber_ = 0;
    }
    return true;
}

bool DB_MDB::openAdmin(bool readOnly) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDB::openAdmin");
    error_.Reset(0, 0);
    readOnly_ = readOnly;
    DB_System* system = DB_System::instance();
    DB_DB* systemDB = system->systemDB();
    if (systemDB != nullptr) {
        dbs_.push_back(systemDB);
        systemDB->setRestoreMode("READ");
    }
    bool writable = true;
    DB_DB* plurionDB = nullptr;
    const bool plurion = krv::ISPLZN();
    if (plurion) {
        plurionDB = system->plurionDB();
        // Both calls can give the same object, which must be listed only once.
        if (plurionDB != nullptr && plurionDB != systemDB) {
            dbs_.push_back(plurionDB);
            plurionDB->setRestoreMode("READ");
        }
        writable = krv::ATPRIM();
    }
    if (!readOnly && writable) {
        // The entry was listed as "READ" and changes only when the opening for writing succeeds; a
        // refusal leaves it for reading, and the method still returns true.
        if (systemDB != nullptr && systemDB->openWrite()) systemDB->setRestoreMode("WRITE");
        std::array<int32_t, 2> location{};
        bool hub = false;
        if (plurion) krv::CHLOC(location, hub);
        // The multi-location database is opened for writing at the hub alone; outside such a
        // project the flag stays false.
        if (hub && plurionDB != nullptr && plurionDB != systemDB && plurionDB->openWrite()) {
            plurionDB->setRestoreMode("WRITE");
        }
    }
    defaultType_ = kAdminType;
    return true;
}

bool DB_MDB::closeMDB() {
    if (dbs_.empty()) return true;
    // The managers' first word goes to the module (SMDBEX): it hears that the
    // MDB is being left before anyone else.
    DB_MDBPlugger::instance().preCloseMDB();
    // The managers hear of the end only after a complete close; a failure keeps the second call
    // back.
    if (!internalCloseMDB()) return false;
    DB_MDBPlugger::instance().postCloseMDB();
    return true;
}

bool DB_MDB::internalCloseMDB() {
    bool failed = false;
    for (DB_DB* database : dbs_) {
        // The loop goes on after a failure, so one database that will not close does not keep the
        // others open; the error kept is that of the last failure.
        const bool closed = is_admin(database) ? database->openRead(0) : database->close();
        if (!closed) {
            error_ = database->returnError();
            failed = true;
        }
    }
    // A database whose close failed may still have ended closed (unsaved work
    // is thrown away and 43/57 kept): it leaves the list with the others, so
    // that the list never names a database that is no longer open.
    std::vector<DB_DB*> listed;
    // The list is emptied first, and only databases that are still open are put back. If the
    // second of three ordinary databases fails and stays open, it alone remains listed and the
    // other two are deleted.
    listed.swap(dbs_);
    for (DB_DB* database : listed) {
        if (is_admin(database)) continue;
        if (failed && database->isOpen()) {
            dbs_.push_back(database);
        } else {
            std::unique_ptr<DB_DB> owned(database);
        }
    }
    if (failed) return false;
    // Reached only when everything closed; after a failure the comparison session and the
    // transaction database's number stay as they were.
    DB_ComparisonSession::instance()->clear();
    transDBNumber_ = 0;
    return true;
}
