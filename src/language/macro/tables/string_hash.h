#pragma once
// The text hash of every name table of the macro engine. Its value decides the
// bucket of a name, and the buckets decide the order in which members are made
// and destroyed and in which ATTRIBUTES lists them, so it must not change.
#include <cstdint>
#include <string_view>

namespace krv {

// h starts at the length; each character, taken as a signed byte widened with
// its sign, gives h = (c XOR (h AND 31)) OR (h << 5), kept to 32 bits.
inline uint32_t string_hash(std::string_view text) {
    uint32_t h = static_cast<uint32_t>(text.size());
    for (const char c : text) {
        const auto widened = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
        h = (widened ^ (h & 31u)) | (h << 5);
    }
    return h;
}

}  // namespace krv
