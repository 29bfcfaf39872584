#pragma once
// The MDB: the ordered list of the databases open together.
// Implemented in pending.cpp.
#include <cstdint>

class DB_DB;

class DB_MDB {
public:
    static const DB_MDB& instance();
    int32_t ndbs() const;
    // In list order; type 0 stands for any type. Null when there is none.
    const DB_DB* first(int32_t type) const;
    const DB_DB* next(const DB_DB* database, int32_t type) const;
    const DB_DB* prev(const DB_DB* database, int32_t type) const;
};
