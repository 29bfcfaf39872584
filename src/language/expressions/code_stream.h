#pragma once
// Reading a code stream that may come from anywhere: a stored rule, an
// access condition, another program. Nothing is read beyond word 1's length
// or beyond the span, and every inline block must have a length of at least
// 1 and end inside the stream.
#include <algorithm>
#include <cstdint>
#include <span>

namespace krv {

// The words of the stream that may be read: as many as word 1 says, and at
// least the first opcode (word 3); empty when the span is shorter than three
// words or than word 1 claims.
constexpr std::span<const int32_t> readable_stream(std::span<const int32_t> code) {
    if (code.size() < 3 || code[0] < 0 || static_cast<std::size_t>(code[0]) > code.size()) return {};
    return code.first(std::max<std::size_t>(static_cast<std::size_t>(code[0]), 3));
}

// The word at a position counted from 1; false past the end.
constexpr bool stream_word(std::span<const int32_t> code, int32_t position, int32_t& word) {
    if (position < 1 || static_cast<std::size_t>(position) > code.size()) return false;
    word = code[static_cast<std::size_t>(position - 1)];
    return true;
}

// The block at a position, whose first word is its own length; false when
// that length is below 1 or the block does not end inside the stream.
constexpr bool stream_block(std::span<const int32_t> code, int32_t position, std::span<const int32_t>& block) {
    int32_t length = 0;
    if (!stream_word(code, position, length) || length < 1) return false;
    const std::size_t start = static_cast<std::size_t>(position - 1);
    if (static_cast<std::size_t>(length) > code.size() - start) return false;
    block = code.subspan(start, static_cast<std::size_t>(length));
    return true;
}

// n words from a position; false when they do not all lie inside.
constexpr bool stream_words(std::span<const int32_t> code, int32_t position, int32_t n,
                            std::span<const int32_t>& words) {
    if (position < 1 || n < 0) return false;
    const std::size_t start = static_cast<std::size_t>(position - 1);
    if (start > code.size() || static_cast<std::size_t>(n) > code.size() - start) return false;
    words = code.subspan(start, static_cast<std::size_t>(n));
    return true;
}

}  // namespace krv
