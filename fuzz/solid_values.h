#pragma once
// The sizes and positions the solid fuzzers put on elements: mostly
// ordinary values, now and then one that no check would let through.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "fuzz/element_building.h"
#include "fuzz/fuzz_input.h"

namespace krv::fuzzing {

inline float solid_value(FuzzInput& input) {
    const uint8_t kind = input.byte();
    if (kind < 200) return static_cast<float>(kind) * 10.0F - 200.0F;
    switch (kind % 8) {
        case 0: return std::numeric_limits<float>::quiet_NaN();
        case 1: return std::numeric_limits<float>::infinity();
        case 2: return -std::numeric_limits<float>::infinity();
        case 3: return 1e30F;
        case 4: return -1e30F;
        case 5: return 0.0F;
        case 6: return 1e-7F;
        default: {
            const int32_t word = input.word();
            float raw = 0.0F;
            std::memcpy(&raw, &word, sizeof raw);
            return raw;
        }
    }
}

inline void put_solid_values(FuzzInput& input, const char* attribute, int32_t count) {
    put_reals(attribute, count, [&] { return solid_value(input); });
}

}  // namespace krv::fuzzing
