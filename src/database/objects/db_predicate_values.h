#pragma once
// Predicates on a value read from the element: an attribute's value compared
// with a given one, and a property of the element's type. A read that fails
// fails the test. These compare equal to any predicate of their own class,
// whatever value they hold.
#include <functional>
#include <string>

#include "database/dictionary/element_types.h"
#include "database/objects/db_element.h"
#include "database/objects/db_predicate.h"

class DB_Attribute;

// The comparison is given the value read first, then the value held.
template <class Value, class Compare>
class DB_PredicateAtt : public DB_Predicate {
public:
    DB_PredicateAtt(const DB_Attribute* attribute, const Value& value, const Compare& compare)
        : attribute_(attribute), value_(value), compare_(compare) {}

    bool testit(const DB_Element& element) const override {
        Value read{};
        return element->getAtt(*attribute_, read) && compare_(read, value_);
    }
    DB_Predicate* clone() const override { return new DB_PredicateAtt(*this); }

private:
    const DB_Attribute* attribute_;
    Value value_;
    Compare compare_;
};

template <class Value>
class DB_PredicateAttEqual : public DB_Predicate {
public:
    DB_PredicateAttEqual(const DB_Attribute* attribute, const Value& value) : attribute_(attribute), value_(value) {}

    bool testit(const DB_Element& element) const override {
        Value read{};
        return element->getAtt(*attribute_, read) && read == value_;
    }
    DB_Predicate* clone() const override { return new DB_PredicateAttEqual(*this); }

private:
    const DB_Attribute* attribute_;
    Value value_;
};

// code: the name code of a property of element types.
template <class Value>
class DB_PredicateElementTypeFieldEqual : public DB_Predicate {
public:
    DB_PredicateElementTypeFieldEqual(int code, const Value& value) : code_(code), value_(value) {}

    bool testit(const DB_Element& element) const override {
        const DB_Noun* type = element->type();
        Value read{};
        return type != nullptr && type->getField(code_, read) && read == value_;
    }
    DB_Predicate* clone() const override { return new DB_PredicateElementTypeFieldEqual(*this); }

private:
    int code_;
    Value value_;
};

class DB_PredicateElementTypeFieldTrue : public DB_Predicate {
public:
    explicit DB_PredicateElementTypeFieldTrue(int code) : code_(code) {}

    bool testit(const DB_Element& element) const override {
        const DB_Noun* type = element->type();
        return type != nullptr && type->getBool(code_);
    }
    DB_Predicate* clone() const override { return new DB_PredicateElementTypeFieldTrue(*this); }

private:
    int code_;
};

