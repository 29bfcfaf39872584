#pragma once
// The project's system database as the object layer sees it.
// Implemented in pending.cpp.
#include <cstdint>
#include <vector>

#include "database/objects/db_element.h"

class DB_DB;

class DB_System {
public:
    static DB_System* instance();
    // The DB element of that database and extract number; null when none.
    DB_Element findDBElement(int32_t number, int32_t extract) const;
    // The open system database (8191) and multi-location database (8188, else
    // the system database); null when not open.
    DB_DB* systemDB() const;
    DB_DB* plurionDB() const;
    // MODF of the session's slot; null without a slot.
    DB_Element getModule() const;
    DB_Element transactionDB();
    // Puts each of the user's working extracts in place of every entry of the
    // list that is the extract's owner.
    void substituteExtracts(const DB_Element& user, std::vector<DB_Element>& databases) const;
};
