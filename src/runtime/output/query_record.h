#pragma once
// The query-buffer record: the one place where the routine layer composes
// answer text. Every level of the buffer is a memory-area element of the query
// area holding one character code per word; suspended and saved levels carry
// their mode as one extra word after their last character.
#include <array>
#include <cstdint>
#include <string>

namespace krv {

// Output precisions; index 0 is column 1 (mode 1), index 1 column 2.
struct QueryPrecisionTable {
    std::array<int32_t, 2> millimetre_decimals{};
    std::array<int32_t, 2> inch_decimals{};
    std::array<int32_t, 2> fraction_denominator{};
};

// State kept by QUXBYW between calls.
struct QueryWordScan {
    static constexpr int32_t kChunkSize = 256;
    bool reload = false;      // more than a chunk remained when the chunk was loaded
    int32_t total = 0;        // buffer length when the scan started
    int32_t chunk_start = 0;  // buffer position of the chunk's first character
    int32_t chunk_length = 0;
    std::array<int32_t, kChunkSize> chunk{};
    int32_t cursor = 0;       // characters of the chunk already taken
};

struct QueryBufferRecord {
    int32_t mode = 1;
    int32_t current = 0;      // element handle of the current level
    int32_t level_stack = 0;  // element holding the handles of suspended levels, latest last
    int32_t area = 0;         // the memory area tagged "Query Area"
    QueryPrecisionTable precision;
    int32_t active_element = 0;
    // The emptied element of the last level QUFIN finished, kept to be the
    // next new level: a line composed and written costs no element made and
    // deleted. 0 when none is kept.
    int32_t spare_level = 0;
    bool first_setup_pending = true;
    QueryWordScan word_scan;
    // While a QueryTextCapture lives: the text that appends go to instead of
    // the current level.
    std::string* capture = nullptr;
    // The level that collects what the command under way writes out, 0 when
    // none does; forgotten when that level is finished or detached.
    int32_t collecting_level = 0;
    // The level holding the answer of the query command under way, 0 when
    // none does; forgotten when that level is finished or detached.
    int32_t answer_level = 0;
};

// Inline, with the record constant-initialised (plain words and a pointer: built before
// any code runs and never torn down), because every query routine starts here,
// several times for each piece of text appended.
inline QueryBufferRecord& query_buffer_record() {
    constinit static QueryBufferRecord record;
    return record;
}

// Column of the precision table for a mode: 1 in mode 1, else 2.
constexpr int32_t precision_column(int32_t mode) { return mode == 1 ? 1 : 2; }

}  // namespace krv
