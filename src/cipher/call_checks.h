// The argument checks that the per-call-key and byte-buffer families share.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "cipher/block_cipher.h"

namespace ciphra {

inline bool is_direction(int16_t direction) { return direction == 0 || direction == 1; }

inline Direction direction_of(int16_t direction) {
    return direction == 1 ? Direction::encrypt : Direction::decrypt;
}

inline bool is_whitening_length(uint32_t length) { return length == 8 || length == 16; }

inline bool all_present(std::initializer_list<const void*> pointers) {
    for (const void* p : pointers) {
        if (p == nullptr) return false;
    }
    return true;
}

// The checks every buffer function makes before it writes anything.
inline bool buffer_accepted(const uint8_t* input, uint32_t length, const uint8_t* output,
                            uint32_t capacity) {
    if (length % 8 != 0 || capacity < length) return false;
    return length == 0 || all_present({input, output});
}

}  // namespace ciphra
