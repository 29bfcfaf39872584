#pragma once
// Predicates that combine others: or, and, not, and the tests on the owner
// and on the whole owner chain. Each owns its members and clones them on
// copy, so two distinct non-empty or/and predicates never hold the same
// members and compare unequal.
#include <vector>

#include "database/objects/db_predicate.h"

// Passes when some member passes, tried in order; empty fails.
class DB_PredicateOr : public DB_Predicate {
public:
    DB_PredicateOr() = default;
    DB_PredicateOr(const DB_Predicate& first, const DB_Predicate& second);
    DB_PredicateOr(DB_Predicate* first, DB_Predicate* second);

    void add(const DB_Predicate& predicate) { members_.emplace_back(predicate); }
    void add(DB_Predicate* predicate) { members_.emplace_back(predicate); }

    bool testit(const DB_Element& element) const override;
    bool isEqual(const DB_Predicate& other) const override;
    DB_Predicate* clone() const override { return new DB_PredicateOr(*this); }

private:
    std::vector<DB_OwnedPredicate> members_;
};

// Passes when every member passes, tried in order; empty passes.
class DB_PredicateAnd : public DB_Predicate {
public:
    DB_PredicateAnd() = default;
    DB_PredicateAnd(const DB_Predicate& first, const DB_Predicate& second);
    DB_PredicateAnd(DB_Predicate* first, DB_Predicate* second);

    void add(const DB_Predicate& predicate) { members_.emplace_back(predicate); }
    void add(DB_Predicate* predicate) { members_.emplace_back(predicate); }

    bool testit(const DB_Element& element) const override;
    bool isEqual(const DB_Predicate& other) const override;
    DB_Predicate* clone() const override { return new DB_PredicateAnd(*this); }

private:
    std::vector<DB_OwnedPredicate> members_;
};

// The three below answer false when made without an inner predicate.
class DB_PredicateNot : public DB_Predicate {
public:
    DB_PredicateNot() = default;
    explicit DB_PredicateNot(const DB_Predicate& inner) : inner_(inner) {}
    explicit DB_PredicateNot(DB_Predicate* inner) : inner_(inner) {}

    bool testit(const DB_Element& element) const override;
    bool isEqual(const DB_Predicate& other) const override;
    DB_Predicate* clone() const override { return new DB_PredicateNot(*this); }

private:
    DB_OwnedPredicate inner_;
};

// The inner predicate on the element's logical owner.
class DB_PredicateOnOwner : public DB_Predicate {
public:
    DB_PredicateOnOwner() = default;
    explicit DB_PredicateOnOwner(const DB_Predicate& inner) : inner_(inner) {}
    explicit DB_PredicateOnOwner(DB_Predicate* inner) : inner_(inner) {}

    bool testit(const DB_Element& element) const override;
    bool isEqual(const DB_Predicate& other) const override;
    DB_Predicate* clone() const override { return new DB_PredicateOnOwner(*this); }

private:
    DB_OwnedPredicate inner_;
};

// The inner predicate on the element itself or any element of its logical
// owner chain.
class DB_PredicateAnyAncestor : public DB_Predicate {
public:
    DB_PredicateAnyAncestor() = default;
    explicit DB_PredicateAnyAncestor(const DB_Predicate& inner) : inner_(inner) {}
    explicit DB_PredicateAnyAncestor(DB_Predicate* inner) : inner_(inner) {}

    bool testit(const DB_Element& element) const override;
    bool isEqual(const DB_Predicate& other) const override;
    DB_Predicate* clone() const override { return new DB_PredicateAnyAncestor(*this); }

private:
    DB_OwnedPredicate inner_;
};
