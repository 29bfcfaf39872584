// Element names after "/" and "*", point names, variable names, underscore
// names and the ":" names of user-defined attributes.
#include "database/dictionary/user_attributes.h"
#include "language/macro/command_engine.h"
#include "module/sp/scanner.h"
#include "module/sp/scanner_reading.h"
#include "system/text/charset/char_modes.h"

namespace krv::scanning {

namespace {

constexpr int32_t kNameTooLong = 6;  // of the input processor
constexpr int32_t kFileNameTooLong = 67;
constexpr int32_t kStarTextTooLong = 7;
constexpr int32_t kVariableNameTooLong = 29;  // of module 46
constexpr int32_t kVariableWithoutLetter = 59;
constexpr int32_t kUnderscoreWithoutLetter = 60;
constexpr int32_t kUnderscoreNameTooLong = 61;
constexpr int32_t kPointNameTooLong = 63;
constexpr int32_t kUserAttributeUnknown = 532;  // of module 99

// The first characters of a name that a "*" stands for literally: "/*" is
// the world.
constexpr int32_t kLiteralStarLength = 1;

// Makes a message of the engine's module pending: the token goes on.
void make_pending(int32_t number) { ZEKSER(ZEKCEO(46, number, false)); }

// The rest of an element name up to a blank, a newline or an escape; a "*"
// after its second character stands for the star text.
// A name where a command names a file may be as long as the file layer
// takes; any other names an element.
[[gnu::hot]] int32_t read_name_rest(ValueText<kFileNameCharacters>& name) {
    const std::string& star = ci_line_buffer().star_text;
    const bool file_name = names_a_file();
    const int32_t longest = file_name ? kFileNameCharacters : kNameCharacters;
    const int32_t too_long = file_name ? kFileNameTooLong : kNameTooLong;
    const auto add = [&](int32_t c) { return name.length < longest && append(name, c); };
    for (;;) {
        const int32_t c = read_next();
        if (is_sentinel(c)) return kClassFailed;
        if (ends_name(c)) break;
        if (c == '*' && name.length > kLiteralStarLength) {
            for (const char s : star)
                if (!add(static_cast<unsigned char>(s))) return fail_input(kStarTextTooLong);
        } else if (!add(c)) {
            return fail_input(too_long);
        }
    }
    give_back();
    return kClassName;
}

// Upper-case letters and digits up to a buffer's capacity; the character
// after them is left in c.
template <int32_t Capacity>
bool read_short_name(int32_t& c, ValueText<Capacity>& buffer) {
    while (is_letter_or_digit(c)) {
        if (!append(buffer, upper(c))) return false;
        c = read_next();
    }
    return true;
}

// Ends a name token on the character after it.
int32_t end_on(int32_t c, int32_t token_class) {
    if (is_sentinel(c)) return kClassFailed;
    give_back();
    return token_class;
}

template <int32_t Capacity>
void set_name_insert(const ValueText<Capacity>& buffer) {
    MRSNNM(1, buffer.view(), buffer.length);
}

// The name characters of a user-defined attribute (a multibyte escape string
// from "&~" to " &" taken whole) into buffer, at most limit of them; the
// character after them is left in c. False when the name is longer.
template <int32_t Capacity>
bool read_attribute_name(int32_t& c, ValueText<Capacity>& buffer, int32_t limit) {
    for (;;) {
        c = read_next();
        if (is_sentinel(c) || is_marked(c)) return true;
        if (c == '&' && multibyte_edition()) {
            const int32_t next = read_next();
            if (is_sentinel(next)) {
                c = next;
                return true;
            }
            if (next == '~') {
                if (buffer.length + 2 > limit) return false;
                append(buffer, c);
                append(buffer, next);
                int32_t previous = next;
                for (;;) {
                    c = read_next();
                    if (is_sentinel(c) || c == kNewlineCode) return true;
                    if (buffer.length >= limit) return false;
                    append(buffer, c);
                    if (previous == ' ' && c == '&') break;
                    previous = c;
                }
                continue;
            }
            give_back();
        }
        if (!LXCHOK(c)) return true;
        if (buffer.length >= limit) return false;
        append(buffer, c);
    }
}

int32_t attribute_class(int32_t type_word) {
    switch (type_word) {
        case 546408: return 31;  // INT
        case 768519: return 32;  // REAL
        case 536961: return 33;  // LOG
        case 942752: return 34;  // TEXT
        case 535968: return kClassReferenceUda;  // REF
        case 623723: return 36;  // WORD
        case 544810: return 37;  // DIR
        case 545713: return 38;  // POS
        case 538503: return 39;  // ORI
        default: return kClassIllegal;
    }
}

}  // namespace

[[gnu::hot]] int32_t scan_name(bool after_blank) {
    const int32_t c = read_next();
    if (is_sentinel(c)) return kClassFailed;
    give_back();
    // A slash that digits ran into ("3/X") stands alone, as one before a blank.
    const bool after_digits = !after_blank && (previous_class() == kClassSdigit || previous_class() == kClassXdigit);
    if (ends_name(c) || after_digits) return kClassSlash;
    ValueText<kFileNameCharacters>& name = scanner_values().name;
    name.length = 0;
    append(name, '/');
    return read_name_rest(name);
}

int32_t scan_star() {
    ValueText<kFileNameCharacters>& name = scanner_values().name;
    name.length = 0;
    for (const char s : ci_line_buffer().star_text)
        if (!append(name, static_cast<unsigned char>(s))) return fail_input(kStarTextTooLong);
    const int32_t result = read_name_rest(name);
    if (result != kClassName) return result;
    if (name.length == 1) return kClassStar;
    return name.text[0] == '/' ? kClassName : kClassIllegal;
}

int32_t scan_point(bool after_blank) {
    ValueText<kShortNameCharacters>& point = scanner_values().point;
    int32_t c = read_next();
    if (is_sentinel(c)) return kClassFailed;
    const int32_t previous = previous_class();
    const bool member_index = is_digit(c) && !after_blank &&
                              (previous == kClassUnderscoreName || previous == kClassPointName ||
                               previous == kClassLocalVariable || previous == kClassGlobalVariable);
    if (is_letter(c) || member_index) {
        point.length = 0;
        if (!read_short_name(c, point)) {
            set_name_insert(point);
            return fail_with(46, kPointNameTooLong);
        }
        return end_on(c, kClassPointName);
    }
    if (c == ':') {
        point.length = 0;
        append(point, c);
        if (!read_attribute_name(c, point, kColonNameCharacters)) return fail_with(99, kUserAttributeUnknown);
        return end_on(c, kClassPointName);
    }
    give_back();
    return after_blank ? kClassSpoint : kClassXpoint;
}

int32_t scan_variable() {
    int32_t token_class = kClassLocalVariable;
    int32_t c = read_next();
    if (c == '!') {
        token_class = kClassGlobalVariable;
        c = read_next();
    }
    if (is_sentinel(c)) return kClassFailed;
    if (!is_letter(c)) {
        make_pending(kVariableWithoutLetter);
        if (c != '.' && !is_digit(c)) return kClassFailed;
    }
    ValueText<kShortNameCharacters>& variable = scanner_values().variable;
    variable.length = 0;
    if (!read_short_name(c, variable)) {
        set_name_insert(variable);
        MRSINT(1, kShortNameCharacters);
        return fail_with(46, kVariableNameTooLong);
    }
    return end_on(c, token_class);
}

int32_t scan_underscore() {
    int32_t c = read_next();
    if (is_sentinel(c)) return kClassFailed;
    if (!is_letter(c)) make_pending(kUnderscoreWithoutLetter);
    ValueText<kShortNameCharacters>& underscore = scanner_values().underscore;
    underscore.length = 0;
    if (!read_short_name(c, underscore)) return fail_with(46, kUnderscoreNameTooLong);
    return end_on(c, kClassUnderscoreName);
}

int32_t scan_user_attribute() {
    ValueText<kColonNameCharacters> name;
    int32_t c = 0;
    if (!read_attribute_name(c, name, kColonNameCharacters)) return fail_with(99, kUserAttributeUnknown);
    if (end_on(c, kClassIllegal) == kClassFailed) return kClassFailed;
    int32_t type_word = 0;
    int32_t code = 0;
    if (name.length == 0 || !LXNAME(name.view(), name.length, type_word, code)) {
        return fail_with(99, kUserAttributeUnknown);
    }
    const int32_t token_class = attribute_class(type_word);
    if (token_class == kClassIllegal) return fail_with(99, kUserAttributeUnknown);
    scanner_values().attribute = code;
    return token_class;
}

}  // namespace krv::scanning
