/*
 * Builds two predicates from the settings, one for what to return and one for what to enter, and
 * hands both to a DB_Iterator, which then owns them. An element is selected when its type or its
 * owner's type matches, the expression holds and it is not excluded; settings left empty add no
 * condition.
 */
#include "database/objects/db_iterator_creator.h"

#include <set>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_predicate_constants.h"
#include "database/objects/db_predicate_elements.h"
#include "database/objects/db_predicate_exp.h"
#include "database/objects/db_predicate_logic.h"
#include "database/objects/db_predicate_types.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

// S := S and added, or added alone when there is no S yet.
DB_Predicate* and_with(DB_Predicate* so_far, DB_Predicate* added) {
    return so_far == nullptr ? added : new DB_PredicateAnd(so_far, added);
}

void add_owner_closure(const DB_Noun* type, std::set<const DB_Noun*>& types) {
    if (type != nullptr) type->recurseEleTypes(ATT_OWNER, types);
}

}  // namespace

DB_Iterator DB_IteratorCreator::getIterator() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_CreateIterator::getIterator");
    DB_Predicate* select = nullptr;
    DB_Predicate* descend = nullptr;
    if (!types_.empty()) select = new DB_PredicateType(types_);
    if (!member_types_.empty()) {
        DB_Predicate* on_owner = new DB_PredicateOnOwner(new DB_PredicateType(member_types_));
        select = select == nullptr ? on_owner : new DB_PredicateOr(select, on_owner);
    }
    if (has_expression_) select = and_with(select, new DB_PredicateExp(expression_));
    if (!exclusions_.empty()) {
        auto* excluded = new DB_PredicateNot(new DB_PredicateList(exclusions_));
        // The iterator takes over both predicates, so each needs its own copy of the exclusion.
        descend = excluded->clone();
        select = and_with(select, excluded);
    }
    if (!types_.empty() || !member_types_.empty()) {
        std::set<const DB_Noun*> enterable;
        for (const DB_Noun* type : types_) add_owner_closure(type, enterable);
        for (const DB_Noun* type : member_types_) {
            // Elements of a member type must be entered themselves, as the selected elements are
            // their members.
            if (type != nullptr) enterable.insert(type);
            add_owner_closure(type, enterable);
        }
        descend = and_with(descend, new DB_PredicateType(enterable));
    }
    // With nothing to select by there were no types or exclusions either, so descend is null here
    // too and nothing is lost.
    if (select == nullptr) return DB_Iterator(root_, db_logicalTreeDefinition);
    if (descend == nullptr) descend = new DB_PredicateDum();
    return DB_Iterator(root_, select, descend, db_logicalTreeDefinition);
}
