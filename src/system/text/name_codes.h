#pragma once
// Name codes: the 32-bit integers under which element types, attributes,
// dictionary properties and keywords travel through the system. A plain name
// of up to six characters from blank and A to Z is a number in base 27 (first
// character least significant) above 27^4; the keys of user-defined attributes
// lie above the largest plain code and carry up to four 6-bit characters that
// print after a ':'.
//
// Fixed codes are written in the code as the names they encode:
//     if (property == name_code("CLAIM")) ...
// name_code is evaluated by the compiler and refuses a name that cannot be
// encoded, so a misspelt name never turns silently into 0.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

inline constexpr int32_t kNoNameCode = 0;                // no name, or a text that cannot be encoded
inline constexpr int32_t kBlankNameCode = 531441;        // a text of blanks only (27^4)
inline constexpr int32_t kLastPlainNameCode = 387951929; // "ZZZZZZ"
inline constexpr int kPlainNameLength = 6;
inline constexpr int kColonNameLength = 4;                // characters after the ':'

namespace name_code_rule {

constexpr int32_t character_code(char c) { return static_cast<signed char>(c); }
constexpr int32_t character_code(int32_t c) { return c; }

// The base-27 digit of a character of a plain name, or -1 when it has none.
constexpr int32_t plain_digit(int32_t c) {
    if (c == ' ') return 0;
    if (c >= 'A' && c <= 'Z') return c - 64;
    return -1;
}

// The 6-bit value of a character after the ':', or -1 when it has none.
constexpr int32_t colon_digit(int32_t c) {
    if (c == ' ') return 0;
    if (c >= '!' && c <= '_') return c - 32;
    return -1;
}

// Packs the first count characters of text as a plain name; 0 when one of
// them is neither a blank nor A to Z. count must not exceed the text's size.
template <typename Text>
constexpr int32_t pack_plain(const Text& text, std::size_t count) {
    if (count > kPlainNameLength) count = kPlainNameLength;
    int32_t code = kBlankNameCode;
    int32_t weight = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const int32_t digit = plain_digit(character_code(text[i]));
        if (digit < 0) return kNoNameCode;
        code += digit * weight;
        weight *= 27;
    }
    return code;
}

// Packs the characters after a leading ':' (at most four of them, the rest
// ignored) into the key form; 0 when one of them cannot be encoded or when
// nothing but blanks follows, since that key would read as "ZZZZZZ".
template <typename Text>
constexpr int32_t pack_colon(const Text& text, std::size_t count) {
    if (count > 1 + kColonNameLength) count = 1 + kColonNameLength;
    int32_t bits = 0;
    for (std::size_t i = 1; i < count; ++i) {
        const int32_t digit = colon_digit(character_code(text[i]));
        if (digit < 0) return kNoNameCode;
        bits |= digit << (6 * (i - 1));
    }
    return bits == 0 ? kNoNameCode : kLastPlainNameCode + bits;
}

}  // namespace name_code_rule

// The code of a plain name (at most six characters count); 0 when it cannot
// be encoded. The empty text is the blank name.
constexpr int32_t pack_name(std::string_view name) {
    return name_code_rule::pack_plain(name, name.size());
}

// The code of a name, where a name that begins with ':' is the key of a
// user-defined attribute (at most four characters after the ':' count).
constexpr int32_t pack_name_or_key(std::string_view name) {
    if (!name.empty() && name.front() == ':') return name_code_rule::pack_colon(name, name.size());
    return pack_name(name);
}

namespace name_code_rule {
// Reached only while a constant is evaluated: a name that cannot be encoded
// makes the program ill-formed instead of encoding to 0.
inline void name_cannot_be_encoded() {}
}  // namespace name_code_rule

// A fixed name code written as its name: name_code("INDEX") is 13387743. Plain
// names have one to six characters from blank and A to Z; ":AB" forms the key
// of a user-defined attribute (one to four characters from '!' to '_' or blank).
consteval int32_t name_code(std::string_view name) {
    const bool colon = !name.empty() && name.front() == ':';
    const std::size_t limit = colon ? 1 + kColonNameLength : kPlainNameLength;
    if (name.empty() || name.size() > limit) name_code_rule::name_cannot_be_encoded();
    const int32_t code = pack_name_or_key(name);
    if (code == kNoNameCode) name_code_rule::name_cannot_be_encoded();
    return code;
}

// Routine layer. Texts are held one character per word; the count given is
// limited to the words the span holds.

// Packs the first min(length, 4) characters into code.
void HSHPK4(std::span<const int32_t> text, int32_t length, int32_t& code);
// Packs the first min(length, 6) characters into code.
void HSHPK6(std::span<const int32_t> text, int32_t length, int32_t& code);
// Writes the name of code into the first field_length words of text (limited
// to the words the span holds) and sets text_length to the position of its
// last non-blank character; "NULL" or asterisks with text_length 0 when the
// code is 0, not a name code, or does not fit the field.
void HSHTXT(int32_t code, std::span<int32_t> text, int32_t field_length, int32_t& text_length);

// The type word of an implied tube: no element is stored with it, navigation
// and identification answer it for the tube between two components.
inline constexpr int32_t kImpliedTubeType = name_code("TUBI");

// The attribute that holds an element's name, and the name table that finds
// the element by it.
inline constexpr int32_t kElementNameAttribute = name_code("NAME");

}  // namespace krv
