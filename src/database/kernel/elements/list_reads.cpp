// Reading an element's da list or members list from its chunks into core.
#include <algorithm>
#include <memory>
#include <new>

#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/elements/chunk_chain.h"
#include "database/kernel/elements/element_layer.h"
#include "database/kernel/elements/kept_lists.h"
#include "database/kernel/interface/error_state.h"

namespace krv {
namespace {

constexpr std::string_view kListLabel = "da/members list";
// The spare lists kept, and the most words of room one may keep: a list of
// a few long members lists is not held for the many short ones.
constexpr std::size_t kSpareLists = 16;
constexpr std::size_t kSpareListWords = 4096;

// A list as new: a spare one keeps only the room of its words, so it is
// sized exactly as one just made.
std::unique_ptr<Db4List> new_list() {
    std::vector<std::unique_ptr<Db4List>>& spare = db4_elements().spare_lists;
    if (spare.empty() || !db_kernel_shortcuts_taken()) return std::make_unique<Db4List>();
    std::unique_ptr<Db4List> list = std::move(spare.back());
    spare.pop_back();
    return list;
}

std::size_t list_bytes(const Db4List& list) { return static_cast<std::size_t>(list.capacity) * sizeof(int32_t); }

int32_t count_field(std::span<const int32_t> record, int32_t kind) {
    const auto counts = static_cast<uint32_t>(record[db4_record::kListCounts]);
    return static_cast<int32_t>((counts >> db4_list_count_shift(kind)) & kDb4CountMask);
}

// The data words of a list too long for its count field: every chunk's data
// words, less the zero pairs that close the last chunk.
bool count_by_walking(std::span<const int32_t> record, std::array<int32_t, 2> address, int32_t kind,
                      int32_t& count) {
    Db4VisitedChunks visited;
    count = 0;
    Db4Chunk chunk;
    while (!db4_no_address(address[0], address[1])) {
        if (!visited.first_visit(address) || !db4_read_chunk(record, address, kind, 0, chunk)) return false;
        const std::span<const int32_t> data = chunk.data();
        if (chunk.has_next()) {
            count += static_cast<int32_t>(data.size());
        } else {
            // Pairs are counted from the start of the list, not of the
            // chunk, so that a chunk of an odd number of words cannot cut a
            // member in two.
            auto last = static_cast<int32_t>(data.size()) - 1;
            if ((count + last + 1) % 2 != 0) --last;
            while (last >= 0 && data[static_cast<std::size_t>(last)] == 0) last -= 2;
            count += last + 1;
        }
        address = {chunk[db4_list_chunk::kNext], chunk[db4_list_chunk::kNext + 1]};
    }
    return true;
}

// Gives the list capacity words, keeping none of its data.
bool size_list(Db4List& list, int32_t capacity, std::string_view label, bool fresh) {
    const std::size_t old_bytes = list_bytes(list);
    const void* old_at = list.words.data();
    try {
        if (static_cast<int32_t>(list.words.size()) < capacity - kDb4ListHeaderWords) {
            list.words.clear();
            list.words.resize(static_cast<std::size_t>(capacity - kDb4ListHeaderWords));
        }
    } catch (const std::bad_alloc&) {
        db_set_error(kDbOutOfMemory);
        return false;
    }
    list.capacity = std::max(capacity, static_cast<int32_t>(list.words.size()) + kDb4ListHeaderWords);
    if (fresh) {
        db5_trace_malloc(label, list_bytes(list), list.words.data());
    } else if (list.words.data() != old_at) {
        db5_trace_realloc(label, old_bytes, old_at, list_bytes(list), list.words.data());
    }
    return true;
}

// Copies count data words from the chain into the list.
bool read_chain(std::span<const int32_t> record, std::array<int32_t, 2> address, int32_t kind, Db4List& list) {
    Db4VisitedChunks visited;
    int32_t copied = 0;
    Db4Chunk chunk;
    while (copied < list.used) {
        // A chain that ends before its count is damaged as much as one that
        // comes back to itself.
        if (db4_no_address(address[0], address[1])) {
            db_set_error(kDb4BadChunk, "4GL:List ends after %d of %d words", copied, list.used);
            return false;
        }
        if (!visited.first_visit(address) || !db4_read_chunk(record, address, kind, 0, chunk)) return false;
        const std::span<const int32_t> data = chunk.data();
        const auto take = std::min<std::size_t>(data.size(), static_cast<std::size_t>(list.used - copied));
        std::copy_n(data.begin(), take, list.words.begin() + copied);
        copied += static_cast<int32_t>(take);
        address = {chunk[db4_list_chunk::kNext], chunk[db4_list_chunk::kNext + 1]};
    }
    return true;
}

}  // namespace

Db4List& db4_scratch_list() { return db4_elements().scratch; }

void db4_free_list(Db4List*& list) {
    if (list == nullptr) return;
    if (list->kept_as != 0) db4_unkeep_list(list);
    db5_trace_free(kListLabel, list_bytes(*list), list->words.data());
    std::unique_ptr<Db4List> owned(list);
    list = nullptr;
    std::vector<std::unique_ptr<Db4List>>& spare = db4_elements().spare_lists;
    if (spare.size() < kSpareLists && owned->words.capacity() <= kSpareListWords && db_kernel_shortcuts_taken()) {
        owned->changed = 0;
        owned->use_count = 0;
        owned->used = 0;
        owned->capacity = 0;
        owned->words.clear();
        owned->stored = 0;
        owned->inserted_at = -1;
        owned->index.reset();
        spare.push_back(std::move(owned));
    }
}

bool db4_get_list(std::span<const int32_t> record, int32_t kind, bool grow, Db4List* scratch,
                  Db4List*& list) {
    const Db5Section section("4.2.1", "db4_get_list");
    list = nullptr;
    const auto at = static_cast<std::size_t>(db4_list_address_word(kind));
    const std::array<int32_t, 2> address{record[at], record[at + 1]};
    int32_t count = count_field(record, kind);
    if (count == 0 && !grow) return true;
    if (count == kDb4CountByWalking && !count_by_walking(record, address, kind, count)) return false;
    // A member takes two words: an odd count was not written by a store.
    if (kind == kDb4MembersChunk && count % 2 != 0) {
        db_set_error(kDb4BadChunk, "4GL:Members list of %d words", count);
        return false;
    }
    const int32_t capacity =
        count == 0 ? kDb4EmptyGrowingList : count + (grow ? count / 4 : 0) + kDb4ListHeaderWords;

    std::unique_ptr<Db4List> owned;
    Db4List* target = scratch;
    if (scratch != nullptr) {
        if (!size_list(*scratch, capacity, kDb4ScratchLabel, scratch->capacity == 0)) return false;
    } else {
        try {
            owned = new_list();
        } catch (const std::bad_alloc&) {
            db_set_error(kDbOutOfMemory);
            return false;
        }
        if (!size_list(*owned, capacity, kListLabel, true)) return false;
        target = owned.get();
    }
    target->changed = 0;
    target->use_count = 0;
    target->used = count;
    target->stored = count;
    // A long members list read for the stack entries gets an index, which
    // its first store fills with where its chunks lie.
    if (scratch == nullptr && kind == kDb4MembersChunk && count >= kDb4IndexedFromWords && db_kernel_shortcuts_taken()) {
        try {
            target->index = std::make_unique<Db4ListIndex>();
        } catch (const std::bad_alloc&) {
            db_set_error(kDbOutOfMemory);
            Db4List* failed = owned.release();
            db4_free_list(failed);
            return false;
        }
    }
    if (!read_chain(record, address, kind, *target)) {
        if (owned != nullptr) {
            Db4List* failed = owned.release();
            db4_free_list(failed);
        }
        return false;
    }
    list = owned != nullptr ? owned.release() : target;
    return true;
}

}  // namespace krv
