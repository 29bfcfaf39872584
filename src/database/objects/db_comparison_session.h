#pragma once
// The comparison session: the databases a comparing command reads in another
// session, switched back when the command ends or is abandoned.
// Implemented in pending.cpp.

class DB_ComparisonSession {
public:
    static DB_ComparisonSession* instance();
    DB_ComparisonSession(const DB_ComparisonSession&) = delete;
    DB_ComparisonSession& operator=(const DB_ComparisonSession&) = delete;

    // Forgets the databases, the flag and the element of the comparison.
    void reset();

private:
    DB_ComparisonSession() = default;
};

namespace krv {

// Switches a comparison session back to the current session; nothing when
// none is switched.
void CSEBCK();

}  // namespace krv
