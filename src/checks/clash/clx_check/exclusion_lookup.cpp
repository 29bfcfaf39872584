// The test of an exclusion list for the other element of a pair.
#include <algorithm>
#include <array>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_check/connection_exclusions.h"
#include "system/memory/memory_areas.h"

namespace krv {

bool CLDWTH(int32_t list, std::span<const int32_t, 2> other, bool other_tube, int32_t& type) {
    if (list == 0 || !HQEXST(list) || HQLNIR(list) < 1) return false;
    const int32_t count = std::min(HGETI1(list, 1), (HQLNIR(list) - 1) / 3);
    // Ten triples at a time, as the list is read in pieces.
    constexpr int32_t kPiece = 10;
    std::array<int32_t, 3 * kPiece> words{};
    for (int32_t first = 0; first < count; first += kPiece) {
        const int32_t n = std::min(kPiece, count - first);
        HGETIA(list, 2 + 3 * first, words, 3 * n);
        for (int32_t k = 0; k < n; ++k) {
            const auto at = static_cast<std::size_t>(3 * k);
            if (words[at] != other[0] || words[at + 1] != other[1]) continue;
            const bool entry_tube = words[at + 2] == clash_codes::kTubeType;
            if (entry_tube != other_tube) continue;
            type = words[at + 2];
            return true;
        }
    }
    return false;
}

}  // namespace krv
