#pragma once
// The selection phrase the draw-list commands take: the one compiled last,
// whether it is a plain ALL, which none of them accepts as meant, and its
// evaluation into the selection results.
// Implemented in compiled_selection.cpp.
#include <cstdint>
#include <vector>

namespace krv {

// The compiled selection, cut to its length word; empty after printing the
// status when there is none.
std::vector<int32_t> compiled_selection();
// Whether the selection is a plain ALL; false, with failed set, after
// printing the status when it cannot be told.
bool plain_all(const std::vector<int32_t>& selection, bool& failed);

}  // namespace krv
