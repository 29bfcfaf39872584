#include "database/objects/db_predicate_exp.h"

#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

bool DB_PredicateExp::testit(const DB_Element& element) const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_PredicateExp::testit");
    bool passes = false;
    // A failed evaluation leaves the flag false, which is the answer.
    static_cast<void>(expression_.result(element, passes));
    return passes;
}

bool DB_PredicateExp::isEqual(const DB_Predicate& other) const {
    return DB_Predicate::isEqual(other) && expression_ == static_cast<const DB_PredicateExp&>(other).expression_;
}
