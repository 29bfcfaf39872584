// The long members lists kept in core between the stack entries that hold
// them.
#include "database/kernel/elements/kept_lists.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/elements/element_layer.h"
#include "database/kernel/pages/page_layout.h"

namespace krv {
namespace {

// The most words the kept lists hold together; past it those taken or kept
// longest ago go, down to three quarters of it, so that a bound reached
// often is not sorted for at every list kept.
constexpr int64_t kMostKeptWords = int64_t{1} << 24;

Db4KeptLists& kept() { return db4_elements().kept_lists; }

uint64_t key_of(std::span<const int32_t, 2> reference) { return db4_member_key(reference[0], reference[1]); }

int32_t members_count_field(std::span<const int32_t> record) {
    const auto counts = static_cast<uint32_t>(record[db4_record::kListCounts]);
    return static_cast<int32_t>((counts >> kDb4MembersCountShift) & kDb4CountMask);
}

std::array<int32_t, 3> kept_record_words(std::span<const int32_t> record) {
    return {record[db4_record::kMembersAddress], record[db4_record::kMembersAddress + 1],
            members_count_field(record)};
}

int64_t words_of(const Db4List& list) {
    int64_t words = static_cast<int64_t>(list.words.capacity());
    if (list.index != nullptr) {
        const Db4ListIndex& index = *list.index;
        words += static_cast<int64_t>((index.chunks.size() * sizeof(Db4KnownChunk) +
                                       index.places.capacity() * sizeof(Db4ListIndex::Place) +
                                       index.placed_keys.capacity() * sizeof(uint64_t)) /
                                      sizeof(int32_t));
    }
    return words;
}

// Takes the entry out and gives its list to the caller, as a list of its own.
std::unique_ptr<Db4List> take_out_kept(std::unordered_map<uint64_t, Db4KeptList>::iterator entry) {
    Db4KeptLists& lists = kept();
    lists.words -= entry->second.words;
    std::unique_ptr<Db4List> list = std::move(entry->second.list);
    list->kept_as = 0;
    lists.by_reference.erase(entry);
    return list;
}

// Takes the entry out: its list is freed, without a trace of its own (the
// long way let go of it when it was kept), unless stack entries hold it,
// which then own it.
void drop(std::unordered_map<uint64_t, Db4KeptList>::iterator entry) {
    std::unique_ptr<Db4List> list = take_out_kept(entry);
    if (list->use_count > 0) static_cast<void>(list.release());
}

void bound_words() {
    Db4KeptLists& lists = kept();
    if (lists.words <= kMostKeptWords) return;
    std::vector<std::pair<uint64_t, uint64_t>> unheld;  // (used at, reference)
    for (const auto& [key, entry] : lists.by_reference) {
        if (entry.list->use_count == 0) unheld.emplace_back(entry.used_at, key);
    }
    std::sort(unheld.begin(), unheld.end());
    for (const auto& [used_at, key] : unheld) {
        if (4 * lists.words <= 3 * kMostKeptWords) break;
        drop(lists.by_reference.find(key));
    }
}

}  // namespace

bool db4_keep_list(const Db4ListOwner& owner, std::span<const int32_t> record, Db4List* list) {
    Db4KeptLists& lists = kept();
    const uint64_t key = key_of(owner.reference);
    auto found = lists.by_reference.find(key);
    const bool keeps = list->index != nullptr && list->changed == 0 && list->used >= kDb4IndexedFromWords;
    if (found != lists.by_reference.end() && found->second.list.get() != list) {
        drop(found);
        found = lists.by_reference.end();
    }
    if (!keeps) {
        if (found != lists.by_reference.end()) static_cast<void>(take_out_kept(found).release());
        return false;
    }
    if (found == lists.by_reference.end()) {
        found = lists.by_reference.emplace(key, Db4KeptList{}).first;
        found->second.list.reset(list);
        list->kept_as = key;
    } else {
        lists.words -= found->second.words;
    }
    Db4KeptList& entry = found->second;
    entry.owner = owner;
    entry.record_words = kept_record_words(record);
    entry.table_count = db_table_count(db_ref_database(owner.reference[0]));
    entry.words = words_of(*list);
    entry.used_at = ++lists.clock;
    lists.words += entry.words;
    bound_words();
    return true;
}

Db4List* db4_kept_list(const Db4ListOwner& owner, std::span<const int32_t> record) {
    const int32_t count = members_count_field(record);
    Db4KeptLists& lists = kept();
    if (count < kDb4IndexedFromWords || lists.by_reference.empty()) return nullptr;
    const auto found = lists.by_reference.find(key_of(owner.reference));
    if (found == lists.by_reference.end()) return nullptr;
    Db4KeptList& entry = found->second;
    // The element read through another database block: another version.
    if (entry.list->use_count > 0 || entry.owner.extno != owner.extno || entry.owner.sesno != owner.sesno) {
        return nullptr;
    }
    if (entry.owner.address != owner.address || entry.record_words != kept_record_words(record) ||
        entry.table_count != db_table_count(db_ref_database(owner.reference[0]))) {
        ++lists.disproven;
        drop(found);
        return nullptr;
    }
    ++lists.taken;
    entry.used_at = ++lists.clock;
    return entry.list.get();
}

void db4_kept_list_stored(std::span<const int32_t> record, const Db4List* list) {
    Db4KeptLists& lists = kept();
    if (lists.by_reference.empty()) return;
    const std::array<int32_t, 2> reference{record[db4_record::kReference], record[db4_record::kReference + 1]};
    const auto found = lists.by_reference.find(key_of(reference));
    if (found != lists.by_reference.end() && found->second.list.get() != list) drop(found);
}

void db4_unkeep_list(Db4List* list) {
    Db4KeptLists& lists = kept();
    const auto found = lists.by_reference.find(list->kept_as);
    if (found != lists.by_reference.end() && found->second.list.get() == list) {
        static_cast<void>(take_out_kept(found).release());
    }
}

void db4_drop_kept_lists(int32_t dbno) {
    Db4KeptLists& lists = kept();
    for (auto entry = lists.by_reference.begin(); entry != lists.by_reference.end();) {
        const auto at = entry++;
        if (dbno == -1 || db_ref_database(at->second.owner.reference[0]) == dbno) drop(at);
    }
}

Db4KeptCounts db4_kept_counts() {
    const Db4KeptLists& lists = kept();
    return {static_cast<int64_t>(lists.by_reference.size()), lists.words, lists.taken, lists.disproven};
}

}  // namespace krv
