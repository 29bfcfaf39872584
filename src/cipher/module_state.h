// The keys and the CBC vector that the byte-buffer family, the hex-text family
// and CC_Calculate share for the whole process, with the ciphers made from
// them: a key's round keys are derived when it is set, once, not at every
// call. All zero when the library is loaded; only the setters change them. No
// lock: the callers of those families serialise.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "cipher/block_cipher.h"

namespace ciphra {

class ModuleState {
public:
    // The DES key is also the inner key of DESX. `whitening_length` is 8 or 16.
    void set_des_key(const uint8_t* key);
    void set_triple_des_keys(const uint8_t* k1, const uint8_t* k2, const uint8_t* k3);
    void set_whitening_key(const uint8_t* whitening, uint32_t whitening_length);
    void set_iv(const uint8_t* iv);

    const BlockCipher& des() const { return des_; }
    const BlockCipher& triple_des() const { return triple_des_; }
    // Null until a whitening key is set.
    const BlockCipher* desx() const { return desx_ ? &*desx_ : nullptr; }
    const uint8_t* iv() const { return iv_.data(); }

private:
    static constexpr std::array<uint8_t, 8> zero_key{};

    void renew_desx();

    std::array<uint8_t, 8> des_key_{};
    std::array<uint8_t, 16> whitening_key_{};
    uint32_t whitening_length_ = 0;  // 0 until a whitening key is set
    std::array<uint8_t, 8> iv_{};
    BlockCipher des_ = BlockCipher::des(zero_key.data());
    BlockCipher triple_des_ =
        BlockCipher::triple_des(zero_key.data(), zero_key.data(), zero_key.data());
    std::optional<BlockCipher> desx_;
};

ModuleState& module_state();

}  // namespace ciphra
