#include "database/objects/db_navigation_registry.h"

#include "database/dictionary/element_types.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"

DB_NavigationRegistry& DB_NavigationRegistry::instance() {
    static DB_NavigationRegistry registry;
    static const bool tubes_registered = (registry.add(DDM_Navigation()), true);
    static_cast<void>(tubes_registered);
    return registry;
}

void DB_NavigationRegistry::add(const DB_Navigation& rule) { rules_.emplace_back(rule.clone()); }

namespace {

// The first rule that handles the step ends it.
template <class Step>
bool ask_rules(const std::vector<std::unique_ptr<DB_Navigation>>& rules, Step step) {
    for (const auto& rule : rules) {
        if (step(*rule)) return true;
    }
    return false;
}

bool raw_owner_is_world(const DB_Element& element) { return element->mrbOwner()->type() == NOUN_WORL; }

// The database holding the element; without one the defaults leave the step
// to the stored tree.
const DB_DB* database_of(const DB_Element& element) { return DB_DB::findDB(element->dbno()); }

// The world's logical first or last member, which passes over databases
// without top-level elements.
DB_Element first_of_world(const DB_DB* database) {
    return database == nullptr ? DB_Element() : database->getWorld()->firstMember();
}
DB_Element last_of_world(const DB_DB* database) {
    return database == nullptr ? DB_Element() : database->getWorld()->lastMember();
}

}  // namespace

bool DB_NavigationRegistry::owner(const DB_Element& from, DB_Element& result) const {
    return ask_rules(rules_, [&](const DB_Navigation& rule) { return rule.owner(from, result); }) ||
           mdbOwner(from, result);
}

bool DB_NavigationRegistry::next(const DB_Element& from, DB_Element& result) const {
    return ask_rules(rules_, [&](const DB_Navigation& rule) { return rule.next(from, result); }) ||
           mdbNext(from, result);
}

bool DB_NavigationRegistry::prev(const DB_Element& from, DB_Element& result) const {
    return ask_rules(rules_, [&](const DB_Navigation& rule) { return rule.prev(from, result); }) ||
           mdbPrev(from, result);
}

bool DB_NavigationRegistry::firstMember(const DB_Element& from, DB_Element& result) const {
    return ask_rules(rules_, [&](const DB_Navigation& rule) { return rule.firstMember(from, result); }) ||
           mdbFirstMember(from, result);
}

bool DB_NavigationRegistry::lastMember(const DB_Element& from, DB_Element& result) const {
    return ask_rules(rules_, [&](const DB_Navigation& rule) { return rule.lastMember(from, result); }) ||
           mdbLastMember(from, result);
}

// ---- Top-level elements across the MDB --------------------------------------------------

bool DB_NavigationRegistry::mdbNext(const DB_Element& from, DB_Element& result) {
    const DB_Noun* type = from->type();
    if (type->psNext() != 3) return false;
    if ((type == NOUN_LIBY || type == NOUN_BLTA) && !raw_owner_is_world(from)) return false;
    const DB_DB* database = database_of(from);
    if (database == nullptr) return false;
    result = from->mrbNext();
    if (result.isNull()) result = first_of_world(DB_MDB::instance()->next(database, database->type()));
    return true;
}

bool DB_NavigationRegistry::mdbPrev(const DB_Element& from, DB_Element& result) {
    const DB_Noun* type = from->type();
    if (type->psNext() != 3) return false;
    if (type == NOUN_LIBY && !raw_owner_is_world(from)) return false;
    const DB_DB* database = database_of(from);
    if (database == nullptr) return false;
    result = from->mrbPrev();
    if (result.isNull()) result = last_of_world(DB_MDB::instance()->prev(database, database->type()));
    return true;
}

bool DB_NavigationRegistry::mdbFirstMember(const DB_Element& from, DB_Element& result) {
    if (from->type()->psFirstMember() != 3) return false;
    const DB_DB* database = database_of(from);
    if (database == nullptr) return false;
    result = from->mrbFirstMember();
    if (result.isNull()) result = first_of_world(DB_MDB::instance()->next(database, database->type()));
    return true;
}

bool DB_NavigationRegistry::mdbLastMember(const DB_Element& from, DB_Element& result) {
    if (from->type()->psFirstMember() != 3) return false;
    const DB_DB* database = database_of(from);
    if (database == nullptr) return false;
    result = from->mrbLastMember();
    if (result.isNull()) result = last_of_world(DB_MDB::instance()->prev(database, database->type()));
    return true;
}

bool DB_NavigationRegistry::mdbOwner(const DB_Element& from, DB_Element& result) {
    const DB_Noun* type = from->type();
    if (type->psOwner() != 2) return false;
    if (type == NOUN_LIBY && !raw_owner_is_world(from)) return false;
    const DB_DB* database = database_of(from);
    if (database == nullptr) return false;
    const DB_DB* first = DB_MDB::instance()->first(database->type());
    result = (first != nullptr ? first : database)->getWorld();
    return true;
}
