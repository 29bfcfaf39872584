#pragma once
// DB_Predicate: a small polymorphic yes-or-no test on one element, and the
// owning holder through which iterators, navigation and the combining
// predicates keep one. Predicates are copied by clone and owned by their
// holder; equality first asks for the same most-derived class.
#include <memory>
#include <typeinfo>

class DB_Element;

class DB_Predicate {
public:
    DB_Predicate() = default;
    // The base carries no data, so copying it copies nothing.
    DB_Predicate(const DB_Predicate&) = default;
    DB_Predicate& operator=(const DB_Predicate&) = default;
    virtual ~DB_Predicate() = default;

    virtual bool testit(const DB_Element& element) const = 0;
    // Same most-derived class; classes with data compare it too.
    virtual bool isEqual(const DB_Predicate& other) const { return typeid(*this) == typeid(other); }
    virtual DB_Predicate* clone() const = 0;

    bool operator()(const DB_Element& element) const { return testit(element); }
    bool operator==(const DB_Predicate& other) const { return isEqual(other); }
    bool operator!=(const DB_Predicate& other) const { return !isEqual(other); }
};

// An owned predicate: copying clones the pointee (an empty holder stays empty).
class DB_OwnedPredicate {
public:
    DB_OwnedPredicate() = default;
    explicit DB_OwnedPredicate(DB_Predicate* taken) : predicate_(taken) {}
    explicit DB_OwnedPredicate(const DB_Predicate& copied) : predicate_(copied.clone()) {}
    DB_OwnedPredicate(const DB_OwnedPredicate& other)
        : predicate_(other.predicate_ ? other.predicate_->clone() : nullptr) {}
    DB_OwnedPredicate(DB_OwnedPredicate&&) noexcept = default;
    DB_OwnedPredicate& operator=(const DB_OwnedPredicate& other) {
        if (this != &other) predicate_.reset(other.predicate_ ? other.predicate_->clone() : nullptr);
        return *this;
    }
    DB_OwnedPredicate& operator=(DB_OwnedPredicate&&) noexcept = default;

    bool empty() const { return predicate_ == nullptr; }
    const DB_Predicate* get() const { return predicate_.get(); }
    // False when empty.
    bool test(const DB_Element& element) const { return predicate_ && predicate_->testit(element); }

    // Both empty, or both set and the pointees equal.
    bool operator==(const DB_OwnedPredicate& other) const {
        if (empty() || other.empty()) return empty() && other.empty();
        return predicate_->isEqual(*other.predicate_);
    }

private:
    std::unique_ptr<DB_Predicate> predicate_;
};
