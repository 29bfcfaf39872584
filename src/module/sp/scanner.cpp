// The scanner's entry: the token's class by its first character, and the
// tokens that need no further part: newlines, words, texts, cursor input and
// the single characters.
#include "module/sp/scanner.h"

#include "database/project/files/db_module_table.h"
#include "module/sp/scanner_reading.h"
#include "system/text/charset/char_modes.h"
#include "ui/forms/input_modes.h"

namespace krv::scanning {
namespace {

constexpr int32_t kWordTooLong = 2;    // of the input processor
constexpr int32_t kTextTooLong = 10;
constexpr int32_t kCursorNotHere = 530;  // of module 99
constexpr int32_t kCursorInText = 531;

// Multibyte editions carry their characters in escape strings from "&~" to
// " &"; a word takes them whole.
bool opens_escape(int32_t c) {
    if (c != '&' || !multibyte_edition()) return false;
    const int32_t next = read_next();
    if (is_sentinel(next)) return false;
    give_back();
    return next == '~';
}

// Modules whose one-character codes take cursor input: the "@" token; the
// first four also refuse it inside a text.
bool cursor_module(bool in_text) {
    const int32_t code = current_module_code();
    const bool text_modules = code == '!' || code == '"' || code == 'N' || code == 'O';
    if (in_text) return text_modules;
    return text_modules || code == 'P' || code == 'Q' || code == 'S';
}

int32_t scan_word(int32_t c) {
    ValueText<kWordLetters>& word = scanner_values().word;
    word.length = 0;
    for (;;) {
        if (opens_escape(c)) {
            // The escape string to its closing blank and ampersand.
            int32_t previous = 0;
            while (!is_sentinel(c) && c != kNewlineCode) {
                if (!append(word, c)) return fail_input(kWordTooLong);
                if (previous == ' ' && c == '&' && word.length > 2) break;
                previous = c;
                c = read_next();
            }
            if (is_sentinel(c)) return kClassFailed;
            if (c == kNewlineCode) break;
        } else if (is_letter(c)) {
            if (!append(word, upper(c)) || !append_run(word, is_letter, upper)) return fail_input(kWordTooLong);
        } else {
            break;
        }
        c = read_next();
    }
    if (is_sentinel(c)) return kClassFailed;
    give_back();
    return kClassWord;
}

// A text in apostrophes or bars; it may run over lines, so the line buffer
// shows a token in progress while it is read.
int32_t scan_text(int32_t delimiter) {
    ScannerValues& values = scanner_values();
    ValueText<kNumberCharacters>& text = values.number;
    text.length = 0;
    values.text_delimiter = delimiter;
    ci_line_buffer().current_class = kClassText;
    const int32_t offset = ci_limits().mark_offset;
    for (;;) {
        const int32_t c = read_next();
        if (is_sentinel(c)) return kClassFailed;
        if (c == delimiter) {
            const int32_t next = read_next();
            if (is_sentinel(next)) return kClassFailed;
            if (next != delimiter) {
                give_back();
                return kClassText;
            }
        }
        bool fits = true;
        if (is_marked(c)) {
            fits = append(text, kEscapeCode) && append(text, c - offset);
        } else if (c == '@' && cursor_module(true) && QCURIN()) {
            return fail_with(99, kCursorInText);
        } else {
            fits = append(text, c);
        }
        if (!fits) return fail_input(kTextTooLong);
    }
}

int32_t scan_cursor() {
    if (cursor_module(false) && QCURIN()) return kClassCursor;
    return fail_with(99, kCursorNotHere);
}

int32_t single_character_class(int32_t c) {
    switch (c) {
        case ',': return 7;
        case '(': return 8;
        case ')': return 9;
        case '%': return 11;
        case '"': return 16;
        case '[': return 25;
        case ']': return 26;
        case '&': return kClassAmpersand;
        default: return kClassIllegal;
    }
}

int32_t scan_token(int32_t c, bool after_blank) {
    if (c == kNewlineCode) return kClassNewline;
    if (is_letter(c) || opens_escape(c)) return scan_word(c);
    if (is_digit(c)) return scan_number(c, after_blank);
    switch (c) {
        case '+':
        case '-': return scan_sign(c, after_blank);
        case '.': return scan_point(after_blank);
        case '/': return scan_name(after_blank);
        case '*': return scan_star();
        case '=': return scan_reference();
        case '\'':
        case '|': return scan_text(c);
        case '!': return scan_variable();
        case '_': return scan_underscore();
        case ':': return scan_user_attribute();
        case '@': return scan_cursor();
        default: return single_character_class(c);
    }
}

}  // namespace
}  // namespace krv::scanning

namespace krv {

namespace scanning {
namespace {
bool character_runs = true;
}  // namespace

bool character_runs_taken() { return character_runs; }
}  // namespace scanning

void ci_set_character_runs(bool on) { scanning::character_runs = on; }

[[gnu::hot]] void CISCAN(bool preceded_by_blank) {
    CiLineBuffer& line = ci_line_buffer();
    const int32_t c = line.current_char;
    // A marked character never starts a token here: the reader's caller runs
    // it as a directive.
    line.current_class = scanning::is_marked(c) ? kClassIllegal : scanning::scan_token(c, preceded_by_blank);
}

}  // namespace krv
