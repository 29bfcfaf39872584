#pragma once
// The system database's index of DB elements, by owner and by database and
// extract number, built on first use.
// Implemented in pending.cpp.

class DB_ExtractIndex {
public:
    // Drops the index, so that its next use builds it again from the system
    // database as it then reads.
    static void reset();
};
