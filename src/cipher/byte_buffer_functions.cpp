// The byte-buffer family: the transforms of the per-call-key family under the
// keys and the vector held in the module state, with the round keys derived
// when the keys were set.
#include <cstdint>

#include "cipher/call_checks.h"
#include "cipher/ciphra.h"
#include "cipher/module_state.h"

namespace {

using namespace ciphra;

// Needed by run_buffer alone: a single block has nothing to chain, so run_block takes no mode.
enum class Mode { ecb, cbc };

constexpr int32_t rejected = 0;
// The same value serves DES and triple DES. Both success values reach callers unchanged as results
// of the C functions, so changing or merging them changes the interface.
constexpr int32_t des_block_done = 8;
constexpr int32_t desx_block_done = 1;

// The length must be exactly 8, so 16 bytes are refused here though run_buffer takes them as two
// blocks. The direction has to be checked before direction_of sees it, since that maps everything
// but 1 to decryption: a 2 would otherwise decrypt silently.
bool block_accepted(int16_t direction, const uint8_t* input, uint32_t input_length,
                    const uint8_t* output, uint32_t output_capacity) {
    return is_direction(direction) && input_length == 8 && output_capacity >= 8 &&
           all_present({input, output});
}

// `cipher` is null for DESX while no whitening key is set.
int32_t run_block(const BlockCipher* cipher, int16_t direction, const uint8_t* input,
                  uint32_t input_length, uint8_t* output, uint32_t output_capacity,
                  int32_t done) {
    // The null test comes first and every check precedes the cipher call, so a rejected call
    // leaves the output untouched.
    if (cipher == nullptr ||
        !block_accepted(direction, input, input_length, output, output_capacity)) {
        return rejected;
    }
    // ECB over 8 bytes is one pass through the cipher; the vector held in the module state plays
    // no part.
    cipher->ecb(direction_of(direction), input, 8, output);
    return done;
}

// Answers the number of blocks: 0 for a rejection and for an empty buffer.
int32_t run_buffer(const BlockCipher* cipher, Direction direction, Mode mode,
                   const uint8_t* input, uint32_t length, uint8_t* output,
                   uint32_t output_capacity) {
    // A missing cipher rejects even an empty buffer. With a cipher present, buffer_accepted lets a
    // length of 0 through without looking at the pointers.
    if (cipher == nullptr || !buffer_accepted(input, length, output, output_capacity)) {
        return rejected;
    }
    // Input and output may be null at this point, so nothing below may touch them for an empty
    // buffer.
    if (length == 0) return 0;
    if (mode == Mode::cbc) {
        // The vector is read and not advanced, so each call starts a new chain. A message split
        // over two calls continues correctly only if B_CBC_Init is given the last cipher block of
        // the first part in between.
        cipher->cbc(direction, input, length, output, module_state().iv());
    } else {
        cipher->ecb(direction, input, length, output);
    }
    // 24 bytes answer 3. The largest uint32_t divided by 8 is 536870911, so the cast cannot
    // overflow.
    return static_cast<int32_t>(length / 8);
}

// The address of a reference is never null, so DES and triple DES cannot fail the cipher test in
// the run functions; only desx() can. The state is asked again at every call.
const BlockCipher* des() { return &module_state().des(); }
const BlockCipher* triple_des() { return &module_state().triple_des(); }
const BlockCipher* desx() { return module_state().desx(); }

constexpr Direction encrypt = Direction::encrypt;
constexpr Direction decrypt = Direction::decrypt;

}  // namespace

extern "C" {

int32_t B_InitDES(const uint8_t* key, uint32_t key_length) {
    if (key_length != 8 || key == nullptr) return 0;
    module_state().set_des_key(key);
    return 1;
}

int32_t B_InitTripleDES(const uint8_t* k1, uint32_t k1_length, const uint8_t* k2,
                        uint32_t k2_length, const uint8_t* k3, uint32_t k3_length) {
    // All three keys are judged before any is stored, so a bad third key cannot leave a mixture of
    // new and old ones.
    if (k1_length != 8 || k2_length != 8 || k3_length != 8 || !all_present({k1, k2, k3})) {
        return 0;
    }
    module_state().set_triple_des_keys(k1, k2, k3);
    return 1;
}

int32_t B_InitDESX_KEY(const uint8_t* whitening, uint32_t whitening_length) {
    if (!is_whitening_length(whitening_length) || whitening == nullptr) return 0;
    // The length goes along because it decides the split: 8 bytes whiten both sides of DES, 16
    // give one half to each side.
    module_state().set_whitening_key(whitening, whitening_length);
    return 1;
}

int32_t B_CBC_Init(const uint8_t* iv, uint32_t iv_length) {
    if (iv_length != 8 || iv == nullptr) return 0;
    // One vector serves the CBC functions of all three ciphers, so setting it for DES also changes
    // what triple DES and DESX start from.
    module_state().set_iv(iv);
    return 1;
}

int32_t B_CalDES(int16_t direction, const uint8_t* input, uint32_t input_length, uint8_t* output,
                 uint32_t output_capacity) {
    return run_block(des(), direction, input, input_length, output, output_capacity,
                     des_block_done);
}

int32_t B_EncDES(const uint8_t* input, uint32_t input_length, uint8_t* output,
                 uint32_t output_capacity) {
    // The literal is the direction code that is_direction accepts, 1 here and 0 in the decrypting
    // twin; the other checks and the result are those of B_CalDES.
    return B_CalDES(1, input, input_length, output, output_capacity);
}

int32_t B_DecDES(const uint8_t* input, uint32_t input_length, uint8_t* output,
                 uint32_t output_capacity) {
    return B_CalDES(0, input, input_length, output, output_capacity);
}

int32_t B_CalTripleDES(int16_t direction, const uint8_t* input, uint32_t input_length,
                       uint8_t* output, uint32_t output_capacity) {
    return run_block(triple_des(), direction, input, input_length, output, output_capacity,
                     des_block_done);
}

int32_t B_EncTripleDES(const uint8_t* input, uint32_t input_length, uint8_t* output,
                       uint32_t output_capacity) {
    return B_CalTripleDES(1, input, input_length, output, output_capacity);
}

int32_t B_DecTripleDES(const uint8_t* input, uint32_t input_length, uint8_t* output,
                       uint32_t output_capacity) {
    return B_CalTripleDES(0, input, input_length, output, output_capacity);
}

int32_t B_CalDESX(int16_t direction, const uint8_t* input, uint32_t input_length, uint8_t* output,
                  uint32_t output_capacity) {
    // Success answers 1 here, not 8, so a caller cannot share one success test with the DES and
    // triple DES block functions.
    return run_block(desx(), direction, input, input_length, output, output_capacity,
                     desx_block_done);
}

int32_t B_EncDESX(const uint8_t* input, uint32_t input_length, uint8_t* output,
                  uint32_t output_capacity) {
    return B_CalDESX(1, input, input_length, output, output_capacity);
}

int32_t B_DecDESX(const uint8_t* input, uint32_t input_length, uint8_t* output,
                  uint32_t output_capacity) {
    return B_CalDESX(0, input, input_length, output, output_capacity);
}

int32_t B_ECB_Encryption(const uint8_t* input, uint32_t length, uint8_t* output,
                         uint32_t output_capacity) {
    return run_buffer(des(), encrypt, Mode::ecb, input, length, output, output_capacity);
}

int32_t B_ECB_Decryption(const uint8_t* input, uint32_t length, uint8_t* output,
                         uint32_t output_capacity) {
    return run_buffer(des(), decrypt, Mode::ecb, input, length, output, output_capacity);
}

int32_t B_CBC_Encryption(const uint8_t* input, uint32_t length, uint8_t* output,
                         uint32_t output_capacity) {
    return run_buffer(des(), encrypt, Mode::cbc, input, length, output, output_capacity);
}

int32_t B_CBC_Decryption(const uint8_t* input, uint32_t length, uint8_t* output,
                         uint32_t output_capacity) {
    // Decrypting in place works: CbcMode keeps the cipher blocks it has read, as the next plain
    // blocks need them after the output has overwritten the input.
    return run_buffer(des(), decrypt, Mode::cbc, input, length, output, output_capacity);
}

int32_t B_ECB_TripleDesEncryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                  uint32_t output_capacity) {
    return run_buffer(triple_des(), encrypt, Mode::ecb, input, length, output, output_capacity);
}

int32_t B_ECB_TripleDesDecryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                  uint32_t output_capacity) {
    // Decryption takes the keys in reverse: decrypt under the third, encrypt under the second,
    // decrypt under the first.
    return run_buffer(triple_des(), decrypt, Mode::ecb, input, length, output, output_capacity);
}

int32_t B_CBC_TripleDesEncryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                  uint32_t output_capacity) {
    return run_buffer(triple_des(), encrypt, Mode::cbc, input, length, output, output_capacity);
}

int32_t B_CBC_TripleDesDecryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                  uint32_t output_capacity) {
    return run_buffer(triple_des(), decrypt, Mode::cbc, input, length, output, output_capacity);
}

int32_t B_ECB_DESX_Encryption(const uint8_t* input, uint32_t length, uint8_t* output,
                              uint32_t output_capacity) {
    return run_buffer(desx(), encrypt, Mode::ecb, input, length, output, output_capacity);
}

int32_t B_ECB_DESX_Decryption(const uint8_t* input, uint32_t length, uint8_t* output,
                              uint32_t output_capacity) {
    return run_buffer(desx(), decrypt, Mode::ecb, input, length, output, output_capacity);
}

int32_t B_CBC_DESX_Encryption(const uint8_t* input, uint32_t length, uint8_t* output,
                              uint32_t output_capacity) {
    // The chain carries the finished cipher block, whitening included, as CBC over DESX as a whole
    // requires.
    return run_buffer(desx(), encrypt, Mode::cbc, input, length, output, output_capacity);
}

int32_t B_CBC_DESX_Decryption(const uint8_t* input, uint32_t length, uint8_t* output,
                              uint32_t output_capacity) {
    // For decryption BlockCipher::run swaps the two whitening values, so the one applied last when
    // encrypting is removed first.
    return run_buffer(desx(), decrypt, Mode::cbc, input, length, output, output_capacity);
}

}  // extern "C"
