// The clash store's record lists: the search that finds or files a key, the
// walk over every record and the delete that keeps the order of the tree.
#include "checks/clash/clx_clash/clash_store.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "module/fatal_handler.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// The relations of the tree area.
constexpr int32_t kNext = 4;
constexpr int32_t kFirstMember = 5;
constexpr int32_t kOwner = 7;

constexpr int32_t kBefore = 3;
constexpr int32_t kAfter = 4;
constexpr int32_t kAsFirstMember = 5;

bool same_key(int32_t record, std::span<const int32_t, 2> key) {
    return HGETI1(record, 1) == key[0] && HGETI1(record, 2) == key[1];
}

int32_t new_record() {
    int32_t record = 0;
    HCRTEL(clash_area(), 0, 0, record);
    return record;
}

// The record's next in the walk that takes a record before its children.
bool next_in_walk(int32_t record, int32_t& next) {
    if (HQTREE(record, kFirstMember, next)) return true;
    for (int32_t at = record;;) {
        if (HQTREE(at, kNext, next)) return true;
        int32_t owner = 0;
        if (!HQTREE(at, kOwner, owner)) return false;
        int32_t above = 0;
        // A record's owner without an owner of its own is the bucket head.
        if (!HQTREE(owner, kOwner, above)) return false;
        at = owner;
    }
}

uint64_t key_of(std::span<const int32_t, 2> key) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(key[0])) << 32) | static_cast<uint32_t>(key[1]);
}

bool& indexes_on() {
    static bool on = true;
    return on;
}

// The key a record holds; false for a record not written yet.
bool key_held(int32_t record, std::array<int32_t, 2>& key) {
    if (!HQEXST(record) || HQLNIR(record) < 2) return false;
    key = {HGETI1(record, 1), HGETI1(record, 2)};
    return true;
}

// Every record below the head, each once, in no particular order.
template <typename Visit>
void each_below(int32_t head, Visit visit) {
    std::vector<int32_t> chains;
    if (int32_t first = 0; HQTREE(head, kFirstMember, first)) chains.push_back(first);
    while (!chains.empty()) {
        int32_t record = chains.back();
        chains.pop_back();
        for (;;) {
            visit(record);
            if (int32_t child = 0; HQTREE(record, kFirstMember, child)) chains.push_back(child);
            int32_t next = 0;
            if (!HQTREE(record, kNext, next)) break;
            record = next;
        }
    }
}

// The last record of the head's chain and the largest second word below the
// head; each record below it is handed to also when given.
template <typename Also>
void know_bucket(ClashRecordIndex& index, int32_t b, int32_t head, Also also) {
    const auto at = static_cast<std::size_t>(b);
    index.last[at] = 0;
    int32_t record = 0;
    for (bool more = HQTREE(head, kFirstMember, record); more;) {
        index.last[at] = record;
        int32_t next = 0;
        more = HQTREE(record, kNext, next);
        record = next;
    }
    index.largest[at] = std::numeric_limits<int32_t>::min();
    each_below(head, [&](int32_t record) {
        std::array<int32_t, 2> key{};
        if (!key_held(record, key)) return;
        index.largest[at] = std::max(index.largest[at], key[1]);
        also(record, key);
    });
    index.known[at] = true;
}

void know_bucket(ClashRecordIndex& index, int32_t b, int32_t head) {
    know_bucket(index, b, head, [](int32_t, const std::array<int32_t, 2>&) {});
}

void rebuild(const ClashRecordList& list, ClashRecordIndex& index) {
    index = ClashRecordIndex{};
    index.heads = list.buckets;
    for (int32_t b = 0; b < kClashBuckets; ++b) {
        const int32_t head = list.buckets[static_cast<std::size_t>(b)];
        if (head == 0) continue;
        know_bucket(index, b, head, [&index](int32_t record, const std::array<int32_t, 2>& key) {
            index.records.emplace(key_of(key), record);
        });
    }
    index.built = true;
}

// The bucket head a record lies below.
int32_t head_of(int32_t record) {
    int32_t head = record;
    for (int32_t owner = 0; HQTREE(head, kOwner, owner);) head = owner;
    return head;
}

// Whether the bucket's last record is known and still the last of the
// head's chain.
bool last_known(const ClashRecordIndex& index, int32_t b, int32_t head) {
    const auto at = static_cast<std::size_t>(b);
    const int32_t last = index.last[at];
    int32_t owner = 0;
    int32_t next = 0;
    return index.known[at] && last != 0 && HQEXST(last) && HQTREE(last, kOwner, owner) && owner == head &&
           !HQTREE(last, kNext, next);
}

// The index when the searches may use it, made again first when the
// buckets' heads moved since it was made.
ClashRecordIndex* usable_index(const ClashRecordList& list) {
    if (!indexes_on()) return nullptr;
    ClashRecordIndex& index = list.index;
    if (!index.built || index.heads != list.buckets) rebuild(list, index);
    return &index;
}

// The record of the key by the index; an index that names a record that no
// longer holds the key is made again.
bool indexed_record(const ClashRecordList& list, ClashRecordIndex& index, std::span<const int32_t, 2> key,
                    int32_t& record) {
    for (int round = 0; round < 2; ++round) {
        const auto found = index.records.find(key_of(key));
        if (found == index.records.end()) return false;
        std::array<int32_t, 2> held{};
        if (key_held(found->second, held) && held[0] == key[0] && held[1] == key[1] &&
            head_of(found->second) == list.buckets[static_cast<std::size_t>(clash_bucket(key) - 1)]) {
            record = found->second;
            return true;
        }
        rebuild(list, index);
    }
    return false;
}

// A record just placed below the head of bucket b; at_end when it is the
// last of the head's chain now.
void filed(ClashRecordIndex& index, int32_t b, int32_t head, std::span<const int32_t, 2> key, int32_t record,
           bool at_end) {
    const auto at = static_cast<std::size_t>(b);
    index.heads[at] = head;
    if (!index.known[at]) {
        index.known[at] = true;
        index.largest[at] = std::numeric_limits<int32_t>::min();
        index.last[at] = record;
    }
    index.largest[at] = std::max(index.largest[at], key[1]);
    if (at_end) index.last[at] = record;
    index.records[key_of(key)] = record;
}

// A record about to be deleted leaves the index of the store's list it is
// in (an index of another list finds it gone when it asks).
void forget_record(int32_t record) {
    std::array<int32_t, 2> key{};
    if (!key_held(record, key)) return;
    const int32_t head = head_of(record);
    ClashStore& store = clash_store();
    const auto forget = [&](ClashRecordList& list) {
        const auto b = static_cast<std::size_t>(clash_bucket(key) - 1);
        if (list.buckets[b] != head || !list.index.built) return;
        const auto found = list.index.records.find(key_of(key));
        if (found != list.index.records.end() && found->second == record) list.index.records.erase(found);
        list.index.known[b] = false;
    };
    for (ClashRecordList& list : store.lists) forget(list);
    forget(store.approvals);
}

bool first_of_bucket(const ClashRecordList& list, int32_t from, int32_t& record, int32_t& bucket) {
    for (bucket = from; bucket <= kClashBuckets; ++bucket) {
        const int32_t head = list.buckets[static_cast<std::size_t>(bucket - 1)];
        if (head != 0 && HQTREE(head, kFirstMember, record)) return true;
    }
    return false;
}

}  // namespace

ClashStore& clash_store() {
    static ClashStore store;
    return store;
}

int32_t clash_area() {
    ClashStore& store = clash_store();
    if (store.area == 0) {
        HCRTAR("TREE", store.area);
        HTAGAR(store.area, "Clasher");
        HPLGER(store.area, FATSPL);
    }
    return store.area;
}

int32_t clash_bucket(std::span<const int32_t, 2> key) {
    const int32_t rest = key[1] % kClashBuckets;
    return (rest < 0 ? rest + kClashBuckets : rest) + 1;
}

void clash_list_release(ClashRecordList& list) {
    for (int32_t& head : list.buckets) {
        if (head != 0) HDLTEL(head);
        head = 0;
    }
    list.index = ClashRecordIndex{};
}

void set_clash_record_indexes(bool on) {
    indexes_on() = on;
    ClashStore& store = clash_store();
    for (ClashRecordList& list : store.lists) list.index = ClashRecordIndex{};
    store.approvals.index = ClashRecordIndex{};
}

void CLISTA(ClashRecordList& list, std::span<const int32_t, 2> key, int32_t& record, bool& found) {
    found = false;
    const int32_t b = clash_bucket(key) - 1;
    int32_t& head = list.buckets[static_cast<std::size_t>(b)];
    ClashRecordIndex* index = usable_index(list);
    if (index != nullptr && indexed_record(list, *index, key, record)) {
        found = true;
        return;
    }
    if (head == 0) HCRTEL(clash_area(), 0, 0, head);
    int32_t at = 0;
    if (!HQTREE(head, kFirstMember, at)) {
        record = new_record();
        HINSEL(record, head, kAsFirstMember);
        if (index != nullptr) filed(*index, b, head, key, record, true);
        return;
    }
    if (index != nullptr) {
        if (!last_known(*index, b, head)) know_bucket(*index, b, head);
        // Above every key of the bucket: the search would go along the
        // head's chain to its end.
        if (key[1] >= index->largest[static_cast<std::size_t>(b)]) {
            record = new_record();
            HINSEL(record, index->last[static_cast<std::size_t>(b)], kAfter);
            filed(*index, b, head, key, record, true);
            return;
        }
    }
    for (;;) {
        if (index == nullptr && same_key(at, key)) {
            found = true;
            record = at;
            return;
        }
        int32_t next = 0;
        if (HGETI1(at, 2) > key[1]) {
            if (HQTREE(at, kFirstMember, next)) {
                at = next;
                continue;
            }
            record = new_record();
            HINSEL(record, at, kAsFirstMember);
            if (index != nullptr) filed(*index, b, head, key, record, false);
            return;
        }
        if (HQTREE(at, kNext, next)) {
            at = next;
            continue;
        }
        record = new_record();
        HINSEL(record, at, kAfter);
        if (index != nullptr) filed(*index, b, head, key, record, at == index->last[static_cast<std::size_t>(b)]);
        return;
    }
}

bool CLISTT(const ClashRecordList& list, std::span<const int32_t, 2> key, int32_t& record) {
    if (ClashRecordIndex* index = usable_index(list)) return indexed_record(list, *index, key, record);
    const int32_t head = list.buckets[static_cast<std::size_t>(clash_bucket(key) - 1)];
    int32_t at = 0;
    if (head == 0 || !HQTREE(head, kFirstMember, at)) return false;
    for (;;) {
        if (same_key(at, key)) {
            record = at;
            return true;
        }
        const int32_t relation = HGETI1(at, 2) > key[1] ? kFirstMember : kNext;
        if (!HQTREE(at, relation, at)) return false;
    }
}

bool CLISTN(const ClashRecordList& list, int32_t& record) {
    ClashStore& store = clash_store();
    int32_t next = 0;
    if (record != 0 && next_in_walk(record, next)) {
        record = next;
        return true;
    }
    const int32_t from = record == 0 ? 1 : store.walk_bucket + 1;
    if (first_of_bucket(list, from, record, store.walk_bucket)) return true;
    record = 0;
    return false;
}

void CLISTD(int32_t& record) {
    forget_record(record);
    int32_t child = 0;
    while (HQTREE(record, kFirstMember, child)) {
        HRMVEL(child);
        HINSEL(child, record, kBefore);
    }
    HDLTEL(record);
    record = 0;
}

}  // namespace krv
