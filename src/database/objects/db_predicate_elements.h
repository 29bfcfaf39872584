#pragma once
// Predicates on given elements: membership of a set, and having a proper
// ancestor in a set. Element sets are ordered by DB_Element::operator<.
#include <set>
#include <vector>

#include "database/objects/db_element.h"
#include "database/objects/db_predicate.h"

// Some proper ancestor (logical owner chain, up to a world) is in the set.
class DB_PredicateBelow : public DB_Predicate {
public:
    DB_PredicateBelow() = default;
    explicit DB_PredicateBelow(const std::set<DB_Element>& elements) : elements_(elements) {}

    void add(const DB_Element& element) { elements_.insert(element); }

    bool testit(const DB_Element& element) const override;
    bool isEqual(const DB_Predicate& other) const override;
    DB_Predicate* clone() const override { return new DB_PredicateBelow(*this); }

private:
    std::set<DB_Element> elements_;
};

class DB_PredicateList : public DB_Predicate {
public:
    DB_PredicateList() = default;
    explicit DB_PredicateList(const std::set<DB_Element>& elements) : elements_(elements) {}
    explicit DB_PredicateList(const std::vector<DB_Element>& elements)
        : elements_(elements.begin(), elements.end()) {}

    void add(const DB_Element& element) { elements_.insert(element); }

    bool testit(const DB_Element& element) const override;
    bool isEqual(const DB_Predicate& other) const override;
    DB_Predicate* clone() const override { return new DB_PredicateList(*this); }

private:
    std::set<DB_Element> elements_;
};
