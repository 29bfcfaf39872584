// The clash list's entries: adding with covering, the codes, and the walks
// that hand entries to the report and the save file.
#include "checks/clash/clx_clash/clash_list.h"

#include <algorithm>

#include "checks/clash/clx_clash/clash_store.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kMaxTimesReported = 8;

struct Parts {
    int32_t kind;
    int32_t first;
    int32_t second;
};

// The code must not be 0, which CLTYPE deals with first. Code 15 gives kind 1 and, from the rest
// of 4, the representations 1 and 1; code 12 gives kind 1, then 0 and 1.
Parts parts_of(int32_t code) {
    const int32_t kind = (code - 1) / 10;
    const int32_t d = code - 1 - 10 * kind;
    return {kind, d / 3, d % 3};
}

bool other_key_is(int32_t record, int32_t word, std::span<const int32_t, 2> key) {
    return HGETI1(record, word) == key[0] && HGETI1(record, word + 1) == key[1];
}

void trace_add(std::span<const int32_t, 2> key, int32_t record, int32_t code) {
    const int32_t level = trace_flag<kClashDetectionFlag>();
    if (level == 0) return;
    MTRINT("Type=", code, level <= 19);
    if (level <= 19) return;
    const std::array<int32_t, 2> shown{key[0] < 0 ? -key[0] : key[0], key[1]};
    MTRREF(" REF 1 ", shown, false);
    MTRINT(key[0] < 0 ? " (TUBE), " : " , Length=", HQLNIR(record), true);
}

// One direction of an addition; false when an entry already covers it.
bool add_entry(std::span<const int32_t, 2> key, std::span<const int32_t, 2> other, int32_t code, int32_t number,
               std::span<const float, 3> position) {
    ClashStore& store = clash_store();
    int32_t record = 0;
    bool found = false;
    CLISTA(store.lists[kClashList], key, record, found);
    if (!found) HPUTIA(record, 1, key, 2);
    trace_add(key, record, code);
    int32_t insert_at = 0;
    for (int32_t word = kClashRecordKeyWords + 1; word <= HQLNIR(record);) {
        const int32_t entry_code = HGETI1(record, word + 3);
        // Entries stand in ascending code, so the new one goes before the first with a higher
        // code. The place stays good through the removals below, which happen at this word or
        // after it.
        if (insert_at == 0 && entry_code > code) insert_at = word;
        if (other_key_is(record, word, other)) {
            // An entry that covers the new code ends the addition. This can only happen when the
            // record already existed, so no new record is left without entries.
            if (CLTYPE(code, entry_code)) return false;
            if (CLTYPE(entry_code, code)) {
                HEXTIR(record, word, -kClashEntryWords);
                continue;
            }
        }
        word += kClashEntryWords;
    }
    if (insert_at == 0) insert_at = HQLNIR(record) + 1;
    const std::array<int32_t, 5> head{other[0], other[1], 0, code, number};
    HEXTIR(record, insert_at, kClashEntryWords);
    HPUTIA(record, insert_at, head, 5);
    HPUTRA(record, insert_at + 5, position, 3);
    return true;
}

// The mirror of an entry: in the other element's record, the first entry
// for this key with the converted code.
bool find_mirror(std::span<const int32_t, 2> other, std::span<const int32_t, 2> key, int32_t code, int32_t& record,
                 int32_t& word) {
    if (!CLISTT(clash_store().lists[kClashList], other, record)) return false;
    int32_t converted = 0;
    CLCVRT(code, converted);
    for (word = kClashRecordKeyWords + 1; word + kClashEntryWords - 1 <= HQLNIR(record); word += kClashEntryWords) {
        // Several entries for one pair can exist, since neither of the codes 12 and 14 covers the
        // other, so the key alone would not single out the mirror.
        if (other_key_is(record, word, key) && HGETI1(record, word + 3) == converted) return true;
    }
    return false;
}

void read_entry(int32_t record, int32_t word, std::span<int32_t, 2> other, bool& other_tube, int32_t& code,
                std::span<float, 3> position) {
    const int32_t first = HGETI1(record, word);
    // A negative first word marks the element's tube; the sign is taken off so that the caller
    // gets the plain reference.
    other[0] = first < 0 ? -first : first;
    other[1] = HGETI1(record, word + 1);
    other_tube = first < 0;
    code = HGETI1(record, word + 3);
    HGETRA(record, word + 5, position, 3);
}

}  // namespace

int32_t clash_mark_reported(int32_t record, int32_t mark_word) {
    const int32_t base = clash_store().report_series_base;
    // With base 100, a mark of 100 gives 1 and is stored as 101, and the next report gives 2. A
    // mark of 95 or 0 gives 0 and becomes 100. Times stop at 8, so the mark written here is at
    // most base + 8.
    const int32_t times = std::clamp(HGETI1(record, mark_word) - base + 1, 0, kMaxTimesReported);
    HPUTI1(record, mark_word, base + times);
    return times;
}

void CLRADD(std::span<const int32_t, 2> key1, std::span<const int32_t, 2> key2, int32_t code, int32_t number,
            std::span<const float, 3> position) {
    // Covering is decided in the first key's record; when it refuses, the mirror is not tried,
    // which keeps the two records in step.
    if (!add_entry(key1, key2, code, number, position)) return;
    int32_t converted = 0;
    CLCVRT(code, converted);
    add_entry(key2, key1, converted, -number, position);
}

bool CLRTES(std::span<const int32_t, 2> key1, std::span<const int32_t, 2> key2, int32_t code) {
    int32_t record = 0;
    if (!CLISTT(clash_store().lists[kClashList], key1, record)) return false;
    for (int32_t word = kClashRecordKeyWords + 1; word + kClashEntryWords - 1 <= HQLNIR(record);
         word += kClashEntryWords) {
        if (other_key_is(record, word, key2) && CLTYPE(code, HGETI1(record, word + 3))) return true;
    }
    return false;
}

bool CLTYPE(int32_t a, int32_t b) {
    // Code 0 as b covers every code, while a of 0 is covered by 0 alone. For the rest each part of
    // b must be no higher: 12 covers 15 (1,0,1 against 1,1,1), but 12 and 14 (1,1,0) do not cover
    // each other.
    if (b == 0 || a == b) return true;
    if (a == 0) return false;
    const Parts pa = parts_of(a);
    const Parts pb = parts_of(b);
    return pb.kind <= pa.kind && pb.first <= pa.first && pb.second <= pa.second;
}

void CLCVRT(int32_t code, int32_t& converted) {
    if (code == 0) {
        converted = 0;
        return;
    }
    const int32_t tens = (code / 10) * 10;
    const int32_t units = code - tens;
    // The units less one are a pair of digits in base 3, and the two change places: 12 has 0 and
    // 1, which become 1 and 0, giving 14. Converting 14 gives 12 again.
    converted = tens + ((units - 1) % 3) * 3 + (units - 1) / 3 + 1;
}

void CLROUT(bool start, std::span<const int32_t, 2> reference, bool tube, std::span<int32_t, 2> other,
            bool& other_tube, int32_t& code, int32_t& number, std::span<float, 3> position, int32_t& times_reported,
            bool& end) {
    ClashStore& store = clash_store();
    const ClashKey key = ClashKey::of(reference, tube);
    if (start) {
        store.report_word = kClashRecordKeyWords + 1;
        if (!CLISTT(store.lists[kClashList], key.words, store.report_record)) store.report_record = 0;
        if (trace_flag<kClashDetectionFlag>() > 10) {
            MTRREF("REF ", key.reference(), false);
            MTRINT(", OSTART=", store.report_record, true);
        }
    }
    const int32_t record = store.report_record;
    const int32_t word = store.report_word;
    // The walk's place is in the store, so after start each call must name the same element; end
    // also comes when the record was deleted in between.
    end = record == 0 || !HQEXST(record) || word + kClashEntryWords - 1 > HQLNIR(record);
    if (end) return;
    store.report_word += kClashEntryWords;
    read_entry(record, word, other, other_tube, code, position);
    times_reported = clash_mark_reported(record, word + 2);
    const int32_t mark = store.report_series_base + times_reported;
    const int32_t stored = HGETI1(record, word + 4);
    number = stored < 0 ? -stored : stored;
    // An entry without a number gets one when first reported, positive here and negative in the
    // mirror, so CLROU2 later hands out this side only.
    const bool numbered_now = stored == 0;
    if (numbered_now) {
        number = ++store.clash_counter;
        HPUTI1(record, word + 4, number);
    }
    const std::array<int32_t, 2> other_key{HGETI1(record, word), HGETI1(record, word + 1)};
    int32_t mirror = 0;
    int32_t at = 0;
    if (find_mirror(other_key, key.words, code, mirror, at)) {
        HPUTI1(mirror, at + 2, mark);
        if (numbered_now) HPUTI1(mirror, at + 4, -number);
    }
}

void CLROU2(bool start, std::span<int32_t, 2> reference1, bool& tube1, std::span<int32_t, 2> reference2,
            bool& tube2, int32_t& code, int32_t& number, std::span<float, 3> position, bool& end) {
    ClashStore& store = clash_store();
    const ClashRecordList& list = store.lists[kClashList];
    if (start) {
        store.save_record = 0;
        store.save_word = 0;
    }
    for (;;) {
        // A place of 0 or one past the last entry moves the walk to the next record, and the loop
        // then tests that one afresh, so records without entries are passed over.
        if (store.save_record == 0 || store.save_word + kClashEntryWords - 1 > HQLNIR(store.save_record)) {
            if (!CLISTN(list, store.save_record)) {
                end = true;
                return;
            }
            store.save_word = kClashRecordKeyWords + 1;
            continue;
        }
        const int32_t record = store.save_record;
        const int32_t word = store.save_word;
        store.save_word += kClashEntryWords;
        number = HGETI1(record, word + 4);
        // Entries still numbered 0 pass, so an unreported clash comes out from both of its
        // records.
        if (number < 0) continue;
        const int32_t first = HGETI1(record, 1);
        reference1[0] = first < 0 ? -first : first;
        reference1[1] = HGETI1(record, 2);
        tube1 = first < 0;
        read_entry(record, word, reference2, tube2, code, position);
        end = false;
        return;
    }
}

void CLRNON() {
    ClashStore& store = clash_store();
    // Only these two lists are emptied: the approvals in the same store, the clash counter and the
    // walk places are not reset here.
    clash_list_release(store.lists[kClashList]);
    clash_list_release(store.tested_pairs);
}

}  // namespace krv
