/*
 * Each key setter rebuilds the ciphers that depend on its key. DESX needs two keys from separate
 * setters, so both end in renew_desx and may be called in either order.
 */
#include "cipher/module_state.h"

#include <cstring>

namespace ciphra {

void ModuleState::set_des_key(const uint8_t* key) {
    std::memcpy(des_key_.data(), key, des_key_.size());
    des_ = BlockCipher::des(key);
    renew_desx();
}

void ModuleState::set_triple_des_keys(const uint8_t* k1, const uint8_t* k2, const uint8_t* k3) {
    triple_des_ = BlockCipher::triple_des(k1, k2, k3);
}

void ModuleState::set_whitening_key(const uint8_t* whitening, uint32_t whitening_length) {
    std::memcpy(whitening_key_.data(), whitening, whitening_length);
    whitening_length_ = whitening_length;
    renew_desx();
}

void ModuleState::set_iv(const uint8_t* iv) { std::memcpy(iv_.data(), iv, iv_.size()); }

void ModuleState::renew_desx() {
    // With no whitening key yet, a new DES key only waits in des_key_ for set_whitening_key.
    if (whitening_length_ == 0) return;
    desx_ = BlockCipher::desx(des_key_.data(), whitening_key_.data(), whitening_length_);
}

ModuleState& module_state() {
    static ModuleState state;
    return state;
}

}  // namespace ciphra
