// Reading the current level back: characters, lines, counted texts, words and
// the column of the next character.
#include <algorithm>
#include <array>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "runtime/output/query_append.h"
#include "runtime/output/query_lines.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/int_text_routines.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

// Splits the codes of the query buffer's current level into lines and copies parts of them into
// storage that the caller owns. The splitting is done in query_next_line, which keeps no state:
// the caller holds the position, starts it at 0 and hands it back unchanged for the next line.
// QUGTLN supplies that function with the current level and mode, and QUGET loops over QUGTLN to
// join the lines into one counted text. Copies are cut to the room in the receiver. Only QURMLF
// and QUCOL set out to change the level.
constexpr int32_t kLineLimit = 256;

// Counts arrive as signed numbers, so they are clamped in 64 bits before the cast: -3 gives 0
// instead of a huge size, and 500 against a limit of 80 gives 80.
std::size_t bounded(int64_t n, std::size_t limit) {
    return static_cast<std::size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(limit)));
}

// Copies a line into the receiver; answers the characters written.
int32_t copy_line(std::span<const int32_t> text, const QueryLine& line, std::span<int32_t> receiver) {
    if (line.blank) {
        receiver[0] = ' ';
        return 1;
    }
    const auto count = static_cast<std::size_t>(line.count);
    std::copy_n(text.begin() + line.start, count, receiver.begin());
    // The '$' takes the place of the line's last character. That character is not lost, because
    // query_next_line has stepped the position back by one and the next line starts with it.
    if (line.continued) receiver[count - 1] = '$';
    return line.count;
}

// The offset of the first new-line code among n codes, or n. Lines are long
// and new lines rare: codes are compared eight at a time where the processor
// has vector compares.
int32_t find_new_line(const int32_t* codes, int32_t n) {
    int32_t i = 0;
#ifdef __SSE2__
    const __m128i new_line = _mm_set1_epi32(kQueryNewLine);
    // Only whole blocks of eight within n are loaded, so nothing is read past the end. A hit says
    // only that the block holds a new line; the loop below finds where. With 20 codes and a new
    // line at 13, the block at 8 stops this loop and the next one walks from 8 to 13. It also
    // covers the last codes that fill no block.
    for (; i + 8 <= n; i += 8) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(codes + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(codes + i + 4));
        const __m128i found = _mm_or_si128(_mm_cmpeq_epi32(low, new_line), _mm_cmpeq_epi32(high, new_line));
        if (_mm_movemask_epi8(found) != 0) break;
    }
#endif
    for (; i < n; ++i) {
        if (codes[i] == kQueryNewLine) return i;
    }
    return n;
}

}  // namespace

QueryLine query_next_line(std::span<const int32_t> text, int32_t max, int32_t mode, int32_t& position) {
    QueryLine line;
    const auto length = narrow<int32_t>(text.size());
    position = std::clamp(position, 0, length);
    line.start = position;
    if (position == length) return line;
    // At least one character per line, or a caller looping over the lines
    // would never get past the first.
    const int32_t limit = std::max(max, 1);
    // A new line is looked for one character beyond the limit: it ends a
    // full line without splitting it.
    const int32_t reach = static_cast<int32_t>(std::min<int64_t>(int64_t{limit} + 1, length - position));
    const int32_t before_new_line = find_new_line(text.data() + position, reach);
    if (before_new_line < reach) {
        line.count = before_new_line;
        // The new line is stepped over but not counted: in "AB", new line, "C" the first line has
        // count 2 and the next starts at 3. A new line that ends the text therefore opens no
        // further line.
        position += before_new_line + 1;
        // An empty line must not have count 0, because QUGTLN and QUGET take that as the end of
        // the text.
        if (line.count == 0) {
            line.blank = true;
            line.count = 1;
        }
        return line;
    }
    line.count = std::min(reach, limit);
    position += line.count;
    // With max 5 and mode 1, "ABCDEFGH" gives a continued line of count 5 and position 4, written
    // by copy_line as "ABCD$"; the next line is "EFGH". A line of one character is never
    // continued, since stepping back would leave the position where it was and a caller's loop
    // would not end.
    if (line.count == limit && position < length && (mode == 1 || mode == 3) && line.count >= 2) {
        line.continued = true;
        --position;
    }
    return line;
}

std::string query_line_text(std::span<const int32_t> text, const QueryLine& line) {
    if (line.blank) return std::string(1, ' ');
    std::string bytes(static_cast<std::size_t>(line.count), ' ');
    const auto from = text.begin() + line.start;
    std::transform(from, from + line.count, bytes.begin(), [](int32_t c) { return static_cast<char>(c); });
    return bytes;
}

// On entry n is the number of characters wanted from the start of the level, on return the number
// copied.
void QUXSTA(std::span<int32_t> text, int32_t& n) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUXSTA");
    const std::span<const int32_t> level = query_level_codes();
    const std::size_t count = bounded(n, std::min(level.size(), text.size()));
    std::copy_n(level.begin(), count, text.begin());
    n = static_cast<int32_t>(count);
}

// Takes the last n characters in their own order: 2 from a level "ABCDE" gives "DE".
void QUXSTP(int32_t n, std::span<int32_t> text, int32_t& count) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUXSTP");
    const std::span<const int32_t> level = query_level_codes();
    const std::size_t taken = bounded(n, std::min(level.size(), text.size()));
    std::copy(level.end() - static_cast<std::ptrdiff_t>(taken), level.end(), text.begin());
    count = static_cast<int32_t>(taken);
}

void QUXSTR(std::span<char> text, int32_t& length) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUXSTR");
    const std::span<const int32_t> level = query_level_codes();
    const std::size_t count = std::min({level.size(), text.size(), std::size_t{kLineLimit}});
    for (std::size_t i = 0; i < count; ++i) text[i] = static_cast<char>(level[i]);
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(count), text.end(), ' ');
    // Only the copied characters are measured, not the blanks filled in behind them.
    length = LENTRM(std::string_view(text.data(), count));
}

void QUGTLN(int32_t max, std::span<int32_t> line, int32_t& count, int32_t& position) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUGTLN");
    count = 0;
    if (line.empty()) return;
    const std::span<const int32_t> level = query_level_codes();
    // The limit never exceeds the receiver, and the receiver has at least one element here, so the
    // line fits even when query_next_line raises a max below 1 to 1.
    const auto limit = static_cast<int32_t>(std::min<int64_t>(max, static_cast<int64_t>(line.size())));
    const QueryLine next = query_next_line(level, limit, query_mode(), position);
    if (next.count > 0) count = copy_line(level, next, line);
}

// Element 0 of counted receives the length and the text starts at element 1, so a capacity of 5
// holds at most 4 characters. With bit 0 of flags set the codes are copied as they stand, new
// lines included; otherwise the lines are joined with a blank between them.
void QUGET(std::span<int32_t> counted, int32_t capacity, bool& cut, int32_t flags) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUGET");
    const int32_t length = HQLNIR(query_current_level());
    const auto room = static_cast<int32_t>(bounded(capacity, counted.size()));
    cut = false;
    if (room < 1) {
        cut = length > 0;
        return;
    }
    const std::span<int32_t> text = counted.subspan(1);
    if ((flags & 1) != 0) {
        int32_t n = length;
        if (n > room - 1) {
            n = room - 1;
            cut = true;
        }
        if (n > 0) {
            std::copy_n(query_level_codes().begin(), n, text.begin());
            // Only a new line in the last copied place is dropped; those further in stay in the
            // text.
            if (text[static_cast<std::size_t>(n - 1)] == kQueryNewLine) --n;
            if (UQMBYT() > 0) n = CHMBTR(text.first(static_cast<std::size_t>(n)), room - 1);
        }
        counted[0] = std::max(n, 0);
        return;
    }
    std::array<int32_t, kLineLimit> line;
    int32_t next_free = 1;
    int32_t position = 0;
    bool first = true;
    for (;;) {
        int32_t count = 0;
        QUGTLN(kLineLimit, line, count, position);
        if (count == 0) break;
        const int32_t gap = first ? 0 : 1;
        // A line is taken whole or not at all, and the first that is refused ends the joining.
        if (next_free + gap + count >= room) break;
        if (gap != 0) counted[static_cast<std::size_t>(next_free)] = ' ';
        std::copy_n(line.begin(), count, counted.begin() + next_free + gap);
        next_free += gap + count;
        first = false;
    }
    // next_free counts from element 1, hence the subtraction. The lines "AB", an empty one and "C"
    // move it from 1 to 3, 5 and 7, which makes 6 characters: "AB", three blanks and "C".
    int32_t joined = next_free - 1;
    UTSTRP(text.first(static_cast<std::size_t>(joined)), joined);
    counted[0] = joined;
}

void QURMLF() {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QURMLF");
    const int32_t current = query_current_level();
    const std::span<const int32_t> level = query_level_codes();
    // The test for an empty level has to come first, as back() needs at least one element.
    if (!level.empty() && level.back() == kQueryNewLine) HPUTI1(current, -1, ' ');
}

// Columns count from 1. After "AB", new line, "CDE" the search from the end passes three
// characters, so the answer is 4; an empty level or one that ends in a new line gives 1.
int32_t QUNQPS() {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUNQPS");
    const std::span<const int32_t> level = query_level_codes();
    const auto last = std::find(level.rbegin(), level.rend(), kQueryNewLine);
    return static_cast<int32_t>(last - level.rbegin()) + 1;
}

void QUCOL(int32_t column) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QUCOL");
    const int32_t at = QUNQPS();
    // Moves forward only: from column 4, a request for 10 adds 6 blanks, and a request for 4 or
    // less adds nothing.
    if (column > at) QADNC(' ', column - at);
}

}  // namespace krv
