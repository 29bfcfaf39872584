// Finding names, keys and definition records, and the record cache.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "database/dictionary/udalib/uda_routines.h"
#include "database/dictionary/udalib/uda_tables.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/charset/char_modes.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using uda_attribute::kRecordAttribute;
using uda_attribute::kNoRoom;
using uda_attribute::kMessages;

// Each number brings its own leading blank, so the result can be appended directly to a label.
std::string numbers(std::span<const int32_t> words) {
    std::string text;
    for (int32_t w : words) text += " " + std::to_string(w);
    return text;
}

// The characters of a text as the minimum abbreviation counts them: in the
// multibyte edition an escape segment of s words ("&~" ... " &") is
// (s - 3) / 2 characters.
int32_t logical_length(std::span<const int32_t> text, int32_t length) {
    if (!multibyte_edition()) return length;
    int32_t count = 0;
    for (int32_t i = 0; i < length;) {
        const auto at = static_cast<std::size_t>(i);
        if (i + 1 < length && text[at] == '&' && text[at + 1] == '~') {
            int32_t end = i + 2;
            // Looks for the closing blank and ampersand. A segment that is never closed runs to
            // the end of the text, which the min below enforces.
            while (end + 1 < length && !(text[static_cast<std::size_t>(end)] == ' ' &&
                                         text[static_cast<std::size_t>(end + 1)] == '&')) {
                ++end;
            }
            const int32_t words = std::min(end + 2, length) - i;
            // A segment of 8 words, two to open, four inside and two to close, counts as (8 - 3) /
            // 2 = 2 characters.
            count += (words - 3) / 2;
            i += words;
        } else {
            ++count;
            ++i;
        }
    }
    return count;
}

// A record read from a database is believed only when its words agree with
// its length: the length word is the number of words read, and the lists it
// announces lie inside it.
bool sound_record(std::span<const int32_t> record) {
    namespace r = uda_record;
    const auto length = static_cast<int32_t>(record.size());
    // The test for an empty record comes first because the length word can be read only if there
    // is one.
    if (length < 1 || record[r::kLength] != length) return false;
    if (length > r::kType && record[r::kType] == kUdaTypeDefinition) {
        if (length < r::kTypeEntries) return false;
        // In a type definition this word holds the number of entries, three words each. Dividing
        // the space instead of multiplying the count keeps a huge damaged count from overflowing:
        // 7 words after the header allow 7 / 3 = 2 entries. LXELE relies on this bound when it
        // walks them.
        const int32_t entries = record[r::kNameInteger];
        return entries >= 0 && entries <= (length - r::kTypeEntries) / 3;
    }
    // The record must reach as far as the list before its count is read. LXUNIT later copies the
    // list without checking it against the record's length again.
    if (length < r::kList) return false;
    const int32_t listed = record[r::kListCount];
    return listed >= 0 && listed <= length - r::kList;
}

// Each use takes the next clock value, so a larger stamp means a later use. LXCOMP decides by
// these stamps which records stay.
void stamp(int32_t position) {
    auto& t = uda_tables();
    t.word(position + uda_record::kStamp) = t.clock++;
}

}  // namespace

// Returns the place in list_keys and list_references, or -1 when the key is not listed. It relies
// on LXELE having sorted list_order.
int32_t uda_list_place(const UdaTables& tables, int32_t key) {
    const auto end = tables.list_order.begin() + tables.list_count;
    // Places start at 0, so the pair with -1 sorts before every pair of the same key, and the
    // search lands on the lowest place if a key is listed twice.
    const auto found = std::lower_bound(tables.list_order.begin(), end, std::array<int32_t, 2>{key, -1});
    return found != end && (*found)[0] == key ? (*found)[1] : -1;
}

// A locator has two states: a first word of 0 or more begins the element reference itself, while a
// negative one is minus the position of the loaded record in table 3. Loading overwrites the first
// reference word, so for a loaded record the reference is taken from the record.
void uda_locator_reference(std::span<const int32_t, 2> locator, std::span<int32_t, 2> reference) {
    if (locator[0] >= 0) {
        reference[0] = locator[0];
        reference[1] = locator[1];
        return;
    }
    auto& t = uda_tables();
    const int32_t p = -locator[0];
    // A position beyond the used part of table 3 holds no record, so the reference comes back as
    // 0/0.
    if (p >= t.next_free) {
        reference[0] = 0;
        reference[1] = 0;
        return;
    }
    const int32_t at = t.word(p + uda_record::kType) == kUdaTypeDefinition ? uda_record::kTypeReference
                                                                           : uda_record::kOwnReference;
    reference[0] = t.word(p + at);
    reference[1] = t.word(p + at + 1);
}

// Entries in a bucket stand in ascending order of compacted name, and the start of the next bucket
// ends the scan. On failure the position is the place that keeps this order, which an insertion
// needs; key and type word are then left unchanged.
bool LXTAB1(int32_t compacted, std::span<const int32_t> text, int32_t length, int32_t& key, int32_t& type_word,
            int32_t& position, bool exact) {
    auto& t = uda_tables();
    position = 1;
    if (t.name_count == 0) return false;
    const int32_t bucket = uda_name_bucket(compacted);
    const int32_t start = t.index1[static_cast<std::size_t>(bucket - 1)];
    const int32_t end = std::min(t.index1[static_cast<std::size_t>(bucket)], t.name_count + 1);
    if (uda_debug_level() > 2) {
        uda_debug("MHASH " + std::to_string(compacted) + ", IOFFST " + std::to_string(bucket) + ", NLEN1 " +
                  std::to_string(length) + ", MPT " + std::to_string(start) + ", IEND " + std::to_string(end));
    }
    for (int32_t p = std::max(start, 1); p < end; ++p) {
        const auto at = static_cast<std::size_t>(p - 1);
        // From here on all compacted names in the bucket are larger, so the name is absent and
        // would go in front of this entry.
        if (t.compacted[at] > compacted) {
            position = p;
            return false;
        }
        if (t.compacted[at] != compacted) continue;
        const auto& record = t.names[at];
        std::array<int32_t, 12> stored{};
        int32_t stored_length = 0;
        LXEXPN(std::span<const int32_t, 3>(record.data() + 1, 3), stored, stored_length);
        if (exact && stored_length != length) continue;
        // A text may abbreviate the stored name but never extend it.
        if (stored_length < length) continue;
        int32_t compared = length;
        // An abbreviated escape segment closes earlier than the stored one, so its two closing
        // words would not match and are left out. Text "&~ab &" against stored "&~abcd &" has 6
        // words against 2 logical characters, so the first 4 words are compared. A name without
        // segments has at least as many characters as the text and is compared over the full
        // length.
        if (multibyte_edition() && logical_length(stored, stored_length) < length) compared = length - 2;
        if (!std::equal(text.begin(), text.begin() + std::max(compared, 0), stored.begin())) continue;
        // The first word packs the type word times 100 plus the minimum abbreviation: 503 means
        // type word 5 and at least 3 characters, so a text of 2 is passed over.
        const int32_t minimum = record[0] % 100;
        if (logical_length(text, length) < minimum) continue;
        type_word = record[0] / 100;
        key = record[4];
        position = p;
        return true;
    }
    position = std::max(end, 1);
    return false;
}

// Finds the attribute for a typed name, which may be abbreviated and in lower case. Definition
// type and key are written only when it returns true.
bool LXNAME(std::span<const int32_t> name, int32_t length, int32_t& definition_type, int32_t& key) {
    const RoutineTrace<kDictionaryFlag, 2> trace("udalib/LXNAME");
    const auto& t = uda_tables();
    length = std::min<int32_t>(length, static_cast<int32_t>(name.size()));
    // A stored name has at most twelve characters and matches only a text
    // that is not longer.
    if (t.name_count == 0 || length <= 0 || length > 12) return false;
    // Works on a copy, so the conversion to upper case does not reach the caller's text.
    std::array<int32_t, 12> text{};
    std::copy(name.begin(), name.begin() + length, text.begin());
    // Upper case, escape segments copied as they are.
    for (int32_t i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (multibyte_edition() && i + 1 < length && text[at] == '&' && text[at + 1] == '~') {
            while (i + 1 < length && !(text[static_cast<std::size_t>(i)] == ' ' && text[static_cast<std::size_t>(i + 1)] == '&')) ++i;
            // The scan stopped on the blank of the closing pair. This step and the loop's own
            // increment move past both closing words, leaving the segment unchanged.
            ++i;
            continue;
        }
        if (text[at] >= 'a' && text[at] <= 'z') text[at] -= 32;
    }
    // The compacted value depends on how many leading characters go into it, so the search is
    // repeated with fewer until an entry matches. A text of 7 characters is tried with 4, 3, 2 and
    // 1; each try still compares the whole text.
    for (int32_t characters = std::min(length, 4); characters >= 1; --characters) {
        const int32_t compacted = uda_compacted_name(text, characters);
        int32_t position = 0;
        int32_t type_word = 0;
        int32_t found = 0;
        if (!LXTAB1(compacted, text, length, found, type_word, position, false)) continue;
        definition_type = type_word;
        key = found;
        if (uda_debug_level() >= 1) {
            uda_debug("PACKED NAME " + std::to_string(compacted) + " DEF TYPE " + std::to_string(type_word) + " KEY " +
                      std::to_string(found));
        }
        return true;
    }
    return false;
}

// The table-2 entries of the key: the first one's position (or where one
// would go) and how many there are.
void key_entries(int32_t key, int32_t& position, int32_t& count) {
    const auto& t = uda_tables();
    count = 0;
    position = 1;
    if (t.key_count == 0) return;
    const int32_t bucket = uda_key_bucket(key);
    const int32_t start = std::max(t.index2[static_cast<std::size_t>(bucket - 1)], 1);
    const int32_t end = std::min(t.index2[static_cast<std::size_t>(bucket)], t.key_count + 1);
    int32_t p = start;
    // Positions count from 1, so 0 can mark that no entry has been met yet.
    position = 0;
    // Equal keys stand together in ascending order. With keys 5, 9, 9, 12 in one bucket from
    // position 1, key 9 gives position 2 and count 2, while key 10 stops at 12 and gives position
    // 4 and count 0.
    for (; p < end && t.keys[static_cast<std::size_t>(p - 1)] <= key; ++p) {
        if (t.keys[static_cast<std::size_t>(p - 1)] != key) continue;
        if (position == 0) position = p;
        ++count;
    }
    if (position == 0) position = std::max(p, 1);
}

void LXTAB2(int32_t key, std::span<int32_t> locators, int32_t& count, int32_t& position) {
    const auto& t = uda_tables();
    int32_t found = 0;
    key_entries(key, position, found);
    // Two words are needed for each locator, so a span of 5 words receives at most 2. The count is
    // that of the locators returned, which may be fewer than the key has.
    count = std::min<int32_t>(found, static_cast<int32_t>(locators.size() / 2));
    for (int32_t i = 0; i < count; ++i) {
        const auto& locator = t.locators[static_cast<std::size_t>(position - 1 + i)];
        locators[static_cast<std::size_t>(2 * i)] = locator[0];
        locators[static_cast<std::size_t>(2 * i + 1)] = locator[1];
    }
    if (uda_debug_level() >= 1) {
        const int32_t bucket = uda_key_bucket(key);
        uda_debug("IOFFST " + std::to_string(bucket) + "NLEN2 " +
                  std::to_string(t.index2[static_cast<std::size_t>(bucket)] - t.index2[static_cast<std::size_t>(bucket - 1)]) +
                  " IPTT " + std::to_string(count));
        uda_debug("Pointers" + numbers(locators.first(static_cast<std::size_t>(2 * count))) + " MPT " +
                  std::to_string(position));
    }
}

// Returns a record already in table 3 or reads it from its definition element into the free space
// at the end. A read may compact the table, so table-3 positions obtained before the call may no
// longer hold.
void LXTAB3(int32_t entry, int32_t& position, int32_t& status) {
    auto& t = uda_tables();
    position = 0;
    status = kUdaNotLoaded;
    if (entry < 1 || entry > t.key_count) return;
    // A reference, not a copy: loading changes the locator in table 2 itself.
    auto& locator = t.locators[static_cast<std::size_t>(entry - 1)];
    if (locator[0] < 0) {
        const int32_t p = -locator[0];
        if (p >= t.next_free) return;
        position = p;
        // Renewing the stamp on every hit is what keeps a record in use from being dropped by
        // LXCOMP.
        stamp(p);
        status = kUdaOk;
        return;
    }
    const DB_StackGuard guard;
    DGOTO(locator);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    int32_t count = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Positions count from 1, so with next_free at 1 the whole table is room. This is worked
        // out anew for each attempt, because compaction moves next_free and the read changes the
        // count.
        count = kUdaCacheWords - t.next_free + 1;
        DGETIA(kRecordAttribute, t.from(t.next_free), count);
        const int32_t error = db_last_error();
        if (error == 0) break;
        db_clear_error();
        // Lack of room is the one error that compaction can cure; after any other the entry stays
        // not loaded.
        if (error != kNoRoom) return;
        if (attempt == 0) {
            LXCOMP();
            continue;
        }
        // Larger than all the room there is: never written past the table.
        status = kUdaTooLong;
        return;
    }
    const int32_t p = t.next_free;
    // The check runs while the words still lie in the free area. A refused record leaves next_free
    // and the locator as they were, so the next load writes over it.
    if (!sound_record(t.from(p).first(static_cast<std::size_t>(std::max(count, 0))))) {
        console_error_line("A user-defined attribute definition record of " + std::to_string(count) +
                           " words is malformed and is not loaded");
        return;
    }
    // The reference must be saved before the locator's first word is replaced below. LXCOMP and
    // uda_locator_reference take it from here for a type definition.
    if (t.word(p + uda_record::kType) == kUdaTypeDefinition) {
        t.word(p + uda_record::kTypeReference) = locator[0];
        t.word(p + uda_record::kTypeReference + 1) = locator[1];
    }
    // This link back to table 2 lets LXCOMP find the locator to change when it moves or drops the
    // record.
    t.word(p + uda_record::kKeyEntry) = entry;
    locator[0] = -p;
    t.next_free += count;
    stamp(p);
    position = p;
    status = kUdaOk;
    if (uda_debug_level() > 0) {
        uda_debug("POINTER " + std::to_string(p) + " Space left " + std::to_string(kUdaCacheWords - t.next_free + 1));
    }
    if (uda_debug_level() > 4) uda_debug("Vals=" + numbers(t.from(p).first(static_cast<std::size_t>(count))));
}

// Slides the kept records to the front of table 3 and returns the others to their unloaded state.
// With records of 10, 20 and 15 words at 1, 11 and 31, dropping the second moves the third to 11
// and leaves next_free at 26.
void LXCOMP() {
    auto& t = uda_tables();
    // The cached position may point to a record that is about to move or go.
    t.cached_key = 0;
    // The limit lies halfway between the previous limit and the present clock: 0 and 100 give 50,
    // and a compaction at clock 200 then gives 125. Records stamped at or below it are dropped.
    const int32_t split = (t.last_split + t.clock) / 2;
    t.last_split = split;
    int32_t write = 1;
    int32_t kept = 0;
    for (int32_t p = 1; p < t.next_free;) {
        const int32_t length = t.word(p);
        if (length < 1 || p + length > t.next_free) break;
        const int32_t entry = t.word(p + uda_record::kKeyEntry);
        auto& locator = t.locators[static_cast<std::size_t>(std::clamp(entry, 1, kUdaMostKeys) - 1)];
        if (uda_debug_level() > 4) {
            uda_debug(" Def " + std::to_string(t.word(p + uda_record::kType)) + "; IPTI= " + std::to_string(p) +
                      "; IPTNWI=" + std::to_string(write) + "; ILAST=" + std::to_string(t.word(p + 1)) +
                      "; IPTAB2=" + std::to_string(entry));
        }
        if (t.word(p + uda_record::kStamp) > split) {
            // The write position never passes the read position, so copying forward does not
            // destroy words still to be read.
            std::copy(t.cache.begin() + (p - 1), t.cache.begin() + (p - 1 + length), t.cache.begin() + (write - 1));
            locator[0] = -write;
            write += length;
            ++kept;
        } else {
            const int32_t at = t.word(p + uda_record::kType) == kUdaTypeDefinition ? uda_record::kTypeReference
                                                                                   : uda_record::kOwnReference;
            // With the element reference back in the locator, the next LXTAB3 for this entry reads
            // the record from the database again.
            locator = {t.word(p + at), t.word(p + at + 1)};
        }
        p += length;
    }
    t.next_free = write;
    if (uda_debug_level() > 0) uda_debug(" Split " + std::to_string(split) + " Count " + std::to_string(kept));
}

void LXKEYS(int32_t key, std::span<int32_t> positions, int32_t& count) {
    auto& t = uda_tables();
    count = 0;
    int32_t found = 0;
    int32_t first = 0;
    key_entries(key, first, found);
    for (int32_t i = 0; i < found; ++i) {
        int32_t position = 0;
        int32_t status = 0;
        // The status is not needed here: an entry without a loaded record keeps a locator that is
        // not negative, and the second loop passes it over.
        LXTAB3(first + i, position, status);
    }
    // A later load may have compacted table 3 and moved an earlier record, so
    // the positions are taken once all are loaded.
    for (int32_t i = 0; i < found && static_cast<std::size_t>(count) < positions.size(); ++i) {
        const int32_t word = t.locators[static_cast<std::size_t>(first - 1 + i)][0];
        if (word < 0) positions[static_cast<std::size_t>(count++)] = -word;
    }
}

// Serves questions whose answer does not depend on the element type. The position is left
// unchanged when the key has no record.
void LXANY(int32_t key, int32_t& position, int32_t& status) {
    const auto& t = uda_tables();
    status = kUdaUndefined;
    // Key 0 must be turned away before the cache is compared, because a cached key of 0 means that
    // the cache is empty.
    if (key == 0) return;
    if (key == t.cached_key) {
        position = t.cached_position;
        status = kUdaOk;
        return;
    }
    // One place is enough to receive the first record, though LXKEYS still loads all the entries
    // of the key.
    std::array<int32_t, 1> positions{};
    int32_t count = 0;
    LXKEYS(key, positions, count);
    if (count == 0) return;
    position = positions[0];
    status = kUdaOk;
    if (uda_debug_level() >= 4) uda_debug("Pointer=" + std::to_string(position));
}

void LXELE(int32_t type) {
    auto& t = uda_tables();
    // The list is kept until another type is asked for, so repeated questions about one type cost
    // nothing more.
    if (type == t.list_type) return;
    t.list_type = type;
    // The cached record was chosen for the previous element type and may be the wrong definition
    // for the new one.
    t.cached_key = 0;
    t.list_count = 0;
    std::vector<int32_t> positions(static_cast<std::size_t>(t.key_count) + 1);
    int32_t count = 0;
    // Type definitions are filed in table 2 under the element type as their key, so the same
    // search finds them.
    LXKEYS(type, positions, count);
    for (int32_t i = 0; i < count; ++i) {
        // The positions stay good throughout this loop because nothing in it loads a record.
        const int32_t p = positions[static_cast<std::size_t>(i)];
        if (t.word(p + uda_record::kType) != kUdaTypeDefinition) continue;
        const int32_t entries = t.word(p + uda_record::kNameInteger);
        for (int32_t e = 0; e < entries; ++e) {
            if (t.list_count >= kUdaMostOnType) {
                MRSHSH(1, type);
                MRSINT(1, kUdaMostOnType);
                MSSAGE(kMessages, 74, true);
                // The break leaves the entries of this record; setting i to the count also ends
                // the outer loop, so the message appears once and the list keeps what fitted.
                i = count;
                break;
            }
            // An entry is the attribute key followed by the two-word reference of its definition
            // element. Entry 2, counted from 0, starts 6 words after the first.
            const int32_t at = p + uda_record::kTypeEntries + 3 * e;
            const auto n = static_cast<std::size_t>(t.list_count++);
            t.list_keys[n] = t.word(at);
            t.list_references[n] = {t.word(at + 1), t.word(at + 2)};
        }
    }
    for (int32_t i = 0; i < t.list_count; ++i) {
        t.list_order[static_cast<std::size_t>(i)] = {t.list_keys[static_cast<std::size_t>(i)], i};
    }
    // Only this index of key and place is sorted, for uda_list_place. The keys and references keep
    // the order in which they were read, the order LXEATT returns.
    std::sort(t.list_order.begin(), t.list_order.begin() + t.list_count);
    if (uda_debug_level() >= 2) {
        const auto n = static_cast<std::size_t>(t.list_count);
        uda_debug("UDAS for ele=" + std::to_string(type) + numbers(std::span<const int32_t>(t.list_keys).first(n)));
        std::string refs;
        for (std::size_t i = 0; i < n; ++i) refs += " " + std::to_string(t.list_references[i][0]) + "/" + std::to_string(t.list_references[i][1]);
        uda_debug("Refs for ele=" + std::to_string(type) + refs);
    }
}

// Two steps lead to the record: the element type's list gives the reference of the definition that
// applies, then the key's loaded records are searched for the one with that reference. If either
// step finds nothing, the status stays kUdaUndefined.
void LXATT(int32_t type, int32_t key, int32_t& position, int32_t& status) {
    auto& t = uda_tables();
    status = kUdaUndefined;
    if (key == 0) return;
    // Type 0 accepts the cached record whichever element type it was found for.
    if (key == t.cached_key && (type == 0 || type == t.list_type)) {
        position = t.cached_position;
        status = kUdaOk;
        return;
    }
    LXELE(type);
    const int32_t place = uda_list_place(t, key);
    if (place < 0) return;
    const auto reference = t.list_references[static_cast<std::size_t>(place)];
    if (uda_debug_level() > 1) {
        uda_debug("Element type=" + std::to_string(type) + ", UKEY=" + std::to_string(key) + "Ref " +
                  std::to_string(reference[0]) + "/" + std::to_string(reference[1]));
    }
    std::array<int32_t, 64> positions{};
    int32_t count = 0;
    LXKEYS(key, positions, count);
    if (uda_debug_level() > 1) {
        uda_debug("pointers to table 3 are" + numbers(std::span<const int32_t>(positions).first(static_cast<std::size_t>(count))));
    }
    for (int32_t i = 0; i < count; ++i) {
        const int32_t p = positions[static_cast<std::size_t>(i)];
        if (t.word(p + uda_record::kType) == kUdaTypeDefinition) continue;
        // A key may have several definitions, each with its own element. Comparing both reference
        // words picks the one that this element type lists.
        if (t.word(p + uda_record::kOwnReference) != reference[0] ||
            t.word(p + uda_record::kOwnReference + 1) != reference[1]) {
            continue;
        }
        // Set after LXELE and LXKEYS, since both can clear the cache. Later calls of LXANY for
        // this key are then answered from it too.
        t.cached_key = key;
        t.cached_position = p;
        position = p;
        status = kUdaOk;
        return;
    }
}

// Answers from the element type's list alone, without loading the attribute's own record. Key 0 is
// never carried.
void LXTEST(int32_t type, int32_t key, bool& carried) {
    auto& t = uda_tables();
    LXELE(type);
    carried = key != 0 && uda_list_place(t, key) >= 0;
}

void LXEATT(int32_t type, std::span<int32_t> keys, int32_t& count, int32_t& status) {
    auto& t = uda_tables();
    LXELE(type);
    status = kUdaOk;
    // The count brings in the caller's room and takes back the number of keys. Here a list that
    // does not fit is refused whole, with count 0 and kUdaTooLong, where LXUNIT would return the
    // part that fits.
    const int32_t room = std::min<int32_t>(count, static_cast<int32_t>(keys.size()));
    if (room < t.list_count) {
        status = kUdaTooLong;
        count = 0;
        return;
    }
    std::copy(t.list_keys.begin(), t.list_keys.begin() + t.list_count, keys.begin());
    count = t.list_count;
}

}  // namespace krv
