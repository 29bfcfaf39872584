#pragma once
// A branch's head connection, its head parts and the end adjustment after
// every branch is walked.
// Implemented in branch_head.cpp, end_adjustment.cpp and component_classes.cpp.
#include <array>
#include <cstdint>

namespace krv {

// The head connection, made current by the caller, classified.
void PRTGCI(const std::array<int32_t, 2>& branch, const std::array<float, 3>& head_position);
// The head parts of a branch; the head position in owner co-ordinates.
void PRTSPH(const std::array<int32_t, 2>& branch, const std::array<float, 3>& head_position);
// The head-tube entry of a branch.
void PRTBHT(const std::array<int32_t, 2>& branch);
// A bolt entry of the head joint, owned by the branch.
// bolt_item: the item the bolting gave, whose reference classes the bolt.
void PRTBHB(const std::array<int32_t, 2>& branch, const std::array<int32_t, 2>& bolt_item, int32_t bolt_item_index,
            int32_t first_valid_item);
// The end adjustment of tube ids where tube pieces meet.
void PRTADJ();
// Whether the current element is a tee or olet that the symbols answer olet for.
bool ISOLET();

}  // namespace krv
