// The transaction team and the locations of a multi-location project. Names
// are looked up in their stored form, which begins with "/".
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_iterator.h"
#include "database/objects/db_tree_definition.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_system.h"
#include "runtime/trace/mtr_entry.h"

namespace {

// Kept without the leading "/", which the lookups add, because transactionDBName hands the name
// out without it.
const std::string kTransactionTeam = "*TRANSACTION";

}  // namespace

// The team goes first into the team world, in the same database that getTransactionTeam searches.
// A failed step leaves its error in error_.
bool DB_System::createTransactionTeam() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_System::createTransactionTeam");
    DB_Element world = teamWorld();
    DB_Element team = world->create(1, NOUN_TEAM);
    if (team.isNull()) {
        error_ = DB_ElementActual::returnError();
        return false;
    }
    if (!team->putAtt(*ATT_NAME, "/" + kTransactionTeam)) {
        error_ = DB_ElementActual::returnError();
        return false;
    }
    return true;
}

DB_Element DB_System::getTransactionTeam() const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_System::getTransactionTeam");
    return named(isPlurion() ? plurionDB() : systemDB(), "/" + kTransactionTeam);
}

// Walks the location world and returns the first element whose LOCID equals the identifier
// exactly; elements without a readable LOCID are passed over.
DB_Element DB_System::findLocation(std::string_view identifier) const {
    const DB_Element world = locationWorld();
    if (world.isNull()) return DB_Element();
    DB_Iterator walk(world, DB_LogicalTreeDefinition());
    for (walk.first(); !walk.isDone(); walk.next()) {
        std::string found;
        if ((*walk)->mrbGetAtt(ATT_LOCID->hashValue(), found) && found == identifier) return *walk;
    }
    return DB_Element();
}

// Read from the status world of the system database, so it follows the system database that is
// open.
DB_Element DB_System::currentLocation() const {
    const DB_Element status = statusWorld();
    if (status.isNull()) return DB_Element();
    DB_Element location;
    if (!status->mrbGetAtt(ATT_CURLOC->hashValue(), location)) return DB_Element();
    return location;
}

// A null location returns false and leaves error_ alone; only an unreadable LOCID sets it. In both
// cases name is unchanged.
bool DB_System::transactionDBName(const DB_Element& location, std::string& name) {
    if (location.isNull()) return false;
    std::string identifier;
    if (!location->getAtt(*ATT_LOCID, identifier)) {
        error_ = DB_ElementActual::returnError();
        return false;
    }
    // For the identifier ABC this gives "*TRANSACTION/ABC".
    name = kTransactionTeam + "/" + identifier;
    return true;
}

DB_Element DB_System::transactionDBOfLocation(const DB_Element& location) {
    std::string name;
    if (!transactionDBName(location, name)) return DB_Element();
    return named(plurionDB(), "/" + name);
}

// A null current location passes through as a null result, with no error set.
DB_Element DB_System::transactionDB() { return transactionDBOfLocation(currentLocation()); }
