#pragma once
// The memory-area manager's records and the helpers its routines share: the
// area table, handle resolution, slot allocation, storage growth and the error
// report. Used by the manager's own sources and by the area dump.
// Implemented in kestro_errors.cpp, kestro_storage.cpp, kestro_trees.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/memory/memory_areas.h"

namespace krv {

// One string: its characters (no terminator), length and capacity.
struct KESTRO_String {
    std::unique_ptr<char[]> chars;
    uint16_t length = 0;
    uint16_t capacity = 0;
};

inline constexpr uint32_t kKestroCapacityMask = 0x00FF'FFFF;
inline constexpr uint32_t kKestroFreeBit = 0x0100'0000;

// An element's strings: count and capacity kept with the array, so that an
// element record stays small (most elements hold words only).
struct KESTRO_StringArray {
    std::unique_ptr<KESTRO_String[]> items;
    int32_t count = 0;
    int32_t capacity = 0;
};

// One element slot. While the slot is free, word_count holds the next slot of
// the free-slot list.
struct KESTRO_Element {
    std::unique_ptr<int32_t[]> words;
    std::unique_ptr<KESTRO_StringArray> strings;  // none until strings are asked for
    int32_t word_count = 0;
    int32_t type = 0;
    uint32_t status = 0;  // low 24 bits: word capacity; bit 24: slot free

    bool is_free() const { return (status & kKestroFreeBit) != 0; }
    int32_t word_capacity() const { return static_cast<int32_t>(status & kKestroCapacityMask); }
    int32_t string_count() const { return strings ? strings->count : 0; }
    int32_t string_capacity() const { return strings ? strings->capacity : 0; }
    KESTRO_String* string_data() const { return strings ? strings->items.get() : nullptr; }
    // The count may be set above 0 only after room was reserved.
    void set_string_count(int32_t n) {
        if (strings) strings->count = n;
    }
};

// Tree links of one slot: slot numbers, 0 = none.
struct KESTRO_Links {
    int32_t next = 0;
    int32_t previous = 0;
    int32_t owner = 0;
    int32_t last = 0;
};

// A table that grows by fixed chunks, so that its entries never move and a
// large table is never copied: an entry is two array lookups away.
template <typename T>
class KestroTable {
public:
    static constexpr std::size_t kChunk = 1024;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return chunks_[i / kChunk][i % kChunk]; }
    const T& operator[](std::size_t i) const { return chunks_[i / kChunk][i % kChunk]; }

    // Adds a value-initialised entry at the end (may throw std::bad_alloc).
    T& emplace_back() {
        if (size_ == chunks_.size() * kChunk) chunks_.push_back(std::make_unique<T[]>(kChunk));
        return (*this)[size_++];
    }

    // Bytes held for entries, used or not.
    std::size_t bytes_held() const { return chunks_.size() * kChunk * sizeof(T); }

private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::size_t size_ = 0;
};

// The slot table grows by doubling its slot count (0, 4, 8, ...), and the new
// slots join the free-slot list behind every freed one, in increasing order.
// Only the slots handed out at least once are materialised: slots[0..size)
// with slot 0 never handed out; the rest of the slot count is the list's
// tail, taken in order once no freed slot is left. This hands out the same
// slots in the same order while never touching memory for slots not yet used.
struct KESTRO_Area {
    KestroHandler handler = nullptr;    // the area's own; nullptr: the default
    KestroTable<KESTRO_Element> slots;  // the slots handed out at least once
    KestroTable<KESTRO_Links> links;    // tree areas: one per materialised slot
    int32_t slot_count = 0;             // 0, 4, 8, ... at most 16,777,216
    int32_t free_head = 0;              // most recently freed slot, 0 = none
    std::array<char, kKestroTagLength> tag{};
    bool tree = false;
};

// The manager's process-wide record: the area table and the null area.
struct KESTRO_State {
    bool initialised = false;
    KESTRO_Area null_area;  // tag "NULL KESTRO AREA", no slots, the default handler
    std::array<std::unique_ptr<KESTRO_Area>, kKestroMaxAreas + 1> areas;  // [0] unused
};

// Inline, with the record constant-initialised, because every element
// routine starts here.
inline KESTRO_State& KESTRO() {
    static constinit KESTRO_State state{};
    return state;
}

// ---- Handles ----------------------------------------------------------------

inline int32_t kestro_handle(int32_t area, int32_t slot) { return area + 128 * slot; }
inline int32_t kestro_area_part(int32_t handle) { return handle & 127; }
inline uint32_t kestro_slot_part(int32_t handle) { return static_cast<uint32_t>(handle) >> 7; }

// The live area with this number, or nullptr (out of range or free).
inline KESTRO_Area* kestro_area(int32_t area) {
    if (area < 1 || area > kKestroMaxAreas) return nullptr;
    return KESTRO().areas[static_cast<std::size_t>(area)].get();
}

// A resolved live element. The references stay valid until the element is
// deleted or its area goes.
struct KestroRef {
    KESTRO_Area* area;
    int32_t area_number;
    int32_t slot;
    KESTRO_Element* element;
    KESTRO_Links* links;  // nullptr outside tree areas
};
[[gnu::hot]] inline std::optional<KestroRef> kestro_resolve(int32_t handle) {
    const int32_t area_number = kestro_area_part(handle);
    KESTRO_Area* area = kestro_area(area_number);
    if (area == nullptr) return std::nullopt;
    const uint32_t slot = kestro_slot_part(handle);
    if (slot >= area->slots.size()) return std::nullopt;
    KESTRO_Element& element = area->slots[slot];
    if (element.is_free()) return std::nullopt;
    KESTRO_Links* links = area->tree ? &area->links[slot] : nullptr;
    return KestroRef{area, area_number, static_cast<int32_t>(slot), &element, links};
}

// ---- Error report -------------------------------------------------------------

// Reports a failure of a routine in an area (nullptr: the null area) through
// the area's handler, or the default handler. Before HINIT it writes
// "<routine>: KESTRO not initialised!" and aborts.
void kestro_report(int32_t routine, const KESTRO_Area* area, int32_t error);

// Reports against the area named by a handle's area part (the null area when
// that names no live area).
void kestro_report_handle(int32_t routine, int32_t handle, int32_t error);

// The live element of a handle; when there is none, the error is reported
// against reported_handle, or against the handle itself when that is 0.
inline std::optional<KestroRef> kestro_element_or_report(int32_t routine, int32_t handle,
                                                         int32_t error = kestro_error::ELM,
                                                         int32_t reported_handle = 0) {
    std::optional<KestroRef> ref = kestro_resolve(handle);
    if (!ref) kestro_report_handle(routine, reported_handle != 0 ? reported_handle : handle, error);
    return ref;
}

// The message a handler receives, "%.6s Area:'%.*s' Error:%d %.32s".
std::string kestro_message(int32_t routine, const KESTRO_Area* area, int32_t error);

// ---- Slots and storage ----------------------------------------------------------

// Takes a slot from the free list (growing the slot table and, in a tree area,
// the link table) and clears it. Nothing, after a TME or MEM report, on failure.
std::optional<int32_t> kestro_take_slot(int32_t routine, KESTRO_Area& area);

// Frees the element's storage and pushes its slot on the free list.
void kestro_free_slot(KESTRO_Area& area, int32_t slot);

// Grows the element's word storage to hold at least needed words (the
// manager's growth rule); new words are zero. False after a MEM report.
bool kestro_reserve_words(int32_t routine, const KestroRef& ref, int32_t needed);

// Grows the string array to hold at least needed strings. False after MEM.
bool kestro_reserve_strings(int32_t routine, const KestroRef& ref, int32_t needed);

// Sets a string's characters: first nchars of text, blank-padded. False after MEM.
bool kestro_set_string(int32_t routine, const KestroRef& ref, KESTRO_String& string,
                       std::string_view text, int32_t nchars);

// Sets a string's length keeping its first characters (new ones are 0).
// False after MEM.
bool kestro_resize_string(int32_t routine, const KestroRef& ref, KESTRO_String& string,
                          int32_t length);

// ---- Trees --------------------------------------------------------------------------

// Unlinks a slot of a tree area from its owner (nothing when it has none).
void kestro_unlink(KESTRO_Area& area, int32_t slot);

// ---- Positions --------------------------------------------------------------------

// A word or string position: 1..n as given, 0 or below counted from the end
// (0 = n + 1). The result may lie outside 1..n + 1; callers check.
inline int64_t kestro_position(int32_t iword, int32_t n) {
    return iword >= 1 ? int64_t{iword} : int64_t{n} + 1 + iword;
}

// Binary search over positions 1..n: compare(p) < 0 when the entry at p is
// smaller than the key, 0 equal, > 0 larger. True with pos = an equal
// position, else false with pos = the insertion position.
template <typename Compare>
bool kestro_sorted_search(int32_t n, Compare compare, int32_t& pos) {
    int32_t lower = 0;      // every position at or below is smaller than the key
    int32_t upper = n + 1;  // every position at or above is larger
    while (upper - lower > 1) {
        const int32_t middle = lower + (upper - lower) / 2;
        const int c = compare(middle);
        if (c == 0) {
            pos = middle;
            return true;
        }
        if (c < 0) {
            lower = middle;
        } else {
            upper = middle;
        }
    }
    pos = upper;
    return false;
}

// The sorted string searches compare a word of bytes a step; off, a byte a
// step as before, so that tests can run both on the same strings.
void kestro_set_wordwise_compares(bool on);

}  // namespace krv
