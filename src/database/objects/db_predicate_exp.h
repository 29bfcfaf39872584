#pragma once
// The predicate of a logical expression: passes when the expression
// evaluates to true for the element; one that cannot be evaluated fails.
#include "database/objects/db_expression.h"
#include "database/objects/db_predicate.h"

class DB_PredicateExp : public DB_Predicate {
public:
    DB_PredicateExp() = default;
    explicit DB_PredicateExp(const DB_Expression& expression) : expression_(expression) {}

    bool testit(const DB_Element& element) const override;
    bool isEqual(const DB_Predicate& other) const override;
    DB_Predicate* clone() const override { return new DB_PredicateExp(*this); }

private:
    DB_Expression expression_;
};
