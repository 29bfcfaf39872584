// Slot allocation and the growth of element storage: words, string arrays
// and the characters of one string.
#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "system/memory/kestro_records.h"

namespace krv {
namespace {

// The word capacity to allocate for needed words: exactly the count at first,
// later the next power of two (at least 2), within the word limit.
int32_t word_capacity_for(int32_t current, int32_t needed) {
    // The first allocation fits the count exactly, so an element filled only once wastes no words.
    if (current == 0) return needed;
    // Needing 5 words with a capacity of 3 gives 8, so repeated small appends reallocate only now
    // and then.
    const auto grown = std::max<uint32_t>(2, std::bit_ceil(static_cast<uint32_t>(needed)));
    // The result is capped, so needed itself must not exceed kKestroMaxWords, or the storage would
    // be smaller than asked for.
    return static_cast<int32_t>(std::min<uint32_t>(grown, kKestroMaxWords));
}

// One and a half times the capacity, or the count needed when that is more.
int32_t half_again(int32_t current, int32_t needed) {
    if (current == 0) return needed;
    // From 10, a need of 11 gives 15, while a need of 40 gives 40.
    return std::max(needed, current + current / 2);
}

// Grows by half like half_again, but never past what the uint16_t capacity of a string can hold,
// as long as needed is itself within kKestroMaxStringLength.
int32_t char_capacity_for(int32_t current, int32_t needed) {
    if (current == 0) return needed;
    // 43,690 + 21,845 is exactly 65,535; from 43,691 on, the sum would pass the limit.
    if (current >= 43'691) return kKestroMaxStringLength;
    return std::max(needed, current + current / 2);
}

}  // namespace

// Reuses the most recently freed slot if there is one, otherwise appends an entry. Slot 0 is never
// handed out, because 0 marks the end of the free list. Returns nullopt after reporting when the
// slot limit or memory is reached.
std::optional<int32_t> kestro_take_slot(int32_t routine, KESTRO_Area& area) {
    try {
        int32_t slot = area.free_head;
        if (slot != 0) {
            // While a slot is free, its word_count holds the number of the next free slot.
            area.free_head = area.slots[static_cast<std::size_t>(slot)].word_count;
        } else {
            if (area.slots.empty()) area.slots.emplace_back().status = kKestroFreeBit;  // slot 0
            // slot_count counts slot 0 too: the first 4 allow slots 1 to 3, and the next request
            // doubles it to 8.
            if (static_cast<int64_t>(area.slots.size()) == area.slot_count || area.slot_count == 0) {
                const int64_t grown = area.slot_count == 0 ? 4 : int64_t{area.slot_count} * 2;
                if (grown > kKestroMaxSlots) {
                    kestro_report(routine, &area, kestro_error::TME);
                    return std::nullopt;
                }
                area.slot_count = static_cast<int32_t>(grown);
            }
            slot = static_cast<int32_t>(area.slots.size());
            // The links grow before the slots, so a slot in a tree area always has its links
            // entry. If the append below then fails, the spare entry is simply found again next
            // time.
            if (area.tree) {
                while (area.links.size() <= static_cast<std::size_t>(slot)) area.links.emplace_back();
            }
            area.slots.emplace_back();  // a new entry is clear already
            return slot;
        }
        // Freeing a slot leaves its links alone, so the former ones are cleared here.
        if (area.tree) area.links[static_cast<std::size_t>(slot)] = KESTRO_Links{};
        // This also wipes the free bit and the free-list number left in word_count.
        area.slots[static_cast<std::size_t>(slot)] = KESTRO_Element{};
        return slot;
    } catch (const std::bad_alloc&) {
        kestro_report(routine, &area, kestro_error::MEM);
        return std::nullopt;
    }
}

// Pushes the slot on the front of the free list: freeing 5 and then 7 makes 7 the head, with 5 in
// its word_count. A slot must not be freed twice, or the list would loop.
void kestro_free_slot(KESTRO_Area& area, int32_t slot) {
    KESTRO_Element& element = area.slots[static_cast<std::size_t>(slot)];
    element = KESTRO_Element{};
    element.status = kKestroFreeBit;
    element.word_count = area.free_head;
    area.free_head = slot;
}

// Changes the capacity only, never word_count. Growth replaces the storage, so pointers into the
// old words become invalid; on failure the element is untouched.
bool kestro_reserve_words(int32_t routine, const KestroRef& ref, int32_t needed) {
    KESTRO_Element& element = *ref.element;
    const int32_t capacity = element.word_capacity();
    if (needed <= capacity) return true;
    const int32_t grown = word_capacity_for(capacity, needed);
    try {
        auto words = std::make_unique_for_overwrite<int32_t[]>(static_cast<std::size_t>(grown));
        const auto kept = static_cast<std::size_t>(element.word_count);
        if (kept > 0) std::memcpy(words.get(), element.words.get(), kept * sizeof(int32_t));
        // Words beyond the count read as 0 rather than as stale memory.
        std::fill(words.get() + kept, words.get() + grown, 0);
        element.words = std::move(words);
        // The capacity shares the status word with other bits, which must survive.
        element.status = (element.status & ~kKestroCapacityMask) | static_cast<uint32_t>(grown);
        return true;
    } catch (const std::bad_alloc&) {
        kestro_report(routine, ref.area, kestro_error::MEM);
        return false;
    }
}

// Leaves the string count for the caller to set. Growth moves the entries, so a KESTRO_String
// reference taken earlier must be fetched again.
bool kestro_reserve_strings(int32_t routine, const KestroRef& ref, int32_t needed) {
    KESTRO_Element& element = *ref.element;
    if (needed <= element.string_capacity()) return true;
    const int32_t grown = half_again(element.string_capacity(), needed);
    try {
        if (!element.strings) element.strings = std::make_unique<KESTRO_StringArray>();
        KESTRO_StringArray& array = *element.strings;
        auto items = std::make_unique<KESTRO_String[]>(static_cast<std::size_t>(grown));
        std::move(array.items.get(), array.items.get() + array.count, items.get());
        array.items = std::move(items);
        array.capacity = grown;
        return true;
    } catch (const std::bad_alloc&) {
        kestro_report(routine, ref.area, kestro_error::MEM);
        return false;
    }
}

// Stores exactly nchars bytes, cutting or blank-padding text: "abc" gives "ab" for 2 and "abc"
// plus two blanks for 5. The caller must have checked that nchars is from 0 to
// kKestroMaxStringLength. The capacity never shrinks, and a failed allocation leaves the string as
// it was.
bool kestro_set_string(int32_t routine, const KestroRef& ref, KESTRO_String& string,
                       std::string_view text, int32_t nchars) {
    const auto n = static_cast<std::size_t>(nchars);
    const std::size_t copied = std::min(n, text.size());
    if (nchars > string.capacity) {
        const int32_t grown = char_capacity_for(string.capacity, nchars);
        std::unique_ptr<char[]> chars;
        try {
            chars = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(grown));
        } catch (const std::bad_alloc&) {
            kestro_report(routine, ref.area, kestro_error::MEM);
            return false;
        }
        // The text may be a view of this very string: copy before the old storage goes.
        if (copied > 0) std::memcpy(chars.get(), text.data(), copied);
        string.chars = std::move(chars);
        string.capacity = static_cast<uint16_t>(grown);
    } else if (copied > 0) {
        // The text may overlap this storage, which memcpy does not allow.
        std::memmove(string.chars.get(), text.data(), copied);
    }
    // Padding waits until the copy is done, since it could overwrite text that lies in this same
    // string.
    if (n > copied) std::memset(string.chars.get() + copied, ' ', n - copied);
    string.length = static_cast<uint16_t>(nchars);
    return true;
}

// Keeps the bytes up to the shorter of the two lengths and fills any new ones with zeros, not
// blanks, as HPUTIV uses it for strings of binary words.
bool kestro_resize_string(int32_t routine, const KestroRef& ref, KESTRO_String& string,
                          int32_t length) {
    if (length > string.capacity) {
        const int32_t grown = char_capacity_for(string.capacity, length);
        std::unique_ptr<char[]> chars;
        try {
            chars = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(grown));
        } catch (const std::bad_alloc&) {
            kestro_report(routine, ref.area, kestro_error::MEM);
            return false;
        }
        if (string.length > 0) std::memcpy(chars.get(), string.chars.get(), string.length);
        string.chars = std::move(chars);
        string.capacity = static_cast<uint16_t>(grown);
    }
    // Needed even without new storage, because bytes past the length may be left from a longer
    // value. Going from 3 to 8 clears bytes 3 to 7.
    if (length > string.length) {
        std::memset(string.chars.get() + string.length, 0,
                    static_cast<std::size_t>(length - string.length));
    }
    string.length = static_cast<uint16_t>(length);
    return true;
}

}  // namespace krv
