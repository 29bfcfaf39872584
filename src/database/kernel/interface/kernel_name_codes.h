#pragma once
// The fixed name codes of the kernel: the keys of its configuration, the names
// of the two system tables every database holds, and the names of the header
// items that callers read or change. The module's configuration step passes
// the same keys, so both sides take them from here.
#include <cstdint>

#include "database/dictionary/name_codes.h"

namespace krv {

// Configuration keys (db5_configure). The limits and defaults are the
// configuration's own; the first four further keys are checked only.
inline constexpr int32_t kDbKeyPageSize = name_code("DBPAGE");     // words per page
inline constexpr int32_t kDbKeyIncorePages = name_code("INCORE");  // page frames
inline constexpr int32_t kDbKeyTableSize = name_code("DBTABL");    // database table size
inline constexpr int32_t kDbKeyLookupSize = name_code("QLOOKS");   // reference cache entries
inline constexpr int32_t kDbKeyStackDepth = name_code("STKDEP");   // current-element stack depth
inline constexpr int32_t kDbKeyStackCount = name_code("NSTACK");   // current-element stacks
inline constexpr int32_t kDbKeyJunkToken = name_code("JUNKTK");    // temporary file's token
inline constexpr int32_t kDbKeyMaxDatabases = name_code("MAXDBS"); // open databases
inline constexpr int32_t kDbKeyMaxFiles = name_code("MAXFIL");
inline constexpr int32_t kDbKeyMaxTemplates = name_code("MAXTPL");
inline constexpr int32_t kDbKeyExtraA = name_code("EXTRAA");
inline constexpr int32_t kDbKeyExtraB = name_code("EXTRAB");

// The two system tables of every database.
inline constexpr int32_t kDbIndexTable = name_code("INDEX");
inline constexpr int32_t kDbClaimTable = name_code("CLAIM");

// Template header item: the schema's version (template word 4).
inline constexpr int32_t kDbSubversionItem = name_code("SUBVER");

// The two header items that may be changed after creation: the access kind
// (header word 4) and the count kept in header word 98.
inline constexpr int32_t kDbAccessItem = name_code("ACCESS");
inline constexpr int32_t kDbNacCountItem = name_code("NACCNT");

// The attributes the change check of the current element reads: the members
// list, a member's owner, the deletion and the lock flag.
inline constexpr int32_t kDbMembersAttribute = name_code("MEMB");
inline constexpr int32_t kDbOwnerAttribute = name_code("OWNER");
inline constexpr int32_t kDbDeleteAttribute = name_code("DELETE");
inline constexpr int32_t kDbLockAttribute = name_code("LOCK");

// These values are stored in files and passed by other programs.
static_assert(kDbIndexTable == 13387743);
static_assert(kDbClaimTable == 7618377);
static_assert(kDbSubversionItem == 261904042);
static_assert(kDbNacCountItem == 295011032);

}  // namespace krv
