/*
 * Moves attribute values between the kernel's 32-bit words and the arrays of the attribute calls.
 * Texts are checked against the caller's room before anything is unpacked, and fail with 23 when
 * too long; logicals and reals are instead cut to what both sides can hold.
 */
#include "database/kernel/interface/attribute_call_values.h"

#include <bit>

#include "database/kernel/interface/error_state.h"
#include "system/text/text_utilities.h"
#include "system/text/word_packing.h"

namespace krv {

bool db_unpack_text(std::span<const int32_t> words, int32_t characters, std::span<char> text, const char* code) {
    if (characters > static_cast<int32_t>(text.size())) {
        db_set_error(kDbSizeTooSmall, "%sGiven size is %d, required size is %d", code,
                     static_cast<int32_t>(text.size()), characters);
        return false;
    }
    // No more words are read than the text needs or the source holds: 9 characters take 3 words.
    UNPKTX(words.first(std::min(words.size(), db_text_words(characters))), text);
    return true;
}

bool db_unpack_characters(std::span<const int32_t> words, int32_t characters, std::span<int32_t> text,
                          int32_t& length, const char* format) {
    // The room has to be worked out first, because length is overwritten with the text's own
    // length on the next line, also when the text does not fit.
    const int32_t room = db_within(length, text.size());
    length = characters;
    if (characters > room) {
        db_set_error(kDbSizeTooSmall, format, room, characters);
        return false;
    }
    UNPKWD(words.first(std::min(words.size(), db_text_words(characters))),
           text.first(static_cast<std::size_t>(std::max(characters, 0))));
    return true;
}

int32_t db_log_array_overflow(const char* code) {
    // The result is always 0, so db_pack_logicals can return it directly as its failure answer.
    db_set_error(kDbSizeTooSmall, "%sGiven size is %d, required size is %d", code, kDbLogicalWords, kDbLogicalWords);
    return 0;
}

void db_unpack_logicals(const DbLogicalWords& bits, int32_t count, std::span<int32_t> values, int32_t true_value) {
    const int32_t n = std::min(db_within(count, values.size()), kDbLogicalWords * 32);
    for (int32_t i = 0; i < n; ++i) {
        // Value 33 is bit 1 of word 1. Values from n on are left as they were.
        const bool set = (static_cast<uint32_t>(bits[static_cast<std::size_t>(i / 32)]) >> (i % 32)) & 1u;
        values[static_cast<std::size_t>(i)] = set ? true_value : 0;
    }
}

void db_reals_to_words(std::span<const float> reals, std::span<int32_t> words) {
    const std::size_t n = std::min(reals.size(), words.size());
    // The bit pattern is carried over, not the number: 1.0 becomes 1065353216, not 1.
    for (std::size_t i = 0; i < n; ++i) words[i] = std::bit_cast<int32_t>(reals[i]);
}

void db_words_to_reals(std::span<const int32_t> words, std::span<float> reals) {
    const std::size_t n = std::min(reals.size(), words.size());
    for (std::size_t i = 0; i < n; ++i) reals[i] = std::bit_cast<float>(words[i]);
}

}  // namespace krv
