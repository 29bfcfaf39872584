// The per-call-key family: every key and vector comes with the call and nothing
// is kept, so these may run on any number of threads.
#include <cstdint>

#include "cipher/block_cipher.h"
#include "cipher/call_checks.h"
#include "cipher/ciphra.h"

namespace {

using namespace ciphra;

// Every accepted buffer call answers the same non-zero value, whatever its
// length: a count of bytes cut to 8 bits would read as a rejection for lengths
// that are multiples of 256.
constexpr uint8_t block_done = 8;
constexpr uint8_t buffer_done = 8;
constexpr uint8_t rejected = 0;

bool triple_keys_accepted(const uint8_t* k1, uint32_t k1_length, const uint8_t* k2,
                          uint32_t k2_length, const uint8_t* k3, uint32_t k3_length) {
    return k1_length == 8 && k2_length == 8 && k3_length == 8 && all_present({k1, k2, k3});
}

uint8_t triple_des_block(int16_t direction, const uint8_t* k1, uint32_t k1_length,
                         const uint8_t* k2, uint32_t k2_length, const uint8_t* k3,
                         uint32_t k3_length, const uint8_t* input, uint32_t input_length,
                         uint8_t* output, uint32_t output_capacity) {
    if (input_length != 8 || !is_direction(direction) || output_capacity < 8 ||
        !triple_keys_accepted(k1, k1_length, k2, k2_length, k3, k3_length) ||
        !all_present({input, output})) {
        return rejected;
    }
    BlockCipher::triple_des(k1, k2, k3).ecb(direction_of(direction), input, 8, output);
    return block_done;
}

uint8_t des_block_checked(Direction direction, const uint8_t* key, uint32_t key_length,
                          const uint8_t* input, uint32_t input_length, uint8_t* output,
                          uint32_t output_length) {
    constexpr uint8_t refused = 1;
    if (key_length != 8 || input_length != 8 || output_length != 8 ||
        !all_present({key, input, output})) {
        return refused;
    }
    BlockCipher::des(key).ecb(direction, input, 8, output);
    return block_done;
}

uint8_t desx_block_checked(Direction direction, const uint8_t* key, uint32_t key_length,
                           const uint8_t* whitening, uint32_t whitening_length,
                           const uint8_t* input, uint32_t input_length, uint8_t* output,
                           uint32_t output_length) {
    constexpr uint8_t refused = 1;
    constexpr uint8_t done = 0;
    if (key_length != 8 || input_length != 8 || output_length != 8 ||
        !is_whitening_length(whitening_length) || !all_present({key, whitening, input, output})) {
        return refused;
    }
    BlockCipher::desx(key, whitening, whitening_length).ecb(direction, input, 8, output);
    return done;
}

// Runs an accepted buffer call; the cipher is made (its round keys derived)
// once for the whole buffer.
template <class MakeCipher>
uint8_t run_buffer(Direction direction, bool cbc, const uint8_t* input, uint32_t length,
                   uint8_t* output, const uint8_t* iv, const MakeCipher& make_cipher) {
    if (length == 0) return buffer_done;
    if (cbc && iv == nullptr) return rejected;
    const BlockCipher cipher = make_cipher();
    if (cbc) {
        cipher.cbc(direction, input, length, output, iv);
    } else {
        cipher.ecb(direction, input, length, output);
    }
    return buffer_done;
}

uint8_t des_buffer(Direction direction, bool cbc, const uint8_t* key, const uint8_t* input,
                   uint32_t length, uint8_t* output, uint32_t output_capacity, const uint8_t* iv) {
    if (!buffer_accepted(input, length, output, output_capacity) || key == nullptr) {
        return rejected;
    }
    return run_buffer(direction, cbc, input, length, output, iv,
                      [&] { return BlockCipher::des(key); });
}

uint8_t triple_des_buffer(Direction direction, bool cbc, const uint8_t* k1, uint32_t k1_length,
                          const uint8_t* k2, uint32_t k2_length, const uint8_t* k3,
                          uint32_t k3_length, const uint8_t* input, uint32_t length,
                          uint8_t* output, uint32_t output_capacity, const uint8_t* iv) {
    if (!buffer_accepted(input, length, output, output_capacity) ||
        !triple_keys_accepted(k1, k1_length, k2, k2_length, k3, k3_length)) {
        return rejected;
    }
    return run_buffer(direction, cbc, input, length, output, iv,
                      [&] { return BlockCipher::triple_des(k1, k2, k3); });
}

uint8_t desx_buffer(Direction direction, bool cbc, const uint8_t* key, const uint8_t* whitening,
                    uint32_t whitening_length, const uint8_t* input, uint32_t length,
                    uint8_t* output, uint32_t output_capacity, const uint8_t* iv) {
    if (!is_whitening_length(whitening_length) ||
        !buffer_accepted(input, length, output, output_capacity) ||
        !all_present({key, whitening})) {
        return rejected;
    }
    return run_buffer(direction, cbc, input, length, output, iv,
                      [&] { return BlockCipher::desx(key, whitening, whitening_length); });
}

constexpr bool ecb = false;
constexpr bool cbc = true;
constexpr Direction encrypt = Direction::encrypt;
constexpr Direction decrypt = Direction::decrypt;

}  // namespace

extern "C" {

uint8_t CalDES_HSM(int16_t direction, const uint8_t* key, const uint8_t* input, uint8_t* output) {
    if (!all_present({key, input, output})) return rejected;
    BlockCipher::des(key).ecb(direction_of(direction), input, 8, output);
    return block_done;
}

uint8_t CalDESX_HSM(int16_t direction, const uint8_t* key, const uint8_t* whitening,
                    uint32_t whitening_length, const uint8_t* input, uint8_t* output) {
    if (!is_direction(direction) || !is_whitening_length(whitening_length) ||
        !all_present({key, whitening, input, output})) {
        return rejected;
    }
    BlockCipher::desx(key, whitening, whitening_length)
        .ecb(direction_of(direction), input, 8, output);
    return block_done;
}

uint8_t CalTripleDES_HSM(int16_t direction, const uint8_t* k1, uint32_t k1_length,
                         const uint8_t* k2, uint32_t k2_length, const uint8_t* k3,
                         uint32_t k3_length, const uint8_t* input, uint32_t input_length,
                         uint8_t* output, uint32_t output_capacity) {
    return triple_des_block(direction, k1, k1_length, k2, k2_length, k3, k3_length, input,
                            input_length, output, output_capacity);
}

uint8_t EncDES_HSM(const uint8_t* key, uint32_t key_length, const uint8_t* input,
                   uint32_t input_length, uint8_t* output, uint32_t output_length) {
    return des_block_checked(encrypt, key, key_length, input, input_length, output, output_length);
}

uint8_t DecDES_HSM(const uint8_t* key, uint32_t key_length, const uint8_t* input,
                   uint32_t input_length, uint8_t* output, uint32_t output_length) {
    return des_block_checked(decrypt, key, key_length, input, input_length, output, output_length);
}

uint8_t EncTripleDES_HSM(const uint8_t* k1, uint32_t k1_length, const uint8_t* k2,
                         uint32_t k2_length, const uint8_t* k3, uint32_t k3_length,
                         const uint8_t* input, uint32_t input_length, uint8_t* output,
                         uint32_t output_capacity) {
    return triple_des_block(1, k1, k1_length, k2, k2_length, k3, k3_length, input, input_length,
                            output, output_capacity);
}

uint8_t DecTripleDES_HSM(const uint8_t* k1, uint32_t k1_length, const uint8_t* k2,
                         uint32_t k2_length, const uint8_t* k3, uint32_t k3_length,
                         const uint8_t* input, uint32_t input_length, uint8_t* output,
                         uint32_t output_capacity) {
    return triple_des_block(0, k1, k1_length, k2, k2_length, k3, k3_length, input, input_length,
                            output, output_capacity);
}

uint8_t EncDESX_HSM(const uint8_t* key, uint32_t key_length, const uint8_t* whitening,
                    uint32_t whitening_length, const uint8_t* input, uint32_t input_length,
                    uint8_t* output, uint32_t output_length) {
    return desx_block_checked(encrypt, key, key_length, whitening, whitening_length, input,
                              input_length, output, output_length);
}

uint8_t DecDESX_HSM(const uint8_t* key, uint32_t key_length, const uint8_t* whitening,
                    uint32_t whitening_length, const uint8_t* input, uint32_t input_length,
                    uint8_t* output, uint32_t output_length) {
    return desx_block_checked(decrypt, key, key_length, whitening, whitening_length, input,
                              input_length, output, output_length);
}

uint8_t ECB_Encryption_HSM(const uint8_t* key, const uint8_t* input, uint32_t length,
                           uint8_t* output, uint32_t output_capacity) {
    return des_buffer(encrypt, ecb, key, input, length, output, output_capacity, nullptr);
}

uint8_t ECB_Decryption_HSM(const uint8_t* key, const uint8_t* input, uint32_t length,
                           uint8_t* output, uint32_t output_capacity) {
    return des_buffer(decrypt, ecb, key, input, length, output, output_capacity, nullptr);
}

uint8_t CBC_Encryption_HSM(const uint8_t* key, const uint8_t* input, uint32_t length,
                           uint8_t* output, uint32_t output_capacity, const uint8_t* iv) {
    return des_buffer(encrypt, cbc, key, input, length, output, output_capacity, iv);
}

uint8_t CBC_Decryption_HSM(const uint8_t* key, const uint8_t* input, uint32_t length,
                           uint8_t* output, uint32_t output_capacity, const uint8_t* iv) {
    return des_buffer(decrypt, cbc, key, input, length, output, output_capacity, iv);
}

uint8_t ECB_TripleDesEncryption_HSM(const uint8_t* k1, uint32_t k1_length, const uint8_t* k2,
                                    uint32_t k2_length, const uint8_t* k3, uint32_t k3_length,
                                    const uint8_t* input, uint32_t length, uint8_t* output,
                                    uint32_t output_capacity) {
    return triple_des_buffer(encrypt, ecb, k1, k1_length, k2, k2_length, k3, k3_length, input,
                             length, output, output_capacity, nullptr);
}

uint8_t ECB_TripleDesDecryption_HSM(const uint8_t* k1, uint32_t k1_length, const uint8_t* k2,
                                    uint32_t k2_length, const uint8_t* k3, uint32_t k3_length,
                                    const uint8_t* input, uint32_t length, uint8_t* output,
                                    uint32_t output_capacity) {
    return triple_des_buffer(decrypt, ecb, k1, k1_length, k2, k2_length, k3, k3_length, input,
                             length, output, output_capacity, nullptr);
}

uint8_t CBC_TripleDesEncryption_HSM(const uint8_t* k1, uint32_t k1_length, const uint8_t* k2,
                                    uint32_t k2_length, const uint8_t* k3, uint32_t k3_length,
                                    const uint8_t* input, uint32_t length, uint8_t* output,
                                    uint32_t output_capacity, const uint8_t* iv) {
    return triple_des_buffer(encrypt, cbc, k1, k1_length, k2, k2_length, k3, k3_length, input,
                             length, output, output_capacity, iv);
}

uint8_t CBC_TripleDesDecryption_HSM(const uint8_t* k1, uint32_t k1_length, const uint8_t* k2,
                                    uint32_t k2_length, const uint8_t* k3, uint32_t k3_length,
                                    const uint8_t* input, uint32_t length, uint8_t* output,
                                    uint32_t output_capacity, const uint8_t* iv) {
    return triple_des_buffer(decrypt, cbc, k1, k1_length, k2, k2_length, k3, k3_length, input,
                             length, output, output_capacity, iv);
}

uint8_t ECB_DESX_Encryption_HSM(const uint8_t* key, const uint8_t* whitening,
                                uint32_t whitening_length, const uint8_t* input, uint32_t length,
                                uint8_t* output, uint32_t output_capacity) {
    return desx_buffer(encrypt, ecb, key, whitening, whitening_length, input, length, output,
                       output_capacity, nullptr);
}

uint8_t ECB_DESX_Decryption_HSM(const uint8_t* key, const uint8_t* whitening,
                                uint32_t whitening_length, const uint8_t* input, uint32_t length,
                                uint8_t* output, uint32_t output_capacity) {
    return desx_buffer(decrypt, ecb, key, whitening, whitening_length, input, length, output,
                       output_capacity, nullptr);
}

uint8_t CBC_DESX_Encryption_HSM(const uint8_t* key, const uint8_t* whitening,
                                uint32_t whitening_length, const uint8_t* input, uint32_t length,
                                uint8_t* output, uint32_t output_capacity, const uint8_t* iv) {
    return desx_buffer(encrypt, cbc, key, whitening, whitening_length, input, length, output,
                       output_capacity, iv);
}

uint8_t CBC_DESX_Decryption_HSM(const uint8_t* key, const uint8_t* whitening,
                                uint32_t whitening_length, const uint8_t* input, uint32_t length,
                                uint8_t* output, uint32_t output_capacity, const uint8_t* iv) {
    return desx_buffer(decrypt, cbc, key, whitening, whitening_length, input, length, output,
                       output_capacity, iv);
}

}  // extern "C"
