#pragma once
// Extract families of the system database: a DB element whose EXTOWN names
// another is an extract of it, so the extracts of a master form a tree. Result
// lists are memory-area reference lists (an entry of three words: the
// reference and its element type), written from the list's start. Each routine
// keeps the caller's current element, except EXTMAS, which leaves the master
// current.
// Implemented in extract_families.cpp (families) and extract_locations.cpp
// (location tests).
#include <cstdint>
#include <span>

#include "database/project/sysdblib/session_values.h"

namespace krv {

inline constexpr int32_t kNotADatabaseError = 201;

// The current element's master (the element itself for a master), made
// current; error 201 for an element that is not a DB element (type) or a
// chain of owners that cannot be followed to a master.
void EXTMAS(int32_t type, ElementWords& master, int32_t& error);
// The database and every database up its chain of owners.
void EXTALS(std::span<const int32_t, 2> database, int32_t type, int32_t list, int32_t& count, int32_t& error);
// The database's master and every extract below it, generation by
// generation.
void EXTFAM(std::span<const int32_t, 2> database, int32_t type, int32_t list, int32_t& count, int32_t& error);

// The database belongs to another project (it holds the three-word foreign
// array).
bool ISDBFR(std::span<const int32_t, 2> database);
// The same of the current DB element; and whether it is an extract (a
// readable, non-null EXTOWN).
bool is_foreign_current();
bool is_extract_current();

// Whether this location may work on the database as primary, in a
// multi-location project (TRUE in any other; TRUE with error 201 for an
// element that is not a DB element): its owner (ISEXOP), its master
// (ISEXMP), every database up to its master that has a location (ISEXAP),
// every child extract that has a location (ISEXCP).
bool ISEXOP(std::span<const int32_t, 2> database, int32_t type, int32_t& error);
bool ISEXMP(std::span<const int32_t, 2> database, int32_t type, int32_t& error);
bool ISEXAP(std::span<const int32_t, 2> database, int32_t type, int32_t& error);
bool ISEXCP(std::span<const int32_t, 2> database, int32_t type, int32_t& error);

}  // namespace krv
