/*
 * Tests elements by type through sets of DB_Noun pointers: the first class looks up the element's
 * own type, the second its hard type, and the scan class looks up the element's own type among the
 * owner types gathered when it was built. Types are matched by address, so a type matches only the
 * same DB_Noun object. A predicate with an empty set accepts no element.
 */
#include "database/objects/db_predicate_types.h"

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_element.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

// ---- DB_PredicateType ------------------------------------------------------------

DB_PredicateType::DB_PredicateType(const DB_Noun* type) { add(type); }
DB_PredicateType::DB_PredicateType(const std::set<const DB_Noun*>& types) : types_(types) {}
DB_PredicateType::DB_PredicateType(const std::vector<const DB_Noun*>& types) { add(types); }

void DB_PredicateType::add(const DB_Noun* type) { types_.insert(type); }
void DB_PredicateType::add(const std::vector<const DB_Noun*>& types) { types_.insert(types.begin(), types.end()); }

bool DB_PredicateType::testit(const DB_Element& element) const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_PredicateType::testit");
    return types_.contains(element->type());
}

bool DB_PredicateType::isEqual(const DB_Predicate& other) const {
    // The base comparison must come first: the cast relies on it having rejected predicates of
    // another class. The sets then compare by content, so the order in which types were added and
    // any repeats make no difference.
    return DB_Predicate::isEqual(other) && types_ == static_cast<const DB_PredicateType&>(other).types_;
}

// ---- DB_PredicateHardType ----------------------------------------------------------

DB_PredicateHardType::DB_PredicateHardType(const DB_Noun* type) { add(type); }
DB_PredicateHardType::DB_PredicateHardType(const std::set<const DB_Noun*>& types) : types_(types) {}
DB_PredicateHardType::DB_PredicateHardType(const std::vector<const DB_Noun*>& types) { add(types); }

// The type is stored as given, not turned into its hard type, so it matches only if it is what
// hardType() returns for an element's type.
void DB_PredicateHardType::add(const DB_Noun* type) { types_.insert(type); }
void DB_PredicateHardType::add(const std::vector<const DB_Noun*>& types) {
    types_.insert(types.begin(), types.end());
}

bool DB_PredicateHardType::testit(const DB_Element& element) const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_PredicateHardType::testit");
    const DB_Noun* type = element->type();
    // The null test guards the call of hardType(); an element without a type fails.
    return type != nullptr && types_.contains(type->hardType());
}

bool DB_PredicateHardType::isEqual(const DB_Predicate& other) const {
    return DB_Predicate::isEqual(other) && types_ == static_cast<const DB_PredicateHardType&>(other).types_;
}

// ---- DB_PredicateScan ----------------------------------------------------------------

DB_PredicateScan::DB_PredicateScan(const DB_Noun* type) { addOwnersOf(type); }

DB_PredicateScan::DB_PredicateScan(const std::vector<const DB_Noun*>& types) {
    for (const DB_Noun* type : types) addOwnersOf(type);
}

// The owners of several types run together into one set, so an element passes if it can stand
// above at least one of them. A null type adds nothing.
void DB_PredicateScan::addOwnersOf(const DB_Noun* type) {
    if (type == nullptr) return;
    std::vector<const DB_Noun*> owners;
    type->recurseEleTypes(ATT_OWNER, owners);
    owners_.add(owners);
}

// The scan traces as the type test it is.
bool DB_PredicateScan::testit(const DB_Element& element) const { return owners_.testit(element); }

bool DB_PredicateScan::isEqual(const DB_Predicate& other) const {
    return DB_Predicate::isEqual(other) && owners_ == static_cast<const DB_PredicateScan&>(other).owners_;
}
