#pragma once
// The one road by which the routine layer changes the open mode of a
// database, and the write override built on it: the current database made
// writable for one change, and back.
// Implemented in database_modes.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The administration databases' numbers.
inline constexpr int32_t kSystemDatabase = 8191;
inline constexpr int32_t kCommsDatabase = 8190;
inline constexpr int32_t kMacroDatabase = 8189;

// Brings the database into the mode ("CLOSED", "READ", "FILEWRITE", "SHARE"
// or "WRITE"), saving its work first when it leaves "WRITE" or "SHARE"; an
// open mode other than "FILEWRITE" makes it the current database. False when
// the save or the change failed (MDBERR puts out why); the mode is then
// unchanged. The purpose names the caller on the trace line.
bool DBMODE(int32_t number, std::string_view mode, std::string_view purpose);

// Opens the current database for writing for one change when it may be;
// true also when no override is needed. The current element stays current,
// or the database's world when it cannot be reached any more.
bool SWOVWR();
// Ends a write override: the overridden database back to "READ".
void SWOVRD();

}  // namespace krv
