#pragma once
// The fixed name codes of the kernel: the keys of its configuration, the names
// of the two system tables every database holds, and the names of the header
// items that callers read or change. The module's configuration step passes
// the same keys, so both sides take them from here.
#include <cstdint>

#include "system/text/name_codes.h"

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

// The other header items, each named after its word of the header page. Only
// the creator's value, the next bucket number and the next reference pair may
// be written besides the two above.
inline constexpr int32_t kDbDatabaseItem = name_code("DBNO");             // word 2
inline constexpr int32_t kDbExtractItem = name_code("EXTNO");             // word 3
inline constexpr int32_t kDbCreatorValueItem = name_code("CREVAL");       // word 5
inline constexpr int32_t kDbParentExtractItem = name_code("PAREXT");      // word 6
inline constexpr int32_t kDbHeaderWord7Item = name_code("HDSEVN");        // word 7
inline constexpr int32_t kDbTemplateTypeItem = name_code("TMPTYP");       // word 8
inline constexpr int32_t kDbTemplateVersionItem = name_code("TMPVER");    // word 9
inline constexpr int32_t kDbNewestSessionPageItem = name_code("LSTSPG");  // word 10
inline constexpr int32_t kDbNewestSessionItem = name_code("LSTSNO");      // word 3 of that page
inline constexpr int32_t kDbNextBucketItem = name_code("NXTBKT");         // word 12
inline constexpr int32_t kDbPageSizeItem = name_code("PAGESZ");           // word 13
inline constexpr int32_t kDbClaimChangeCountItem = name_code("CLMCNT");   // word 94
inline constexpr int32_t kDbHeaderChangeCountItem = name_code("HDRCNT");  // word 96
inline constexpr int32_t kDbLastWriterItem = name_code("LSTUSR");         // word 102
inline constexpr int32_t kDbChildCountItem = name_code("NCHILD");         // word 103
// Arrays: words 14 and 15; the creator's array; the session numbers of the
// file, newest first; the child extracts; the buckets of the bucket page.
inline constexpr int32_t kDbNextReferenceItem = name_code("NXTREF");
inline constexpr int32_t kDbCreatorArrayItem = name_code("CREARR");
inline constexpr int32_t kDbSessionListItem = name_code("SESLST");
inline constexpr int32_t kDbChildListItem = name_code("CHILDS");
inline constexpr int32_t kDbBucketListItem = name_code("BKTLST");

// The session items, each a word or an array of a session page; the roots of
// tables are asked by the table's own name code.
inline constexpr int32_t kDbPreviousSessionItem = name_code("PRVSES");
inline constexpr int32_t kDbPreviousSessionPageItem = name_code("PRVSPG");  // word 1
inline constexpr int32_t kDbLinkedSessionItem = name_code("OWNSES");        // word 4
inline constexpr int32_t kDbLastPageItem = name_code("LSTPAG");             // word 5
inline constexpr int32_t kDbFileSizeItem = name_code("EXFLSZ");             // word 5 plus 1
inline constexpr int32_t kDbFirstPageItem = name_code("FSTPAG");
inline constexpr int32_t kDbPrimaryFlagItem = name_code("PRISES");          // word 11
inline constexpr int32_t kDbFlushedExtractItem = name_code("FLSEXT");       // word 506
inline constexpr int32_t kDbFlushedSessionItem = name_code("FLSSES");       // word 507
inline constexpr int32_t kDbSavedPreviousItem = name_code("SAVPRV");        // word 508
inline constexpr int32_t kDbSessionKindItem = name_code("SESKND");          // word 509
inline constexpr int32_t kDbBaseSessionItem = name_code("LINKPS");          // word 510
inline constexpr int32_t kDbDateItem = name_code("DATE");                   // words 12 on
inline constexpr int32_t kDbUserNameItem = name_code("USER");               // words 30 on
inline constexpr int32_t kDbCommentItem = name_code("DESC");                // words 40 on

// The attributes the change check of the current element reads: the members
// list, a member's owner, the deletion and the lock flag.
inline constexpr int32_t kDbMembersAttribute = name_code("MEMB");
inline constexpr int32_t kDbOwnerAttribute = name_code("OWNER");
inline constexpr int32_t kDbDeleteAttribute = name_code("DELETE");
inline constexpr int32_t kDbLockAttribute = name_code("LOCK");

// Directions of moves and inserts in a members list.
inline constexpr int32_t kDbDirectionForward = name_code("NEXT");
inline constexpr int32_t kDbDirectionBackward = name_code("PREV");
inline constexpr int32_t kDbDirectionFromStart = name_code("FIRST");
inline constexpr int32_t kDbDirectionFromEnd = name_code("LAST");
inline constexpr int32_t kDbDirectionAtPosition = name_code("SAME");
inline constexpr int32_t kDbDirectionNoList = name_code("NULL");

// Settings of the current element: its own and its owner's reference, its
// record's address, the session of its entry and the four words of its
// definition; the lock flag is asked by kDbLockAttribute. The three fixed
// attributes of every record are LOCK, OWNER and SOFTYP.
inline constexpr int32_t kDbSettingReference = name_code("REF");
inline constexpr int32_t kDbSettingOwnerReference = name_code("OWNREF");
inline constexpr int32_t kDbSettingRecordAddress = name_code("RECADR");
inline constexpr int32_t kDbSettingSession = name_code("CESESN");
inline constexpr int32_t kDbSettingSoftType = name_code("SOFTYP");     // definition word 1
inline constexpr int32_t kDbSettingHardType = name_code("TYPE");       // word 2
inline constexpr int32_t kDbSettingOwnedMembers = name_code("PRMLST"); // word 3
inline constexpr int32_t kDbSettingPrimary = name_code("PRMTYP");      // word 4

// Element information: the definition words asked by the same codes, the
// number of descriptors (word 9) and of member types (word 10).
inline constexpr int32_t kDbInfoAttributeCount = name_code("ATTCNT");
inline constexpr int32_t kDbInfoMemberTypeCount = name_code("MEMCNT");

// The member-type list of an element definition; its owner-type list is
// asked by kDbOwnerAttribute.
inline constexpr int32_t kDbListMembers = name_code("MEM");

// Attribute information: size, data type, the extra word, and the keyed
// name table flag.
inline constexpr int32_t kDbAttInfoSize = name_code("ALEN");
inline constexpr int32_t kDbAttInfoType = name_code("ATYPE");
inline constexpr int32_t kDbAttInfoExtraWord = name_code("ANOCLM");
inline constexpr int32_t kDbAttInfoKeyedNameTable = name_code("NAMREF");

// These values are stored in files and passed by other programs.
static_assert(kDbIndexTable == 13387743);
static_assert(kDbClaimTable == 7618377);
static_assert(kDbSubversionItem == 261904042);
static_assert(kDbNacCountItem == 295011032);
static_assert(kDbNewestSessionItem == 223594302);
static_assert(kDbNextBucketItem == 293410040);
static_assert(kDbNextReferenceItem == 89651624);
static_assert(kDbBucketListItem == 297858035);
static_assert(kDbPreviousSessionItem == 276208396);
static_assert(kDbLinkedSessionItem == 276202698);
static_assert(kDbFileSizeItem == 383941625);
static_assert(kDbPrimaryFlagItem == 276198919);
static_assert(kDbBaseSessionItem == 281890704);
static_assert(kDbDateItem == 644467);
static_assert(kDbUserNameItem == 889914);

static_assert(kDbDirectionForward == 942746);
static_assert(kDbDirectionBackward == 968614);
static_assert(kDbDirectionFromStart == 11547609);
static_assert(kDbDirectionFromEnd == 938991);
static_assert(kDbDirectionAtPosition == 639379);
static_assert(kDbDirectionNoList == 776966);
static_assert(kDbSettingReference == 535968);
static_assert(kDbSettingOwnerReference == 89647224);
static_assert(kDbLockAttribute == 750558);
static_assert(kDbSettingSoftType == 243798436);
static_assert(kDbSettingHardType == 642215);
static_assert(kDbSettingOwnedMembers == 297853135);
static_assert(kDbSettingPrimary == 243803617);
static_assert(kDbListMembers == 541066);
static_assert(kDbOwnerAttribute == 10206636);
static_assert(kDbAttInfoSize == 810973);
static_assert(kDbAttInfoType == 3522340);
static_assert(kDbAttInfoExtraWord == 193514887);
}  // namespace krv
