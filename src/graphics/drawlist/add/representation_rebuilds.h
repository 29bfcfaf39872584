#pragma once
// Rebuilding the segments of drawn elements after representation settings
// changed, and the translucency highlight of one element.
// Implemented in representation_rebuilds.cpp and translucency_highlight.cpp;
// REPALL is declared with the draw list.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// Rebuilds one element's segments with its entry's settings (or its colour
// rule's).
void REPELE(std::span<const int32_t, 2> element);
// Holes shown for the element and its members, and taken back.
void REPHOL(std::span<const int32_t, 2> element);
void REPRHO(std::span<const int32_t, 2> element);
// End symbols on or off; the members' segments are rebuilt.
void REPINV(std::span<const int32_t, 2> element);
void REPRIN(std::span<const int32_t, 2> element);

// The highlighted element and its level (null and 0 when none).
struct TranslucencyHighlight {
    std::array<int32_t, 2> element{};
    int32_t level = 0;
};
TranslucencyHighlight& translucency_highlight();

// Makes the other drawn elements translucent at the level around the
// element; level 0 takes the highlight back, level -1 reapplies it to the
// element's rebuilt segment.
void REPHIG(std::span<const int32_t, 2> element, int32_t level);

}  // namespace krv
