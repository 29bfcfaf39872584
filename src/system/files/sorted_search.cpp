#include "system/files/sorted_search.h"

#include <array>

#include "system/memory/memory_areas.h"

namespace krv {

bool HFINDA(int32_t list, int32_t word_index, std::span<const int32_t, 2> key, int32_t& position) {
    // The list's words are read in place: each probe then costs one look-up
    // of the listed element, not two.
    const std::span<const int32_t> listed_handles = HQIXIR(list);
    int32_t lo = 0;
    int32_t hi = static_cast<int32_t>(listed_handles.size()) + 1;
    for (;;) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (mid <= lo) {
            position = hi;
            return false;
        }
        std::array<int32_t, 2> listed{};
        HGETIA(listed_handles[static_cast<std::size_t>(mid) - 1], word_index, listed, 2);
        if (key[0] != listed[0] ? key[0] > listed[0] : key[1] > listed[1]) {
            lo = mid;
        } else if (key[0] != listed[0] || key[1] != listed[1]) {
            hi = mid;
        } else {
            position = mid;
            return true;
        }
    }
}

}  // namespace krv
