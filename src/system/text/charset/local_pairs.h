#pragma once
// How the pair of an escape string stands in the local double-byte code pages.
#include <cstdint>

namespace krv {

struct BytePair {
    int32_t first;
    int32_t second;
};

// JIS X 0208 row and cell to the lead and trail bytes of Shift_JIS.
constexpr BytePair jis_to_shift_jis(int32_t row, int32_t cell) {
    int32_t lead = (row + 1) / 2 + (row <= 94 ? 112 : 176);
    int32_t trail = row % 2 == 0 ? cell + 126 : cell + (cell < 96 ? 31 : 32);
    return {lead, trail};
}

// Shift_JIS lead and trail bytes to JIS X 0208 row and cell.
constexpr BytePair shift_jis_to_jis(int32_t lead, int32_t trail) {
    int32_t row = lead < 160 ? 2 * lead - 224 : 2 * lead - 352;
    if (trail <= 158) --row;
    int32_t cell = trail <= 126 ? trail - 31 : trail <= 158 ? trail - 32 : trail - 126;
    return {row, cell};
}

}  // namespace krv
