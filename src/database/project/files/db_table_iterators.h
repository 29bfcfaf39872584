#pragma once
// Forward walks over two system tables of a database file in key order: the
// claim table (each entry an element with its holder word and last-change
// word) and the index table of every element of the file. A walk starts at
// the first entry or at the first entry at or after an element, and is done
// at the end of the table or on a failure; the kernel's search stays open
// while the walk is live and is closed when it ends or is dropped early.
// A failure leaves (6, kernel code) in the class's last error; the end of the
// table leaves it empty.
// Implemented in db_table_iterators.cpp.
#include <cstdint>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

class DB_DB;

class DB_SystemTableIterator {
public:
    DB_SystemTableIterator(const DB_SystemTableIterator&) = delete;
    DB_SystemTableIterator& operator=(const DB_SystemTableIterator&) = delete;

    void next();
    bool isDone() const { return current_.isNull(); }
    DB_Element dbele() const { return current_; }

protected:
    DB_SystemTableIterator(const DB_DB* database, int32_t table, const DB_Element* start, MR_Message& error);
    ~DB_SystemTableIterator();
    int32_t first_ = 0;   // the entry's data words
    int32_t second_ = 0;

private:
    int32_t token_ = 0;
    bool open_ = false;  // the kernel's search
    DB_Element current_;
    MR_Message& error_;
};

class DB_ClaimTableIterator : public DB_SystemTableIterator {
public:
    explicit DB_ClaimTableIterator(const DB_DB* database);
    DB_ClaimTableIterator(const DB_DB* database, const DB_Element& start);

    // The holder word and the last-change word of the current entry.
    int32_t user() const { return first_; }
    int32_t lastmod() const { return second_; }
    static MR_Message returnError() { return dberror_; }

private:
    static MR_Message dberror_;
};

class DB_IndexTableIterator : public DB_SystemTableIterator {
public:
    explicit DB_IndexTableIterator(const DB_DB* database);
    DB_IndexTableIterator(const DB_DB* database, const DB_Element& start);

    static MR_Message returnError() { return dberror_; }

private:
    static MR_Message dberror_;
};
