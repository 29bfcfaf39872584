// The element lists of the clash store: numbered explicit additions, the
// owner pairs a container gives its members, removal, emptying and the walk
// in order of addition.
#include <vector>

#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "checks/clash/maplib/map_walks.h"
#include "checks/clash/spatial_map_lists.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Words 1 to 5 of an element-list record: the key, the insertion number and
// the world of the element's database; owner pairs follow.
constexpr int32_t kInsertionWord = 3;
constexpr int32_t kWorldWord = 4;
// A record of exactly this length has no owners. Each owner adds two words from word 6 on, so a
// member of two containers has 9.
constexpr int32_t kListRecordWords = 5;

std::size_t at(int32_t list) { return static_cast<std::size_t>(list); }

// Lists 1 to 4 only: the clash list, number 0, has a slot in the same arrays but is not handled
// here. Callers test this before indexing with the number.
bool valid_list(int32_t list) { return list >= kObstructionList && list <= kCheckedExclusionList; }

// The members a container brings: everything below it that takes part in a
// check, through containers below it as well.
std::vector<ElementRef> container_members() {
    // The walk starts from the current element, so the caller must stand on the container.
    std::vector<ElementRef> members;
    walk_members([&members](int32_t type) {
        bool item = false;
        bool group = false;
        CLCTYP(type, false, item, group);
        if (item || group) members.push_back(current_reference());
        return clash_container_type(type) ? WalkStep::descend : WalkStep::skip;
    });
    return members;
}

void add_owner_pairs(ClashRecordList& list, const ClashKey& added, const std::array<int32_t, 2>& world) {
    for (const ElementRef& member : container_members()) {
        const ClashKey key = ClashKey::of(member, false);
        int32_t record = 0;
        bool found = false;
        CLISTA(list, key.words, record, found);
        // A member that already has a record, explicit or through another container, keeps its
        // five words and only gains a pair. A new one gets insertion number 0, which marks it as
        // present through owners alone.
        if (!found) {
            const std::array<int32_t, kListRecordWords> words{key.words[0], key.words[1], 0, world[0], world[1]};
            HPUTIA(record, 1, words, kListRecordWords);
        }
        HPUTIA(record, HQLNIR(record) + 1, added.words, 2);
    }
}

// Takes the removed key out of every owner pair of the list, deleting member
// records it leaves without owners and without an explicit addition.
void drop_owner_pairs(ClashRecordList& list, const ClashKey& removed) {
    // CLISTN steps on from the record it is given, while CLISTD rearranges the chain and deletes
    // the record, so the deletions wait until the walk is over.
    std::vector<int32_t> orphans;
    int32_t record = 0;
    while (CLISTN(list, record)) {
        if (HQLNIR(record) <= kListRecordWords) continue;
        for (int32_t word = kListRecordWords + 1; word + 1 <= HQLNIR(record);) {
            if (HGETI1(record, word) == removed.words[0] && HGETI1(record, word + 1) == removed.words[1]) {
                // The next pair moves down into the same place, so word stays put: with pairs at 6
                // and 8, taking out the first leaves 7 words and the second pair at 6.
                HEXTIR(record, word, -2);
            } else {
                word += 2;
            }
        }
        if (HQLNIR(record) == kListRecordWords && HGETI1(record, kInsertionWord) == 0) orphans.push_back(record);
    }
    for (int32_t orphan : orphans) CLISTD(orphan);
}

}  // namespace

void CLOBS(std::span<const int32_t, 2> reference, bool tube, int32_t list, int32_t& status) {
    status = kListAdded;
    ClashStore& store = clash_store();
    if (!valid_list(list) || store.all[at(list)]) {
        status = kListRefused;
        return;
    }
    const DB_StackGuard kept;
    if (!go_to_reference(reference)) {
        db_clear_error();
        status = kListNoElement;
        return;
    }
    const int32_t type = current_element_type();
    bool item = false;
    bool group = false;
    CLCTYP(type, tube, item, group);
    if (!item && !group) {
        status = kListWrongType;
        return;
    }
    // Reference 12, 7 gives key 12, 7 for the element and -12, 7 for its tube: two records, both
    // in bucket 8, which depends on the second word alone.
    const ClashKey key = ClashKey::of(reference, tube);
    int32_t record = 0;
    bool found = false;
    // An absent key has an empty record filed for it here, so the element checks come first and
    // the words must be written before the list is searched again.
    CLISTA(store.lists[at(list)], key.words, record, found);
    if (found) {
        status = kListRefused;
        return;
    }
    std::array<int32_t, 2> world{};
    if (go_to_world_here()) world = current_reference();
    db_clear_error();
    // Numbers start at 1 and are not reused after a removal; 0 stays free for records without an
    // explicit addition.
    const int32_t number = ++store.last_insertion[at(list)];
    ++store.member_count[at(list)];
    const std::array<int32_t, kListRecordWords> words{key.words[0], key.words[1], number, world[0], world[1]};
    HPUTIA(record, 1, words, kListRecordWords);
    if (tube || !clash_container_type(type)) return;
    // Finding the world may have moved the current element, and the member walk needs the
    // container current again.
    if (!go_to_reference(reference)) {
        db_clear_error();
        return;
    }
    add_owner_pairs(store.lists[at(list)], key, world);
}

void CLOREM(std::span<const int32_t, 2> reference, bool tube, int32_t list, int32_t& status) {
    status = kListRefused;
    if (!valid_list(list)) return;
    ClashStore& store = clash_store();
    ClashRecordList& records = store.lists[at(list)];
    const ClashKey key = ClashKey::of(reference, tube);
    int32_t record = 0;
    if (!CLISTT(records, key.words, record)) return;
    // Five words mean that no container holds the record, so it can go. With owner pairs, number 0
    // means no explicit addition stands and the removal is refused; any other number is set to 0
    // and the record stays for its owners.
    if (HQLNIR(record) == kListRecordWords) {
        CLISTD(record);
    } else if (HGETI1(record, kInsertionWord) == 0) {
        return;
    } else {
        HPUTI1(record, kInsertionWord, 0);
    }
    --store.member_count[at(list)];
    status = kListAdded;
    if (tube) return;
    const DB_StackGuard kept;
    const bool container = go_to_reference(reference) && clash_container_type(current_element_type());
    db_clear_error();
    if (container) drop_owner_pairs(records, key);
}

void CLONON(int32_t list) {
    if (!valid_list(list)) return;
    ClashStore& store = clash_store();
    store.all[at(list)] = false;
    store.last_insertion[at(list)] = 0;
    store.member_count[at(list)] = 0;
    clash_list_release(store.lists[at(list)]);
}

void CLOALL() {
    // CLONON clears the flag, so it is set afterwards; from then on CLOBS refuses additions until
    // the list is emptied again.
    CLONON(kObstructionList);
    clash_store().all[at(kObstructionList)] = true;
}

void CLOOUT(int32_t list, bool start, std::span<int32_t, 2> reference, bool& tube, bool& end) {
    end = true;
    if (!valid_list(list)) return;
    ClashStore& store = clash_store();
    int32_t& last = store.last_returned[at(list)];
    if (start) last = 0;
    const int32_t wanted = last + 1;
    int32_t best = 0;
    int32_t best_record = 0;
    int32_t record = 0;
    // The walk follows the trees, not the order of addition, so each call looks for the smallest
    // number above the last one returned. With 2 returned and 5 and 4 left, 3 is wanted but gone,
    // so the whole list is walked and 4 comes out. Member records with number 0 are passed over.
    while (CLISTN(store.lists[at(list)], record)) {
        const int32_t number = HGETI1(record, kInsertionWord);
        if (number <= last || number > store.last_insertion[at(list)]) continue;
        if (best == 0 || number < best) {
            best = number;
            best_record = record;
            if (number == wanted) break;
        }
    }
    if (best_record == 0) return;
    last = best;
    const ClashKey key{{HGETI1(best_record, 1), HGETI1(best_record, 2)}};
    const std::array<int32_t, 2> found = key.reference();
    reference[0] = found[0];
    reference[1] = found[1];
    tube = key.tube();
    end = false;
}

// The obstruction list for the module's special list: index 0 starts it.
void CLOOUT(int32_t& index, std::span<int32_t, 2> element, bool& tube, bool& ended) {
    // The place is kept in the store; index only tells a start from a continuation. It stays 0
    // when the list is empty, so the next call starts afresh.
    CLOOUT(kObstructionList, index == 0, element, tube, ended);
    if (!ended) ++index;
}

}  // namespace krv
