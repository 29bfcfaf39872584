/*
 * Changes the session's choice of MDB, databases and location by rewriting attributes of its slot
 * element in the comms database. The set overloads lead to the one that puts the MDB and stamp,
 * then calls update, which works out the lists; deferDB and currentDB edit the lists already
 * stored. All three list operations end in writeBack, and it and setLocation end in saveAndRead.
 * Databases and modes are parallel lists, so entry i of one belongs to entry i of the other and
 * both must change together. Failures are left in error_, which the next operation resets, so
 * returnError has to be read before then.
 */
#include "database/project/session/db_mdb_setup.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/mdblib/batch_copies.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_session_support.h"
#include "database/project/session/db_system.h"
#include "database/project/sysdblib/database_order.h"
#include "database/project/sysdblib/read_only_user.h"
#include "database/project/sysdblib/relation_lists.h"
#include "database/project/sysdblib/slot_layout.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/log_file.h"
#include "system/text/name_codes.h"

namespace {

const std::string kSaveComment = "Default comment";
// Room for an MDB's databases as DBLS lists them (two words each).
constexpr std::size_t kMdbDatabases = 1001;

// The session's current databases and their modes, as many modes as
// databases.
struct SessionList {
    std::vector<DB_Element> databases;
    std::vector<int> modes;
};

// Modes are fitted to the databases so that callers may index both lists alike: three databases
// with two modes gain a third mode of 0, and surplus modes are cut off.
SessionList read_session_list(const DB_Element& slot) {
    SessionList list;
    slot->mrbGetAtt(krv::kSlotDatabases, list.databases);
    slot->mrbGetAtt(krv::kSlotModes, list.modes);
    list.modes.resize(list.databases.size(), 0);
    return list;
}

int user_right(const DB_Element& database) {
    int32_t mode = 0;
    krv::GETMOD(krv::element_words(database), mode);
    return mode;
}

// Compares references instead of elements: DBLS fills a flat array of word pairs, so database i
// sits at words 2i and 2i + 1, and the third one (i = 2) at words 4 and 5. A null MDB holds
// nothing.
bool in_mdb(const DB_Element& mdb, const DB_Element& database) {
    if (mdb.isNull()) return false;
    std::array<int32_t, 2 * kMdbDatabases> references{};
    int32_t count = 0;
    int32_t error = 0;
    krv::DBLS(krv::element_words(mdb), krv::name_code("MDB"), references, count, error);
    const krv::ElementWords wanted = krv::element_words(database);
    for (int32_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(2 * i);
        if (references[at] == wanted[0] && references[at + 1] == wanted[1]) return true;
    }
    return false;
}

}  // namespace

DB_MDBSetUp* DB_MDBSetUp::instance() {
    // The reference reaches the shared holder itself, so filling it here serves every later call.
    // After deleteInstance earlier pointers dangle, and the next call makes a fresh object with an
    // empty error_.
    std::unique_ptr<DB_MDBSetUp>& one = krv::sole_instance<DB_MDBSetUp>();
    if (!one) one = std::make_unique<DB_MDBSetUp>();
    return one.get();
}

void DB_MDBSetUp::deleteInstance() { krv::sole_instance<DB_MDBSetUp>().reset(); }

DB_DB* DB_MDBSetUp::sharedComms() {
    DB_DB* comms = DB_DB::findDB(krv::kCommsDatabase, error_);
    if (comms == nullptr) return nullptr;
    if (!comms->openShare()) {
        error_ = comms->returnError();
        return nullptr;
    }
    return comms;
}

DB_Element DB_MDBSetUp::slot() {
    DB_Element element = DB_Communication::instance()->slotElement();
    if (element.isNull()) error_.Reset(43, 16);
    return element;
}

// The MDB and the stamp are only put on the slot here; the save made at the end of update is what
// stores them, together with the new lists. A null MDB skips the name check and is how unsetMDB
// clears the choice.
bool DB_MDBSetUp::set(const DB_Element& mdb, const DB_Element& stamp, bool forceReadOnly) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDBSetUp::set");
    error_.Reset(0, 0);
    // The MDB is shown by its name, which must be its own.
    if (mdb.isOK() && !krv::dbele_name_leads_back(mdb, krv::dbele_name(mdb))) {
        krv::set_name_leads_elsewhere(error_, mdb);
        return false;
    }
    if (krv::SYLOGQ("MDB")) krv::SYLOGW("Select MDB " + (mdb.isOK() ? mdb->asPrintString() : std::string()));
    DB_Element session_slot = slot();
    if (session_slot.isNull()) return false;
    DB_DB* comms = sharedComms();
    if (comms == nullptr) return false;

    // Comes after the slot and the comms database have been obtained, so a session that lacks
    // either returns with the previous MDB's copies still in place.
    krv::FREMDB();
    // A stamp that cannot be put counts as a failure only when a real stamp was given; with a null
    // stamp the result of that put is ignored. The MDB must go in, null or not.
    if (!session_slot->mrbPutAtt(*ATT_MDBF, mdb) ||
        (!session_slot->mrbPutAtt(*ATT_MSTAMP, stamp) && stamp.isOK())) {
        // The message is copied before the comms database is reopened, since reopening is a
        // database operation of its own.
        error_ = DB_ElementActual::returnError();
        backToReading(*comms);
        return false;
    }
    if (!update()) return false;

    // Forcing wins without looking at the slot. Otherwise the slot decides, and the flag is passed
    // on even when it is false.
    bool read_only = forceReadOnly;
    if (!read_only) session_slot->mrbGetAtt(krv::kSlotReadOnly, read_only);
    krv::USRONL(read_only);
    return true;
}

bool DB_MDBSetUp::set(const DB_Element& mdb, bool forceReadOnly) { return set(mdb, DB_Element(), forceReadOnly); }

bool DB_MDBSetUp::set(std::string_view name, bool forceReadOnly) {
    error_.Reset(0, 0);
    const DB_DB* system = DB_System::instance()->systemDB();
    // Without a system database the element stays null, so that case and an unknown name both give
    // (39, 3). The type test below also turns away an element of another type that bears the name.
    const DB_Element mdb = system == nullptr ? DB_Element() : system->findElement(std::string(name));
    if (mdb.isNull() || !krv::is_element_of_type(mdb, krv::name_code("MDB"))) {
        error_.Reset(39, 3);
        error_.Name(1, std::string(name));
        return false;
    }
    return set(mdb, DB_Element(), forceReadOnly);
}

bool DB_MDBSetUp::unsetMDB() { return set(DB_Element(), DB_Element(), false); }

bool DB_MDBSetUp::setLocation(const DB_Element& location) {
    error_.Reset(0, 0);
    DB_Element session_slot = slot();
    if (session_slot.isNull()) return false;
    DB_DB* comms = sharedComms();
    if (comms == nullptr) return false;
    if (!session_slot->mrbPutAtt(*ATT_LOCRF, location)) {
        error_ = DB_ElementActual::returnError();
        backToReading(*comms);
        return false;
    }
    return saveAndRead(*comms);
}

// Rebuilds both lists from scratch, so earlier deferDB and currentDB changes are lost. Without a
// valid MDB on the slot both lists are written empty.
bool DB_MDBSetUp::update() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDBSetUp::update");
    error_.Reset(0, 0);
    const DB_Element session_slot = slot();
    if (session_slot.isNull()) return false;
    DB_Element mdb;
    session_slot->mrbGetAtt(krv::kSlotMdb, mdb);
    std::vector<DB_Element> databases;
    if (mdb.isOK()) mdb->mrbGetAtt(krv::name_code("CURD"), databases);
    std::vector<int> modes;
    modes.reserve(databases.size());
    for (const DB_Element& database : databases) modes.push_back(user_right(database));
    return writeBack(databases, modes);
}

bool DB_MDBSetUp::deferDB(const DB_Element& database) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDBSetUp::deferDB");
    error_.Reset(0, 0);
    const DB_Element session_slot = slot();
    if (session_slot.isNull()) return false;
    SessionList list = read_session_list(session_slot);
    const auto found = std::find(list.databases.begin(), list.databases.end(), database);
    if (database.isNull() || found == list.databases.end()) {
        error_.Reset(39, 11);
        return false;
    }
    // The index is taken before the erase, which invalidates the iterator, and then removes the
    // matching mode. Deferring B from A, B, C gives position 1, so the second mode goes too.
    const auto position = found - list.databases.begin();
    list.databases.erase(found);
    list.modes.erase(list.modes.begin() + position);
    return writeBack(list.databases, list.modes);
}

bool DB_MDBSetUp::currentDB(const DB_Element& database, int32_t position) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_MDBSetUp::currentDB");
    error_.Reset(0, 0);
    const DB_Element session_slot = slot();
    if (session_slot.isNull()) return false;
    SessionList list = read_session_list(session_slot);
    // The checks run in a fixed order: already listed, then not in the MDB, then position. A
    // listed database with a bad position therefore reports (39, 17).
    if (database.isOK() && std::find(list.databases.begin(), list.databases.end(), database) != list.databases.end()) {
        error_.Reset(39, 17);
        return false;
    }
    DB_Element mdb;
    session_slot->mrbGetAtt(krv::kSlotMdb, mdb);
    if (database.isNull() || !in_mdb(mdb, database)) {
        error_.Reset(39, 16);
        return false;
    }
    // Positions count from 1, and one past the end appends: with three databases listed, 1 to 4
    // are accepted, 4 becomes offset 3, and 5 gives (39, 21).
    if (position < 1 || position > static_cast<int32_t>(list.modes.size()) + 1) {
        error_.Reset(39, 21);
        error_.Int(1, position);
        return false;
    }
    const auto at = static_cast<std::ptrdiff_t>(position - 1);
    list.databases.insert(list.databases.begin() + at, database);
    list.modes.insert(list.modes.begin() + at, user_right(database));
    return writeBack(list.databases, list.modes);
}

bool DB_MDBSetUp::writeBack(const std::vector<DB_Element>& databases, const std::vector<int>& modes) {
    DB_Element session_slot = slot();
    if (session_slot.isNull()) return false;
    DB_DB* comms = sharedComms();
    if (comms == nullptr) return false;
    // Both lists must be put before saving; if either put fails, saveAndRead is not reached, so
    // the slot is not saved with only one of them renewed.
    if (!session_slot->mrbPutAtt(*ATT_UCURD, databases) || !session_slot->mrbPutAtt(*ATT_DBMO, modes)) {
        error_ = DB_ElementActual::returnError();
        backToReading(*comms);
        return false;
    }
    return saveAndRead(*comms);
}

bool DB_MDBSetUp::saveAndRead(DB_DB& comms) {
    if (!comms.saveWork(kSaveComment)) {
        error_ = comms.returnError();
        backToReading(comms);
        return false;
    }
    // The save has already succeeded here, so a false result from this step does not mean that the
    // slot is unchanged.
    if (!comms.openRead(0)) {
        error_ = comms.returnError();
        return false;
    }
    return true;
}

void DB_MDBSetUp::backToReading(DB_DB& comms) { comms.openRead(0); }
