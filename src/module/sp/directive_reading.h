#pragma once
// What the directives share to read their text from the line and to say how
// they ended.
#include <cstdint>

#include "module/sp/input_reader.h"
#include "module/sp/input_records.h"

namespace krv {

inline constexpr int32_t kMaxNumberDigits = 12;
// A directive after which the line goes on.
inline constexpr int32_t kClassDirectiveGoesOn = -1;

inline int32_t directive_upper(int32_t code) { return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code; }
inline bool directive_digit(int32_t code) { return code >= '0' && code <= '9'; }
inline bool directive_letter(int32_t code) { return directive_upper(code) >= 'A' && directive_upper(code) <= 'Z'; }
inline bool marked_as(int32_t code, int32_t letter) { return code == letter + ci_limits().mark_offset; }
inline bool any_marked(int32_t code) { return code >= ci_limits().mark_offset && code != kEndOfLineSentinel; }
inline int32_t marked_code(int32_t letter) { return letter + ci_limits().mark_offset; }

// A decimal number from the reader's current character on; the character
// after it is given back. False for more than 12 digits or a value past
// 32 bits.
inline bool read_directive_number(int32_t& code, int64_t& value) {
    value = 0;
    int32_t digits = 0;
    while (directive_digit(code)) {
        if (++digits > kMaxNumberDigits) return false;
        value = value * 10 + (code - '0');
        CICHAR(code);
    }
    return digits > 0 && value <= INT32_MAX;
}

inline void end_directive(int32_t token_class) { ci_line_buffer().current_class = token_class; }

// Done: the rest of the line and the tokens before the directive go.
inline void directive_done() {
    CIDISC();
    end_directive(kClassEmptyLine);
}

inline void directive_failed(int32_t message) {
    CIERR(message);
    end_directive(kClassFailed);
}

// A file the file layer refuses: (44, 33) with its status, the line ended.
void refuse_directive_file();

// The engine's side of the directives (engine_directives.cpp): the running
// macro ended when there is one ($.); the active scopes listed ($QM); the
// suspended macro resumed, the running one suspended ($M+, $M-); every
// level's file closed and the current scope abandoned ($MK).
bool end_running_macro();
void engine_scope_listing();
void resume_macro();
void suspend_macro();
void abandon_every_level();

}  // namespace krv
