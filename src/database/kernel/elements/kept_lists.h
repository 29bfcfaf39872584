#pragma once
// Long members lists kept in core after the last stack entry that held one
// let go of it, so that going back to the element takes the list as it was
// left rather than reading every chunk of it again: going to an owner and
// back, and every new member made below it, would otherwise read and write
// its whole list. A kept list is taken again only while the kernel's short
// ways are taken, and only when it is proven to hold what the record's
// chunks hold: read through the same database block, the record where it
// was, with the same list address and count, and the database's table
// count unmoved, which every save, refresh, undo, redo and switch moves;
// every store of another list for the element drops it. A database written
// in place by others keeps none.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "database/kernel/elements/element_storage.h"

namespace krv {

// Lists of fewer data words are read again at little cost.
inline constexpr int32_t kDb4IndexedFromWords = 128;

// The element whose list it is, and where its record lies.
struct Db4ListOwner {
    std::array<int32_t, 2> reference{};
    int32_t extno = 0;
    int32_t sesno = 0;
    std::array<int32_t, 2> address{};  // page_address of the record
};

// One kept list, what proves it and where its record lay.
struct Db4KeptList {
    std::unique_ptr<Db4List> list;
    Db4ListOwner owner;
    std::array<int32_t, 3> record_words{};  // list address and members count
    uint64_t table_count = 0;
    int64_t words = 0;     // held, for the bound on them all
    uint64_t used_at = 0;  // when taken or kept last
};

// The layer's kept lists, by their element's reference.
struct Db4KeptLists {
    std::unordered_map<uint64_t, Db4KeptList> by_reference;
    int64_t words = 0;
    uint64_t clock = 0;
    int64_t taken = 0;
    int64_t disproven = 0;
};

// Keeps a members list that no stack entry holds any more and that holds
// what the record's chunks hold (stored, or never changed); false when it is
// not kept (and no longer kept), and the caller frees it.
bool db4_keep_list(const Db4ListOwner& owner, std::span<const int32_t> record, Db4List* list);

// The element's kept members list when it is proven to hold what the
// record's chunks hold; none otherwise, and a list disproven is dropped.
// A record whose count is short of a kept list's is not looked for.
Db4List* db4_kept_list(const Db4ListOwner& owner, std::span<const int32_t> record);

// A members list is being stored for the element of record: a kept list of
// the element other than list is dropped.
void db4_kept_list_stored(std::span<const int32_t> record, const Db4List* list);

// Takes a kept list out of the kept lists: the caller owns it.
void db4_unkeep_list(Db4List* list);

// Drops the kept lists of database dbno, or of every database for -1.
void db4_drop_kept_lists(int32_t dbno);

// The kept lists and their words, for tests and benchmarks.
struct Db4KeptCounts {
    int64_t lists = 0;
    int64_t words = 0;
    int64_t taken = 0;     // loads answered from a kept list
    int64_t disproven = 0;  // kept lists found stale and dropped
};
Db4KeptCounts db4_kept_counts();

}  // namespace krv
