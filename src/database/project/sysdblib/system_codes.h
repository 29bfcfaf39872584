#pragma once
// The name codes of the system database's elements and attributes that
// several routines of this folder read, and the limits they share.
#include <cstdint>

#include "database/project/sysdblib/database_numbers.h"
#include "system/text/name_codes.h"

namespace krv {

// A DB element: its database and extract numbers, and for an extract the DB
// element it was extracted from.
inline constexpr int32_t kDatabaseType = name_code("DB");
inline constexpr int32_t kDatabaseNumber = name_code("DBNO");
inline constexpr int32_t kExtractNumber = name_code("EXTNO");
inline constexpr int32_t kExtractOwner = name_code("EXTOWN");
// No chain of extract owners is longer than the extract numbers of one
// database.
inline constexpr int32_t kLongestExtractChain = kExtractNumbers;

// A user's security (kFreeUser for a free user) and the list of the user's
// teams, each entry naming its team.
inline constexpr int32_t kSecurity = name_code("SECU");
inline constexpr int32_t kFreeUser = 2;
inline constexpr int32_t kUserTeamList = name_code("USTMLS");
inline constexpr int32_t kTeamReference = name_code("TEAMRF");

// The entries of a database set: a database or a nested set, each with the
// reference of what it names.
inline constexpr int32_t kDatabaseEntry = name_code("DSDBE");
inline constexpr int32_t kSetEntry = name_code("DSSETE");
inline constexpr int32_t kDatabaseOfEntry = name_code("DBF");
inline constexpr int32_t kSetOfEntry = name_code("DBSTF");

// The most databases a slot or an MDB holds current.
inline constexpr int32_t kMaxCurrentDatabases = 300;

}  // namespace krv
