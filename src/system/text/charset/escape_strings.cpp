/*
 * Measures, splits and cuts texts in which double-byte characters stand as pairs between the
 * opener "&~" and the closer " &". CHMBT6 and CHMB6T convert between that form and one code per
 * character; the other routines find words and segments, count columns, or shorten a text so that
 * an escape cut in two is closed again. A pair takes two columns and the marks none, so the bytes
 * inside an escape equal its columns. Positions handed to callers count from 1, while the code
 * works with indexes from 0.
 */
#include "system/text/charset/escape_strings.h"

#include <algorithm>

#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_walk.h"

namespace krv {

using fecs::as_int;
using fecs::closer_at;
using fecs::closer_of;
using fecs::code_at;
using fecs::opener_at;
using fecs::Piece;
using fecs::Step;
using fecs::Walker;

namespace {

constexpr int32_t kNewLine = 10;

// 256 x first + second; words that are no bytes wrap rather than overflow.
int32_t pair_code(int32_t first, int32_t second) {
    // For the bytes 36 and 34 this gives 9250, which CHMB6T splits back into 36 and 34.
    return static_cast<int32_t>(static_cast<uint32_t>(first) * 256u + static_cast<uint32_t>(second));
}

template <class Text>
int32_t display_length(Text text, std::string_view routine) {
    Walker<Text> walker(text, routine);
    int32_t columns = 0;
    Step step;
    while (walker.next(step)) {
        if (step.piece == Piece::single) columns += 1;
        if (step.piece == Piece::pair) columns += 2;
    }
    return columns;
}

template <class Text>
bool next_word(Text text, std::string_view routine, int32_t& start, int32_t& end, int32_t& width) {
    // All three results stay 0 until a whole word is found, so an unterminated escape leaves no
    // half-filled answer.
    start = end = width = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && code_at(text, i) == fecs::kBlank) ++i;
    if (i == n) return false;
    const std::size_t first = i;
    int32_t columns = 0;
    const bool follow_escapes = multibyte_edition();
    while (i < n && code_at(text, i) != fecs::kBlank) {
        // An escape is jumped over as a unit, so a blank among its bytes does not end the word.
        if (follow_escapes && opener_at(text, i)) {
            std::size_t closer = closer_of(text, i + 2);
            if (closer == n) {
                fecs::report_unterminated_escape(routine);
                return false;
            }
            if (closer == i + 2) fecs::report_empty_escape(routine);
            columns += as_int(closer - (i + 2));
            i = closer + 2;
        } else {
            ++columns;
            ++i;
        }
    }
    // The index just past the word, read as counted from 1, is the word's last position: in "
    // ab&~WXYZ &" the word runs from 3 to 12 and is 6 columns wide.
    start = as_int(first + 1);
    end = as_int(i);
    width = columns;
    return true;
}

}  // namespace

int32_t CHMBT6(std::span<const int32_t> text, std::span<int32_t> codes) {
    Walker walker(text, "CHMBT6");
    std::size_t count = 0;
    Step step;
    while (walker.next(step)) {
        if (count == codes.size()) continue;  // walked on only for the diagnostics
        if (step.piece == Piece::single) codes[count++] = step.first;
        if (step.piece == Piece::pair) codes[count++] = pair_code(step.first, step.second);
    }
    return as_int(count);
}

int32_t CHMB6T(std::span<const int32_t> codes, std::span<int32_t> text) {
    const std::size_t capacity = text.size();
    std::size_t length = 0;
    bool inside = false;
    auto put = [&](int32_t a, int32_t b) {
        text[length++] = a;
        text[length++] = b;
    };
    for (int32_t code : codes) {
        // Codes up to 256 go in as single words and close an open escape first. When that closer
        // does not fit, the loop ends with inside still set and the step after it closes the
        // escape.
        if (code <= 256) {
            if (inside) {
                if (length + 2 > capacity) break;
                put(fecs::kBlank, fecs::kAmpersand);
                inside = false;
            }
            if (length + 1 > capacity) break;
            text[length++] = code;
        } else {
            // An escape is opened only together with its first pair.
            if (length + (inside ? 2 : 4) > capacity) break;
            if (!inside) put(fecs::kAmpersand, fecs::kTilde);
            inside = true;
            put(code / 256, code % 256);
        }
    }
    if (inside) {
        // With capacity 6 the opener and two pairs fill the text; the length falls back to 4 and
        // the closer takes words 5 and 6.
        if (length + 2 > capacity) length -= 2;  // the last pair gives way to the closer
        put(fecs::kBlank, fecs::kAmpersand);
    }
    return as_int(length);
}

int32_t CHMBLG(std::span<const int32_t> text) { return display_length(text, "CHMBLG"); }

int32_t CHMBCL(std::string_view text) { return display_length(text, "CHMBCL"); }

int32_t CHMBDW(std::span<const int32_t> codes) {
    int32_t widest = 0;
    int32_t line = 0;
    for (int32_t code : codes) {
        if (code == kNewLine) {
            line = 0;
            continue;
        }
        line += code > 256 ? 2 : 1;
        widest = std::max(widest, line);
    }
    return widest;
}

// Each call moves position past the segment it answers, so repeated calls walk the text: "ab&~XY
// &c" gives 1..2, then 3..8, then 9..9 and position 10. Segments of an unwanted kind are passed
// over and also move it.
bool CHMBXA(std::span<const int32_t> text, int32_t& position, int32_t& start, int32_t& end,
            int32_t wanted, int32_t& found) {
    const std::size_t n = text.size();
    if (wanted != kSegmentPlain && wanted != kSegmentEscape) wanted = kSegmentAny;
    std::size_t at = position < 1 ? 0 : static_cast<std::size_t>(position - 1);
    while (at < n) {
        std::size_t last;  // last index of the segment
        std::size_t next;
        int32_t kind;
        if (opener_at(text, at)) {
            kind = kSegmentEscape;
            std::size_t closer = closer_of(text, at + 2);
            if (closer == n) {
                fecs::report_unterminated_escape("CHMBXA");
                // Without a closer the escape is taken to run to the end of the text and still
                // counts as a segment.
                last = n - 1;
                next = n;
            } else {
                if (closer == at + 2) fecs::report_empty_escape("CHMBXA");
                last = closer + 1;
                next = closer + 2;
            }
        } else {
            kind = kSegmentPlain;
            next = at;
            while (next < n && !opener_at(text, next)) ++next;
            // No opener stands at the first index, so next has moved by at least one and last
            // cannot fall before it.
            last = next - 1;
        }
        if (wanted == kSegmentAny || wanted == kind) {
            start = as_int(at + 1);
            end = as_int(last + 1);
            found = kind;
            position = as_int(next + 1);
            return true;
        }
        at = next;
        position = as_int(next + 1);
    }
    start = end = found = 0;
    return false;
}

bool CHMBXW(std::string_view text, int32_t& start, int32_t& end, int32_t& width) {
    return next_word(text, "CHMBXW", start, end, width);
}

bool CHMBAW(std::span<const int32_t> text, int32_t& start, int32_t& end, int32_t& width) {
    return next_word(text, "CHMBAW", start, end, width);
}

int32_t CHMBTR(std::span<int32_t> text, int32_t limit) {
    const std::size_t n = text.size();
    if (limit <= 0) return 0;
    const auto room = static_cast<std::size_t>(limit);
    if (room >= n || !multibyte_edition()) return as_int(std::min(room, n));
    std::span<const int32_t> words = text;
    // Every word up to i is kept, so i is also the length kept so far.
    std::size_t i = 0;
    bool inside = false;
    while (i < n) {
        if (!inside && opener_at(words, i)) {
            // An empty escape goes as one piece; otherwise the opener, the
            // first pair and room for a closer, taking the first four words.
            bool empty = closer_at(words, i + 2);
            // Room for a closer is demanded before opening, so the pair later given up for the
            // closer is never the first one.
            if (i + (empty ? 4 : 6) > room) break;
            i += 4;
            inside = !empty;
            continue;
        }
        const bool closing = inside && closer_at(words, i);
        const std::size_t need = inside ? 2 : 1;  // a pair or the closer; a character
        if (i + need > room) break;
        if (closing) inside = false;
        i += need;
    }
    if (inside) {
        // The last pair taken becomes the closer: "&~AABBCC &" cut to 8 takes three pairs, then
        // turns CC into the closer and leaves "&~AABB &".
        text[i - 2] = fecs::kBlank;
        text[i - 1] = fecs::kAmpersand;
    }
    return as_int(i);
}

// A true answer may come with taken 0 and next 1, when not even the first character or pair fits,
// so a caller that loops must check taken.
bool CHMBSS(std::span<char> text, int32_t columns, int32_t& next, std::span<char> result,
            int32_t& written, int32_t& taken) {
    next = written = taken = 0;
    const std::size_t n = text.size();
    if (n == 0 || columns < 1 || static_cast<std::size_t>(columns) > n) return false;
    const auto wanted = static_cast<std::size_t>(columns);
    const std::size_t room = result.size();
    const std::string_view source(text.data(), n);
    const bool follow_escapes = multibyte_edition();

    auto finish = [&](std::size_t bytes, std::size_t cols, std::size_t next_index) {
        std::fill(result.begin() + static_cast<std::ptrdiff_t>(bytes), result.end(), ' ');
        written = as_int(bytes);
        taken = as_int(cols);
        next = as_int(next_index + 1);
        return true;
    };

    bool opener_within = false;
    for (std::size_t j = 0; follow_escapes && j + 1 < wanted; ++j) opener_within |= opener_at(source, j);
    // Without an opener in the part wanted, one byte is one column and a plain copy is enough.
    if (!opener_within) {
        std::size_t count = std::min(wanted, room);
        // The "&" of an opener just past the cut goes with its escape.
        if (follow_escapes && count > 0 && opener_at(source, count - 1)) --count;
        std::copy_n(text.begin(), count, result.begin());
        return finish(count, count, count);
    }

    std::size_t i = 0;      // bytes of the source consumed
    std::size_t bytes = 0;  // bytes of the result written
    std::size_t cols = 0;
    while (i < n && cols < wanted) {
        if (!opener_at(source, i)) {
            if (bytes == room) break;
            result[bytes++] = text[i++];
            ++cols;
            continue;
        }
        const std::size_t closer = closer_of(source, i + 2);
        // An opener at the very end of the text also puts closer at i + 2, hence the test against
        // n.
        if (closer == i + 2 && closer != n) fecs::report_empty_escape("CHMBSS");
        const std::size_t inner = closer - (i + 2);
        const std::size_t whole = (closer == n ? n : closer + 2) - i;
        if (cols + inner <= wanted && bytes + whole <= room) {
            std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(i), whole,
                        result.begin() + static_cast<std::ptrdiff_t>(bytes));
            bytes += whole;
            cols += inner;
            i += whole;
            continue;
        }
        // Cut the escape after as many whole pairs as fit, close it in the
        // result and reopen it in the source before the first pair left.
        std::size_t pairs = std::min((wanted - cols) / 2, inner / 2);
        // The result's own opener and closer take four bytes; testing first keeps the unsigned
        // subtraction from wrapping.
        if (room - bytes < 4) pairs = 0;
        else pairs = std::min(pairs, (room - bytes - 4) / 2);
        if (pairs == 0) break;
        const std::size_t taken_bytes = 2 * pairs;
        result[bytes++] = '&';
        result[bytes++] = '~';
        std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(i + 2), taken_bytes,
                    result.begin() + static_cast<std::ptrdiff_t>(bytes));
        bytes += taken_bytes;
        result[bytes++] = ' ';
        result[bytes++] = '&';
        // The new opener overwrites the last pair taken, which is already in the result. With 4
        // columns wanted from "&~AABBCC &" and room for 8 bytes, the result is "&~AABB &", the
        // source becomes "&~AA&~CC &" and next is 5, where a following call finds "&~CC &".
        const std::size_t reopened = i + taken_bytes;
        text[reopened] = '&';
        text[reopened + 1] = '~';
        return finish(bytes, cols + taken_bytes, reopened);
    }
    return finish(bytes, cols, i);
}

}  // namespace krv
