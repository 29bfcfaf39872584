#pragma once
// The claim lists of a database (number 0: every database of the MDB) as
// memory-area lists of three words an element: the list given (0 gets a new
// one when there is something to write) and the number of elements.
// Implemented in claim_list_bridges.cpp.
#include <cstdint>

namespace krv {

// The user's own claims.
void MYCLMS(int32_t database, int32_t& list, int32_t& count);
// The claims of a controlled database that its document tool holds (the
// user's own claims for the whole MDB).
void CTLCLM(int32_t database, int32_t& list, int32_t& count);
// Other users' claims; with holders each element's holder word follows it.
void OTHCLM(int32_t database, bool holders, int32_t& list, int32_t& count);
// The extract claims.
void TOCLMS(int32_t database, int32_t& list, int32_t& count);
// The extract claims of others.
void FRMCLM(int32_t database, bool holders, int32_t& list, int32_t& count);
// The extract claims that are not claimed from others.
void FRECLM(int32_t database, int32_t& list, int32_t& count);
// Brings the claim information up to date.
void LATCLM(int32_t database);

}  // namespace krv
