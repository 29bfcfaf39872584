#pragma once
// The databases of the current MDB as the object layer sees them.
// Implemented in pending.cpp.
#include <cstdint>

#include "database/objects/db_element.h"

class DB_DB {
public:
    // The first database of the type (1 to 13) in the MDB, or null.
    static const DB_DB* findType(int32_t type);
    // The open database of that number, or null.
    static const DB_DB* findDB(int32_t dbno);
    bool isOpen() const;
    int32_t number() const;
    // The database type, 1 to 13.
    int32_t type() const;
    DB_Element getWorld() const;
    bool isWrite() const;
    // Shows the database as it was at the extract's session, until
    // switchBackSession; false when it cannot.
    bool switchToOldSession(int32_t extract, int32_t session) const;
    bool switchBackSession() const;
};
