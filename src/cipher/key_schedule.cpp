#include "cipher/key_schedule.h"

#include "cipher/des_tables.h"
#include "cipher/round_layout.h"

namespace ciphra {
namespace {

// For each of the fourteen 4-bit groups of C D (most significant first) and
// each value of the group, the round-key bits that PC-2 takes from it, as the
// even-slot word in the low half and the odd-slot word in the high half.
using ChoiceMasks = std::array<std::array<uint64_t, 16>, 14>;

constexpr uint64_t round_key_bit_of(int cd_bit) {  // cd_bit 1..56
    for (int i = 0; i < 48; ++i) {
        if (des_tables::permuted_choice_2[i] != cd_bit) continue;
        const auto slot = round_layout::slot_of(i / 6);
        const int position = 8 * slot.byte + 7 - i % 6;
        return uint64_t{1} << (32 * slot.word + position);
    }
    return 0;  // one of the eight bits PC-2 drops
}

constexpr ChoiceMasks make_choice_masks() {
    ChoiceMasks masks{};
    for (int group = 0; group < 14; ++group) {
        for (int value = 0; value < 16; ++value) {
            uint64_t mask = 0;
            for (int b = 0; b < 4; ++b) {
                if (value & (8 >> b)) mask |= round_key_bit_of(4 * group + b + 1);
            }
            masks[group][value] = mask;
        }
    }
    return masks;
}

constexpr ChoiceMasks choice_masks = make_choice_masks();

constexpr uint32_t rotate_28(uint32_t half, int shift) {
    return ((half << shift) | (half >> (28 - shift))) & 0x0FFFFFFF;
}

}  // namespace

RoundKeys des_round_keys(const uint8_t* key) {
    uint64_t key_bits = 0;
    for (int i = 0; i < 8; ++i) key_bits = key_bits << 8 | key[i];
    uint64_t cd = 0;
    for (const uint8_t bit : des_tables::permuted_choice_1)
        cd = cd << 1 | ((key_bits >> (64 - bit)) & 1);
    auto c = static_cast<uint32_t>(cd >> 28);
    auto d = static_cast<uint32_t>(cd & 0x0FFFFFFF);

    RoundKeys keys;
    for (int round = 0; round < 16; ++round) {
        c = rotate_28(c, des_tables::key_shifts[round]);
        d = rotate_28(d, des_tables::key_shifts[round]);
        const uint64_t rotated = uint64_t{c} << 28 | d;
        uint64_t words = 0;
        for (int group = 0; group < 14; ++group) {
            words |= choice_masks[group][(rotated >> (52 - 4 * group)) & 0xF];
        }
        keys.words[2 * round] = static_cast<uint32_t>(words);
        keys.words[2 * round + 1] = static_cast<uint32_t>(words >> 32);
    }
    return keys;
}

}  // namespace ciphra
