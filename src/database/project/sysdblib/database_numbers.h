#pragma once
// Free numbers for new databases and extracts, from what the system database
// lists. Database numbers 1 to 7000 are handed out and 1 to 8192 checked;
// file numbers 1 to 9999 both; extract numbers 1 to 8191, in a
// multi-location project within the location's range. Only masters hold
// database and file numbers; a foreign database holds no file number of this
// project. Flags are logicals (-1 true, 0 false), flag i for number i.
// Implemented in database_numbers.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kHandedDatabaseNumbers = 7000;
inline constexpr int32_t kCheckedDatabaseNumbers = 8192;
inline constexpr int32_t kFileNumbers = 9999;
inline constexpr int32_t kExtractNumbers = 8191;

// Marks the extract numbers in use for the database number (the teams' lists,
// where 0 counts as 1, then the users' extract lists, where 0 marks nothing);
// false when the system database could not be read through.
bool ALLEXS(int32_t number, std::span<int32_t> used, int32_t size);
// Marks the values of the attribute (DBNO or FINO) that masters hold; with
// all false foreign databases are passed over.
bool ALLDBS(int32_t attribute, bool all, std::span<int32_t> used, int32_t size);

// The lowest free number; false when none is free or the lists could not
// be read.
bool NXTFLN(int32_t& number);
bool NXTDBN(int32_t& number);
// The lowest free extract number of the database number; false with message
// 1/365 when a multi-location project has no extract range.
bool NXTEXN(int32_t number, int32_t& extract);

// The number is unused; false for a number outside the checked range.
bool CHKFLN(int32_t number);
bool CHKDBN(int32_t number);

}  // namespace krv
