#pragma once
// The actions of the administration commands: the MDB's current and
// deferred databases (CURRNT, DEFER, EXCHGE), the open mode the session
// allows for one (PROTCT), the queries of the administration data (QMON,
// QACTIV), the database name the others look up (DBNAM), the status listing
// of the sessions (SYSTAT) and the listings of everything (XLIST). The
// dispatcher calls each with the step of its graph; the steps hand what they
// read to each other through administration_state().
// Implemented in database_name_action.cpp, mdb_change_actions.cpp,
// protect_action.cpp, query_actions.cpp, systat_action.cpp,
// listing_action.cpp.
#include <cstdint>

namespace krv {

void CURRNT(int32_t& step);
void DEFER(int32_t& step);
void EXCHGE(int32_t& step);
void PROTCT(int32_t& step);
void QMON(int32_t& step);
void QACTIV(int32_t& step);
void DBNAM(int32_t& step);
void SYSTAT(int32_t& step);
void XLIST(int32_t& step);

}  // namespace krv
