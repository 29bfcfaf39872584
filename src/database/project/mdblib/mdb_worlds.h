#pragma once
// The worlds of the MDB's databases, and stepping from one database of a type
// to the next. A database of the MDB counts as usable when it is open for
// reading or writing; every database has one world, named "/*".
// Implemented in mdb_worlds.cpp.
#include <cstdint>

namespace krv {

inline constexpr int32_t kNoFurtherElement = 6;  // kernel error: no (further) element or database
inline constexpr int32_t kNameNotFound = 30;     // kernel error: no element has that name
inline constexpr int32_t kBadDirection = 34;     // kernel error: not a direction

// To the world of the current database.
void GCWORL();
// To the world that MDENCO finds for "/*".
void GEWORL();
// To the world of the first usable database of the type (10: the system
// database; 11: the multi-location database, else the system database);
// status 1 when there is none.
void GFWORL(int32_t type, int32_t& status);
// Back to a known place after a failure: message 41/243, then the world of
// the default type or, without one, GEWORL; the module is told (SCGOWO).
void GOWORL();
// Calls the module's plug "%" when one is stored.
void SCGOWO();
// To the world of the first, next, previous or last usable database of the
// type, the current database counting as the start for NEXT and PREVIOUS.
void MDNXDB(int32_t direction, int32_t type);

// ---- shared with the rest of the library

// The types that stand for the administration databases: 10 the system
// database, 11 the multi-location database.
inline constexpr int32_t kSystemDbType = 10;
inline constexpr int32_t kPlurionDbType = 11;
// The MQDB code that asks a database's type.
inline constexpr int32_t kMqdbTypeQuery = 8790977;

// Whether the database at the MDB position (from 1) is open for reading or
// writing.
bool mdb_position_usable(int32_t position);
// The MDB position (from 1) of the current element's database; 0 when it is
// not in the MDB.
int32_t mdb_current_position();
// The current element's database number; 0 when there is none.
int32_t mdb_current_dbno();
// The type of the current element's database; 0 when it cannot be had.
int32_t mdb_current_type();
// Makes the world of the database current; false, with the kernel's error
// left set, when it cannot.
bool go_to_world_of(int32_t dbno);
// The position, from start on in steps of step (1 or -1), of the first
// usable database of the type; 0 when there is none. Type 0 matches every
// database.
int32_t mdb_usable_from(int32_t start, int32_t step, int32_t type);
// The administration database that stands for type 10 (the system database)
// or 11 (the multi-location database when it is open, else the system
// database); 0 for any other type.
int32_t admin_dbno_of_type(int32_t type);
// Sets the kernel's error (and KERROR) to the code.
void set_kernel_error(int32_t code);

}  // namespace krv
