#pragma once
// What the computed attributes read of the geometry back end: boxes of
// elements, the flags, start points, key texts and angles of p-lines, spine
// ends and the p-line cache. Statuses: 0 success, 210 an element the
// p-lines do not serve.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The world box (minimum x, y, z, maximum x, y, z) of the element and its
// members; -1 at the end of the data.
void BOXWOR(std::span<const int32_t, 2> element, int32_t type, std::span<float, 6> box, int32_t& status);
// The box of the current element and its members (BOXAL2, to the level) or
// of the element alone (BOXELE), carried by the transform; status 1 when
// there is no geometry.
void BOXAL2(int32_t type, std::span<const float, 12> transform, int32_t level, std::span<float, 6> box,
            int32_t& status);
void BOXELE(int32_t type, std::span<const float, 12> transform, std::span<float, 6> box, int32_t flags,
            int32_t& status);

// The pair of integers and the two flags of a p-line (its id).
void PIPLFL(int32_t pline, std::span<int32_t, 2> pair, bool& first, bool& second, int32_t& status);
// The text of a two-word p-line key, one character per word.
void PLXTXT(std::span<const int32_t, 2> key, std::span<int32_t> text, int32_t& length, int32_t& status);
// The spine start and end positions of the current element.
void GTPSPE(std::span<float, 3> start, std::span<float, 3> end, int32_t& status);
// Clears the p-line cache.
void PLLINI();

}  // namespace krv
