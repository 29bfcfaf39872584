// Typed names to name codes: the syntax table gives the run of items that
// share the name's first five letters, each item an entry that the name may
// select; a name of six letters or more must begin one of the entry's texts.
#include <algorithm>
#include <optional>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_tables.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace attlib_status;

constexpr int32_t kDataTypeProperty = name_code("TYPE");

// The words of an entry from E(k) to the end of its record.
std::span<const int32_t> entry_from(std::span<const int32_t, 512> record, int32_t start, int32_t k) {
    // Both start and k count from 1: for an entry with start 10, E(1) is index 9 and E(3) is index
    // 11. The sum is 64-bit because k may come straight from a record word and must not overflow
    // before the range check.
    const int64_t at = int64_t{start} + k - 2;
    if (k < 1 || at < 0 || at >= kAttlibRecordWords) return {};
    return std::span<const int32_t>(record).subspan(static_cast<std::size_t>(at));
}

std::optional<int32_t> entry_word(std::span<const int32_t, 512> record, int32_t start, int32_t k) {
    const std::span<const int32_t> words = entry_from(record, start, k);
    if (words.empty()) return std::nullopt;
    return words.front();
}

// The code is 0 whenever found is false, but slot and start may then still describe the last entry
// rejected.
struct Match {
    int32_t code = 0;
    int32_t slot = 0;   // of the entry's record
    int32_t start = 0;  // the entry's first word
    bool found = false;
};

// Steps 2 to 6 of both routines on one family.
Match resolve(const AttlibFamily& family, std::span<const int32_t> name, int32_t length, int32_t shortest) {
    Match match;
    if (family.syntax_count == 0) {
        MOLMES(not_loaded);
        return match;
    }
    length = std::min(length, static_cast<int32_t>(name.size()));
    if (length < shortest) return match;
    int32_t prefix = 0;
    ATPACK(name, length, prefix);
    int32_t first = 0;
    int32_t last = 0;
    ATCHP2(prefix, std::span<const int32_t>(family.syntax_prefix), family.syntax_count, first, last);
    if (first == 0) return match;
    for (int32_t item = first; item <= last; ++item) {
        const auto at = static_cast<std::size_t>(item - 1);
        // Items of one run can have different minimum lengths, so a name too short for this one
        // may still select a later one.
        if (length < family.syntax_minimum[at]) continue;
        const auto index = static_cast<std::size_t>(family.syntax_index[at] - 1);
        match.code = family.index_code[index];
        ATRDRC(family.index_record[index], match.slot);
        // An unreadable record ends the whole search, without trying the rest of the run. The
        // record is loaded for short names too, because data_type reads it through the slot.
        if (match.slot == 0) {
            MOLMES(unreadable);
            match.code = 0;
            return match;
        }
        match.start = family.index_word[index];
        // The prefix already compares names of up to five letters in full, as ATPACK gives unused
        // positions the digit 0. A sixth letter does not enter the prefix, so longer names need
        // the entry's texts.
        bool found = length <= 5;
        if (!found) {
            const std::span<const int32_t, 512> record = attlib_slot(match.slot);
            // The texts come right after the entry's property words, one word for each property.
            ATRDSX(entry_from(record, match.start, family.property_count + 1), name, length, found);
        }
        if (found) {
            match.found = true;
            return match;
        }
    }
    // The loop leaves the code of a rejected item behind, which must not reach the caller.
    match.code = 0;
    return match;
}

// The data type of the attribute matched, following its synonyms; the
// message and false when it has none.
bool data_type(const AttlibFamily& family, const Match& match, int32_t& type) {
    int32_t j = 0;
    ATFIND(kDataTypeProperty, std::span<const int32_t>(family.property_code), family.property_count, j);
    int32_t synonym = 0;
    ATFIND(kAttlibSynonymProperty, std::span<const int32_t>(family.property_code), family.property_count, synonym);
    int32_t slot = match.slot;
    int32_t start = match.start;
    int32_t code = match.code;
    // The bound stops synonyms that lead round in a circle: at most index_count + 1 entries are
    // visited before the no_data_type message. A family without the TYPE property gets that
    // message at once.
    for (int32_t step = 0; j != 0 && step <= family.index_count; ++step) {
        const std::span<const int32_t, 512> record = attlib_slot(slot);
        const std::optional<int32_t> pointer = entry_word(record, start, j);
        if (!pointer) break;
        // E(j) is a pointer and not the type itself: 12 means that the type stands in E(12), -1
        // selects the family's default, and other values lead on to the synonym.
        if (*pointer > 0) {
            const std::optional<int32_t> value = entry_word(record, start, *pointer);
            if (!value) break;
            type = *value;
            return true;
        }
        if (*pointer == -1) {
            // Positions in the defaults count from 1, so 0 is free to mean that the property has
            // no default.
            const int32_t d = family.property_default[static_cast<std::size_t>(j - 1)];
            if (d == 0) break;
            type = family.defaults[static_cast<std::size_t>(d - 1)];
            return true;
        }
        const std::optional<int32_t> q = synonym == 0 ? std::nullopt : entry_word(record, start, synonym);
        if (!q || *q == 0 || *q == -1) break;
        // A pointer below -1 needs no test of its own, since entry_from returns nothing for k
        // below 1.
        const std::optional<int32_t> next = entry_word(record, start, *q);
        if (!next) break;
        int32_t position = 0;
        ATCHOP(*next, std::span<const int32_t>(family.index_code), family.index_count, position);
        if (position == 0) {
            MRSHSH(1, *next);
            // This is the entry that named the synonym, which after the first step is no longer
            // the one matched.
            MRSHSH(2, code);
            MOLMES(synonym_not_indexed);
            return false;
        }
        const auto at = static_cast<std::size_t>(position - 1);
        ATRDRC(family.index_record[at], slot);
        if (slot == 0) {
            MOLMES(unreadable);
            return false;
        }
        start = family.index_word[at];
        code = *next;
    }
    MRSHSH(1, match.code);
    MOLMES(no_data_type);
    return false;
}

}  // namespace

void ATNSYN(std::span<const int32_t> name, int32_t length, int32_t& code, bool& found) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATNSYN");
    const Match match = resolve(attlib_tables().nouns, name, length, 2);
    code = match.code;
    found = match.found;
}

void ATASYN(std::span<const int32_t> name, int32_t length, int32_t& code, int32_t& type, bool& found) {
    const RoutineTrace<kDictionaryFlag, 1> trace("attlib/ATASYN");
    type = 0;
    const AttlibFamily& family = attlib_tables().attributes;
    const Match match = resolve(family, name, length, 1);
    code = match.code;
    found = false;
    if (!match.found) return;
    // A match without a data type is withdrawn as a whole, so a nonzero code comes only with found
    // set.
    if (!data_type(family, match, type)) {
        type = 0;
        code = 0;
        return;
    }
    found = true;
}

// Packs the first five letters as base-27 digits, A to Z in either case being 1 to 26. PIPE gives
// 16, 9, 16, 5, 0 and so 8692002; the largest five-letter value, 14348906, fits the word easily.
void ATPACK(std::span<const int32_t> name, int32_t length, int32_t& prefix) {
    const RoutineTrace<kDictionaryFlag, 2> trace("attlib/ATPACK");
    length = std::min(length, static_cast<int32_t>(name.size()));
    auto digit = [&](int32_t position) -> int32_t {
        // Position 1 is exempt from the length test, so a length of 0 still takes the first
        // character if there is one.
        if (position > length && position > 1) return 0;
        if (name.empty()) return 0;
        const int32_t c = name[static_cast<std::size_t>(position - 1)];
        return c >= 'a' && c <= 'z' ? c - 96 : c - 64;
    };
    prefix = digit(1);
    for (int32_t position = 2; position <= 5; ++position) prefix = prefix * 27 + digit(position);
}

void ATCHP2(int32_t key, std::span<const int32_t> table, int32_t count, int32_t& first, int32_t& last) {
    const RoutineTrace<kDictionaryFlag, 2> trace("attlib/ATCHP2");
    count = static_cast<int32_t>(std::min(table.size(), static_cast<std::size_t>(std::max(count, 0))));
    first = 0;
    last = 0;
    int32_t m = 0;
    ATCHOP(key, table, count, m);
    if (m == 0) return;
    // ATCHOP may land anywhere in a run of equal keys, so both ends are widened from there. With
    // the table 5 8 8 8 9 and key 8, a hit at 3 gives first 2 and last 4. Equal keys must
    // therefore be adjacent.
    first = m;
    while (first > 1 && table[static_cast<std::size_t>(first - 2)] == key) --first;
    last = m;
    while (last < count && table[static_cast<std::size_t>(last)] == key) ++last;
}

// The texts are a count followed by each text as its length and then one character per word. A
// name is found when it equals the beginning of a text, so it may be shorter than the text but not
// longer.
void ATRDSX(std::span<const int32_t> texts, std::span<const int32_t> name, int32_t length, bool& found) {
    const RoutineTrace<kDictionaryFlag, 2> trace("attlib/ATRDSX");
    found = false;
    length = std::min(length, static_cast<int32_t>(name.size()));
    if (texts.empty()) return;
    const int32_t t = texts[0];
    std::size_t at = 1;
    for (int32_t i = 0; i < t && at < texts.size(); ++i) {
        const int32_t text_length = texts[at];
        // A length that is negative or runs past the record ends the search as not found, since
        // the next text could not be located.
        if (text_length < 0 || at + 1 + static_cast<std::size_t>(text_length) > texts.size()) return;
        if (length <= text_length) {
            bool all = true;
            for (int32_t k = 0; k < length && all; ++k) {
                const int32_t typed = name[static_cast<std::size_t>(k)];
                const int32_t stored = texts[at + 1 + static_cast<std::size_t>(k)];
                // A typed lower-case letter is 32 above its stored capital. The 64-bit sum cannot
                // overflow, whatever word the record holds.
                all = typed == stored || int64_t{typed} == int64_t{stored} + 32;
            }
            if (all) {
                found = true;
                return;
            }
        }
        // Steps over the length word and the characters: from index 1, a text of 6 characters
        // leads to the next length at index 8.
        at += 1 + static_cast<std::size_t>(text_length);
    }
}

}  // namespace krv
