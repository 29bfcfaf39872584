#pragma once
// The comparison session: the old session that the databases are shown in
// while a comparison runs.
// Implemented in pending.cpp.

class DB_ComparisonSession {
public:
    // Ends any comparison: every database shows its own session again.
    static void reset();
};
