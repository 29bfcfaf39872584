#pragma once
// The draw list as the catalogue and the choose facility reach it: adding an
// element, emptying the list, rebuilding every representation, and the
// catalogue picture's memory of the catalogue element it shows.
// Implemented in pending.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// Adds the element with its three display values; a catalogue element goes
// to the catalogue picture, which remembers it.
void ADDELE(std::span<const int32_t, 2> element, int32_t value1, int32_t value2, int32_t value3);
// Empties the draw list.
void REMALL();
// Rebuilds the representation of every element of the list.
void REPALL();

// What the draw list was asked, in order, until it is built: the tests read
// it. kind is 1 for ADDELE, 2 for REMALL, 3 for REPALL.
struct DrawListCall {
    int32_t kind = 0;
    std::array<int32_t, 2> element{};
    std::array<int32_t, 3> values{};
};
struct DrawListRecord {
    std::vector<DrawListCall> calls;
    // The catalogue element the catalogue picture shows last (null: none).
    std::array<int32_t, 2> catalogue_element{};
};
DrawListRecord& draw_list_record();

}  // namespace krv
