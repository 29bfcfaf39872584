/*
 * Finds the administration elements of the project: its worlds, the session's user and module, and
 * a user's working extracts. Worlds are looked up by stored name in the open system database or,
 * for a multi-location project, in the multi-location database, and the other lookups start from
 * them or from the session's slot. No element is kept between calls here, so an answer follows
 * whichever databases are open at that moment. A missing database, world or slot comes back as a
 * null element, which callers must test.
 */
#include "database/project/session/db_system.h"

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/objects/db_predicate_types.h"
#include "database/project/files/db_db.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_extract_index.h"
#include "runtime/trace/mtr_entry.h"

namespace {

// A database that is known but not open counts as absent.
DB_DB* openDB(int32_t number) {
    DB_DB* database = DB_DB::findDB(number);
    return database != nullptr && database->isOpen() ? database : nullptr;
}

}  // namespace

// The one place that holds the object, shared by instance() and deleteInstance().
std::unique_ptr<DB_System>& DB_System::held() {
    static std::unique_ptr<DB_System> system;
    return system;
}

DB_System* DB_System::instance() {
    std::unique_ptr<DB_System>& system = held();
    if (!system) system = std::make_unique<DB_System>(Making());
    return system.get();
}

// Pointers taken from instance() earlier dangle after this; the next instance() makes a new
// object.
void DB_System::deleteInstance() { held().reset(); }

bool DB_System::isPlurion() const { return krv::ISPLZN(); }

DB_DB* DB_System::systemDB() const { return openDB(krv::kSystemDbno); }

// Falls back to the system database, so a non-null result does not prove that the multi-location
// database is open.
DB_DB* DB_System::plurionDB() const {
    DB_DB* plurion = openDB(krv::kMultiLocationDbno);
    return plurion != nullptr ? plurion : systemDB();
}

DB_Element DB_System::named(const DB_DB* database, const std::string& name) {
    return database == nullptr ? DB_Element() : database->findElement(name);
}

// The world's name changes with the database: global teams in a multi-location project, plain
// teams otherwise.
DB_Element DB_System::teamWorld() const {
    return isPlurion() ? named(plurionDB(), "/*GT") : named(systemDB(), "/*T");
}

DB_Element DB_System::userWorld() const { return named(systemDB(), "/*U"); }

DB_Element DB_System::statusWorld() const { return named(systemDB(), "/*S"); }

DB_Element DB_System::plurionStatusWorld() const {
    return isPlurion() ? named(plurionDB(), "/*GS") : statusWorld();
}

// Null in a project without locations, which findLocation relies on to find nothing.
DB_Element DB_System::locationWorld() const { return isPlurion() ? named(plurionDB(), "/*GL") : DB_Element(); }

DB_Element DB_System::getModule() const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_System::getModule");
    const DB_Element slot = DB_Communication::instance()->slotElement();
    return slot.isNull() ? DB_Element() : slot->getElement(*ATT_MODF);
}

// The user comes from the slot, so it is gone once the slot is given back.
DB_Element DB_System::getUser() const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_System::getUser");
    const DB_Element slot = DB_Communication::instance()->slotElement();
    return slot.isNull() ? DB_Element() : slot->getElement(*ATT_USRF);
}

// Looks in the first RFWL member of the status world for the first module whose SMNO is 0.
DB_Element DB_System::getWardelModule() const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_System::getWardelModule");
    const DB_Element status = statusWorld();
    if (status.isNull()) return DB_Element();
    const DB_Element modules = status->firstMember(DB_PredicateType(NOUN_RFWL));
    if (modules.isNull()) return DB_Element();
    for (DB_Element module = modules->firstMember(); !module.isNull(); module = module->next()) {
        int32_t number = 0;
        // The read must succeed before the value counts: number starts at 0, so a module without a
        // readable SMNO would otherwise match.
        if (module->mrbGetAtt(ATT_SMNO->hashValue(), number) && number == 0) return module;
    }
    return DB_Element();
}

// The list is emptied first, so a null user or one without an EXTLI leaves it empty.
void DB_System::userExtracts(const DB_Element& user, std::vector<DB_Element>& list) const {
    list.clear();
    if (user.isNull()) return;
    const DB_Element extracts = user->firstMember(DB_PredicateType(NOUN_EXTLI));
    if (extracts.isNull()) return;
    // The list holds its databases as non-owned members, so they are counted
    // along its own members list, not stepped through their owners' lists.
    for (int n = 1;; ++n) {
        // Counted from 1 up to the first null.
        const DB_Element member = extracts->mrbFindMember(krv::kDbDirectionFromStart, n);
        if (member.isNull()) break;
        list.push_back(member);
    }
}

// With entries A, B, A and a working extract X owned by A, the list becomes X, B, X. Extracts are
// applied in turn to the list as already changed: a later extract owned by X replaces X again,
// while a second one owned by A finds no A left.
void DB_System::substituteExtracts(const DB_Element& user, std::vector<DB_Element>& databases) const {
    std::vector<DB_Element> working;
    userExtracts(user, working);
    for (const DB_Element& extract : working) {
        DB_Element owner;
        // Without the null test, an extract with no owner would replace null entries of the list.
        if (!extract->mrbGetAtt(ATT_EXTOWN->hashValue(), owner) || owner.isNull()) continue;
        for (DB_Element& database : databases) {
            if (database == owner) database = extract;
        }
    }
}

DB_Element DB_System::findDBElement(int32_t number, int32_t extract) const {
    return DB_ExtractIndex::instance().findDBElement(number, extract);
}

// The text is left as it was when the element is missing or its name cannot be read.
void DB_System::extractName(int32_t number, int32_t extract, std::string& text) const {
    const DB_Element database = findDBElement(number, extract);
    if (database.isNull()) return;
    std::string name;
    if (!database->getAtt(*ATT_NAMN, name)) return;
    // Drops the leading "/", so "/TEAM/DB" gives "TEAM/DB". The empty name is kept apart because
    // substr(1) would throw on it.
    text = name.empty() ? name : name.substr(1);
}
