#pragma once
// The symbol keys of isometric drawings: whether a key is legal, whether it
// suits an element type, and a key normalised through the symbol-key table.
// Keys are four characters, one per word, blank-padded.
// Implemented in pending.cpp until the symbol tables are built.
#include <cstdint>
#include <span>

namespace krv {

// answer 0: legal; 1: unknown; 2: not allowed.
void LGSKEY(std::span<const int32_t> key, int32_t length, int32_t& answer, int32_t& word);
// The key's type group; answer 2 when the key does not suit the type.
void LGGTYP(std::span<const int32_t> key, int32_t length, int32_t type, int32_t& group, int32_t& answer,
            int32_t& word);
// The key normalised in place, blank-padded to four; length 0 when the
// table has none for it.
void GETSKE(std::span<int32_t> key, int32_t& length);

}  // namespace krv
