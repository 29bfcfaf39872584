/*
 * Walks the databases of the MDB by index, keeping only the current database and looking its index
 * up again for each step. The walk relies on getDB() giving null beyond either end, as a null
 * current database is what isDone() reports. first() and last() land on an end and move inwards if
 * the predicate rejects what is there.
 */
#include "database/objects/db_mdb_iterator.h"

#include <algorithm>
#include <typeinfo>

#include "database/kernel/interface/current_element_calls.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"

bool DB_MDBPredicate::testit(const DB_DB& database) const {
    return std::find(types_.begin(), types_.end(), database.type()) != types_.end();
}

// A derived kind has to override this; otherwise the iterators, which keep clones, would hold only
// its DB_MDBPredicate part.
DB_MDBPredicate* DB_MDBPredicate::clone() const { return new DB_MDBPredicate(*this); }

DB_MDBPredicate* DB_MDBPredicate::create(int type) { return new DB_MDBPredicate(type); }

void DB_MDBPredicate::destroy(DB_MDBPredicate* predicate) { delete predicate; }

bool operator==(const DB_MDBPredicate& a, const DB_MDBPredicate& b) { return typeid(a) == typeid(b); }

DB_MDBIterator::DB_MDBIterator(const DB_MDBIterator& other)
    : current_(other.current_), predicate_(other.predicate_ ? other.predicate_->clone() : nullptr) {}

DB_MDBIterator& DB_MDBIterator::operator=(const DB_MDBIterator& other) {
    // Without this test, self-assignment would free the predicate before cloning it.
    if (this != &other) {
        predicate_.reset();
        predicate_.reset(other.predicate_ ? other.predicate_->clone() : nullptr);
        current_ = other.current_;
    }
    return *this;
}

DB_MDBIterator* DB_MDBIterator::create(const DB_MDBPredicate& predicate) { return new DB_MDBIterator(predicate); }

void DB_MDBIterator::destroy(DB_MDBIterator* iterator) { delete iterator; }

void DB_MDBIterator::at(int32_t index) { current_ = DB_MDB::instance()->getDB(index); }

void DB_MDBIterator::first() {
    at(0);
    test_forwards();
}

void DB_MDBIterator::last() {
    at(DB_MDB::instance()->ndbs() - 1);
    test_backwards();
}

void DB_MDBIterator::next() {
    // A done walk stands at index -1: the next is the first.
    do {
        at(DB_MDB::instance()->getIndex(current_) + 1);
    } while (current_ != nullptr && predicate_ && !predicate_->testit(*current_));
}

void DB_MDBIterator::previous() {
    // Without this a done walk, at index -1, would go on to ask for index -2.
    if (current_ == nullptr) return;
    do {
        at(DB_MDB::instance()->getIndex(current_) - 1);
    } while (current_ != nullptr && predicate_ && !predicate_->testit(*current_));
}

void DB_MDBIterator::test_forwards() {
    if (current_ != nullptr && predicate_ && !predicate_->testit(*current_)) next();
}

void DB_MDBIterator::test_backwards() {
    if (current_ != nullptr && predicate_ && !predicate_->testit(*current_)) previous();
}

void DB_MDBIterator::current() {
    int32_t number = 0;
    // The predicate is not asked here; a following next() goes on from this database's place.
    current_ = krv::db_get_current_dbno(number) == 1 ? DB_DB::findDB(number) : nullptr;
}

bool operator==(const DB_MDBIterator& a, const DB_MDBIterator& b) {
    if (a.current_ != b.current_) return false;
    // Two walks without a predicate match; one with and one without do not.
    if (!a.predicate_ || !b.predicate_) return !a.predicate_ && !b.predicate_;
    return *a.predicate_ == *b.predicate_;
}
