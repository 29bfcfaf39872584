// The byte-buffer family: the per-call-key functions run under the keys and the
// vector held in the module state.
#include <cstdint>
#include <cstring>

#include "cipher/ciphra.h"
#include "cipher/module_state.h"

namespace {

using ciphra::module_state;

bool is_direction(int16_t direction) { return direction == 0 || direction == 1; }

bool whitening_set() {
    const uint32_t length = module_state().whitening_length;
    return length == 8 || length == 16;
}

bool block_accepted(int16_t direction, const uint8_t* input, uint32_t input_length,
                    const uint8_t* output, uint32_t output_capacity) {
    return is_direction(direction) && input_length == 8 && output_capacity >= 8 &&
           input != nullptr && output != nullptr;
}

// A buffer call answers its number of blocks once the per-call-key function has
// accepted it.
int32_t blocks_if_accepted(uint8_t result, uint32_t length) {
    return result != 0 ? static_cast<int32_t>(length / 8) : 0;
}

template <std::size_t N>
bool store(std::array<uint8_t, N>& target, const uint8_t* source, uint32_t length) {
    if (length != N || source == nullptr) return false;
    std::memcpy(target.data(), source, N);
    return true;
}

}  // namespace

extern "C" {

int32_t B_InitDES(const uint8_t* key, uint32_t key_length) {
    return store(module_state().des_key, key, key_length) ? 1 : 0;
}

int32_t B_InitTripleDES(const uint8_t* k1, uint32_t k1_length, const uint8_t* k2,
                        uint32_t k2_length, const uint8_t* k3, uint32_t k3_length) {
    if (k1_length != 8 || k2_length != 8 || k3_length != 8 || k1 == nullptr || k2 == nullptr ||
        k3 == nullptr) {
        return 0;
    }
    auto& state = module_state();
    store(state.k1, k1, 8);
    store(state.k2, k2, 8);
    store(state.k3, k3, 8);
    return 1;
}

int32_t B_InitDESX_KEY(const uint8_t* whitening, uint32_t whitening_length) {
    if ((whitening_length != 8 && whitening_length != 16) || whitening == nullptr) return 0;
    auto& state = module_state();
    std::memcpy(state.whitening_key.data(), whitening, whitening_length);
    state.whitening_length = whitening_length;
    return 1;
}

int32_t B_CBC_Init(const uint8_t* iv, uint32_t iv_length) {
    return store(module_state().iv, iv, iv_length) ? 1 : 0;
}

int32_t B_CalDES(int16_t direction, const uint8_t* input, uint32_t input_length, uint8_t* output,
                 uint32_t output_capacity) {
    if (!block_accepted(direction, input, input_length, output, output_capacity)) return 0;
    return CalDES_HSM(direction, module_state().des_key.data(), input, output);
}

int32_t B_EncDES(const uint8_t* input, uint32_t input_length, uint8_t* output,
                 uint32_t output_capacity) {
    return B_CalDES(1, input, input_length, output, output_capacity);
}

int32_t B_DecDES(const uint8_t* input, uint32_t input_length, uint8_t* output,
                 uint32_t output_capacity) {
    return B_CalDES(0, input, input_length, output, output_capacity);
}

int32_t B_CalTripleDES(int16_t direction, const uint8_t* input, uint32_t input_length,
                       uint8_t* output, uint32_t output_capacity) {
    if (!block_accepted(direction, input, input_length, output, output_capacity)) return 0;
    const auto& state = module_state();
    return CalTripleDES_HSM(direction, state.k1.data(), 8, state.k2.data(), 8, state.k3.data(), 8,
                            input, input_length, output, output_capacity);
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
    if (!block_accepted(direction, input, input_length, output, output_capacity) ||
        !whitening_set()) {
        return 0;
    }
    const auto& state = module_state();
    return CalDESX_HSM(direction, state.des_key.data(), state.whitening_key.data(),
                       state.whitening_length, input, output) != 0
               ? 1
               : 0;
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
    return blocks_if_accepted(
        ECB_Encryption_HSM(module_state().des_key.data(), input, length, output, output_capacity),
        length);
}

int32_t B_ECB_Decryption(const uint8_t* input, uint32_t length, uint8_t* output,
                         uint32_t output_capacity) {
    return blocks_if_accepted(
        ECB_Decryption_HSM(module_state().des_key.data(), input, length, output, output_capacity),
        length);
}

int32_t B_CBC_Encryption(const uint8_t* input, uint32_t length, uint8_t* output,
                         uint32_t output_capacity) {
    const auto& state = module_state();
    return blocks_if_accepted(CBC_Encryption_HSM(state.des_key.data(), input, length, output,
                                                 output_capacity, state.iv.data()),
                              length);
}

int32_t B_CBC_Decryption(const uint8_t* input, uint32_t length, uint8_t* output,
                         uint32_t output_capacity) {
    const auto& state = module_state();
    return blocks_if_accepted(CBC_Decryption_HSM(state.des_key.data(), input, length, output,
                                                 output_capacity, state.iv.data()),
                              length);
}

int32_t B_ECB_TripleDesEncryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                  uint32_t output_capacity) {
    const auto& s = module_state();
    return blocks_if_accepted(
        ECB_TripleDesEncryption_HSM(s.k1.data(), 8, s.k2.data(), 8, s.k3.data(), 8, input, length,
                                    output, output_capacity),
        length);
}

int32_t B_ECB_TripleDesDecryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                  uint32_t output_capacity) {
    const auto& s = module_state();
    return blocks_if_accepted(
        ECB_TripleDesDecryption_HSM(s.k1.data(), 8, s.k2.data(), 8, s.k3.data(), 8, input, length,
                                    output, output_capacity),
        length);
}

int32_t B_CBC_TripleDesEncryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                  uint32_t output_capacity) {
    const auto& s = module_state();
    return blocks_if_accepted(
        CBC_TripleDesEncryption_HSM(s.k1.data(), 8, s.k2.data(), 8, s.k3.data(), 8, input, length,
                                    output, output_capacity, s.iv.data()),
        length);
}

int32_t B_CBC_TripleDesDecryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                  uint32_t output_capacity) {
    const auto& s = module_state();
    return blocks_if_accepted(
        CBC_TripleDesDecryption_HSM(s.k1.data(), 8, s.k2.data(), 8, s.k3.data(), 8, input, length,
                                    output, output_capacity, s.iv.data()),
        length);
}

int32_t B_ECB_DESX_Encryption(const uint8_t* input, uint32_t length, uint8_t* output,
                              uint32_t output_capacity) {
    const auto& s = module_state();
    return blocks_if_accepted(
        ECB_DESX_Encryption_HSM(s.des_key.data(), s.whitening_key.data(), s.whitening_length, input,
                                length, output, output_capacity),
        length);
}

int32_t B_ECB_DESX_Decryption(const uint8_t* input, uint32_t length, uint8_t* output,
                              uint32_t output_capacity) {
    const auto& s = module_state();
    return blocks_if_accepted(
        ECB_DESX_Decryption_HSM(s.des_key.data(), s.whitening_key.data(), s.whitening_length, input,
                                length, output, output_capacity),
        length);
}

int32_t B_CBC_DESX_Encryption(const uint8_t* input, uint32_t length, uint8_t* output,
                              uint32_t output_capacity) {
    const auto& s = module_state();
    return blocks_if_accepted(
        CBC_DESX_Encryption_HSM(s.des_key.data(), s.whitening_key.data(), s.whitening_length, input,
                                length, output, output_capacity, s.iv.data()),
        length);
}

int32_t B_CBC_DESX_Decryption(const uint8_t* input, uint32_t length, uint8_t* output,
                              uint32_t output_capacity) {
    const auto& s = module_state();
    return blocks_if_accepted(
        CBC_DESX_Decryption_HSM(s.des_key.data(), s.whitening_key.data(), s.whitening_length, input,
                                length, output, output_capacity, s.iv.data()),
        length);
}

}  // extern "C"
