// The long members lists kept in core between the stack entries that hold
// them.
#include "database/kernel/elements/kept_lists.h"

#include "database/kernel/control/change_counter.h"
#include "database/kernel/elements/element_layer.h"
#include "database/kernel/pages/page_layout.h"

namespace krv {
namespace {

// The most words the kept lists hold together; past it the ones taken or
// kept longest ago go first.
constexpr int64_t kMostKeptWords = int64_t{1} << 24;

Db4KeptLists& kept() { return db4_elements().kept_lists; }

uint64_t key_of(std::span<const int32_t, 2> reference) { return db4_member_key(reference[0], reference[1]); }

std::array<int32_t, 3> record_words(std::span<const int32_t> record) {
    const auto counts = static_cast<uint32_t>(record[db4_record::kListCounts]);
    return {record[db4_record::kMembersAddress], record[db4_record::kMembersAddress + 1],
            static_cast<int32_t>((counts >> kDb4MembersCountShift) & kDb4CountMask)};
}

int64_t words_of(const Db4List& list) {
    int64_t words = static_cast<int64_t>(list.words.capacity());
    if (list.index != nullptr) {
        words += static_cast<int64_t>(list.index->chunks.capacity() * sizeof(Db4KnownChunk) / sizeof(int32_t));
        words += static_cast<int64_t>(list.index->places.capacity() * sizeof(Db4ListIndex::Place) / sizeof(int32_t));
    }
    return words;
}

// Takes the entry out and gives its list to the caller, as a list of its
// own; the entry following it.
std::list<Db4KeptList>::iterator take_out(std::list<Db4KeptList>::iterator entry, std::unique_ptr<Db4List>& list) {
    Db4KeptLists& lists = kept();
    lists.words -= entry->words;
    lists.by_reference.erase(key_of(entry->owner.reference));
    list = std::move(entry->list);
    list->kept = false;
    return lists.order.erase(entry);
}

// Takes the entry out: its list is freed, without a trace of its own (the
// long way let go of it when it was kept), unless stack entries hold it,
// which then own it.
std::list<Db4KeptList>::iterator drop(std::list<Db4KeptList>::iterator entry) {
    std::unique_ptr<Db4List> list;
    const auto next = take_out(entry, list);
    if (list->use_count > 0) static_cast<void>(list.release());
    return next;
}

void bound_words() {
    Db4KeptLists& lists = kept();
    for (auto entry = lists.order.end(); lists.words > kMostKeptWords && entry != lists.order.begin();) {
        --entry;
        if (entry->list->use_count == 0) entry = drop(entry);
    }
}

}  // namespace

bool db4_keep_list(const Db4ListOwner& owner, std::span<const int32_t> record, Db4List* list) {
    Db4KeptLists& lists = kept();
    const uint64_t key = key_of(owner.reference);
    const auto found = lists.by_reference.find(key);
    const bool keeps = list->index != nullptr && list->changed == 0 && list->used >= kDb4IndexedFromWords;
    if (found != lists.by_reference.end()) {
        if (found->second->list.get() != list) {
            drop(found->second);
        } else if (!keeps) {
            std::unique_ptr<Db4List> own;
            take_out(found->second, own);
            static_cast<void>(own.release());
            return false;
        } else {
            lists.words -= found->second->words;
            lists.order.splice(lists.order.begin(), lists.order, found->second);
        }
    }
    if (!keeps) return false;
    if (!list->kept) {
        lists.order.push_front(Db4KeptList{});
        lists.order.front().list.reset(list);
        lists.by_reference[key] = lists.order.begin();
        list->kept = true;
    }
    Db4KeptList& entry = lists.order.front();
    entry.owner = owner;
    entry.record_words = record_words(record);
    entry.table_count = db_table_count(db_ref_database(owner.reference[0]));
    entry.words = words_of(*list);
    lists.words += entry.words;
    bound_words();
    return true;
}

Db4List* db4_kept_list(const Db4ListOwner& owner, std::span<const int32_t> record) {
    Db4KeptLists& lists = kept();
    const auto found = lists.by_reference.find(key_of(owner.reference));
    if (found == lists.by_reference.end()) return nullptr;
    const Db4KeptList& entry = *found->second;
    // The element read through another database block: another version.
    if (entry.list->use_count > 0 || entry.owner.extno != owner.extno || entry.owner.sesno != owner.sesno) {
        return nullptr;
    }
    if (entry.owner.address != owner.address || entry.record_words != record_words(record) ||
        entry.table_count != db_table_count(db_ref_database(owner.reference[0]))) {
        ++lists.disproven;
        drop(found->second);
        return nullptr;
    }
    ++lists.taken;
    lists.order.splice(lists.order.begin(), lists.order, found->second);
    return entry.list.get();
}

void db4_kept_list_stored(std::span<const int32_t> record, const Db4List* list) {
    Db4KeptLists& lists = kept();
    if (lists.by_reference.empty()) return;
    const std::array<int32_t, 2> reference{record[db4_record::kReference], record[db4_record::kReference + 1]};
    const auto found = lists.by_reference.find(key_of(reference));
    if (found != lists.by_reference.end() && found->second->list.get() != list) drop(found->second);
}

void db4_unkeep_list(Db4List* list) {
    Db4KeptLists& lists = kept();
    for (auto entry = lists.order.begin(); entry != lists.order.end(); ++entry) {
        if (entry->list.get() != list) continue;
        std::unique_ptr<Db4List> own;
        take_out(entry, own);
        static_cast<void>(own.release());
        return;
    }
}

void db4_drop_kept_lists(int32_t dbno) {
    Db4KeptLists& lists = kept();
    for (auto entry = lists.order.begin(); entry != lists.order.end();) {
        entry = dbno == -1 || db_ref_database(entry->owner.reference[0]) == dbno ? drop(entry) : std::next(entry);
    }
}

Db4KeptCounts db4_kept_counts() {
    const Db4KeptLists& lists = kept();
    return {static_cast<int64_t>(lists.order.size()), lists.words, lists.taken, lists.disproven};
}

}  // namespace krv
