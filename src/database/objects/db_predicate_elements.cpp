#include "database/objects/db_predicate_elements.h"

#include "database/dictionary/element_types.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

bool DB_PredicateBelow::testit(const DB_Element& element) const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_PredicateBelow::testit");
    DB_Element p = element;
    while (!p.isNull() && p->type() != NOUN_WORL) {
        p = p->owner();
        if (elements_.contains(p)) return true;
    }
    return false;
}

bool DB_PredicateBelow::isEqual(const DB_Predicate& other) const {
    return DB_Predicate::isEqual(other) && elements_ == static_cast<const DB_PredicateBelow&>(other).elements_;
}

bool DB_PredicateList::testit(const DB_Element& element) const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_PredicateList::testit");
    return elements_.contains(element);
}

bool DB_PredicateList::isEqual(const DB_Predicate& other) const {
    return DB_Predicate::isEqual(other) && elements_ == static_cast<const DB_PredicateList&>(other).elements_;
}
