#pragma once
// Element pages, their chunks and the lists kept in chunks: the storage half
// of the kernel's element layer (layer 4). An element page (page kind 7)
// holds chunks from word 1 on, packed in the order they were given out; a
// chunk is an element record or a piece of one element's da list or members
// list. The layer fills one page at a time, the new element page.
//
// Every function that can fail sets the kernel error (db_set_error) and
// answers false.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "database/kernel/elements/list_index.h"
#include "database/kernel/elements/list_words.h"
#include "database/kernel/pages/page_frames.h"

namespace krv {

// ---------------------------------------------------------------------------
// Chunks. The first word of every chunk: its length in words, header
// included, in bits 0 to 15 and its kind in bits 16 to 19.
inline constexpr int32_t kDb4RecordChunk = 0;
inline constexpr int32_t kDb4DaListChunk = 1;
inline constexpr int32_t kDb4MembersChunk = 2;

inline constexpr uint32_t kDb4ChunkLengthMask = 0xFFFFu;
inline constexpr int32_t kDb4ChunkKindShift = 16;
inline constexpr uint32_t kDb4ChunkKindMask = 0xFu;

constexpr int32_t db4_chunk_length(int32_t header) {
    return static_cast<int32_t>(static_cast<uint32_t>(header) & kDb4ChunkLengthMask);
}
constexpr int32_t db4_chunk_kind(int32_t header) {
    return static_cast<int32_t>((static_cast<uint32_t>(header) >> kDb4ChunkKindShift) & kDb4ChunkKindMask);
}
constexpr int32_t db4_chunk_header(int32_t length, int32_t kind) {
    return static_cast<int32_t>((static_cast<uint32_t>(length) & kDb4ChunkLengthMask) |
                                ((static_cast<uint32_t>(kind) & kDb4ChunkKindMask) << kDb4ChunkKindShift));
}

// Element record (chunk kind 0).
namespace db4_record {
inline constexpr int32_t kHeader = 0;
inline constexpr int32_t kReference = 1;     // words 1 and 2
inline constexpr int32_t kType = 3;          // element type (name code)
inline constexpr int32_t kOwner = 4;         // words 4 and 5; 0/0: no owner
inline constexpr int32_t kDaAddress = 6;     // page_address, words 6 and 7; 0/0: none
inline constexpr int32_t kMembersAddress = 8;  // page_address, words 8 and 9; 0/0: none
inline constexpr int32_t kListCounts = 10;
inline constexpr int32_t kHeaderWords = 11;  // fixed attributes follow
}  // namespace db4_record

// The list counts word (record word 10): the members list's data words in
// bits 0 to 13, the da list's in bits 14 to 27; kDb4CountByWalking means the
// chunks must be walked to count them. Bit 28 is the element's lock flag.
inline constexpr int32_t kDb4CountByWalking = 16383;
inline constexpr uint32_t kDb4CountMask = 0x3FFFu;
inline constexpr int32_t kDb4MembersCountShift = 0;
inline constexpr int32_t kDb4DaCountShift = 14;
inline constexpr uint32_t kDb4LockFlag = 1u << 28;
inline constexpr uint32_t kDb4CopyClearedBits = 0xF0000000u;  // bits 28 to 31

// Where the record keeps the address and the count of the list of a kind.
constexpr int32_t db4_list_address_word(int32_t kind) {
    return kind == kDb4DaListChunk ? db4_record::kDaAddress : db4_record::kMembersAddress;
}
constexpr int32_t db4_list_count_shift(int32_t kind) {
    return kind == kDb4DaListChunk ? kDb4DaCountShift : kDb4MembersCountShift;
}

// List chunk (chunk kinds 1 and 2).
namespace db4_list_chunk {
inline constexpr int32_t kHeader = 0;
inline constexpr int32_t kOwner = 1;       // words 1 and 2: the element whose list it is
inline constexpr int32_t kNext = 3;        // page_address, words 3 and 4; 0/0 on the last
inline constexpr int32_t kHeaderWords = 5; // data words follow
}  // namespace db4_list_chunk

// The smallest list chunk a caller asks for: five header words and one
// member; on an overwrite database, and for the first da list of an element
// kept on a page of its own, a larger one.
inline constexpr int32_t kDb4MinimumChunk = 7;
inline constexpr int32_t kDb4OverwriteMinimumChunk = 21;

// ---------------------------------------------------------------------------
// In-core lists. A da list or members list being read or changed, with the
// four header words of the kernel's in-core form kept as fields.
inline constexpr int32_t kDb4ListHeaderWords = 4;
inline constexpr int32_t kDb4EmptyGrowingList = 68;  // capacity of an empty list read to grow

struct Db4List {
    int32_t changed = 0;    // 1: differs from its chunks, to be stored
    int32_t use_count = 0;  // stack entries pointing at it
    int32_t used = 0;       // data words in use
    int32_t capacity = 0;   // words, the four header words included
    Db4ListWords words;  // capacity - 4 data words

    // Beside the four words, for the short ways alone (list_index.h): the
    // data words from the start that its chunks hold as they stand here,
    // while changed is 0 or kDb4ChangedFromStored; the index of a long
    // members list; the reference (two words as one) under which the kept
    // lists own it, 0 when they do not (kept_lists.h).
    int32_t stored = 0;
    std::unique_ptr<Db4ListIndex> index;
    uint64_t kept_as = 0;
    // The one change since its chunks were written, when that was words
    // put in at word inserted_at (the words after it moved on): a store
    // may then link a chunk of the new words into the chain there.
    int32_t inserted_at = -1;
    int32_t inserted_words = 0;

    std::span<int32_t> data() { return {words.data(), static_cast<std::size_t>(used)}; }
    std::span<const int32_t> data() const { return {words.data(), static_cast<std::size_t>(used)}; }
};

// The changed flag of a list whose index was told where each change began:
// the words from stored on are to be written. Any other non-zero flag (1, as
// every change of a list without an index sets it) leaves every word to be
// written and every member place to be found again.
inline constexpr int32_t kDb4ChangedFromStored = 2;

// The list's data words from word on changed (0: any of them).
inline void db4_list_changed(Db4List& list, int32_t word) {
    list.inserted_at = -1;
    if (list.index == nullptr || (list.changed != 0 && list.changed != kDb4ChangedFromStored)) {
        list.changed = 1;
        if (list.index != nullptr) list.index->forget_places();
        return;
    }
    list.changed = kDb4ChangedFromStored;
    list.stored = std::min(list.stored, word);
    list.index->forget_places_from(word / 2);
}

// A list stored: its chunks hold every word. A change the index was not told
// of may have moved any member.
inline void db4_list_stored(Db4List& list) {
    if (list.index != nullptr && list.changed != kDb4ChangedFromStored) list.index->forget_places();
    list.changed = 0;
    list.stored = list.used;
    list.inserted_at = -1;
}

// Whether the index knows the list as its words stand: no change came
// without telling it.
inline bool db4_list_index_holds(const Db4List& list) {
    return list.index != nullptr && (list.changed == 0 || list.changed == kDb4ChangedFromStored);
}

// The kernel's shared copy buffer ("copy_elements junk list"): a list that
// copies build in place of a new one.
Db4List& db4_scratch_list();

// Frees a list that db4_get_list allocated ("da/members list") and sets the
// pointer to none. Never the scratch list.
void db4_free_list(Db4List*& list);

// ---------------------------------------------------------------------------
// The new element page.

// Closes it: the next chunk starts a fresh page; a frame held is unlocked.
void db4_init_element_page();

// Its page id and the words left on it (-1 when it is closed).
void db4_get_nep_info(std::span<int32_t, 2> pgid, int32_t& free_words);

// Continues the page that header words 99 to 101 of the extract record as the
// one being filled, and clears those words in the in-core header page.
bool db4_set_part_element_page(int32_t dbno, int32_t extno);

// Gives out one chunk on the new element page, starting a new page when fewer
// than minimum words are left: words given = the smaller of the words left and
// the larger of requested and minimum. lock 1 (every caller) locks the frame
// once more, for the caller to unlock when the chunk is written.
bool db4_create_element(int32_t requested, int32_t minimum, int32_t lock,
                        std::span<int32_t, 2> address, int32_t& frame, int32_t& offset,
                        DbPageBuffer& page, int32_t& given);

// ---------------------------------------------------------------------------
// Lists of a record. record starts at the record's first word; kind is
// kDb4DaListChunk or kDb4MembersChunk.

// Reads the list in core: none (list null) for an empty one unless grow is
// set, which also leaves a quarter spare. Built in scratch when one is given,
// else in a new list for db4_free_list.
bool db4_get_list(std::span<const int32_t> record, int32_t kind, bool grow, Db4List* scratch,
                  Db4List*& list);

// Writes the list back into the record's chunks, new chunks of at least
// minimum words taking what the old ones cannot; frame holds the record's
// page. grow_in_place rewrites the first chunk to take the whole list.
bool db4_store_list(const Db4List* list, std::span<int32_t> record, int32_t kind, bool grow_in_place,
                    int32_t frame, int32_t minimum);

// Copies the record at address of database dbno, with its lists, to fresh
// chunks; the new record's frame stays locked when keep_locked is set.
bool db4_copy_user_element(int32_t dbno, std::span<const int32_t, 2> address, bool keep_locked,
                           std::span<int32_t, 2> new_address, int32_t& frame, DbPageBuffer& page,
                           int32_t& offset);

// The kernel version text, cut to the field and blank-padded.
void db4_kernel_version(std::span<char> text);

}  // namespace krv
