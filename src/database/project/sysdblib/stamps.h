#pragma once
// Stamps: named records of one session of each of several databases, held in
// the stamp world. Each entry of a stamp names a DB element and a session
// number. Lists are memory-area elements written from their start: STPSES
// one integer a session in ascending order, without repeats; STPDBS and
// DBSSTP reference lists (reference and element type). The caller's current
// element is kept.
// Implemented in stamps.cpp.
#include <cstdint>
#include <span>
#include <string_view>

#include "database/project/sysdblib/session_values.h"

namespace krv {

// Status of the stamp lookups.
inline constexpr int32_t kStampFound = 0;
inline constexpr int32_t kStampUnknown = 1;      // no such name (STMPRF), a null stamp (STMPDB)
inline constexpr int32_t kNotAStamp = 2;
inline constexpr int32_t kStampUnreachable = 3;

// The stamp of that stored name in the stamp world's database.
void STMPRF(std::string_view name, ElementWords& stamp, int32_t& status);
// The session that the stamp records for that database and extract number
// (0 when it records none).
void STMPDE(std::span<const int32_t, 2> stamp, int32_t number, int32_t extract, int32_t& session, int32_t& status);
// The session and extract number of the stamp's first entry for the
// database number (both 0 when none).
void STMPDB(std::span<const int32_t, 2> stamp, int32_t number, int32_t& session, int32_t& extract, int32_t& status);

// The sessions that the stamps record for the database (the first entry of
// each stamp); error 201 for an element that is not a DB element (type).
void STPSES(std::span<const int32_t, 2> database, int32_t type, int32_t list, int32_t& count, int32_t& error);
// The stamps that record the database.
void STPDBS(std::span<const int32_t, 2> database, int32_t type, int32_t list, int32_t& count, int32_t& error);
// The databases that the stamp records (its non-null entries); error 201 for
// an element that is not a stamp (type).
void DBSSTP(std::span<const int32_t, 2> stamp, int32_t type, int32_t list, int32_t& count, int32_t& error);

}  // namespace krv
