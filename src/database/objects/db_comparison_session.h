#pragma once
// The comparison session: the databases a comparing command reads in another
// session, switched back when the command ends or is abandoned.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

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

// Switches the databases to the comparison session; false, with the
// session's message put out, when it cannot.
bool CSESWT();
// Switches a comparison session back to the current session; nothing when
// none is switched.
void CSEBCK();

// Whether the element was modified, created or deleted, or the attribute
// (with the qualifier) of it modified, since the comparison point; CSEHMD
// asks it of the element and, for a hierarchy mode above 0, of the elements
// below it (1 all, 2 the primary ones, 3 the offspring, 4 the significant
// ones), an attribute of 0 meaning the element as a whole. False, with the
// session's message kept, when the session cannot answer.
bool CSEMOD(std::span<const int32_t, 2> element, int32_t type);
bool CSECRE(std::span<const int32_t, 2> element, int32_t type);
bool CSEDEL(std::span<const int32_t, 2> element, int32_t type);
bool CSEATM(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier);
bool CSEHMD(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier, int32_t mode);
// Whether the rule of the attribute changed since the comparison point.
bool CSERUL(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier);
// The attributes (CSEATL) or the rules (CSERLL) modified since the
// comparison point, within the room of values.
void CSEATL(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> values, int32_t& count);
void CSERLL(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> values, int32_t& count);
// The databases and sessions (mode 0 or 1) in which the element was
// modified relative to the comparison point, one pair a place, within the
// room of both.
void CSEMDS(std::span<const int32_t, 2> element, int32_t type, int32_t mode, int32_t& count,
            std::span<int32_t> databases, std::span<int32_t> sessions);

}  // namespace krv
