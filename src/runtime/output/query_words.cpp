// QUXBYW: the buffer taken word by word through a chunk kept between calls.
#include <algorithm>

#include "runtime/output/query_append.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/charset/escape_strings.h"

namespace krv {
namespace {

// Hands the current level out one word per call, reading from a chunk of up to 256 codes in which
// control codes have become blanks. The caller's position says where to go on, while the chunk and
// cursor live in the query-buffer record. That record holds a single scan, so one scan should end
// before another starts.
void load_chunk(QueryWordScan& scan, std::span<const int32_t> level, int32_t from) {
    const int32_t left = scan.total - from;
    scan.chunk_start = from;
    scan.chunk_length = std::clamp(left, 0, QueryWordScan::kChunkSize);
    scan.reload = left > QueryWordScan::kChunkSize;
    scan.cursor = 0;
    for (int32_t i = 0; i < scan.chunk_length; ++i) {
        const int32_t c = level[static_cast<std::size_t>(from + i)];
        scan.chunk[static_cast<std::size_t>(i)] = c < ' ' ? ' ' : c;
    }
}

// Reads the level itself, since the next word may lie beyond the loaded chunk.
bool word_follows(std::span<const int32_t> level, int32_t from, int32_t total) {
    for (int32_t i = from; i < total; ++i) {
        if (level[static_cast<std::size_t>(i)] > ' ') return true;
    }
    return false;
}

}  // namespace

void QUXBYW(std::span<char> text, int32_t& length, int32_t& position) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUXBYW");
    QueryWordScan& scan = query_buffer_record().word_scan;
    const std::span<const int32_t> level = query_level_codes();
    std::fill(text.begin(), text.end(), ' ');
    length = 0;
    if (position <= 0) {
        scan.total = static_cast<int32_t>(level.size());
        load_chunk(scan, level, 0);
    } else {
        // The level may have been cut since the scan began.
        scan.total = std::min(scan.total, static_cast<int32_t>(level.size()));
        const int32_t from = std::min(position, scan.total);
        // While more text lay beyond the chunk, each call loads again from just after the last
        // word, so a word crossing the old chunk's end is not split there. Once the chunk holds
        // the rest of the level, moving the cursor is enough.
        if (scan.reload || from < scan.chunk_start || from > scan.chunk_start + scan.chunk_length) {
            load_chunk(scan, level, from);
        } else {
            scan.cursor = from - scan.chunk_start;
        }
    }

    const std::span<const int32_t> rest(scan.chunk.data() + scan.cursor,
                                        static_cast<std::size_t>(scan.chunk_length - scan.cursor));
    int32_t start = 0;
    int32_t end = 0;
    int32_t width = 0;
    if (!CHMBAW(rest, start, end, width)) {
        position = 0;
        return;
    }
    // A word longer than text is cut, but the cursor below still passes its real end, so the
    // remainder does not come back as another word.
    const auto count = std::min(static_cast<std::size_t>(end - start + 1), text.size());
    for (std::size_t i = 0; i < count; ++i) {
        text[i] = static_cast<char>(rest[static_cast<std::size_t>(start - 1) + i]);
    }
    length = static_cast<int32_t>(count);
    // end counts from 1 within rest, so it equals the characters used up: for two blanks and AB it
    // is 4, and position lands just after the B.
    scan.cursor += end;
    position = scan.chunk_start + scan.cursor;
    if (!word_follows(level, position, scan.total)) position = 0;
}

}  // namespace krv
