#pragma once
// Walks over the MDB's open databases, forwards or backwards, stopping only
// at those a predicate accepts by database type (every database without a
// predicate). Both classes come with static create and destroy so that
// another library can obtain and free them through this library's allocator.
// Implemented in db_mdb_iterator.cpp.
#include <cstdint>
#include <memory>
#include <vector>

class DB_DB;

class DB_MDBPredicate {
public:
    explicit DB_MDBPredicate(int type) : types_{type} {}
    explicit DB_MDBPredicate(std::vector<int> types) : types_(std::move(types)) {}
    DB_MDBPredicate(const DB_MDBPredicate&) = default;
    DB_MDBPredicate& operator=(const DB_MDBPredicate&) = default;
    virtual ~DB_MDBPredicate() = default;

    // Whether the database's type is one of the accepted ones.
    virtual bool testit(const DB_DB& database) const;
    // A copy of the most-derived kind, owned by the caller.
    virtual DB_MDBPredicate* clone() const;

    static DB_MDBPredicate* create(int type);
    static void destroy(DB_MDBPredicate* predicate);

    // Predicates of the same kind are equal, whatever types they accept.
    friend bool operator==(const DB_MDBPredicate& a, const DB_MDBPredicate& b);

private:
    std::vector<int> types_;
};

class DB_MDBIterator {
public:
    DB_MDBIterator() = default;
    explicit DB_MDBIterator(const DB_MDBPredicate& predicate) : predicate_(predicate.clone()) {}
    DB_MDBIterator(const DB_MDBIterator& other);
    DB_MDBIterator& operator=(const DB_MDBIterator& other);
    ~DB_MDBIterator() = default;

    static DB_MDBIterator* create(const DB_MDBPredicate& predicate);
    static void destroy(DB_MDBIterator* iterator);

    void first();
    void last();
    // After the last accepted database the walk is done; next on a done walk
    // starts again from the first, previous on a done walk stays done.
    void next();
    void previous();
    // The database of the kernel's current element, accepted or not.
    void current();
    bool isDone() const { return current_ == nullptr; }
    DB_DB* operator*() const { return current_; }

    friend bool operator==(const DB_MDBIterator& a, const DB_MDBIterator& b);
    friend bool operator!=(const DB_MDBIterator& a, const DB_MDBIterator& b) { return !(a == b); }

private:
    void at(int32_t index);
    void test_forwards();
    void test_backwards();

    DB_DB* current_ = nullptr;
    std::unique_ptr<DB_MDBPredicate> predicate_;
};
