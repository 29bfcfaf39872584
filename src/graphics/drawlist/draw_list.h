#pragma once
// Adding elements to the draw list, emptying it and rebuilding every
// element's representation; catalogue elements go to the catalogue picture,
// which remembers the element shown last.
// Implemented in pending.cpp: until the draw list is built, the calls are
// only recorded.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

void ADDELE(std::span<const int32_t, 2> element, std::span<const int32_t, 3> display);
void REMALL();
void REPALL();

struct DrawListCalls {
    std::vector<std::array<int32_t, 2>> added;  // in the order added
    int32_t emptied = 0;                        // REMALL calls
    int32_t rebuilt = 0;                        // REPALL calls
    std::array<int32_t, 2> catalogue_shown{};   // the catalogue picture's element
};
DrawListCalls& draw_list_calls();

}  // namespace krv
