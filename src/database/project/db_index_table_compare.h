#pragma once
// A walk over the elements whose index-table entries differ between two
// states of one database: now and its latest mark, or two sessions.
// Implemented in pending.cpp.
#include <cstdint>

#include "database/objects/db_element.h"

class DB_DB;

class DB_IndexTableCompare {
public:
    enum class Difference {
        modified,
        // Present only in the later state.
        inserted,
        // Present only in the earlier state.
        deleted,
    };

    // The database now against its latest mark.
    explicit DB_IndexTableCompare(const DB_DB* database);
    // The database as it is shown now against the extract's session.
    DB_IndexTableCompare(const DB_DB* database, int32_t extract, int32_t session);

    bool finished() const { return finished_; }
    // The next differing element and how it differs; false once finished.
    bool next(DB_Element& element, Difference& difference);

private:
    bool finished_ = true;
};
