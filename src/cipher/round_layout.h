// How the round function lays out its inputs, shared by the key schedule (which
// places the round-key bits) and the round function (which reads them).
//
// The round function keeps both halves rotated right by 25 bits. In that form,
// the six expanded input bits of S-box 1, 3, 5 or 7 (the standard's numbering)
// stand in the top six bits of one byte of the half, and those of S-box 2, 4, 6
// or 8 in one byte of the half rotated left by 4: each S-box input is then one
// byte extracted from (half ^ key word), and the expansion E costs nothing. The
// low two bits of each such byte are ignored by the S-box tables.
#pragma once

namespace ciphra::round_layout {

inline constexpr int half_rotation = 25;

// Where the input of S-box `box` (0 to 7) lies: key word 0 (the half itself) or
// 1 (the half rotated left by 4), and the byte within that word.
struct Slot {
    int word;
    int byte;
};

constexpr Slot slot_of(int box) { return {box % 2, (4 - box / 2) % 4}; }

// Index of the S-box lookup table for a slot: word * 4 + byte.
constexpr int table_of(int box) { return slot_of(box).word * 4 + slot_of(box).byte; }

}  // namespace ciphra::round_layout
