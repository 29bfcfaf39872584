#pragma once
// The lookup table's own state and the services its files share: the page
// layout, the frames with their lookup and clock, and the swap file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <vector>

#include "database/kernel/lookup_tables/lookup_table.h"

namespace krv {

using DtKey = std::array<int32_t, 2>;

// A failure inside the table's routines: its status, caught at the entry point.
struct DtFailure {
    int32_t status;
};
[[noreturn]] inline void dt_fail(int32_t status) { throw DtFailure{status}; }

inline constexpr int32_t kDtHeaderWords = 4;
inline constexpr int32_t kDtEntryWords = 4;

// Frame flags.
inline constexpr uint8_t kDtModified = 1;   // M: changed since it was read
inline constexpr uint8_t kDtUsed = 2;       // LU: used since the clock last passed
inline constexpr uint8_t kDtLocked = 4;     // L: the root, or a page a put holds
inline constexpr uint8_t kDtWritten = 8;    // W: its page is in the swap file

struct DtFrame {
    std::vector<int32_t> words;  // the page; empty until first used
    int32_t page = 0;            // 0: holds no page
    uint8_t flags = 0;
};

// A page's words seen through its layout: a header of page number, level and
// number of entries, then entries of a key (two words) and, in a leaf, the
// value (two words) or, above level 0, the child's page number.
class DtPage {
public:
    explicit DtPage(std::span<int32_t> words) : words_(words) {}
    int32_t number() const { return words_[0]; }
    int32_t level() const { return words_[1]; }
    int32_t count() const { return words_[2]; }
    void set_count(int32_t count) { words_[2] = count; }
    DtKey key(int32_t i) const { return {word(i, 0), word(i, 1)}; }
    void set_key(int32_t i, const DtKey& key) {
        word(i, 0) = key[0];
        word(i, 1) = key[1];
    }
    DtKey value(int32_t i) const { return {word(i, 2), word(i, 3)}; }
    void set_value(int32_t i, const DtKey& value) {
        word(i, 2) = value[0];
        word(i, 3) = value[1];
    }
    int32_t child(int32_t i) const { return word(i, 2); }
    // The words of entries first to last - 1.
    std::span<int32_t> entries(int32_t first, int32_t last) const {
        return words_.subspan(offset(first), static_cast<std::size_t>(last - first) * kDtEntryWords);
    }
    // The position of the greatest entry not above key, 0 when every entry is
    // above it (a key beyond the last entry takes the fast path).
    int32_t floor(const DtKey& key) const;

private:
    static std::size_t offset(int32_t i) {
        return static_cast<std::size_t>(kDtHeaderWords + i * kDtEntryWords);
    }
    int32_t& word(int32_t i, int32_t w) const { return words_[offset(i) + static_cast<std::size_t>(w)]; }
    std::span<int32_t> words_;
};

struct DtLookupPair {
    int32_t page = -1;
    int32_t frame = -1;
};

// One bucket of the page lookup: its own pair and a chain of overflow pairs.
struct DtBucket {
    DtLookupPair first;
    std::vector<DtLookupPair> overflow;
};

// A step of a put's descent: the position taken in the page, and the page by
// its number (its frame may be taken for another page when frames are few).
struct DtPathStep {
    int32_t position = 0;
    int32_t page = 0;
};

struct DtTable {
    bool started = false;
    int32_t page_counter = 0;  // pages made; numbers run from 1
    int32_t root_page = 0;     // 0: no root
    int32_t root_frame = -1;
    int32_t page_size = 0;
    int32_t frame_count = 0;
    int32_t swap_token = 0;
    int32_t clock = -1;             // the frame the clock passed last
    int32_t highest_written = 0;    // the swap file holds pages 1 to this
    int32_t lookup_entries = 0;
    int32_t lookup_links = 0;
    std::vector<DtPathStep> path;          // room for twice the frames
    int32_t path_depth = 0;                // the steps of a put in progress
    std::vector<int32_t> held;             // the frames a put locked
    std::vector<int32_t> swapped_out;      // per level
    std::vector<DtFrame> frames;
    std::vector<DtBucket> lookup;
    std::optional<DtKey> last_given;  // the key the walk gave out last
    bool walk_ended = false;

    int32_t capacity() const { return page_size / kDtEntryWords - 1; }
    // Levels beyond the path's room cannot be descended.
    int32_t deepest_level() const { return 2 * frame_count - 1; }
};

DtTable& dt_table();

// The page held by frame f.
inline DtPage dt_page(int32_t frame) {
    return DtPage(dt_table().frames[static_cast<std::size_t>(frame)].words);
}
inline DtFrame& dt_frame(int32_t frame) { return dt_table().frames[static_cast<std::size_t>(frame)]; }

// Empties the frames, the lookup and the counters (the swap file is reused
// from its first record).
void dt_reset();
// The frame that holds the page, -1 when none.
int32_t dt_find_frame(int32_t page);
// The frame of the page, read from the swap file when it is not in one.
int32_t dt_fetch(int32_t page);
// A new empty page at the level, in a frame of its own, marked changed.
int32_t dt_new_page(int32_t level);
// Writes the page in the frame to the swap file, with every page below it not
// yet there, so that the file has no holes.
void dt_write_frame(int32_t frame);
// Writes every frame that is changed or not yet in the swap file.
void dt_write_all_frames();
// Reads page number page from the swap file into words (a buffer of the page
// size) and checks its header.
void dt_read_swapped(int32_t page, std::span<int32_t> words);
// Clears the locks a put took, the root's excepted.
void dt_unlock_path();

// Runs body, which answers a status, turning a failure into its status; the
// frames of a put's path are unlocked afterwards in every case.
template <class Body>
void dt_run(int32_t& status, Body&& body) {
    try {
        status = body();
    } catch (const DtFailure& failure) {
        status = failure.status;
    } catch (const std::bad_alloc&) {
        status = kDtNoMemory;
    }
    dt_unlock_path();
}

}  // namespace krv
