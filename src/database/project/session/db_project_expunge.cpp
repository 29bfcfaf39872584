// Every slot's sessions expunged from the shared databases: the multiwrite
// databases of the system (and multi-location) database's worlds, then those
// two databases themselves.
#include <array>
#include <memory>
#include <string>

#include "database/dictionary/database_types.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_iterator.h"
#include "database/objects/db_predicate_types.h"
#include "database/objects/db_tree_definition.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_project.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/log_file.h"
#include "system/text/name_codes.h"

namespace {

constexpr int32_t kEverySlot = -1;
// The worlds of an administration database that hold DB elements: the teams'
// databases, the users' working extracts and, in the multi-location
// database, the global teams' databases.
constexpr std::array<const char*, 3> kDatabaseWorlds{"/*T", "/*U", "/*GT"};

// Only the multiwrite databases held here keep sessions of many users: not a
// secondary copy of another location's, not a foreign project's, not a
// transaction database. A DB element stores none of these as a text, so each
// is read the way its computed attribute (PRIMDB, FOREDB, STYPDB) reads it.
bool shared_here(const DB_Element& database) {
    using krv::name_code;
    constexpr int32_t kMultiwrite = 1;
    if (krv::dbele_integer(database, name_code("DBACC")) != kMultiwrite) return false;
    const std::array<int32_t, 2> reference{database->asPointer()[0], database->asPointer()[1]};
    if (!krv::CHPRDB(reference)) return false;
    std::string foreign;
    if (krv::dbele_foreign_project(database, foreign)) return false;
    const krv::DatabaseType* type = krv::database_type(krv::dbele_integer(database, name_code("ISTYP")));
    return type == nullptr || type->code != name_code("TRAN");
}

}  // namespace

bool DB_Project::expungeAllDbs() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::expungeAllDbs");
    if (krv::SYLOGQ("EXPUNGE")) krv::SYLOGW("[Expunging All ]");
    error_.Reset(141, 46);
    bool result = true;
    const bool plurion = krv::ISPLZN();
    DB_DB* system = DB_DB::findDB(krv::kSystemDbno);
    DB_DB* plurionDB = plurion ? DB_DB::findDB(krv::kMultiLocationDbno) : nullptr;
    for (DB_DB* administration : {system, plurionDB}) {
        if (administration == nullptr) continue;
        for (const char* name : kDatabaseWorlds) {
            const DB_Element world = administration->findElement(name);
            if (world.isNull()) continue;
            DB_Iterator walk(world, DB_PredicateType(NOUN_DB), DB_PredicateScan(NOUN_DB), DB_LogicalTreeDefinition());
            if (!internalExpungeDbs(walk)) result = false;
        }
    }
    DB_Communication* communication = DB_Communication::instance();
    for (DB_DB* administration : {system, plurionDB}) {
        if (administration == nullptr) continue;
        if (!communication->expungeDB(administration, kEverySlot)) {
            error_.EmbedMessage(communication->returnError());
            result = false;
        }
    }
    return result;
}

bool DB_Project::internalExpungeDbs(DB_Iterator& walk) {
    bool result = true;
    DB_Communication* communication = DB_Communication::instance();
    for (walk.first(); !walk.isDone(); walk.next()) {
        const DB_Element element = *walk;
        if (!shared_here(element)) continue;
        MR_Message made;
        DB_DB* database = DB_DB::construct(element, made);
        if (database == nullptr) {
            error_.EmbedMessage(made);
            result = false;
            continue;
        }
        if (!communication->expungeDB(database, kEverySlot)) {
            error_.EmbedMessage(communication->returnError());
            result = false;
            if (krv::SYLOGQ("EXPUNGE")) krv::SYLOGW("[failed to expunge DB " + database->printName() + " ]");
        }
        static_cast<void>(database->closeRestore());
        // Back in its restore mode "CLOSED": made for this expunge alone.
        if (database->openMode() == "CLOSED") std::unique_ptr<DB_DB> owned(database);
    }
    return result;
}
