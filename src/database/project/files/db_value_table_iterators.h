#pragma once
// Forward walks over the value tables of a database: a name table (names in
// order, each with its element), a reference table (key elements in order,
// each with the element of the entry) and an integer table (key words in
// order, each with its element, subscript and data words). A walk starts at
// the first entry not before its start and is done at the end of the table
// or on a failure, which is cleared: the kernel's search stays open while
// the walk is live and is closed when it ends or is dropped early. A
// database that is not there gives a walk that is done at once.
// Implemented in db_value_table_iterators.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "database/objects/db_element.h"

class DB_DB;

// What the three walks share: the kernel's search token.
class DB_ValueTableWalk {
public:
    DB_ValueTableWalk(const DB_ValueTableWalk&) = delete;
    DB_ValueTableWalk& operator=(const DB_ValueTableWalk&) = delete;

    bool isDone() const { return !live_; }
    DB_Element element() const { return element_; }

protected:
    DB_ValueTableWalk() = default;
    ~DB_ValueTableWalk();
    // After a kernel call: false, the walk ended, when it failed.
    bool took(int32_t answer);

    int32_t token_ = 0;
    bool live_ = false;
    DB_Element element_;
};

class DB_NameTableIterator : public DB_ValueTableWalk {
public:
    DB_NameTableIterator(const DB_DB* database, int32_t attribute, const std::string& start);
    void next();
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

class DB_RefTableIterator : public DB_ValueTableWalk {
public:
    DB_RefTableIterator(const DB_DB* database, int32_t attribute, const DB_Element& start);
    void next();
    DB_Element key() const { return key_; }

private:
    DB_Element key_;
};

class DB_IntTableIterator : public DB_ValueTableWalk {
public:
    DB_IntTableIterator(const DB_DB* database, int32_t attribute, const std::vector<int32_t>& key);
    void next();
    const std::vector<int32_t>& key() const { return key_; }
    int32_t subscript() const { return subscript_; }
    const std::vector<int32_t>& data() const { return data_; }

private:
    std::vector<int32_t> key_;
    int32_t subscript_ = 0;
    std::vector<int32_t> data_;
};
