#pragma once
// The scanner's value buffers: one per kind of token, each overwritten by
// every token of its kind and holding its length. The token accessors read
// them; CICURT fills them again when a delivered token item is made current.
// Characters are held one per 32-bit word. The star text and the class words
// are the line buffer's (input_records.h).
#include <array>
#include <cstdint>
#include <span>

#include "system/files/file_tokens.h"

namespace krv {

inline constexpr int32_t kWordLetters = 120;         // class 2
inline constexpr int32_t kNameCharacters = 120;      // class 4, naming an element
// A class 4 token where a command names a file takes what the file layer
// takes; it is held packed four characters to a word behind its negative
// length, so that it fits the token array.
inline constexpr int32_t kFileNameCharacters = static_cast<int32_t>(kLongestFileName);
inline constexpr int32_t kPackedFileNameWords = 1 + (kFileNameCharacters + 3) / 4;
inline constexpr int32_t kNumberCharacters = 256;    // classes 3, 6, 21, 70, 72
inline constexpr int32_t kShortNameCharacters = 64;  // classes 19, 20, 22, 23
inline constexpr int32_t kColonNameCharacters = 12;  // a user-defined attribute name; the ".:" form counts its colon

// Value words of one token as CISTOR stores them: at most the number-and-text
// buffer's characters, or a word token's count and packed letters.
inline constexpr int32_t kMaxTokenValueWords =
    kNumberCharacters > kPackedFileNameWords ? kNumberCharacters : kPackedFileNameWords;

template <int32_t Capacity>
struct ValueText {
    std::array<int32_t, Capacity> text{};
    int32_t length = 0;

    std::span<const int32_t> view() const { return std::span<const int32_t>(text).first(static_cast<std::size_t>(length)); }
};

struct ScannerValues {
    ValueText<kWordLetters> word;              // upper case
    ValueText<kFileNameCharacters> name;       // begins with "/"; over kNameCharacters only as a file name
    ValueText<kNumberCharacters> number;       // digits (a leading "-"), or a text
    ValueText<kShortNameCharacters> point;     // after ".", upper case; or ":" and a name
    ValueText<kShortNameCharacters> underscore;
    ValueText<kShortNameCharacters> variable;  // without the exclamation marks
    std::array<int32_t, 2> reference{};        // database part, sequence part
    std::array<int32_t, 2> fraction{};         // numerator, denominator
    std::array<int32_t, 2> time{};             // hours, minutes
    int32_t element_type = 0;                  // name code
    int32_t attribute = 0;                     // name code
    int32_t attribute_context = 0;             // set by attribute operands; nothing reads it yet
    int32_t text_delimiter = 0;                // the character that opened the last text
    int32_t token_class = 0;                   // of the token made current last
};

ScannerValues& scanner_values();

}  // namespace krv
