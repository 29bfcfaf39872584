#pragma once
// Questions about the MDB's databases in the routine layer's terms: numbers
// by position, types, access and claim modes as texts, the default type and
// the date of the current session.
// Implemented in mdb_queries.cpp.
#include <cstdint>
#include <span>
#include <string>

namespace krv {

// The number of the n-th usable database of the type (0: any type); status 1
// when there are fewer.
void MDBNUM(int32_t n, int32_t type, int32_t& number, int32_t& status);
// The type of the database that holds the element; 0 when its number
// cannot be had.
int32_t MDBTYP(std::span<const int32_t, 2> reference);
// TRUE (-1) with the number when the position lies in 1 to the number of
// databases, else FALSE (0).
int32_t MQDBN(int32_t position, int32_t& number);
int32_t MQDFLT();
// "UPDATE" (or "CONTROLLED" for a controlled update database), "MULTIWRITE"
// or "OVERWRITE"; error 2 for a database without an access or claim mode.
void MQACC(int32_t dbno, std::string& text, int32_t& length, int32_t& error);
// "EXPLICIT", "OFF" or "IMPLICIT".
void MQCLM(int32_t dbno, std::string& text, int32_t& length, int32_t& error);
// The date-time stamp of the current session of the current database; zeros
// when it cannot be read.
void GETDTM(std::span<int32_t, 4> stamp);

}  // namespace krv
