// Round keys of DES, laid out for the round function (see round_layout.h).
#pragma once

#include <array>
#include <cstdint>

namespace ciphra {

struct RoundKeys {
    // Two words a round: words[2 * i] for the even-slot S-boxes, words[2 * i + 1]
    // for the others, each key byte's six bits in its top six bits.
    std::array<uint32_t, 32> words{};
};

// The sixteen round keys of an 8-byte key; the parity bits are ignored.
RoundKeys des_round_keys(const uint8_t* key);

}  // namespace ciphra
