#pragma once
// The on-disk form of the paged store: the word positions of the pages that
// every database file holds, the template header block, and the two-word
// identifiers (page ids, record addresses, element references) kept inside
// pages. Every file of the store is a sequence of 32-bit words; page n of a
// file lives in block n + 1, one page of P words per block.
#include <cstdint>
#include <string_view>

namespace krv {

// ---------------------------------------------------------------------------
// Sizes and numbers that the whole kernel shares.

inline constexpr int32_t kDbDefaultPageSize = 512;     // P when nothing else is configured
inline constexpr int32_t kDbMinimumPageSize = 512;
inline constexpr int32_t kDbTemplateBlockWords = 512;  // template files, whatever P is
inline constexpr int32_t kDbStretchDataWords = 511;    // data words of one block of a stretch
inline constexpr int32_t kDbMaxDatabase = 8191;        // database numbers 1 to 8191
inline constexpr int32_t kDbMaxExtract = 8191;         // extract numbers 1 to 8191
inline constexpr int32_t kDbNoParent = -1;             // header word 6 of a master

// The kernel version text; its fourth character is the digit that header
// word 1 carries.
inline constexpr std::string_view kDbKernelVersion = "MRB2_11_3_ntopt";
inline constexpr int32_t kDbKernelVersionDigit = kDbKernelVersion[3] - '0';

// Block n + 1 holds page n.
constexpr int32_t db_block_of_page(int32_t page) { return page + 1; }

// ---------------------------------------------------------------------------
// Page kinds: word 0 of every page and of block 1 of a template file.

inline constexpr int32_t kDbPageKindWord = 0;
inline constexpr int32_t kDbHeaderPageKind = 0;
inline constexpr int32_t kDbBucketPageKind = 1;
inline constexpr int32_t kDbSessionPageKind = 3;
inline constexpr int32_t kDbTablePageKind = 5;
inline constexpr int32_t kDbTemplateHeaderKind = 6;
inline constexpr int32_t kDbElementPageKind = 7;

// The fixed pages of every database file.
inline constexpr int32_t kDbHeaderPage = 0;
inline constexpr int32_t kDbBucketPage = 1;
// A new master: index table, claim table, first session page.
inline constexpr int32_t kDbMasterIndexTablePage = 2;
inline constexpr int32_t kDbMasterClaimTablePage = 3;
inline constexpr int32_t kDbMasterFirstSessionPage = 4;
// A new extract: its own claim table and first session page.
inline constexpr int32_t kDbExtractClaimTablePage = 2;
inline constexpr int32_t kDbExtractFirstSessionPage = 3;

// Access kinds (header word 4).
inline constexpr int32_t kDbAccessUpdate = 0;
inline constexpr int32_t kDbAccessMultiwrite = 1;
inline constexpr int32_t kDbAccessOverwrite = 2;
inline constexpr int32_t kDbAccessControlled = 3;

// ---------------------------------------------------------------------------
// Header page (page 0). Words not named are 0 in a new file.
namespace db_header {
inline constexpr int32_t kKind = 0;
inline constexpr int32_t kVersionDigit = 1;      // must be kDbKernelVersionDigit
inline constexpr int32_t kDatabase = 2;
inline constexpr int32_t kExtract = 3;           // the file's own extract number
inline constexpr int32_t kAccess = 4;            // access kind
inline constexpr int32_t kVariant = 5;           // 1 for an extract made as a variant
inline constexpr int32_t kParent = 6;            // parent extract, kDbNoParent for a master
inline constexpr int32_t kWord7 = 7;             // copied into the database block
inline constexpr int32_t kTemplateType = 8;      // name code
inline constexpr int32_t kTemplateVersion = 9;
inline constexpr int32_t kNewestSessionPage = 10;  // page id, words 10 and 11; 0, 0: none
inline constexpr int32_t kNextBucket = 12;         // next free bucket number (master)
inline constexpr int32_t kPageSize = 13;           // P at creation
inline constexpr int32_t kNextReference = 14;      // words 14 and 15: next element reference
inline constexpr int32_t kCreatorCount = 16;       // n, 0 to kMaxCreatorWords
inline constexpr int32_t kCreatorArray = 17;       // words 17 to 16 + n
inline constexpr int32_t kMaxCreatorWords = 53;
inline constexpr int32_t kClaimChangeCount = 94;
inline constexpr int32_t kClaimResetCount = 95;
inline constexpr int32_t kHeaderChangeCount = 96;
inline constexpr int32_t kExtractFlag = 97;        // 1 in a file created as an extract
inline constexpr int32_t kNacCount = 98;
inline constexpr int32_t kFillingPage = 99;        // page id, words 99 and 100
inline constexpr int32_t kFillingNextWord = 101;   // 0: none
inline constexpr int32_t kLastWriter = 102;        // user number of the last writer of an update database
inline constexpr int32_t kChildCount = 103;
inline constexpr int32_t kChildren = 104;          // extract numbers of the children, in the order added

// The most children a header page of page_size words can list.
constexpr int32_t max_children(int32_t page_size) { return page_size - kChildren; }
}  // namespace db_header

// ---------------------------------------------------------------------------
// Bucket page (page 1).
namespace db_bucket_page {
inline constexpr int32_t kKind = 0;           // kDbBucketPageKind
inline constexpr int32_t kWord1 = 1;          // -1
inline constexpr int32_t kLastWordUsed = 2;   // 2 for an empty page
inline constexpr int32_t kFirstEntry = 3;
inline constexpr int32_t kEntryWords = 3;
inline constexpr int32_t kEmptyLastWordUsed = 2;
}  // namespace db_bucket_page

// ---------------------------------------------------------------------------
// Table page: one node of a table B-tree, a header of seven words and the
// entries from word 7.
namespace db_table_page {
inline constexpr int32_t kKind = 0;        // kDbTablePageKind
inline constexpr int32_t kName = 1;        // name code of the table
inline constexpr int32_t kLevel = 2;       // 0: a leaf
inline constexpr int32_t kKeyLength = 3;   // negative: keys of varying length
inline constexpr int32_t kDataLength = 4;  // negative: data of varying length
inline constexpr int32_t kSplitRule = 5;
inline constexpr int32_t kFreeWords = 6;   // P - 7 - the words used by entries
inline constexpr int32_t kFirstEntry = 7;
inline constexpr int32_t kHeaderWords = 7;
// The key and data lengths of the index and claim tables of a new file.
inline constexpr int32_t kSystemKeyLength = 2;
inline constexpr int32_t kSystemDataLength = 2;
}  // namespace db_table_page

// The low-key marker that heads every node of a table.
inline constexpr int32_t kDbLowKeyMarker = static_cast<int32_t>(0x80000001u);

// ---------------------------------------------------------------------------
// Session page: one per saved session of a file. Words not named are 0.
namespace db_session_page {
inline constexpr int32_t kKind = 0;               // kDbSessionPageKind
inline constexpr int32_t kPreviousPage = 1;       // page id, words 1 and 2
inline constexpr int32_t kSession = 3;            // session number
inline constexpr int32_t kLinkedSession = 4;      // session of the owning extract it is based on
inline constexpr int32_t kLastPage = 5;           // page id, words 5 and 6: last page used at the save
inline constexpr int32_t kExtract = 6;            // database selector 0
inline constexpr int32_t kIndexRoot = 7;          // page id, words 7 and 8
inline constexpr int32_t kClaimRoot = 9;          // page id, words 9 and 10
inline constexpr int32_t kPrimaryFlag = 11;
inline constexpr int32_t kDateCount = 12;         // 4 when the kernel makes the date
inline constexpr int32_t kDate = 13;              // year, month, day * 24 + hour, minute * 60 + second
inline constexpr int32_t kDateWords = 4;
inline constexpr int32_t kUserNameCount = 30;
inline constexpr int32_t kUserName = 31;          // packed four characters to a word
inline constexpr int32_t kMaxUserNameWords = 9;   // words 31 to 39
inline constexpr int32_t kCommentCount = 40;
inline constexpr int32_t kComment = 41;
inline constexpr int32_t kMaxCommentWords = 128;
inline constexpr int32_t kUserTableCount = 199;
inline constexpr int32_t kUserTables = 200;       // triples: name code, root page, root extract
inline constexpr int32_t kUserTableWords = 3;
inline constexpr int32_t kFlushedExtract = 506;   // with 507: the extract and session taken in
inline constexpr int32_t kFlushedSession = 507;
inline constexpr int32_t kPreviousSession = 508;
inline constexpr int32_t kSessionKind = 509;
inline constexpr int32_t kBaseSession = 510;
}  // namespace db_session_page

// Session kinds (session page word 509), by the operation that wrote the page.
namespace db_session_kind {
inline constexpr int32_t kSavedWork = 0;
inline constexpr int32_t kRefreshed = 1;
inline constexpr int32_t kFlushedRefreshed = 2;
inline constexpr int32_t kFlushedRefreshedListed = 3;
inline constexpr int32_t kFlushed = 4;
inline constexpr int32_t kFlushedListed = 5;
inline constexpr int32_t kLocalFlushMerged = 8;
inline constexpr int32_t kAbandonedAll = 9;
inline constexpr int32_t kAbandonedListed = 10;
inline constexpr int32_t kLocalFlushWorking = 11;
inline constexpr int32_t kLocalFlushWorkingListed = 12;
inline constexpr int32_t kClone = 13;
inline constexpr int32_t kFlushRefused = 14;
}  // namespace db_session_kind

// ---------------------------------------------------------------------------
// Template files, read in blocks of kDbTemplateBlockWords words.
namespace db_template_header {
inline constexpr int32_t kKind = 0;          // kDbTemplateHeaderKind
inline constexpr int32_t kType = 2;          // template type (name code)
inline constexpr int32_t kVersion = 3;
inline constexpr int32_t kHeaderItem = 4;    // answered by db2_get_template_header_info
inline constexpr int32_t kTypeCount = 5;     // entries of the template lookup
inline constexpr int32_t kLookupBlock = 7;   // first block of the template lookup
inline constexpr int32_t kWordsRead = 8;
}  // namespace db_template_header

// One entry of the template lookup (tlu), sorted by ascending element type.
namespace db_template_lookup {
inline constexpr int32_t kType = 0;
inline constexpr int32_t kDefinitionBlock = 1;
inline constexpr int32_t kDefinitionSize = 2;
inline constexpr int32_t kSkeletonBlock = 3;
inline constexpr int32_t kSkeletonSize = 4;
inline constexpr int32_t kAttributeSkeletonBlock = 5;
inline constexpr int32_t kAttributeSkeletonSize = 6;
inline constexpr int32_t kEntryWords = 7;
}  // namespace db_template_lookup

// A stretch of data in a template file is a chain of blocks: 511 data words
// and, in the last word, the number of the block that continues it; the last
// block holds only the words left.
inline constexpr int32_t kDbStretchLinkWord = kDbStretchDataWords;

// ---------------------------------------------------------------------------
// Two-word identifiers kept inside pages.

// Page id (pgid): page number, then extract number (0: a temporary page).
inline constexpr int32_t kDbPgidPage = 0;
inline constexpr int32_t kDbPgidExtract = 1;
inline constexpr int32_t kDbTemporaryExtract = 0;

// Record address (page_address): the page number; then the extract number in
// bits 0 to 12 and the word offset of the record in bits 13 to 24.
inline constexpr uint32_t kDbAddressExtractMask = 0x1FFFu;
inline constexpr int32_t kDbAddressOffsetShift = 13;
inline constexpr uint32_t kDbAddressOffsetMask = 0xFFFu;

constexpr int32_t db_address_extract(int32_t word) {
    return static_cast<int32_t>(static_cast<uint32_t>(word) & kDbAddressExtractMask);
}
constexpr int32_t db_address_offset(int32_t word) {
    return static_cast<int32_t>((static_cast<uint32_t>(word) >> kDbAddressOffsetShift) & kDbAddressOffsetMask);
}
constexpr int32_t db_address_word(int32_t extract, int32_t offset) {
    return static_cast<int32_t>((static_cast<uint32_t>(extract) & kDbAddressExtractMask) |
                                ((static_cast<uint32_t>(offset) & kDbAddressOffsetMask) << kDbAddressOffsetShift));
}

// Element reference (DB_Ref): the database number in bits 0 to 12 and the
// bucket number in bits 13 to 25, then the sequence number within the bucket
// (from 1). Both words 0: the null reference.
inline constexpr uint32_t kDbRefDatabaseMask = 0x1FFFu;
inline constexpr int32_t kDbRefBucketShift = 13;
inline constexpr uint32_t kDbRefBucketMask = 0x1FFFu;
constexpr int32_t db_ref_database(int32_t word) {
    return static_cast<int32_t>(static_cast<uint32_t>(word) & kDbRefDatabaseMask);
}
constexpr int32_t db_ref_bucket(int32_t word) {
    return static_cast<int32_t>((static_cast<uint32_t>(word) >> kDbRefBucketShift) & kDbRefBucketMask);
}
constexpr int32_t db_ref_word(int32_t database, int32_t bucket) {
    return static_cast<int32_t>((static_cast<uint32_t>(database) & kDbRefDatabaseMask) |
                                ((static_cast<uint32_t>(bucket) & kDbRefBucketMask) << kDbRefBucketShift));
}

}  // namespace krv
