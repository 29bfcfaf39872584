#include "system/text/word_packing.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace krv {
namespace {

// Byte k (0 = most significant) of a word.
unsigned char byte_in_word(int32_t word, std::size_t k) {
    return static_cast<unsigned char>(static_cast<uint32_t>(word) >> (24 - 8 * k));
}

// Packs characters given by a reader into words, four to a word, the first in
// the most significant byte; the last word filled with zero bytes.
template <class Reader>
int32_t pack(std::size_t count, Reader character, std::span<int32_t> words) {
    std::size_t used = std::min(words.size(), (count + 3) / 4);
    for (std::size_t w = 0; w < used; ++w) {
        uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::size_t i = 4 * w + k;
            uint32_t byte = i < count ? character(i) : 0u;
            word |= byte << (24 - 8 * k);
        }
        words[w] = static_cast<int32_t>(word);
    }
    return static_cast<int32_t>(used);
}

// Unpacks into room places through a writer until a zero byte or the end of
// the words. Answers the count and whether every character found room.
template <class Writer>
int32_t unpack(std::span<const int32_t> words, std::size_t room, Writer put, bool& complete) {
    std::size_t count = 0;
    complete = true;
    for (std::size_t i = 0; i < 4 * words.size(); ++i) {
        unsigned char byte = byte_in_word(words[i / 4], i % 4);
        if (byte == 0) break;
        if (count == room) {
            complete = false;
            break;
        }
        put(count++, byte);
    }
    return static_cast<int32_t>(count);
}

}  // namespace

int32_t PACKTX(std::string_view text, std::span<int32_t> words) {
    // Every name and text put passes here: whole words of four characters are
    // taken at once, the first character the most significant byte.
    const std::size_t whole = std::min(words.size(), text.size() / 4);
    for (std::size_t w = 0; w < whole; ++w) {
        uint32_t word = 0;
        std::memcpy(&word, text.data() + 4 * w, 4);
        if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap32(word);
        words[w] = static_cast<int32_t>(word);
    }
    const std::string_view rest = text.substr(4 * whole);
    const int32_t rest_words =
        pack(rest.size(), [&](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(rest[i])); },
             words.subspan(whole));
    return static_cast<int32_t>(whole) + rest_words;
}

int32_t PACKWD(std::span<const int32_t> characters, std::span<int32_t> words) {
    return pack(characters.size(), [&](std::size_t i) { return static_cast<uint32_t>(characters[i]) & 0xFFu; },
                words);
}

int32_t UNPKTV(std::span<const int32_t> words, std::span<char> text, bool& complete) {
    int32_t count = unpack(words, text.size(), [&](std::size_t i, unsigned char c) { text[i] = static_cast<char>(c); },
                           complete);
    std::fill(text.begin() + count, text.end(), ' ');
    return count;
}

int32_t UNPKTX(std::span<const int32_t> words, std::span<char> text) {
    bool complete = true;
    return UNPKTV(words, text, complete);
}

int32_t UNPKWA(std::span<const int32_t> words, std::span<int32_t> characters, bool& complete) {
    return unpack(words, characters.size(), [&](std::size_t i, unsigned char c) { characters[i] = c; }, complete);
}

void SWPWRD(std::span<const int32_t> source, std::span<int32_t> target) {
    std::size_t count = std::min(source.size(), target.size());
    for (std::size_t i = 0; i < count; ++i) {
        uint32_t word = static_cast<uint32_t>(source[i]);
        target[i] = static_cast<int32_t>((word >> 24) | ((word >> 8) & 0xFF00u) | ((word << 8) & 0xFF0000u) | (word << 24));
    }
}

}  // namespace krv
