#pragma once
// The kernel's control record: the values the kernel was configured with, the
// user on whose behalf it works, the scratch areas the layers share, the error
// list, the mark counters, the switches read from the environment and the
// cache statistics. The error code and its text are not here: they live in
// the interface's error state (db_set_error), the one home of both.
#include <array>
#include <cstdint>
#include <vector>

#include "support/lasting_record.h"

namespace krv {

inline constexpr int32_t kDb5UserNameWords = 11;
inline constexpr int32_t kDb5UserNameCharacters = 4 * kDb5UserNameWords;
// The error of a user name longer than its field.
inline constexpr int32_t kDb5UserNameTooLong = 537;
inline constexpr int32_t kDb5JunkAreaWords = 2048;
inline constexpr int32_t kDb5ErrorListStep = 1024;
inline constexpr int32_t kDb5HighestTypeCode = 16;

// The configured values, each with its default. Every layer reads what it
// needs from here; the layers' starts are also handed theirs.
struct Db5Settings {
    int32_t junk_token = 0;          // file token of the page layer's temporary file
    int32_t incore_pages = 500;      // page frames
    int32_t page_size = 512;         // words per page
    int32_t table_size = 512;        // database table size: checked and kept
    int32_t lookup_size = 1000;      // reference cache of the current-element layer
    int32_t stack_depth = 20;        // entries of one current-element stack
    int32_t stack_count = 50;        // current-element stacks
    int32_t session_cache_size = 10;
};

// Counts since the last db5_get_statistics of how the current-element layer
// found an element by reference; the page layer counts its answers to page
// requests in its own view.
struct Db5Statistics {
    int32_t found_as_current = 0;
    int32_t found_on_current_stack = 0;
    int32_t found_in_other_stack = 0;
    int32_t found_in_reference_cache = 0;
    int32_t found_the_hard_way = 0;  // through the index table
};

// One element refused by an operation that visits many.
struct Db5ErrorListEntry {
    std::array<int32_t, 2> reference{};
    int32_t code = 0;
    int32_t claim_value = 0;  // the holder, for claim errors; else 0
};
static_assert(sizeof(Db5ErrorListEntry) == 16);

struct Db5Control {
    // The user's name packed four characters to a word, first character in
    // the high byte, zero-filled.
    std::array<int32_t, kDb5UserNameWords> user_name{};
    int32_t user_name_words = 0;
    int32_t user_number = 0;

    Db5Settings settings;

    std::vector<int32_t> work_page;          // page_size words, zeroed at start
    std::vector<int32_t> junk_area;          // shared with the current-element layer
    std::vector<int32_t> element_list_area;  // grown by the current-element layer

    // The error list: its size is its capacity, grown in steps of 1,024.
    std::vector<Db5ErrorListEntry> error_list;
    int32_t last_error_index = -1;   // -1: empty
    int32_t error_read_cursor = -1;  // next entry the readers return

    int32_t current_mark = 0;
    int32_t highest_mark = 0;
    int32_t first_temp_page_of_mark = -1;  // the page layer's, kept across its resets

    bool always_merge = false;    // DB_MERGE: merge entry by entry
    bool frame_trampling = false; // DB_TRAMPLE: frames cleared before reuse

    // Items of an attribute data type (index: the type code, 2 to 16) that one
    // storage word holds.
    std::array<float, kDb5HighestTypeCode + 1> items_per_word{};

    Db5Statistics statistics;

    // "INTERNAL CONSISTENCY ERROR" reports since the kernel started: damage
    // caught, which the end of the session tells a script of.
    int32_t consistency_reports = 0;
};

// The one control record. It outlives every other record, since the kernel
// may be finished while the process ends.
inline Db5Control& db5_control() {
    static LastingRecord<Db5Control> record;
    return record.get();
}

}  // namespace krv
