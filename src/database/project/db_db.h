#pragma once
// The databases of the current MDB as the object layer sees them.
// Implemented in pending.cpp.
#include <cstdint>

class DB_DB {
public:
    // The first database of the type (1 to 13) in the MDB, or null.
    static const DB_DB* findType(int32_t type);
    bool isOpen() const;
    int32_t number() const;
};
