#pragma once
// The approvals of clashes, kept in the clash store beside the clash list.
// Implemented in pending.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// Approves the pair for the code; status 0, 1 already approved with that
// code, 3 an element does not exist, 4 an element of the wrong type.
void CLAPP(std::span<const int32_t, 2> reference1, bool tube1, std::span<const int32_t, 2> reference2, bool tube2,
           int32_t code, bool boxes_given, std::span<const float, 6> box1, std::span<const float, 6> box2,
           int32_t& status);
// Clash number n of the clash list: its two keys and code; not_found 1
// when there is none.
void CLENUM(int32_t number, std::span<int32_t, 2> reference1, bool& tube1, std::span<int32_t, 2> reference2,
            bool& tube2, int32_t& code, int32_t& not_found);
// Re-approves approval n at the elements' present places.
void CLAPP2(int32_t number, int32_t& not_found);
// Re-approves every approval whose element moved.
void CLAREA();
// Removes every approval whose element moved.
void CLARM2();
// Removes approval n.
void CLARM3(int32_t number, int32_t& not_found);
// The approvals between any key of the first list and any of the second:
// approved[c - 1] for code c (1 to 29), approved[29] for code 0.
void CLATES(std::span<const std::array<int32_t, 2>> keys1, std::span<const std::array<int32_t, 2>> keys2,
            std::span<bool, 30> approved);
// The approvals in ascending number, one a call, for the save file: last
// is the number returned before (0 first); end when there are no more.
void CLAOUT(int32_t& last, std::span<int32_t, 2> reference1, bool& tube1, std::span<int32_t, 2> reference2,
            bool& tube2, int32_t& code, std::span<float, 6> box1, std::span<float, 6> box2, bool& end);
// Removes every approval of the pair.
void CLAREM(std::span<const int32_t, 2> reference1, bool tube1, std::span<const int32_t, 2> reference2, bool tube2,
            int32_t& not_found);

}  // namespace krv
