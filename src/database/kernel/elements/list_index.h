#pragma once
// What the kernel's short ways know about a long members list held in core,
// beside its words: where its chunks lie, so that storing it again writes
// only the chunks from its first changed word on, and where its members
// stand, so that finding a member's position reads no more of the list than
// the members after those already placed. Both are kept only while no trace
// shows each step (db_kernel_shortcuts_taken) and are proven before use: the
// chunks against the database's state (Db4ListEpoch), the places against
// the list's words themselves. A list that changed in a way the index was not
// told of (a changed flag of its own, see db4_list_changed) is stored the long
// way and its places forgotten.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <span>
#include <vector>

namespace krv {

// The state of the database and its marks that decides whether the pages of
// a list's chunks may still be written: the table count moves with every
// save, refresh, undo, redo and root change, and a new mark or the direct
// update mode makes pages that could be written read-only.
struct Db4ListEpoch {
    uint64_t table_count = 0;
    int32_t first_temp_page_of_mark = 0;
    int32_t current_mark = 0;
    int32_t highest_mark = 0;
    bool operator==(const Db4ListEpoch&) const = default;
};

// The epoch of database dbno now; none (valid false) while the page layer
// writes pages of a file in place, where the long way alone is followed.
bool db4_list_epoch(int32_t dbno, Db4ListEpoch& epoch);

// Whether a store links a chunk of a member put in into the chain rather
// than writing every word after it (on unless a test compares the two ways,
// whose saved files differ only in where the list's words lie).
void db4_set_chunk_splicing(bool on);
bool db4_chunk_splicing_on();
// Whether a member put in at the front of an indexed list takes the room
// kept before the list's first word rather than moving every word after it
// (on unless a test compares the two ways, which answer and write alike).
void db4_set_front_room(bool on);
bool db4_front_room_on();
// Whether a chunk is linked in at the front of a list whose count its record
// holds while chunks past its end are kept for a longer list to come (on
// unless a test compares the two ways).
void db4_set_spare_chunks_spliced(bool on);
bool db4_spare_chunks_spliced();
// Whether a store leaves the pages of chunks whose words it would not change
// unflagged, so that a save writes none of them (on unless a test compares
// the two ways, which write the same file).
void db4_set_unchanged_chunks_kept(bool on);
bool db4_unchanged_chunks_kept();
// The chunks linked in so far, for tests and benchmarks.
void db4_count_chunk_splice();
int64_t db4_chunk_splices();

// One chunk of a list's chain, in chain order.
struct Db4KnownChunk {
    int32_t page = 0;      // page_address words
    int32_t word = 0;
    int32_t start = 0;     // the list's data word its first data word holds, less the index's start base
    int32_t capacity = 0;  // data words
};

struct Db4ListIndex {
    // The chain from the record's list address on, as far as a store walked
    // it or wrote it in the epoch, every chunk of it checked writable then;
    // ends when the last one's next address is 0/0.
    // Held so that a chunk linked in at the front costs what one at the end
    // does: room before the first, and starts kept against a base that such
    // a chunk moves rather than moving every start after it.
    std::deque<Db4KnownChunk> chunks;
    int32_t start_base = 0;
    bool ends = false;
    bool chunks_proven = false;
    Db4ListEpoch epoch;

    // The index of the chunk that holds data word w, the last one when w lies
    // past them all. The chunks must not be empty.
    std::size_t chunk_holding(int32_t w) const;
    // The list's data word that chunk k's first data word holds.
    int32_t start_of(std::size_t k) const { return chunks[k].start + start_base; }
    // A chunk of words data words at page_address page/word linked in before
    // chunk k, the words it holds put in before those chunk k held.
    void link_in_chunk(std::size_t k, int32_t page, int32_t word, int32_t words);
    void forget_chunks() {
        chunks.clear();
        start_base = 0;
        ends = false;
        chunks_proven = false;
    }

    // Member places: for each reference held by members 0 .. placed - 1
    // (from 0), the first of them that holds it. The references in the
    // order they were placed, so that the places of members that may have
    // moved go again.
    struct Place {
        uint64_t key = 0;
        int32_t member = -1;  // -1: free
    };
    std::vector<Place> places;
    std::vector<uint64_t> placed_keys;
    // The first member whose reference an earlier member holds too, when
    // one lies below placed.
    int32_t first_repeat = std::numeric_limits<int32_t>::max();
    // Members read past unplaced since a change moved any of those read, and
    // the end of the members read. Placing costs more than reading past, and
    // a list changed near its front between searches would pay it for every
    // member at every search: members are placed only once the reads come to
    // the list's length.
    int64_t read_past = 0;
    int32_t read_to = 0;

    int32_t placed() const { return static_cast<int32_t>(placed_keys.size()); }
    // Members from member m (from 0) on may have moved.
    void forget_places_from(int32_t m);
    void forget_places() { forget_places_from(0); }

    // The first member (from 0) holding the reference, placing members of
    // members (two words each, count of them) as far as needed; -1 when none
    // does.
    int32_t first_place(std::span<const int32_t> members, int32_t count, uint64_t key);
    // Whether every member is placed and no reference is held twice.
    bool all_placed_once(int32_t count) const { return placed() >= count && first_repeat >= placed(); }

private:
    std::size_t slot_of(uint64_t key) const;
    void place(uint64_t key);
    void free_slot(std::size_t slot);
};

// Two words (a reference, a chunk address) as one key.
constexpr uint64_t db4_member_key(int32_t first, int32_t second) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(first)) << 32) | static_cast<uint32_t>(second);
}

// The first member from member from (from 0) up to count of members (two
// words each) that holds the reference key; count when none does. Read a
// block at a time with no way out inside a block, which the compiler turns
// into vector compares: a list changed near its front is read past whole at
// every search.
int32_t db4_first_member_holding(std::span<const int32_t> members, int32_t from, int32_t count, uint64_t key);

// The first slot of a key in an open-addressed table of slots (a power of
// two), from the high half of its product with the golden ratio: keys of one
// page or one bucket differ only in their low words.
constexpr std::size_t db4_home_slot(uint64_t key, std::size_t slots) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & (slots - 1);
}

}  // namespace krv
