#pragma once
// What the keys and the run of the sort share: the area, its header and the
// keys read back from it. Implemented in sorting_area.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace krv {

struct SortingArea {
    int32_t area = 0;
    int32_t header = 0;
};
SortingArea& sorting_area();
// Made once when no library start has made it.
void ensure_sorting_area();

struct SortKey {
    int32_t array = 0;  // token of the key array
    int32_t kind = 1;
    bool ascending = true;
    int32_t column_a = 0;  // handles of the kept column records, 0 for none
    int32_t column_b = 0;
    float step = 0.0F;
};
std::vector<SortKey> sort_keys();

// A copy of the descriptor naming a whole variable (kind 1) or an element
// (kind 2) at the index.
std::vector<int32_t> sort_descriptor(std::span<const int32_t> descriptor, int32_t kind, int32_t index);

// The descriptor words kept in a column record.
std::vector<int32_t> column_descriptor(int32_t handle);

}  // namespace krv
