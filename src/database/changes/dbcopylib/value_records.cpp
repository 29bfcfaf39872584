// Value records: one attribute value of an element read into a work element
// of the scratch area, and written from there onto another element through
// the guarded puts or the kernel's raw puts. Reading every value before
// writing any lets an element be copied onto one that shares its values.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbcopylib/copy_lists.h"
#include "database/changes/dbcopylib/value_records.h"
#include "database/changes/element_copies.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kMostValues = 512;
constexpr int32_t kMostTableWords = 1024;
constexpr int32_t kMostTableRowWords = 20;
// The kernel's answers: no value held; a reference table held as a plain
// reference, or without the row.
constexpr int32_t kNoValue = 17;
// This attribute's kind is the kernel's kind of the other.
constexpr int32_t kBorrowedKindAttribute = 900454;
constexpr int32_t kKindLender = 565843;
// The integer table whose entries are keyed by element type: the type key
// follows the element that receives it.
constexpr int32_t kTypeKeyedTable = 240105349;
constexpr int32_t kValueKindProperty = name_code("ATYPE");

// Holds one value between the element and its record. is_real_kind tells which of the two vectors
// is in use; the other stays empty.
struct Value {
    int32_t attribute = 0;
    int32_t kind = 0;
    // Counts different things by kind: words for the arrays and the text, two a reference, entries
    // for an integer table, and the row length plus 3 for a reference table. It can therefore
    // differ from words.size().
    int32_t count = 0;
    std::vector<int32_t> words;
    std::vector<float> reals;
};

// COPFR and take_record both choose by this test; if they differed, a record written as reals
// would be read back as words.
bool is_real_kind(int32_t kind) { return kind == kValueReal || kind == kValueRealArray; }

// The value kind of the attribute on the current element; false when it
// cannot be told.
bool value_kind(int32_t attribute, int32_t& kind) {
    if (attribute < 0) {
        kind = kValueIntegerArray;
        return true;
    }
    // Names up to this bound are answered from the type of the current element, so the right
    // element must be current. Higher names are asked for their ATYPE property.
    if (attribute <= kDbHighestOrdinaryName) {
        const int32_t asked = attribute == kBorrowedKindAttribute ? kKindLender : attribute;
        return kept_data_type(current_element_type(), asked, kind);
    }
    int32_t status = 0;
    LXATTI(attribute, kValueKindProperty, kind, status);
    return status == 0;
}

// Empty entries are stored too, so that the order alone gives each entry its position. With keys
// {7} and data {8, 9} at entry 1 and nothing at entry 2, the words are 1, 7, 2, 8, 9, 0, 0 and the
// count is 2.
void read_table(int32_t attribute, Value& v) {
    std::vector<int32_t> flags(kMostTableWords);
    int32_t entries = kMostTableWords;
    DGTITE(attribute, flags, entries);
    // An error is left pending here and in the loop; COPFR finds it and makes no record from a
    // half-read table.
    if (db_last_error() != 0) return;
    std::vector<int32_t> keys(kMostTableWords);
    std::vector<int32_t> data(kMostTableWords);
    for (int32_t entry = 1; entry <= std::min(entries, kMostTableWords); ++entry) {
        int32_t key_count = 0;
        int32_t data_count = 0;
        if (flags[static_cast<std::size_t>(entry - 1)] != 0) {
            key_count = kMostTableWords;
            data_count = kMostTableWords;
            DGETIT(attribute, entry, keys, key_count, data, data_count);
            if (db_last_error() != 0) return;
        }
        v.words.push_back(key_count);
        v.words.insert(v.words.end(), keys.begin(), keys.begin() + key_count);
        v.words.push_back(data_count);
        v.words.insert(v.words.end(), data.begin(), data.begin() + data_count);
        ++v.count;
    }
}

// Keeps the reference and its table row in one run of words. A reference (5, 6) with the row {1,
// 2} gives 5, 6, 2, 1, 2 and the count 5; row_of takes the row out again.
void read_reference_row(int32_t attribute, Value& v) {
    std::array<int32_t, 2> reference{};
    DGETF(attribute, reference);
    if (db_last_error() != 0) return;
    std::array<int32_t, kMostTableRowWords> row{};
    int32_t count = kMostTableRowWords;
    DGETFT(attribute, reference, row, count);
    const int32_t error = db_last_error();
    // The reference itself was read, so it is kept with an empty row. Without the clearing, the
    // test below would drop the value.
    if (error == kNotATable || error == kNoTableRow) {
        db_clear_error();
        count = 0;
    }
    if (db_last_error() != 0) return;
    count = std::clamp(count, 0, kMostTableRowWords);
    v.words = {reference[0], reference[1], count};
    v.words.insert(v.words.end(), row.begin(), row.begin() + count);
    v.count = count + 3;
}

// Reads the value with the kind's reader; false for a kind no reader takes.
bool read_value(Value& v) {
    // The readers leave their errors pending for COPFR to test, so true means only that the kind
    // has a reader, not that a value was read.
    const int32_t a = v.attribute;
    switch (v.kind) {
        case kValueReal:
            v.reals.resize(1);
            DGETR(a, v.reals[0]);
            v.count = 1;
            return true;
        case kValueInteger:
            v.words.resize(1);
            DGETI(a, v.words[0]);
            v.count = 1;
            return true;
        case kValueReference: {
            std::array<int32_t, 2> reference{};
            DGETF(a, reference);
            v.words.assign(reference.begin(), reference.end());
            v.count = 2;
            return true;
        }
        case kValueLogical:
            v.words.resize(1);
            DGETL(a, v.words[0]);
            // Only the lowest bit counts: -1 becomes 1 and 0 stays 0. Records hold 1 and 0, and
            // the writers turn 1 back into -1.
            v.words[0] = (v.words[0] & 1) != 0 ? 1 : 0;
            v.count = 1;
            return true;
        case kValueRealArray:
            v.reals.resize(kMostValues);
            v.count = kMostValues;
            DGETRA(a, v.reals, v.count);
            v.count = std::clamp(v.count, 0, kMostValues);
            v.reals.resize(static_cast<std::size_t>(v.count));
            return true;
        case kValueIntegerArray:
        case kValueReferenceArray:
        case kValueLogicalArray:
        case kValueText:
        case kValueNameTable: {
            v.words.resize(kMostValues);
            // DGETFA counts references, the other readers words. Three references come back as 3
            // and are doubled to 6 below, so v.count is in words; the writers halve it again.
            int32_t count = v.kind == kValueReferenceArray ? kMostValues / 2 : kMostValues;
            if (v.kind == kValueIntegerArray) DGETIA(a, v.words, count);
            if (v.kind == kValueReferenceArray) DGETFA(a, v.words, count);
            if (v.kind == kValueLogicalArray) DGETLA(a, v.words, count);
            if (v.kind == kValueText) DGETA(a, v.words, count);
            if (v.kind == kValueNameTable) DGTNTA(a, v.words, count);
            if (v.kind == kValueReferenceArray) count *= 2;
            v.count = std::clamp(count, 0, kMostValues);
            v.words.resize(static_cast<std::size_t>(v.count));
            if (v.kind == kValueLogicalArray) {
                for (int32_t& w : v.words) w = (w & 1) != 0 ? 1 : 0;
            }
            return true;
        }
        case kValueIntegerTable:
            read_table(a, v);
            return true;
        case kValueReferenceTable:
            read_reference_row(a, v);
            return true;
        default: return false;
    }
}

// Reads the record back and deletes it, so a record serves for one write and its number must not
// be used afterwards.
Value take_record(int32_t record) {
    Value v;
    v.attribute = HGETI1(record, kRecordAttribute);
    v.kind = HGETI1(record, kRecordKind);
    v.count = HGETI1(record, kRecordCount);
    // The length of the record gives the number of words, not its count, which for an integer
    // table is the number of entries.
    const int32_t words = HQLNIR(record) - (kRecordValues - 1);
    if (is_real_kind(v.kind)) {
        v.reals.resize(static_cast<std::size_t>(std::max(words, 0)));
        if (words > 0) HGETRA(record, kRecordValues, v.reals, words);
    } else {
        v.words.resize(static_cast<std::size_t>(std::max(words, 0)));
        if (words > 0) HGETIA(record, kRecordValues, v.words, words);
    }
    HDLTEL(record);
    return v;
}

// Walks the entries of an integer table's record: each with its position
// (from 1), keys and data.
template <typename Entry>
void each_entry(const Value& v, Entry entry) {
    // The position at stands on the key count of the next entry. For 1, 7, 2, 8, 9 the keys start
    // at 1, the data count is at 2, the data start at 3 and the next entry would start at 5.
    std::size_t at = 0;
    for (int32_t n = 1; n <= v.count && at < v.words.size(); ++n) {
        const auto key_count = static_cast<std::size_t>(std::max(v.words[at], 0));
        const std::size_t keys = at + 1;
        // An entry whose counts run past the words ends the walk before it is handed on. The data
        // are tested in the same way below.
        if (keys + key_count >= v.words.size()) return;
        const auto data_count = static_cast<std::size_t>(std::max(v.words[keys + key_count], 0));
        const std::size_t data = keys + key_count + 1;
        if (data + data_count > v.words.size()) return;
        std::vector<int32_t> key(v.words.begin() + static_cast<std::ptrdiff_t>(keys),
                                 v.words.begin() + static_cast<std::ptrdiff_t>(keys + key_count));
        // The type word comes from the current element, so the receiving element must be current
        // when the walk runs.
        if (v.attribute == kTypeKeyedTable && key.size() >= 2) key[1] = current_type_word();
        entry(n, std::span<const int32_t>(key), static_cast<int32_t>(key_count),
              std::span<const int32_t>(v.words).subspan(data, data_count), static_cast<int32_t>(data_count));
        at = data + data_count;
    }
}

// Puts the length in front of the words for BPUTTX: the characters a, b, c become 3, a, b, c.
// DPUTA gets the words without it.
std::vector<int32_t> counted(const Value& v) {
    std::vector<int32_t> text{v.count};
    text.insert(text.end(), v.words.begin(), v.words.begin() + std::min<std::size_t>(v.words.size(), v.count));
    return text;
}

std::array<int32_t, 2> pair_of(const Value& v) {
    return {v.words.size() > 0 ? v.words[0] : 0, v.words.size() > 1 ? v.words[1] : 0};
}

std::span<const int32_t> row_of(const Value& v) {
    // The count includes the two reference words and the row length, so a count of 5 gives a row
    // of 2. A record that is too short gives a shorter or empty row.
    const auto n = static_cast<std::size_t>(std::max(v.count - 3, 0));
    return std::span<const int32_t>(v.words).subspan(std::min<std::size_t>(3, v.words.size()),
                                                     std::min(n, v.words.size() > 3 ? v.words.size() - 3 : 0));
}

}  // namespace

// Lays the record out as COPFR does, so that COPTO and COPTO2 can write it. The kind must not be a
// real one, because take_record would then read these words as reals.
int32_t make_value_record(int32_t attribute, int32_t kind, std::span<const int32_t> words) {
    const auto count = static_cast<int32_t>(words.size());
    int32_t record = 0;
    PCRTAR();
    PCRTEL(count + kRecordValues - 1, 0, record);
    if (record == 0) return 0;
    HPUTI1(record, kRecordAttribute, attribute);
    HPUTI1(record, kRecordKind, kind);
    HPUTI1(record, kRecordCount, count);
    if (count > 0) HPUTIA(record, kRecordValues, words, count);
    return record;
}

void COPFR(int32_t attribute, int32_t& record, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPFR");
    // Starts as failure, so the early returns need not set it. An attribute that holds no value
    // and full success are the two cases that change it.
    status = kValueNotRead;
    record = 0;
    Value v;
    v.attribute = attribute;
    if (!value_kind(attribute, v.kind)) return;
    if (!read_value(v)) {
        db_clear_error();
        return;
    }
    // Taken before the clearing, because kNoValue must still be told apart: the caller gets a
    // status of its own for it.
    const int32_t error = db_last_error();
    if (error != 0) {
        db_clear_error();
        if (error == kNoValue) status = kValueNotHeld;
        return;
    }
    // This can be more than v.count: the table 1, 7, 2, 8, 9, 0, 0 has the count 2 but needs 7
    // words.
    const auto values = static_cast<int32_t>(is_real_kind(v.kind) ? v.count : v.words.size());
    PCRTAR();
    PCRTEL(values + kRecordValues - 1, 0, record);
    if (record == 0) return;
    HPUTI1(record, kRecordAttribute, v.attribute);
    HPUTI1(record, kRecordKind, v.kind);
    HPUTI1(record, kRecordCount, v.count);
    if (values > 0 && is_real_kind(v.kind)) HPUTRA(record, kRecordValues, v.reals, values);
    if (values > 0 && !is_real_kind(v.kind)) HPUTIA(record, kRecordValues, v.words, values);
    status = 0;
}

// Uses up the record whatever its kind and whatever the put answers; ok is not passed back to the
// caller.
void COPTO(int32_t record, CopyElement target, int32_t target_type) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPTO");
    if (record == 0) return;
    const Value v = take_record(record);
    const int32_t a = v.attribute;
    bool ok = false;
    switch (v.kind) {
        case kValueReal: return BPUTR(a, v.reals.empty() ? 0.0F : v.reals[0], target, target_type, ok);
        case kValueInteger: return BPUTI(a, v.words.empty() ? 0 : v.words[0], target, target_type, ok);
        case kValueReference: return BPUTF(a, pair_of(v), target, target_type, ok);
        case kValueLogical:
            return BPUTL(a, !v.words.empty() && v.words[0] == 1 ? -1 : 0, target, target_type, ok);
        case kValueRealArray: return BPUTRA(a, v.reals, v.count, target, target_type, ok);
        case kValueIntegerArray: return BPUTIA(a, v.words, v.count, target, target_type, ok);
        case kValueReferenceArray: return BPUTFA(a, v.words, v.count / 2, target, target_type, ok);
        case kValueLogicalArray: {
            std::vector<int32_t> logicals(v.words);
            for (int32_t& w : logicals) w = w == 1 ? -1 : 0;
            return BPUTLA(a, logicals, v.count, target, target_type, ok);
        }
        case kValueText: return BPUTTX(a, counted(v), v.count, target, target_type, ok);
        case kValueIntegerTable:
            return each_entry(v, [&](int32_t n, std::span<const int32_t> keys, int32_t key_count,
                                     std::span<const int32_t> data, int32_t data_count) {
                // An entry without keys stands for an empty position, so the receiving element's
                // entry there is removed.
                if (key_count == 0) {
                    BREMIT(a, n, target_type, ok);
                } else {
                    BPUTIT(a, n, keys, key_count, data, data_count, target_type, ok);
                }
            });
        case kValueReferenceTable:
            return BPUTFT(a, pair_of(v), row_of(v), static_cast<int32_t>(row_of(v).size()), target, target_type, ok);
        default: return;  // the name is never taken over by a guarded copy
    }
}

// Writes onto the current element, since the raw puts take no target. Unlike COPTO it also writes
// the name table. As there, the record is gone afterwards.
void COPTO2(int32_t record) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPTO2");
    if (record == 0) return;
    const Value v = take_record(record);
    const int32_t a = v.attribute;
    switch (v.kind) {
        case kValueReal: DPUTR(a, v.reals.empty() ? 0.0F : v.reals[0]); break;
        case kValueInteger: DPUTI(a, v.words.empty() ? 0 : v.words[0]); break;
        case kValueReference: DPUTX(a, pair_of(v)); break;
        case kValueLogical: DPUTL(a, !v.words.empty() && v.words[0] == 1 ? -1 : 0); break;
        case kValueRealArray: DPUTRA(a, v.reals, v.count); break;
        case kValueIntegerArray: DPUTIA(a, v.words, v.count); break;
        case kValueReferenceArray: DPUTXA(a, v.words, v.count / 2); break;
        case kValueLogicalArray: {
            std::vector<int32_t> logicals(v.words);
            for (int32_t& w : logicals) w = w == 1 ? -1 : 0;
            DPUTLA(a, logicals, v.count);
            break;
        }
        case kValueText: DPUTA(a, v.words, v.count); break;
        case kValueNameTable: {
            int32_t length = v.count;
            DPTNTA(a, v.words, length);
            break;
        }
        case kValueIntegerTable:
            each_entry(v, [&](int32_t n, std::span<const int32_t> keys, int32_t key_count,
                              std::span<const int32_t> data, int32_t data_count) {
                if (key_count == 0) {
                    DREMIT(a, n);
                } else {
                    DPUTIT(a, n, keys, key_count, data, data_count);
                }
                // Cleared after each entry so that the error of one put is not still pending at
                // the next.
                db_clear_error();
            });
            break;
        case kValueReferenceTable:
            DPUTXT(a, pair_of(v), row_of(v), static_cast<int32_t>(row_of(v).size()));
            break;
        default: break;
    }
    // The routine has no status to give, so an error of the put ends here and does not meet the
    // caller's next test.
    db_clear_error();
}

}  // namespace krv
