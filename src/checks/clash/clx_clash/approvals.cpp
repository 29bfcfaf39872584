// The approvals: making them with the boxes their elements have, finding
// the moved ones, re-approving and removing them, the test the check makes
// for each pair, and the walks the report and the save file make.
#include "checks/clash/clx_clash/approvals.h"

#include <algorithm>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/computed_values.h"
#include "geometry/backend/element_boxes.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Key = std::array<int32_t, 2>;
using Box = std::array<float, 6>;

// Where the words of an entry stand from its first word.
constexpr int32_t kMarkWord = 2;
constexpr int32_t kCodeWord = 3;
// The number is positive in the record of the first element given to CLAPP and negative in the
// mirror, so its size names the approval and its sign the side.
constexpr int32_t kNumberWord = 4;
// Six reals at words 5 to 10 close the entry, which makes 11 words; the box belongs to the
// record's own element, not to the other key.
constexpr int32_t kBoxWord = 5;
constexpr int32_t kFirstEntry = kClashRecordKeyWords + 1;

ClashRecordList& approvals() { return clash_store().approvals; }

Key record_key(int32_t record) { return {HGETI1(record, 1), HGETI1(record, 2)}; }
Key other_key(int32_t record, int32_t word) { return {HGETI1(record, word), HGETI1(record, word + 1)}; }
int32_t entry_number(int32_t record, int32_t word) { return HGETI1(record, word + kNumberWord); }
int32_t magnitude(int32_t number) { return number < 0 ? -number : number; }
// An entry counts only when all its 11 words lie within the record: the first takes words 3 to 13,
// the second 14 to 24, so a record of 13 words has just one.
bool has_entry(int32_t record, int32_t word) { return word + kApprovalEntryWords - 1 <= HQLNIR(record); }

Box stored_box(int32_t record, int32_t word) {
    Box box{};
    HGETRA(record, word + kBoxWord, box, 6);
    return box;
}

void store_box(int32_t record, int32_t word, const Box& box) { HPUTRA(record, word + kBoxWord, box, 6); }

// The present box of a key's element: of the element and all below it, or
// of its tube; false when none can be had.
bool present_box(const Key& key, Box& box) {
    const ClashKey marked{key};
    int32_t status = 0;
    if (marked.tube()) {
        BOXWOR(marked.reference(), clash_codes::kTubeType, box, status);
    } else {
        BOXALL(marked.reference(), box, status);
    }
    db_clear_error();
    // The moved test and CLAREA count on zeros standing for no box, so nothing half filled may
    // remain.
    if (status != 0) box = {};
    return status == 0;
}

// Boxes are compared exactly, without tolerance. When the element has no present box, it counts as
// moved only if a box with some nonzero value was stored; zeros stored and none present is no
// move. So after CLAREA has stored zeros for an element without a box, that entry is not found
// again.
bool moved(const Box& stored, bool boxed, const Box& present) {
    if (boxed) return stored != present;
    return std::any_of(stored.begin(), stored.end(), [](float v) { return v != 0.0F; });
}

void append_entry(int32_t record, const Key& other, int32_t code, int32_t number, const Box& box) {
    const int32_t at = HQLNIR(record) + 1;
    const std::array<int32_t, 5> head{other[0], other[1], 0, code, number};
    HPUTIA(record, at, head, 5);
    HPUTRA(record, at + kBoxWord, box, 6);
}

// Every record of the approvals, gathered before any is changed so that
// deleting records cannot upset the walk.
std::vector<int32_t> every_record() {
    std::vector<int32_t> records;
    for (int32_t record = 0; CLISTN(approvals(), record);) records.push_back(record);
    return records;
}

// Deletes the records left without entries.
void delete_empty(std::vector<int32_t>& records) {
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    for (int32_t record : records) {
        // Only the two key words are left when the length is below 3. Deletion waits until callers
        // have finished removing, since they still hold record numbers.
        if (HQEXST(record) && HQLNIR(record) < kFirstEntry) CLISTD(record);
    }
}

// Removes the entries of the record that pass the test; how many went.
template <typename Test>
int32_t remove_entries(int32_t record, Test test) {
    int32_t removed = 0;
    for (int32_t word = kFirstEntry; has_entry(record, word);) {
        if (test(word)) {
            // The entries behind move up by 11 words, so word stays where it is: when the entry at
            // 3 goes, the one from 14 is now at 3. Stepping on here would pass over it.
            HEXTIR(record, word, -kApprovalEntryWords);
            ++removed;
        } else {
            word += kApprovalEntryWords;
        }
    }
    return removed;
}

void add_zone_of(std::span<const int32_t, 2> reference) {
    ClashStore& store = clash_store();
    Key zone{};
    int32_t error = 0;
    CGETZ(reference, zone, error);
    if (error != 0) return;
    if (store.approval_zones == 0 || !HQEXST(store.approval_zones)) HCRTEL(clash_area(), 0, 0, store.approval_zones);
    CADD(store.approval_zones, zone);
}

// 0 when the element exists and is an item or a group, else CLAPP's status.
int32_t element_status(std::span<const int32_t, 2> reference) {
    // This moves the current element, so the caller must keep the position; CLAPP holds a stack
    // guard around both calls.
    if (!go_to_reference(reference)) {
        db_clear_error();
        return 3;
    }
    const int32_t type = current_element_type();
    if (db_last_error() != 0 || type == 0) {
        db_clear_error();
        return 3;
    }
    bool item = false;
    bool group = false;
    CLCTYP(type, false, item, group);
    return item || group ? 0 : 4;
}

// Where the walk over moved entries stands.
struct MovedWalk {
    int32_t record = 0;
    bool boxed = false;
    Box present{};
};

// One walk is shared by CLANXT and CLAREA, which takes the present box from it. It caches that box
// so that a record with many entries has it read once.
MovedWalk& moved_walk() {
    static MovedWalk walk;
    return walk;
}

void enter_record(MovedWalk& walk, int32_t record) {
    walk.record = record;
    walk.boxed = present_box(record_key(record), walk.present);
}

}  // namespace

void CLAPP(std::span<const int32_t, 2> reference1, bool tube1, std::span<const int32_t, 2> reference2, bool tube2,
           int32_t code, bool boxes_given, std::span<const float, 6> box1, std::span<const float, 6> box2,
           int32_t& status) {
    {
        const DB_StackGuard kept;
        status = element_status(reference1);
        if (status == 0) status = element_status(reference2);
    }
    db_clear_error();
    if (status != 0) return;
    const Key key1 = ClashKey::of(reference1, tube1).words;
    const Key key2 = ClashKey::of(reference2, tube2).words;
    ClashStore& store = clash_store();
    int32_t record1 = 0;
    if (CLISTT(approvals(), key1, record1)) {
        for (int32_t word = kFirstEntry; has_entry(record1, word); word += kApprovalEntryWords) {
            // Only the same code counts as already approved, without the covering of CLTYPE: a
            // pair approved for 12 can also be approved for 15 and then has two entries.
            if (other_key(record1, word) == key2 && HGETI1(record1, word + kCodeWord) == code) {
                status = 1;
                return;
            }
        }
    }
    const auto box_of = [&](const Key& key, std::span<const float, 6> given) {
        Box box{};
        if (boxes_given) {
            std::copy(given.begin(), given.end(), box.begin());
        } else {
            // The result can be ignored, as the box is zeros on failure. The approval is stored
            // all the same, and counts as moved once the element has a nonzero box.
            present_box(key, box);
        }
        return box;
    };
    const Box first_box = box_of(key1, box1);
    const Box second_box = box_of(key2, box2);
    bool found = false;
    CLISTA(approvals(), key1, record1, found);
    if (!found) HPUTIA(record1, 1, key1, 2);
    // Counting up before use keeps 0 out of the numbers; it would have no sign to tell an entry
    // from its mirror. Removing approvals does not lower the counter, so gaps in the numbers are
    // normal.
    const int32_t number = ++store.approval_counter;
    append_entry(record1, key2, code, number, first_box);
    // A key approved with itself has no mirror: its one entry is positive, and CLAOUT and CLARM2
    // allow for that.
    if (key2 != key1) {
        int32_t record2 = 0;
        CLISTA(approvals(), key2, record2, found);
        if (!found) HPUTIA(record2, 1, key2, 2);
        int32_t converted = 0;
        CLCVRT(code, converted);
        append_entry(record2, key1, converted, -number, second_box);
        add_zone_of(reference1);
    }
    add_zone_of(reference2);
}

void CLENUM(int32_t number, std::span<int32_t, 2> reference1, bool& tube1, std::span<int32_t, 2> reference2,
            bool& tube2, int32_t& code, int32_t& not_found) {
    not_found = 1;
    const ClashRecordList& list = clash_store().lists[kClashList];
    for (int32_t record = 0; CLISTN(list, record);) {
        for (int32_t word = kFirstEntry; word + kClashEntryWords - 1 <= HQLNIR(record); word += kClashEntryWords) {
            // Clash entries take 8 words against 11 for approvals, but code and number stand at
            // the same offsets, so the constants above serve here too.
            if (magnitude(HGETI1(record, word + kNumberWord)) != number) continue;
            const ClashKey first{record_key(record)};
            const ClashKey second{other_key(record, word)};
            std::copy_n(first.reference().begin(), 2, reference1.begin());
            std::copy_n(second.reference().begin(), 2, reference2.begin());
            tube1 = first.tube();
            tube2 = second.tube();
            code = HGETI1(record, word + kCodeWord);
            not_found = 0;
            break;
        }
    }
}

void CLAPP2(int32_t number, int32_t& not_found) {
    not_found = 1;
    for (const int32_t record : every_record()) {
        for (int32_t word = kFirstEntry; has_entry(record, word); word += kApprovalEntryWords) {
            // The approval and its mirror share the size of their number, so both are met, each in
            // its own record, and each gets the box of that record's element. The break ends only
            // the scan of one record.
            if (magnitude(entry_number(record, word)) != number) continue;
            Box box{};
            present_box(record_key(record), box);
            store_box(record, word, box);
            not_found = 0;
            break;
        }
    }
}

// The caller holds the place and the static walk holds the present box for it. CLISTN goes on from
// the record given, so that record must not be deleted between two calls; CLARM2 collects its
// finds first for this reason. With no records at all, word is left unset.
bool CLANXT(bool start, int32_t& record, int32_t& word) {
    MovedWalk& walk = moved_walk();
    if (start) {
        record = 0;
        if (!CLISTN(approvals(), record)) return false;
        enter_record(walk, record);
        word = kFirstEntry;
    } else {
        if (record != walk.record) enter_record(walk, record);
        // Going past the given entry first lets CLAREA change that entry between calls without
        // meeting it again.
        word += kApprovalEntryWords;
    }
    for (;;) {
        for (; has_entry(record, word); word += kApprovalEntryWords) {
            if (moved(stored_box(record, word), walk.boxed, walk.present)) return true;
        }
        if (!CLISTN(approvals(), record)) {
            walk.record = 0;
            return false;
        }
        enter_record(walk, record);
        word = kFirstEntry;
    }
}

void CLAREA() {
    int32_t record = 0;
    int32_t word = 0;
    for (bool more = CLANXT(true, record, word); more; more = CLANXT(false, record, word)) {
        // CLANXT has just set the present box for this record, to zeros if the element has none.
        // Only this side's box is renewed; the walk finds the mirror by itself if the other
        // element moved.
        store_box(record, word, moved_walk().present);
    }
}

void CLARM2() {
    // The moved entries are found first: a removal must not change which
    // entries count as moved, nor the walk it is found by.
    struct Found {
        int32_t record;
        Key other;
        int32_t number;
    };
    std::vector<Found> found;
    int32_t record = 0;
    int32_t word = 0;
    for (bool more = CLANXT(true, record, word); more; more = CLANXT(false, record, word)) {
        // Number and other key are kept rather than the word, because each removal shifts the
        // entries behind it.
        found.push_back({record, other_key(record, word), entry_number(record, word)});
    }
    std::vector<int32_t> touched;
    for (const Found& f : found) {
        bool gone = false;
        remove_entries(f.record, [&](int32_t at) {
            if (gone || entry_number(f.record, at) != f.number || other_key(f.record, at) != f.other) return false;
            return gone = true;
        });
        touched.push_back(f.record);
        int32_t mirror = 0;
        if (f.other == record_key(f.record) || !CLISTT(approvals(), f.other, mirror)) continue;
        bool mirror_gone = false;
        remove_entries(mirror, [&](int32_t at) {
            // The mirror of number 5 is -5, and of -5 is 5, so this works from whichever side
            // moved.
            if (mirror_gone || entry_number(mirror, at) != -f.number) return false;
            return mirror_gone = true;
        });
        touched.push_back(mirror);
    }
    delete_empty(touched);
}

void CLARM3(int32_t number, int32_t& not_found) {
    not_found = 1;
    std::vector<int32_t> touched;
    for (const int32_t record : every_record()) {
        // The size catches the entry and its mirror in one pass over the records. A number below 1
        // matches nothing, so not_found stays 1.
        const int32_t removed =
            remove_entries(record, [&](int32_t word) { return magnitude(entry_number(record, word)) == number; });
        if (removed == 0) continue;
        not_found = 0;
        touched.push_back(record);
    }
    delete_empty(touched);
}

void CLATES(std::span<const std::array<int32_t, 2>> keys1, std::span<const std::array<int32_t, 2>> keys2,
            std::span<bool, 30> approved) {
    std::fill(approved.begin(), approved.end(), false);
    if (clash_store().approval_counter == 0) return;
    for (const Key& key : keys1) {
        int32_t record = 0;
        // Mirrors make it enough to look up the keys of the first list. The codes are therefore as
        // seen from that list: code 12 sets approved[11], while the same pair with the lists
        // exchanged sets approved[13].
        if (!CLISTT(approvals(), key, record)) continue;
        for (int32_t word = kFirstEntry; has_entry(record, word); word += kApprovalEntryWords) {
            const Key other = other_key(record, word);
            if (std::find(keys2.begin(), keys2.end(), other) == keys2.end()) continue;
            const int32_t code = HGETI1(record, word + kCodeWord);
            if (code == 0) {
                approved[29] = true;
            } else if (code >= 1 && code <= 29) {
                approved[static_cast<std::size_t>(code - 1)] = true;
            }
        }
    }
}

void CLAREM(std::span<const int32_t, 2> reference1, bool tube1, std::span<const int32_t, 2> reference2, bool tube2,
            int32_t& not_found) {
    not_found = 1;
    const Key key1 = ClashKey::of(reference1, tube1).words;
    const Key key2 = ClashKey::of(reference2, tube2).words;
    int32_t record1 = 0;
    if (!CLISTT(approvals(), key1, record1)) return;
    // The key alone is tested, so the pair's approvals go whatever their code. The mirrors can
    // then be removed by key too, without converting codes or matching numbers.
    if (remove_entries(record1, [&](int32_t word) { return other_key(record1, word) == key2; }) == 0) return;
    not_found = 0;
    std::vector<int32_t> touched{record1};
    int32_t record2 = 0;
    if (key2 != key1 && CLISTT(approvals(), key2, record2)) {
        remove_entries(record2, [&](int32_t word) { return other_key(record2, word) == key1; });
        touched.push_back(record2);
    }
    delete_empty(touched);
}

void CLAOUT(int32_t& last_number, std::span<int32_t, 2> reference1, bool& tube1, std::span<int32_t, 2> reference2,
            bool& tube2, int32_t& code, std::span<float, 6> box1, std::span<float, 6> box2, bool& end) {
    // The search is for the smallest number not below last_number + 1. No other place is kept, so
    // each call walks all records, and approvals may be removed between calls.
    ++last_number;
    const int32_t ceiling = clash_store().approval_counter + 1;
    int32_t best = 0;
    std::array<int32_t, 2> positive{};
    std::array<int32_t, 2> negative{};
    for (const int32_t record : every_record()) {
        for (int32_t word = kFirstEntry; has_entry(record, word); word += kApprovalEntryWords) {
            const int32_t number = entry_number(record, word);
            const int32_t size = magnitude(number);
            // With numbers 2, 5 and 9 and 2 returned before, last_number is now 3: 2 is too small,
            // 5 becomes best, and 9 is passed over once 5 is known.
            if (size < last_number || size > ceiling || (best != 0 && size > best)) continue;
            if (size != best) {
                best = size;
                positive = {};
                negative = {};
            }
            (number > 0 ? positive : negative) = {record, word};
        }
    }
    end = positive[0] == 0;
    if (end) return;
    if (negative[0] == 0) negative = positive;
    const ClashKey first{record_key(positive[0])};
    const ClashKey second{record_key(negative[0])};
    std::copy_n(first.reference().begin(), 2, reference1.begin());
    std::copy_n(second.reference().begin(), 2, reference2.begin());
    tube1 = first.tube();
    tube2 = second.tube();
    code = HGETI1(positive[0], positive[1] + kCodeWord);
    const Box stored1 = stored_box(positive[0], positive[1]);
    const Box stored2 = stored_box(negative[0], negative[1]);
    std::copy(stored1.begin(), stored1.end(), box1.begin());
    std::copy(stored2.begin(), stored2.end(), box2.begin());
    // Storing the number found jumps over gaps, so the next call starts behind it.
    last_number = best;
}

void CLAOU2(bool start, bool moved_only, std::span<const int32_t, 2> reference, bool tube,
            std::span<int32_t, 2> other, bool& other_tube, int32_t& code, int32_t& number, std::span<float, 6> box,
            std::span<float, 6> other_box, int32_t& times_reported, bool& end) {
    ClashStore& store = clash_store();
    const Key key = ClashKey::of(reference, tube).words;
    if (start) {
        store.approval_report_word = kFirstEntry;
        // The place is kept in the store between calls. Later calls must pass the same reference
        // and tube, because the key is used again to find mirrors and present boxes.
        if (!CLISTT(approvals(), key, store.approval_report_record)) store.approval_report_record = 0;
    }
    const int32_t record = store.approval_report_record;
    // The outputs are valid only when end comes back false; code and number may already hold
    // values of an entry that was passed over.
    end = true;
    if (record == 0 || !HQEXST(record)) return;
    for (;;) {
        const int32_t word = store.approval_report_word;
        if (!has_entry(record, word)) return;
        store.approval_report_word += kApprovalEntryWords;
        times_reported = clash_mark_reported(record, word + kMarkWord);
        const Key other_words = other_key(record, word);
        code = HGETI1(record, word + kCodeWord);
        number = magnitude(entry_number(record, word));
        const Box own = stored_box(record, word);
        int32_t converted = 0;
        CLCVRT(code, converted);
        int32_t mirror = 0;
        int32_t mirror_word = 0;
        if (CLISTT(approvals(), other_words, mirror)) {
            for (int32_t at = kFirstEntry; has_entry(mirror, at); at += kApprovalEntryWords) {
                // A pair can have entries for several codes, so the mirror is told by the
                // converted code as well as by the key.
                if (other_key(mirror, at) == key && HGETI1(mirror, at + kCodeWord) == converted) {
                    mirror_word = at;
                    break;
                }
            }
        }
        if (mirror_word == 0) continue;
        // Both sides carry the same mark, so a later report of the other element counts on from
        // here.
        HPUTI1(mirror, mirror_word + kMarkWord, store.report_series_base + times_reported);
        const Box others = stored_box(mirror, mirror_word);
        if (moved_only) {
            Box present{};
            const bool boxed = present_box(key, present);
            Box other_present{};
            const bool other_boxed = present_box(other_words, other_present);
            if (!moved(own, boxed, present) && !moved(others, other_boxed, other_present)) continue;
        }
        const ClashKey marked{other_words};
        std::copy_n(marked.reference().begin(), 2, other.begin());
        other_tube = marked.tube();
        std::copy(own.begin(), own.end(), box.begin());
        std::copy(others.begin(), others.end(), other_box.begin());
        end = false;
        return;
    }
}

void CGETZ(std::span<const int32_t, 2> reference, std::array<int32_t, 2>& zone, int32_t& error) {
    error = 1;
    zone = {};
    const DB_StackGuard kept;
    if (!go_to_reference(reference)) return db_clear_error();
    // The limit on steps ends the climb even if owners were to form a ring. The element itself is
    // tested first, so a zone is its own zone.
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const int32_t type = current_element_type();
        if (db_last_error() != 0 || type == 0) break;
        if (type == clash_codes::kZoneType) {
            zone = current_reference();
            error = 0;
            return;
        }
        const ElementRef owner = current_owner();
        if (db_last_error() != 0 || is_null_reference(owner) || !go_to_reference(owner)) break;
    }
    db_clear_error();
}

void CADD(int32_t list, std::span<const int32_t, 2> reference) {
    if (CTEST(list, reference)) return;
    HPUTIA(list, HQLNIR(list) + 1, reference, 2);
}

bool CTEST(int32_t list, std::span<const int32_t, 2> reference) {
    const int32_t words = HQLNIR(list);
    // References take two words each, so the step of 2 keeps first words compared with first
    // words.
    for (int32_t at = 1; at + 1 <= words; at += 2) {
        if (HGETI1(list, at) == reference[0] && HGETI1(list, at + 1) == reference[1]) return true;
    }
    return false;
}

}  // namespace krv
