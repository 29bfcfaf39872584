#include "cipher/block_cipher.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "cipher/des_tables.h"
#include "cipher/round_layout.h"

namespace ciphra {
namespace {

// The eight S-boxes merged with the permutation P and the halves' rotation:
// table t, indexed by the byte of slot t, gives the S-box output already
// permuted and rotated, ready to be XORed into the other half.
using SpTables = std::array<std::array<uint32_t, 256>, 8>;

constexpr uint32_t permute_p(uint32_t s_out) {
    uint32_t out = 0;
    for (const uint8_t bit : des_tables::permutation_p)
        out = out << 1 | ((s_out >> (32 - bit)) & 1);
    return out;
}

constexpr SpTables make_sp_tables() {
    SpTables tables{};
    for (int box = 0; box < 8; ++box) {
        for (int byte = 0; byte < 256; ++byte) {
            const int six = byte >> 2;
            const int row = ((six >> 4) & 2) | (six & 1);
            const int column = (six >> 1) & 0xF;
            const uint32_t s_out = uint32_t{des_tables::s_boxes[box][16 * row + column]}
                                   << (28 - 4 * box);
            tables[round_layout::table_of(box)][byte] =
                std::rotr(permute_p(s_out), round_layout::half_rotation);
        }
    }
    return tables;
}

alignas(64) constexpr SpTables sp = make_sp_tables();

// Blocks are big-endian: byte 0 holds the standard's bits 1 to 8.
inline uint64_t from_big_endian(uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(v);
    return v;
}

inline uint64_t load_block(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return from_big_endian(v);
}

inline void store_block(uint8_t* p, uint64_t v) {
    v = from_big_endian(v);
    std::memcpy(p, &v, sizeof v);
}

// Exchanges the bits of `b` selected by `mask` with those of `a` selected by
// mask << shift: five such exchanges make up the initial permutation.
inline void swap_bits(uint32_t& a, uint32_t& b, int shift, uint32_t mask) {
    const uint32_t t = ((a >> shift) ^ b) & mask;
    b ^= t;
    a ^= t << shift;
}

inline void initial_permutation(uint32_t& l, uint32_t& r) {
    swap_bits(l, r, 4, 0x0F0F0F0F);
    swap_bits(l, r, 16, 0x0000FFFF);
    swap_bits(r, l, 2, 0x33333333);
    swap_bits(r, l, 8, 0x00FF00FF);
    swap_bits(l, r, 1, 0x55555555);
    l = std::rotr(l, round_layout::half_rotation);
    r = std::rotr(r, round_layout::half_rotation);
}

inline void final_permutation(uint32_t& l, uint32_t& r) {
    l = std::rotl(l, round_layout::half_rotation);
    r = std::rotl(r, round_layout::half_rotation);
    swap_bits(l, r, 1, 0x55555555);
    swap_bits(r, l, 8, 0x00FF00FF);
    swap_bits(r, l, 2, 0x33333333);
    swap_bits(l, r, 16, 0x0000FFFF);
    swap_bits(l, r, 4, 0x0F0F0F0F);
}

// Hides two values from the optimiser so that it cannot fold them back into a
// longer chain of operations.
inline void keep_apart(uint32_t& a, uint32_t& b) {
#if defined(__GNUC__)
    asm("" : "+r"(a), "+r"(b));
#endif
}

// The eight lookups are summed as a tree: in CBC encryption every round waits
// for the one before, so the depth of the sum sets the speed, and GCC would
// otherwise turn the tree into one chain of eight.
inline uint32_t round_function(uint32_t half, const uint32_t* key) {
    const uint32_t u = half ^ key[0];
    const uint32_t t = std::rotl(half, 4) ^ key[1];
    const uint32_t a = sp[0][u & 0xFF] ^ sp[1][(u >> 8) & 0xFF];
    const uint32_t b = sp[2][(u >> 16) & 0xFF] ^ sp[3][u >> 24];
    const uint32_t c = sp[4][t & 0xFF] ^ sp[5][(t >> 8) & 0xFF];
    const uint32_t d = sp[6][(t >> 16) & 0xFF] ^ sp[7][t >> 24];
    uint32_t ab = a ^ b;
    uint32_t cd = c ^ d;
    keep_apart(ab, cd);
    return ab ^ cd;
}

// A group of blocks that go through the cipher side by side. Within one block
// every round waits for the one before; blocks of one group do not wait for
// each other, so their rounds overlap in the processor.
template <std::size_t N>
using Blocks = std::array<uint64_t, N>;

// The halves of a group, after the initial permutation.
template <std::size_t N>
struct Halves {
    std::array<uint32_t, N> l;
    std::array<uint32_t, N> r;
};

template <std::size_t N>
inline Halves<N> split(const Blocks<N>& blocks) {
    Halves<N> h;
    for (std::size_t j = 0; j < N; ++j) {
        h.l[j] = static_cast<uint32_t>(blocks[j] >> 32);
        h.r[j] = static_cast<uint32_t>(blocks[j]);
        initial_permutation(h.l[j], h.r[j]);
    }
    return h;
}

// The standard's final swap of the halves is made here, by joining them the
// other way round.
template <std::size_t N>
inline void join(Halves<N>& h, Blocks<N>& blocks) {
    for (std::size_t j = 0; j < N; ++j) {
        final_permutation(h.r[j], h.l[j]);
        blocks[j] = uint64_t{h.r[j]} << 32 | h.l[j];
    }
}

// Sixteen rounds on every block of the group. The halves come out unswapped
// (l = L16, r = R16); for triple DES the swap cancels against the next
// stage's, which is made by passing the halves the other way round.
template <Direction D, std::size_t N>
inline void sixteen_rounds(std::array<uint32_t, N>& l, std::array<uint32_t, N>& r,
                           const RoundKeys& keys) {
    const uint32_t* k = keys.words.data();
    // Unrolled further, the three stages of triple DES outgrow the processor's
    // cache of decoded instructions and run slower.
#pragma GCC unroll 2
    for (int i = 0; i < 16; i += 2) {
        const int first = D == Direction::encrypt ? i : 15 - i;
        const int second = D == Direction::encrypt ? i + 1 : 14 - i;
        for (std::size_t j = 0; j < N; ++j) l[j] ^= round_function(r[j], k + 2 * first);
        for (std::size_t j = 0; j < N; ++j) r[j] ^= round_function(l[j], k + 2 * second);
    }
}

constexpr Direction opposite(Direction d) {
    return d == Direction::encrypt ? Direction::decrypt : Direction::encrypt;
}

// The three stages of triple DES. The final permutation of one stage and the
// initial permutation of the next cancel, so the stages run back to back on the
// halves.
template <Direction D, std::size_t N>
inline void triple_des_rounds(Halves<N>& h, const std::array<RoundKeys, 3>& keys) {
    const RoundKeys& first = D == Direction::encrypt ? keys[0] : keys[2];
    const RoundKeys& last = D == Direction::encrypt ? keys[2] : keys[0];
    sixteen_rounds<D>(h.l, h.r, first);
    sixteen_rounds<opposite(D)>(h.r, h.l, keys[1]);
    sixteen_rounds<D>(h.l, h.r, last);
}

template <std::size_t N>
inline void whiten(Blocks<N>& blocks, uint64_t whitening) {
    for (uint64_t& block : blocks) block ^= whitening;
}

// A cipher in one direction: its rounds, between the initial and the final
// permutation, and the whitening that DESX adds outside them (zero for DES and
// triple DES).
template <class Rounds>
struct Transform {
    Rounds rounds;
    uint64_t before;
    uint64_t after;

    template <std::size_t N>
    void operator()(Blocks<N>& blocks) const {
        whiten(blocks, before);
        Halves<N> h = split(blocks);
        rounds(h);
        join(h, blocks);
        whiten(blocks, after);
    }
};

// Blocks taken together where they are independent: ECB in both directions and
// CBC decryption. Enough to hide the latency of a round, few enough that the
// halves stay in registers.
constexpr std::size_t group_size = 3;

template <std::size_t N>
inline Blocks<N> load_blocks(const uint8_t* p) {
    Blocks<N> blocks;
    for (std::size_t j = 0; j < N; ++j) blocks[j] = load_block(p + 8 * j);
    return blocks;
}

template <std::size_t N>
inline void store_blocks(uint8_t* p, const Blocks<N>& blocks) {
    for (std::size_t j = 0; j < N; ++j) store_block(p + 8 * j, blocks[j]);
}

// Whole groups first, then the blocks left over one at a time. A group is read
// whole before any of it is written, so in-place runs work.
template <class Step>
inline void in_groups(std::size_t length, const Step& step) {
    std::size_t at = 0;
    for (; length - at >= 8 * group_size; at += 8 * group_size) {
        step(at, std::integral_constant<std::size_t, group_size>{});
    }
    for (; at < length; at += 8) step(at, std::integral_constant<std::size_t, 1>{});
}

struct EcbMode {
    const uint8_t* input;
    std::size_t length;
    uint8_t* output;

    template <class Cipher>
    void operator()(Direction, const Cipher& transform) const {
        in_groups(length, [&](std::size_t at, auto group) {
            constexpr std::size_t n = decltype(group)::value;
            Blocks<n> blocks = load_blocks<n>(input + at);
            transform(blocks);
            store_blocks(output + at, blocks);
        });
    }
};

struct CbcMode {
    const uint8_t* input;
    std::size_t length;
    uint8_t* output;
    const uint8_t* iv;

    template <class Cipher>
    void operator()(Direction direction, const Cipher& transform) const {
        if (direction == Direction::encrypt) {
            encrypt(transform);
            return;
        }
        uint64_t chain = load_block(iv);
        // Each plain block needs the cipher block before it, which is kept from
        // the input as read: the output may be the input itself.
        in_groups(length, [&](std::size_t at, auto group) {
            constexpr std::size_t n = decltype(group)::value;
            const Blocks<n> cipher_text = load_blocks<n>(input + at);
            Blocks<n> blocks = cipher_text;
            transform(blocks);
            blocks[0] ^= chain;
            for (std::size_t j = 1; j < n; ++j) blocks[j] ^= cipher_text[j - 1];
            chain = cipher_text[n - 1];
            store_blocks(output + at, blocks);
        });
    }

    // Every block waits for the one before. The permutations commute with XOR
    // (IP(a ^ b) = IP(a) ^ IP(b)), so the chain is carried in permuted form,
    // from the rounds of one block straight into those of the next, and the
    // permutations of the input and output blocks stay off that path. An
    // output block before its whitening is, permuted, its rounds' halves
    // swapped.
    template <class Rounds>
    void encrypt(const Transform<Rounds>& transform) const {
        Halves<1> chain = split(Blocks<1>{load_block(iv) ^ transform.after});
        for (std::size_t at = 0; at < length; at += 8) {
            Halves<1> h =
                split(Blocks<1>{load_block(input + at) ^ transform.before ^ transform.after});
            h.l[0] ^= chain.l[0];
            h.r[0] ^= chain.r[0];
            transform.rounds(h);
            chain = {h.r, h.l};
            Blocks<1> block;
            join(h, block);
            store_block(output + at, block[0] ^ transform.after);
        }
    }
};

}  // namespace

BlockCipher BlockCipher::des(const uint8_t* key) {
    BlockCipher cipher(Kind::des);
    cipher.keys_[0] = des_round_keys(key);
    return cipher;
}

BlockCipher BlockCipher::triple_des(const uint8_t* k1, const uint8_t* k2, const uint8_t* k3) {
    BlockCipher cipher(Kind::triple_des);
    cipher.keys_[0] = des_round_keys(k1);
    cipher.keys_[1] = des_round_keys(k2);
    cipher.keys_[2] = des_round_keys(k3);
    return cipher;
}

BlockCipher BlockCipher::desx(const uint8_t* key, const uint8_t* whitening,
                              std::size_t whitening_length) {
    BlockCipher cipher(Kind::desx);
    cipher.keys_[0] = des_round_keys(key);
    cipher.pre_whitening_ = load_block(whitening);
    cipher.post_whitening_ = load_block(whitening + (whitening_length == 16 ? 8 : 0));
    return cipher;
}

template <class Mode>
void BlockCipher::run(Direction direction, const Mode& mode) const {
    const auto& keys = keys_;
    // Zero for DES and triple DES.
    const uint64_t pre = pre_whitening_;
    const uint64_t post = post_whitening_;
    constexpr Direction encrypt = Direction::encrypt;
    constexpr Direction decrypt = Direction::decrypt;
    auto with = [](auto rounds, uint64_t before, uint64_t after) {
        return Transform<decltype(rounds)>{rounds, before, after};
    };
    if (kind_ == Kind::triple_des) {
        if (direction == encrypt) {
            mode(direction, with([&](auto& h) { triple_des_rounds<encrypt>(h, keys); }, 0, 0));
        } else {
            mode(direction, with([&](auto& h) { triple_des_rounds<decrypt>(h, keys); }, 0, 0));
        }
    } else if (direction == encrypt) {
        mode(direction,
             with([&](auto& h) { sixteen_rounds<encrypt>(h.l, h.r, keys[0]); }, pre, post));
    } else {
        mode(direction,
             with([&](auto& h) { sixteen_rounds<decrypt>(h.l, h.r, keys[0]); }, post, pre));
    }
}

void BlockCipher::ecb(Direction direction, const uint8_t* input, std::size_t length,
                      uint8_t* output) const {
    run(direction, EcbMode{input, length, output});
}

void BlockCipher::cbc(Direction direction, const uint8_t* input, std::size_t length,
                      uint8_t* output, const uint8_t* iv) const {
    run(direction, CbcMode{input, length, output, iv});
}

}  // namespace ciphra
