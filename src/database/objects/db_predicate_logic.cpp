#include "database/objects/db_predicate_logic.h"

#include <algorithm>

#include "database/objects/db_element.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

// Members are compared by the address of the very objects held, not by value.
bool same_members(const std::vector<DB_OwnedPredicate>& a, const std::vector<DB_OwnedPredicate>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const DB_OwnedPredicate& x, const DB_OwnedPredicate& y) { return x.get() == y.get(); });
}

template <class Predicate>
const Predicate& same_class(const DB_Predicate& other) {
    return static_cast<const Predicate&>(other);
}

}  // namespace

// ---- DB_PredicateOr ----------------------------------------------------------------

DB_PredicateOr::DB_PredicateOr(const DB_Predicate& first, const DB_Predicate& second) {
    add(first);
    add(second);
}

DB_PredicateOr::DB_PredicateOr(DB_Predicate* first, DB_Predicate* second) {
    add(first);
    add(second);
}

bool DB_PredicateOr::testit(const DB_Element& element) const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_PredicateOr::testit");
    return std::any_of(members_.begin(), members_.end(),
                       [&](const DB_OwnedPredicate& member) { return member.test(element); });
}

bool DB_PredicateOr::isEqual(const DB_Predicate& other) const {
    return DB_Predicate::isEqual(other) && same_members(members_, same_class<DB_PredicateOr>(other).members_);
}

// ---- DB_PredicateAnd ---------------------------------------------------------------

DB_PredicateAnd::DB_PredicateAnd(const DB_Predicate& first, const DB_Predicate& second) {
    add(first);
    add(second);
}

DB_PredicateAnd::DB_PredicateAnd(DB_Predicate* first, DB_Predicate* second) {
    add(first);
    add(second);
}

bool DB_PredicateAnd::testit(const DB_Element& element) const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_PredicateAnd::testit");
    return std::all_of(members_.begin(), members_.end(),
                       [&](const DB_OwnedPredicate& member) { return member.test(element); });
}

bool DB_PredicateAnd::isEqual(const DB_Predicate& other) const {
    return DB_Predicate::isEqual(other) && same_members(members_, same_class<DB_PredicateAnd>(other).members_);
}

// ---- DB_PredicateNot ---------------------------------------------------------------

bool DB_PredicateNot::testit(const DB_Element& element) const {
    return !inner_.empty() && !inner_.test(element);
}

bool DB_PredicateNot::isEqual(const DB_Predicate& other) const {
    return DB_Predicate::isEqual(other) && inner_ == same_class<DB_PredicateNot>(other).inner_;
}

// ---- DB_PredicateOnOwner -------------------------------------------------------------

bool DB_PredicateOnOwner::testit(const DB_Element& element) const {
    return !inner_.empty() && inner_.test(element->owner());
}

bool DB_PredicateOnOwner::isEqual(const DB_Predicate& other) const {
    return DB_Predicate::isEqual(other) && inner_ == same_class<DB_PredicateOnOwner>(other).inner_;
}

// ---- DB_PredicateAnyAncestor -----------------------------------------------------------

bool DB_PredicateAnyAncestor::testit(const DB_Element& element) const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_PredicateAnyAncestor::testit");
    if (inner_.empty()) return false;
    for (DB_Element p = element; !p.isNull(); p = p->owner()) {
        if (inner_.test(p)) return true;
    }
    return false;
}

bool DB_PredicateAnyAncestor::isEqual(const DB_Predicate& other) const {
    return DB_Predicate::isEqual(other) && inner_ == same_class<DB_PredicateAnyAncestor>(other).inner_;
}
