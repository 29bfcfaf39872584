#pragma once
// The text hash of every name table of the macro engine. Its value decides the
// bucket of a name, and the buckets decide the order in which members are made
// and destroyed and in which ATTRIBUTES lists them, so it must not change.
#include <cstdint>
#include <string_view>

namespace krv {

// h starts at the length; each character, taken as a signed byte widened with
// its sign, gives h = (c XOR (h AND 31)) OR (h << 5), kept to 32 bits.
//
// Six steps shift every bit but the low five out of h, and those five only
// ever take the character's low five bits by XOR. So a long text's hash is
// the rule run over its last six characters, from the XOR of the length and
// the low five bits of every character before them: the same value, without
// a step that waits on the one before for each character.
inline uint32_t string_hash(std::string_view text) {
    constexpr std::size_t kTail = 6;
    const auto widened = [](char c) { return static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c))); };
    uint32_t h = static_cast<uint32_t>(text.size());
    std::size_t from = 0;
    if (text.size() > kTail) {
        from = text.size() - kTail;
        uint32_t low = h;
        for (std::size_t i = 0; i < from; ++i) low ^= static_cast<unsigned char>(text[i]);
        h = low & 31u;
    }
    for (std::size_t i = from; i < text.size(); ++i) h = (widened(text[i]) ^ (h & 31u)) | (h << 5);
    return h;
}

}  // namespace krv
