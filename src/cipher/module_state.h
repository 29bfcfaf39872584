// The keys and the CBC vector that the byte-buffer family, the hex-text family
// and CC_Calculate share for the whole process. All zero when the library is
// loaded; only the initialisation functions change them. No lock: the callers
// of those families serialise.
#pragma once

#include <array>
#include <cstdint>

namespace ciphra {

struct ModuleState {
    std::array<uint8_t, 8> des_key{};  // also the inner key of DESX
    std::array<uint8_t, 8> k1{};
    std::array<uint8_t, 8> k2{};
    std::array<uint8_t, 8> k3{};
    std::array<uint8_t, 16> whitening_key{};
    uint32_t whitening_length = 0;  // 0 until a whitening key is set, then 8 or 16
    std::array<uint8_t, 8> iv{};
};

ModuleState& module_state();

}  // namespace ciphra
