#include "system/memory/bit_allocation.h"

#include <algorithm>
#include <bit>

#include "support/narrow.h"

namespace krv {

void BITALC(int32_t count, std::span<int32_t> words, int32_t& number) {
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(count, 0, narrow<int32_t>(words.size())));
    for (std::size_t k = 0; k < n; ++k) {
        const auto bits = static_cast<uint32_t>(words[k]);
        if (bits == ~uint32_t{0}) continue;
        const int bit = std::countr_one(bits);
        words[k] = static_cast<int32_t>(bits | (uint32_t{1} << bit));
        number = static_cast<int32_t>(k) * 32 + bit + 1;
        return;
    }
    number = -1;
}

}  // namespace krv
