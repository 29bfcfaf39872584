#pragma once
// Predicates without data: always, never, the iterator's default (always),
// and the test for an element that does not exist. They keep no state, so one
// instance may be tested from anywhere.
#include "database/objects/db_element.h"
#include "database/objects/db_predicate.h"

class DB_PredicateTrue : public DB_Predicate {
public:
    bool testit(const DB_Element& /*element*/) const override { return true; }
    DB_Predicate* clone() const override { return new DB_PredicateTrue(*this); }
};

class DB_PredicateFalse : public DB_Predicate {
public:
    bool testit(const DB_Element& /*element*/) const override { return false; }
    DB_Predicate* clone() const override { return new DB_PredicateFalse(*this); }
};

// The default select and descend predicate of an iterator.
class DB_PredicateDum : public DB_Predicate {
public:
    bool testit(const DB_Element& /*element*/) const override { return true; }
    DB_Predicate* clone() const override { return new DB_PredicateDum(*this); }
};

class DB_PredicateNotValid : public DB_Predicate {
public:
    bool testit(const DB_Element& element) const override { return !element->isValid(); }
    DB_Predicate* clone() const override { return new DB_PredicateNotValid(*this); }
};
