#pragma once
// Predicates on an element's type: the type itself, its hard type, and the
// scan test (may an element of a wanted type lie somewhere below this one).
// Type sets are ordered by address, so a test is one lookup.
#include <set>
#include <vector>

#include "database/objects/db_predicate.h"

class DB_Noun;

class DB_PredicateType : public DB_Predicate {
public:
    DB_PredicateType() = default;
    explicit DB_PredicateType(const DB_Noun* type);
    explicit DB_PredicateType(const std::set<const DB_Noun*>& types);
    explicit DB_PredicateType(const std::vector<const DB_Noun*>& types);

    void add(const DB_Noun* type);
    void add(const std::vector<const DB_Noun*>& types);

    bool testit(const DB_Element& element) const override;
    bool isEqual(const DB_Predicate& other) const override;
    DB_Predicate* clone() const override { return new DB_PredicateType(*this); }

    const std::set<const DB_Noun*>& types() const { return types_; }
    bool contains(const DB_Noun* type) const { return types_.contains(type); }

private:
    std::set<const DB_Noun*> types_;
};

class DB_PredicateHardType : public DB_Predicate {
public:
    DB_PredicateHardType() = default;
    explicit DB_PredicateHardType(const DB_Noun* type);
    explicit DB_PredicateHardType(const std::set<const DB_Noun*>& types);
    explicit DB_PredicateHardType(const std::vector<const DB_Noun*>& types);

    void add(const DB_Noun* type);
    void add(const std::vector<const DB_Noun*>& types);

    bool testit(const DB_Element& element) const override;
    bool isEqual(const DB_Predicate& other) const override;
    DB_Predicate* clone() const override { return new DB_PredicateHardType(*this); }

private:
    std::set<const DB_Noun*> types_;
};

// Holds the types that can stand above the given ones (the owner-type
// closure of the dictionary), not the given types themselves.
class DB_PredicateScan : public DB_Predicate {
public:
    DB_PredicateScan() = default;
    explicit DB_PredicateScan(const DB_Noun* type);
    explicit DB_PredicateScan(const std::vector<const DB_Noun*>& types);

    bool testit(const DB_Element& element) const override;
    bool isEqual(const DB_Predicate& other) const override;
    DB_Predicate* clone() const override { return new DB_PredicateScan(*this); }

private:
    void addOwnersOf(const DB_Noun* type);

    DB_PredicateType owners_;
};
