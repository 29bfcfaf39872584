// Integer and text properties of file objects and their database elements.
#include <string>

#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/muvo_mrb/database_type_codes.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/db_system.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using bridges::checked_file_or_current;
using bridges::kFound;
using bridges::kUnknownFile;

constexpr int32_t kUnknownCode = 2;
constexpr int32_t kUnreadable = 3;
constexpr int32_t kUnknownExtract = 4;

int32_t as_int(bool value) { return value ? 1 : 0; }

// The property of the code (the command layer's code of its word); the flag.
int32_t file_property(const DB_DB& database, int32_t code, int32_t& value) {
    int32_t base_extract = 0;
    int32_t base_session = 0;
    switch (code) {
        case 545713: value = DB_MDB::instance()->getIndex(&database) + 1; break;  // index in the MDB
        case 555256: value = database.area(); break;
        case 642215: value = DTYPCD(database.type()); break;
        case 649072: value = database.fileSize(0); break;
        case 887070: value = as_int(database.variant()); break;
        case 888303: value = database.concurrency(); break;
        case 7618377: value = database.claimMode(); break;
        case 8078474: value = database.fileToken(); break;
        case 8122929: value = as_int(database.foreign()); break;
        case 8787615: value = database.fino(); break;
        case 8790977: value = database.type(); break;
        case 8793851: value = database.extractNumber(); break;
        case 11006967: value = database.latestSession(); break;
        case 11636820: value = as_int(database.isExtract()); break;
        case 31456768:  // open mode
            value = database.isRead() ? 1 : (database.isWrite() || database.isShare()) ? 3 : 0;
            break;
        case 31617961: value = as_int(database.plurionPrimary()); break;
        case 62252879: value = database.extractChildNumber(); break;
        case 181058907: value = as_int(database.controled()); break;
        case 213949760: value = database.extractParentNumber(); break;
        case 223593202: value = database.currentSession(); break;
        case 273745486:  // base session
            if (!database.extractBase(base_extract, base_session)) return kUnreadable;
            value = base_session;
            break;
        case 273746714:  // base extract
            if (!database.extractBase(base_extract, base_session)) return kUnreadable;
            value = base_extract;
            break;
        case 276202698: value = database.linkedSession(); break;
        case 283358737: value = database.access(); break;
        case 292664251: value = as_int(database.mayBeOpenedInWrite()); break;
        default: return kUnknownCode;
    }
    return kFound;
}

void query(const DB_DB* database, int32_t code, int32_t& value, int32_t& flag) {
    if (database == nullptr) {
        flag = kUnknownFile;
        return;
    }
    int32_t found = 0;
    flag = file_property(*database, code, found);
    if (flag == kFound) value = found;
}

const DB_DB* topmost(const DB_DB* database) {
    while (database != nullptr && database->parentExtract() != nullptr) database = database->parentExtract();
    return database;
}

}  // namespace

void MQDB(int32_t number, int32_t code, int32_t& value, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MQDB");
    query(checked_file_or_current(number), code, value, flag);
}

void MQOE(int32_t number, int32_t code, int32_t& value, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MQOE");
    const DB_DB* database = checked_file_or_current(number);
    query(database == nullptr ? nullptr : database->parentExtract(), code, value, flag);
}

void MQDBMS(int32_t number, int32_t code, int32_t& value, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MQDBMS");
    query(topmost(checked_file_or_current(number)), code, value, flag);
}

void MQDBEX(int32_t number, int32_t extract, int32_t code, int32_t& value, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MQDBEX");
    const int32_t known = bridges::number_or_current(number);
    const DB_DB* database = DB_DB::findDB(known);
    if (database == nullptr) {
        bridges::bridge_message().Reset(43, 405);
        bridges::bridge_message().Int(1, known);
        flag = kUnknownFile;
        return;
    }
    const DB_DB* of_extract = DB_DB::findDB(known, extract);
    if (of_extract == nullptr) {
        bridges::bridge_message().Reset(43, 388);
        bridges::bridge_message().Int(1, extract);
        bridges::bridge_message().Name(1, database->printName());
        flag = kUnknownExtract;
        return;
    }
    query(of_extract, code, value, flag);
}

void MQDBS(int32_t number, int32_t extract, int32_t session, int32_t code, int32_t& value, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MQDBS");
    const DB_DB* database = DB_DB::findDB(bridges::number_or_current(number), extract);
    if (database == nullptr) {
        bridges::not_in_use(bridges::number_or_current(number));
        flag = kUnknownFile;
        return;
    }
    flag = kFound;
    switch (code) {
        case 283370821: {  // previous session
            int32_t previous = 0;
            // The first session's predecessor reads as -1: there is none.
            if (database->previousSession(session, previous) && previous > 0) {
                value = previous;
            } else {
                flag = kUnreadable;
            }
            break;
        }
        case 276202698: {  // linked session
            int32_t linked = 0;
            static_cast<void>(database->linkedSession(session, linked));
            value = linked;
            break;
        }
        case 649072: value = database->fileSize(session); break;  // file size
        default: flag = kUnknownCode; break;
    }
}

void MQDBTX(int32_t number, int32_t extract, int32_t session, int32_t attribute, std::span<int32_t> text,
            int32_t& length, int32_t& flag) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MQDBTX");
    length = 0;
    const DB_DB* database = DB_DB::findDB(bridges::number_or_current(number), extract);
    if (database == nullptr) {
        bridges::not_in_use(bridges::number_or_current(number));
        flag = kUnknownFile;
        return;
    }
    if (session == 0) session = database->latestSession();
    std::string value;
    bool read = true;
    if (attribute == name_code("CSESS")) {
        read = database->description(session, value);
    } else if (attribute == name_code("USESS")) {
        read = database->username(session, value);
    } else if (attribute == name_code("DSESS")) {
        read = database->date(session, value);
    } else if (attribute == name_code("FILEDB")) {
        value = database->getFileName();
    } else {
        flag = kUnknownCode;
        return;
    }
    flag = read ? kFound : kUnreadable;
    if (read) bridges::put_words(value, text, length);
}

void MDBELE(int32_t number, std::span<int32_t, 2> reference) {
    const DB_DB* database = bridges::checked_file(number);
    const DB_Element element = database == nullptr ? DB_Element() : database->dbele();
    element->mrbRefno(reference);
}

void MDBELX(int32_t number, int32_t extract, std::span<int32_t, 2> reference) {
    DB_Element element = DB_System::instance()->findDBElement(number, extract);
    if (element.isNull()) {
        if (const DB_DB* database = DB_DB::findDB(number, extract)) {
            element = database->dbele();
        } else {
            bridges::not_in_use(number);
        }
    }
    element->mrbRefno(reference);
}

}  // namespace krv
