#pragma once
// What changed of an element since a session of its database, and since the
// comparison session: whether it was created or deleted, which of its
// attributes or their rules changed, the session its database claimed it at,
// and the (database, session) pairs it was modified in. A status that is not
// 0 says the question could not be answered.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

bool ELECRE(std::span<const int32_t, 2> element, int32_t type, int32_t session, int32_t& status);
bool ELEDEL(std::span<const int32_t, 2> element, int32_t type, int32_t session, int32_t& status);
bool ATTCHG(std::span<const int32_t, 2> element, int32_t attribute, int32_t type, int32_t session, int32_t& status);
bool RULCHG(std::span<const int32_t, 2> element, int32_t attribute, int32_t type, int32_t session, int32_t& status);
// The attributes (ATCHNG) or the rules (ATRCHG) changed since the session;
// count in: the room (at most the span's size), out: the number written.
void ATCHNG(std::span<const int32_t, 2> element, int32_t type, int32_t session, std::span<int32_t> values,
            int32_t& count, int32_t& status);
void ATRCHG(std::span<const int32_t, 2> element, int32_t type, int32_t session, std::span<int32_t> values,
            int32_t& count, int32_t& status);
// The session at which the element's database claimed it; 0 when none.
int32_t CLMSES(std::span<const int32_t, 2> element);
// Since the comparison session: the attributes or rules modified (at most
// the span's size), whether the attribute's rule was, and the pairs of
// database and session numbers of its modifications (at most the spans'
// sizes; mode 1 for its hierarchy).
void CSEATL(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> values, int32_t& count);
void CSERLL(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> values, int32_t& count);
bool CSERUL(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier);
void CSEMDS(std::span<const int32_t, 2> element, int32_t type, int32_t mode, int32_t& count,
            std::span<int32_t> databases, std::span<int32_t> sessions);

}  // namespace krv
