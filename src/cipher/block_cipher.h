// DES, triple DES (encrypt-decrypt-encrypt under K1, K2, K3) and DESX over
// buffers in ECB and CBC mode. The round keys are derived once when the cipher
// is made, not at every block: a buffer call pays for them once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cipher/key_schedule.h"

namespace ciphra {

enum class Direction { decrypt, encrypt };

class BlockCipher {
public:
    static BlockCipher des(const uint8_t* key);
    static BlockCipher triple_des(const uint8_t* k1, const uint8_t* k2, const uint8_t* k3);
    // The first 8 bytes of the whitening key whiten before DES; the last 8 (all
    // of an 8-byte key) after it. `whitening_length` is 8 or 16.
    static BlockCipher desx(const uint8_t* key, const uint8_t* whitening,
                            std::size_t whitening_length);

    // `length` is a multiple of 8. `output` may be `input` itself but must not
    // overlap it otherwise. The vector is only read.
    void ecb(Direction direction, const uint8_t* input, std::size_t length, uint8_t* output) const;
    void cbc(Direction direction, const uint8_t* input, std::size_t length, uint8_t* output,
             const uint8_t* iv) const;

private:
    enum class Kind { des, triple_des, desx };
    explicit BlockCipher(Kind kind) : kind_(kind) {}

    template <class Mode>
    void run(Direction direction, const Mode& mode) const;

    Kind kind_;
    std::array<RoundKeys, 3> keys_{};
    uint64_t pre_whitening_ = 0;
    uint64_t post_whitening_ = 0;
};

}  // namespace ciphra
