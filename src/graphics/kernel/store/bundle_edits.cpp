// Bundle edit lists and bundle record updates.
#include "graphics/kernel/store/bundle_edits.h"

#include <cmath>
#include <vector>

#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Reads an edit list into items, checks them one after another, and only then binds and applies
// them, so a fault or a refusal in the first pass leaves nothing bound. The first pass may still
// write to the bundle tables: a definition without a record gets one reserved under its negated
// key, which the second pass turns positive and a failed first pass sets to 0. A separate routine
// updates a single record from (code, value) pairs, growing it as needed. Both rely on the same
// record form, a length word followed by the key, with positions counted from 1.
constexpr int32_t kBadKind = 97;           // 'a'
constexpr int32_t kShortKind = 98;         // 'b'
constexpr int32_t kBadLength = 99;         // 'c'
constexpr int32_t kNoDefinition = 124;     // '|'
constexpr int32_t kNotDefinable = 125;     // '}'
constexpr int32_t kTableFull = 118;        // 'v'
constexpr int32_t kOutOfRange = 60;        // '<'
constexpr int32_t kSeverity = 2;
constexpr int32_t kReservedWords = 3;
constexpr int32_t kKeyOffset = 1;
constexpr int32_t kPlainValues = 8192;
constexpr int32_t kDataKind = 4;
constexpr int32_t kDataCode = 6;

// Values that are not finite or exceed 1.0e9 in size become 0, which keeps the conversion within
// int32_t. A length word spoiled this way then fails as a bad length.
int32_t rounded(float value) {
    if (!std::isfinite(value) || std::fabs(value) > 1.0e9F) return 0;
    return static_cast<int32_t>(std::lround(value));
}

// Looks up by a number counted from 1 and answers 0 outside the span. Callers lean on that: an
// unknown kind gets a least length of 0 and is refused as kBadKind, without a range test of its
// own.
int32_t at(std::span<const int32_t> values, int32_t kind) {
    return kind >= 1 && kind <= static_cast<int32_t>(values.size()) ? values[static_cast<std::size_t>(kind - 1)] : 0;
}

bool find_record(int32_t table, int32_t key, int32_t& position) {
    position = 0;
    return table != 0 && HQEXST(table) && GKRFND(table, 0, kKeyOffset, key, position);
}

// The definition tables are searched by element type, not indexed by kind, so their order in the
// span matters only when two carry the same type: the first one wins.
int32_t definition_table(const BundleEditTables& tables, int32_t kind) {
    for (const int32_t table : tables.definitions) {
        if (table != 0 && HQEXST(table) && HQTYPE(table) == kind) return table;
    }
    return 0;
}

// The number of the record that starts at position, counted from 1.
int32_t record_number(int32_t table, int32_t position) {
    // Walks the length words from the start. With records of 3, 5 and 3 words starting at 1, 4 and
    // 9, position 9 gives number 3. A length below 1 ends the walk, which could not advance
    // otherwise.
    int32_t number = 0;
    for (int32_t p = 1; p <= position && p <= HQLNIR(table);) {
        ++number;
        const int32_t length = HGETI1(table, p);
        if (length < 1) break;
        p += length;
    }
    return number;
}

// A three-word record reserved for the definition: a free one reused, else
// one appended while the table has room; 0 when it has none.
int32_t reserve(int32_t table, int32_t key, int32_t limit) {
    int32_t position = 0;
    // Key 0 marks a free record, the state that free_reserved and a finished release leave behind.
    if (!GKRFND(table, 0, kKeyOffset, 0, position)) {
        // The limit is negative, so -kReservedWords * limit is the table's room in words: a limit
        // of -10 allows 30 words, and a table of 27 takes one more record while one of 30 takes
        // none.
        const int32_t words = HQLNIR(table);
        // The whole record must fit under the limit, not only its first word.
        if (words + kReservedWords > -kReservedWords * limit) return 0;
        position = words + 1;
        const std::array<int32_t, kReservedWords> record{kReservedWords, 0, 0};
        HPUTIA(table, position, record, kReservedWords);
    }
    // The negated key holds the record for the second pass of GKEDLS without letting a search for
    // the key itself find it yet. The word after it gets minus the record's number.
    const std::array<int32_t, 2> words{-key, -record_number(table, position)};
    HPUTIA(table, position + kKeyOffset, words, 2);
    return position;
}

std::vector<BundleEditItem> items_of(int32_t edit_list, int32_t& fault) {
    std::vector<BundleEditItem> items;
    fault = 0;
    if (edit_list == 0 || !HQEXST(edit_list)) return items;
    std::vector<float> words(static_cast<std::size_t>(HQLNIR(edit_list)));
    if (!words.empty()) HGETRA(edit_list, 1, words, static_cast<int32_t>(words.size()));
    for (std::size_t p = 0; p < words.size();) {
        BundleEditItem item;
        item.length = rounded(words[p]);
        // A length below 1 would keep the walk in place, and one past the end would read words
        // that are not there. Either stops the reading, and GKEDLS then uses none of the items
        // gathered so far.
        if (item.length < 1 || p + static_cast<std::size_t>(item.length) > words.size()) {
            fault = kBadLength;
            break;
        }
        // Words beyond the item's own length read as 0 instead of running into the next item, so a
        // one-word item ends up with kind 0 and is refused later.
        const auto word = [&](std::size_t i) { return i < static_cast<std::size_t>(item.length) ? rounded(words[p + i]) : 0; };
        item.kind = word(1);
        // A kind word of 23 becomes a release of kind 3; 20 itself is still an ordinary kind.
        item.release = item.kind > kReleaseRaise;
        if (item.release) item.kind -= kReleaseRaise;
        item.key = word(2);
        item.record_key = item.length >= 4 ? word(3) : 0;
        items.push_back(item);
        p += static_cast<std::size_t>(item.length);
    }
    return items;
}

// The first fault of the item, 0 when it may be applied; a defining item's
// missing record is reserved on the way.
int32_t item_fault(const BundleEditItem& item, const BundleEditTables& tables, std::vector<int32_t>& reserved) {
    const int32_t least = at(tables.least, item.kind);
    // The least length doubles as a mark on the kind: below 1 the kind is unknown, 1 or 2 means it
    // is too short to carry a key, and from 3 on it bounds the item's length.
    if (least < 1) return kBadKind;
    if (least < kReservedWords) return kShortKind;
    if (item.length < least || item.length > at(tables.most, item.kind)) return kBadLength;
    const bool defining = item.key > 0 && !item.release;
    // Releases and items whose key is not positive need no definition and no record, so the length
    // test is all they get here.
    if (!defining) return 0;
    if (item.length > 4) return kBadLength;
    const int32_t limit = at(tables.limits, item.kind);
    const int32_t definitions = definition_table(tables, item.kind);
    if (limit == 0 || definitions == 0) return kNotDefinable;
    int32_t position = 0;
    if (!GKRFND(definitions, 0, kKeyOffset, item.key, position)) return kNoDefinition;
    const int32_t bundle = at(tables.bundles, item.kind);
    if (bundle == 0 || !HQEXST(bundle)) return kNotDefinable;
    const int32_t wanted = item.record_key != 0 ? item.record_key : item.key;
    if (find_record(bundle, wanted, position)) return 0;
    // A four-word item has to name a record that exists; only the shorter form may have one
    // reserved for it.
    if (item.length >= 4) return kNoDefinition;
    position = reserve(bundle, item.key, limit);
    if (position == 0) return kTableFull;
    // Table and position go in as a pair, the layout free_reserved steps through two at a time.
    reserved.push_back(bundle);
    reserved.push_back(position);
    return 0;
}

void free_reserved(const std::vector<int32_t>& reserved) {
    for (std::size_t i = 0; i + 1 < reserved.size(); i += 2) HPUTI1(reserved[i], reserved[i + 1] + kKeyOffset, 0);
}

}  // namespace

int32_t GKEDLS(int32_t edit_list, const BundleEditTables& tables, const BundleEditCheck& check,
               const BundleEditApply& apply, std::string_view part) {
    int32_t fault = 0;
    const std::vector<BundleEditItem> items = items_of(edit_list, fault);
    std::vector<int32_t> reserved;
    if (fault == 0) {
        for (const BundleEditItem& item : items) {
            fault = item_fault(item, tables, reserved);
            if (fault != 0) break;
            // A refusal by the callback ends the call like a fault, with the reserved records
            // freed, but without an error report.
            if (!check(item)) {
                free_reserved(reserved);
                return 0;
            }
        }
    }
    if (fault != 0) {
        GKERR(fault, kSeverity, part);
        free_reserved(reserved);
        return 0;
    }
    int32_t applied = 0;
    for (const BundleEditItem& item : items) {
        int32_t record = 0;
        const int32_t bundle = at(tables.bundles, item.kind);
        if (!item.release && item.key > 0) {
            int32_t position = 0;
            // A record already carrying the key stays as it is. Otherwise the record named by the
            // item, or the one reserved under the negated key, takes the key: for key 7 the search
            // is for -7, and that word becomes 7.
            if (!find_record(bundle, item.key, position)) {
                const int32_t wanted = item.record_key != 0 ? item.record_key : -item.key;
                if (find_record(bundle, wanted, position)) HPUTI1(bundle, position + kKeyOffset, item.key);
            }
        }
        apply(item, record);
        // The record is freed after apply because apply is what supplies its position; a position
        // left at 0 frees nothing.
        if (item.release && record != 0 && bundle != 0) HPUTI1(bundle, record + kKeyOffset, 0);
        ++applied;
    }
    return applied;
}

bool GKBTUP(int32_t table, int32_t kind, int32_t key, int32_t items, std::span<const int32_t> ranges,
            std::span<const int32_t> counts, std::span<const int32_t> data, std::string_view part) {
    if (table == 0 || !HQEXST(table)) return false;
    int32_t position = 0;
    // A record shorter than three words is cut out and replaced by a new one at the table's end,
    // so the code below can count on a length, a key and one more word.
    if (find_record(table, key, position) && HGETI1(table, position) < kReservedWords) {
        HEXTIR(table, position, -HGETI1(table, position));
        position = 0;
    }
    if (position == 0) {
        position = HQLNIR(table) + 1;
        const std::array<int32_t, kReservedWords> record{kReservedWords, key, 0};
        HPUTIA(table, position, record, kReservedWords);
    }
    // An odd last word of the item element is ignored: 7 words make 3 pairs.
    const int32_t pairs = items != 0 && HQEXST(items) ? HQLNIR(items) / 2 : 0;
    for (int32_t i = 0; i < pairs; ++i) {
        const int32_t code = HGETI1(items, 2 * i + 1);
        const int32_t value = HGETI1(items, 2 * i + 2);
        // The word is an offset from the record's length word, so 0 would be the length itself; it
        // also stands for a code outside the counts. Pairs stored before a fault remain in the
        // record.
        const int32_t word = at(counts, code);
        if (word <= 0) {
            GKERR(kBadKind, kSeverity, part);
            return false;
        }
        // The bounds of a code lie side by side: code 3 uses the fifth and sixth entries of
        // ranges.
        if (code != 1 && value < kPlainValues &&
            (value < at(ranges, 2 * code - 1) || value > at(ranges, 2 * code))) {
            GKERR(kOutOfRange, kSeverity, part);
            return false;
        }
        // The record grows to hold the word.
        const int32_t length = HGETI1(table, position);
        // Offsets run from 0 to length - 1. Storing word 5 in a record of 3 words inserts 3 words
        // at its end and makes the length 6, and the records after it move up.
        if (word >= length) {
            HEXTIR(table, position + length, word + 1 - length);
            HPUTI1(table, position, word + 1);
        }
        HPUTI1(table, position + word, value);
        if (kind == kDataKind && code == kDataCode && !data.empty()) {
            const int32_t now = HGETI1(table, position);
            const int32_t count = static_cast<int32_t>(data.size());
            // The data goes behind the record's present end, wherever earlier pairs have moved it,
            // and the length word is raised last to take it in.
            HEXTIR(table, position + now, count);
            HPUTIA(table, position + now, data, count);
            HPUTI1(table, position, now + count);
        }
    }
    return true;
}

}  // namespace krv
