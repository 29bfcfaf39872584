#pragma once
// What the attribute calls of both families share: texts packed into the
// kernel's words and back, logical arrays packed into bits and back, reals
// carried in words, and the counts callers give.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The most words and characters of a text that pass in one call.
inline constexpr int32_t kDbTextWords = 128;
inline constexpr int32_t kDbTextCharacters = 512;
// The most words of bits of a logical array.
inline constexpr int32_t kDbLogicalWords = 32;
// The word a logical value of true is handed back as.
inline constexpr int32_t kDbLogicalTrue = -1;
inline constexpr int32_t kDbSizeTooSmall = 23;

using DbTextWords = std::array<int32_t, kDbTextWords>;
using DbLogicalWords = std::array<int32_t, kDbLogicalWords>;

// A count given by the caller, as far as the caller's array goes.
inline int32_t db_within(int32_t count, std::size_t size) {
    return std::clamp(count, 0, static_cast<int32_t>(std::min<std::size_t>(size, INT32_MAX)));
}

// The words of a text of that many characters, four to a word.
inline std::size_t db_text_words(int32_t characters) {
    return static_cast<std::size_t>(std::clamp((characters + 3) / 4, 0, kDbTextWords));
}

// Reads a text with read(words, characters) and unpacks it into the caller's
// field, blank-padded; a text longer than the field gives 23 with the text
// "<code>Given size is <field>, required size is <characters>" and leaves the
// field as it was.
template <class Read>
void db_get_text(Read&& read, std::span<char> text, int32_t& characters, const char* code);

// Unpacks a text of that many characters into the field (false with 23 when it
// does not fit, as db_get_text).
bool db_unpack_text(std::span<const int32_t> words, int32_t characters, std::span<char> text, const char* code);

template <class Read>
void db_get_text(Read&& read, std::span<char> text, int32_t& characters, const char* code) {
    DbTextWords words{};
    if (!read(std::span<int32_t>(words), characters)) return;
    db_unpack_text(words, characters, text, code);
}

// A text held one character per word into the caller's array: length in, the
// room; out, the characters (also when they did not fit, with 23).
bool db_unpack_characters(std::span<const int32_t> words, int32_t characters, std::span<int32_t> text,
                          int32_t& length, const char* format);

// Packs values into bits of words, value j at bit (j mod 32) of word (j div
// 32); a value is true when true_value says so. Answers the number of words
// the kernel is handed (that of the next free bit, plus one), or 0 when the
// values need more than 32 words: then 23 is set with the detail
// "<code>Given size is 32, required size is 32".
template <class IsTrue>
int32_t db_pack_logicals(std::span<const int32_t> values, int32_t count, DbLogicalWords& bits, IsTrue&& true_value,
                         const char* code);

// Unpacks count bits into values as true_value or 0.
void db_unpack_logicals(const DbLogicalWords& bits, int32_t count, std::span<int32_t> values, int32_t true_value);

// Reals as the words the kernel keeps them in, and back.
void db_reals_to_words(std::span<const float> reals, std::span<int32_t> words);
void db_words_to_reals(std::span<const int32_t> words, std::span<float> reals);

int32_t db_log_array_overflow(const char* code);

template <class IsTrue>
int32_t db_pack_logicals(std::span<const int32_t> values, int32_t count, DbLogicalWords& bits, IsTrue&& true_value,
                         const char* code) {
    bits.fill(0);
    const int32_t n = db_within(count, values.size());
    for (int32_t j = 0; j < n; ++j) {
        // The last of the 32 words stays free: its filling ends the packing.
        if (j / 32 >= kDbLogicalWords - 1 && j % 32 == 31) return db_log_array_overflow(code);
        if (true_value(values[static_cast<std::size_t>(j)])) {
            bits[static_cast<std::size_t>(j / 32)] |= static_cast<int32_t>(1u << (j % 32));
        }
    }
    return n / 32 + 1;
}

}  // namespace krv
