#pragma once
// The project's system database as the object layer sees it.
// Implemented in pending.cpp.
#include <cstdint>

#include "database/objects/db_element.h"

class DB_System {
public:
    static DB_System* instance();
    // The DB element of that database and extract number; null when none.
    DB_Element findDBElement(int32_t number, int32_t extract) const;
};
