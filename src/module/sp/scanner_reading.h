#pragma once
// What the scanner's parts share: the reader's characters one at a time, the
// character tests, and the two ways a token fails. Each part returns the
// token's class.
#include <cstdint>

#include "module/sp/input_reader.h"
#include "module/sp/input_records.h"
#include "module/sp/scanner_values.h"
#include "runtime/messages/message_routines.h"

namespace krv::scanning {

inline int32_t read_next() {
    int32_t code = 0;
    CICHAR(code);
    return code;
}

inline void give_back() { CIUNRD(); }

// The reader gives the sentinel only after it raised an error.
inline bool is_sentinel(int32_t c) { return c == kEndOfLineSentinel; }
// A "$" escape; the sentinel lies above every marked character.
inline bool is_marked(int32_t c) { return c >= ci_limits().mark_offset; }
inline bool is_letter(int32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool is_digit(int32_t c) { return c >= '0' && c <= '9'; }
inline bool is_letter_or_digit(int32_t c) { return is_letter(c) || is_digit(c); }
inline int32_t upper(int32_t c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }
// What ends an element name.
inline bool ends_name(int32_t c) { return c == ' ' || c == kNewlineCode || is_marked(c); }

// The line buffer's class word for the point rule: the previous token's.
inline int32_t previous_class() { return ci_line_buffer().last_class; }

// An error of the input processor's module, raised through CIERR.
inline int32_t fail_input(int32_t number) {
    CIERR(number);
    return kClassFailed;
}

// An error of another module, raised at once.
inline int32_t fail_with(int32_t module, int32_t number) {
    ERROR(module, number, true);
    return kClassFailed;
}

// Appends a character when the buffer has room; false when it is full.
template <int32_t Capacity>
bool append(ValueText<Capacity>& buffer, int32_t c) {
    if (buffer.length >= Capacity) return false;
    buffer.text[static_cast<std::size_t>(buffer.length++)] = c;
    return true;
}

// Off only in tests that compare with the reader taken a character at a time.
bool character_runs_taken();

// The characters of a kind that follow in the line, appended at once as the
// reader would give them one by one: no queued text waits to come first, and
// the kinds taken so are never marked characters; the run stops at the line's
// newline. False (read past the character that did not fit) when the buffer
// is full.
template <int32_t Capacity, typename Member, typename Fold>
bool append_run(ValueText<Capacity>& buffer, Member member, Fold fold) {
    if (!character_runs_taken()) return true;
    const CiQueue& queue = ci_queue();
    if (queue.begin < queue.end || queue.overflow) return true;
    CiLineBuffer& line = ci_line_buffer();
    const int32_t from = line.read_position;
    int32_t at = from;
    bool fits = true;
    for (; at <= line.length; ++at) {
        const int32_t c = line.chars[static_cast<std::size_t>(at)];
        if (!member(c)) break;
        if (!append(buffer, fold(c))) {
            fits = false;
            ++at;
            break;
        }
    }
    if (at > from) {
        line.current_char = line.chars[static_cast<std::size_t>(at - 1)];
        line.read_position = at;
    }
    return fits;
}

inline int32_t unchanged(int32_t c) { return c; }

// Parts of CISCAN by the token's first character.
int32_t scan_number(int32_t first, bool after_blank);
int32_t scan_sign(int32_t sign, bool after_blank);
int32_t scan_reference();
int32_t scan_name(bool after_blank);
// Whether the name being scanned is where the command names a file
// (file_name_positions.cpp).
bool names_a_file();
int32_t scan_star();
int32_t scan_point(bool after_blank);
int32_t scan_variable();
int32_t scan_underscore();
int32_t scan_user_attribute();

}  // namespace krv::scanning
