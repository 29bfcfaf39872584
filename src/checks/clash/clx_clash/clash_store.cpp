// The clash store's record lists: the search that finds or files a key, the
// walk over every record and the delete that keeps the order of the tree.
#include "checks/clash/clx_clash/clash_store.h"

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
}

void CLISTA(ClashRecordList& list, std::span<const int32_t, 2> key, int32_t& record, bool& found) {
    found = false;
    int32_t& head = list.buckets[static_cast<std::size_t>(clash_bucket(key) - 1)];
    if (head == 0) HCRTEL(clash_area(), 0, 0, head);
    int32_t at = 0;
    if (!HQTREE(head, kFirstMember, at)) {
        record = new_record();
        HINSEL(record, head, kAsFirstMember);
        return;
    }
    for (;;) {
        if (same_key(at, key)) {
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
            return;
        }
        if (HQTREE(at, kNext, next)) {
            at = next;
            continue;
        }
        record = new_record();
        HINSEL(record, at, kAfter);
        return;
    }
}

bool CLISTT(const ClashRecordList& list, std::span<const int32_t, 2> key, int32_t& record) {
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
    int32_t child = 0;
    while (HQTREE(record, kFirstMember, child)) {
        HRMVEL(child);
        HINSEL(child, record, kBefore);
    }
    HDLTEL(record);
    record = 0;
}

}  // namespace krv
