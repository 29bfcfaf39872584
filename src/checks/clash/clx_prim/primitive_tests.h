#pragma once
// The primitive tests of the pair decision and their item cache.
// Implemented in pending.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The three primitive items (hard, insulation, soft) of an element or its
// tube, from the cache or newly made.
void CLPRIM(std::span<const int32_t, 2> reference, bool tube, bool insulation, std::array<int32_t, 3>& items);
// Classifies the pair from its primitives and records it.
void CLPCHK(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b, const std::array<int32_t, 3>& items_a,
            const std::array<int32_t, 3>& items_b, int32_t box_code, std::span<const bool, 30> approved);
// Releases every cached primitive item.
void CLCLCA();

}  // namespace krv
