#pragma once
// What the branch walk asks of the bolting of flanged joints: the joint at a
// component's arrive end, at the end of a branch the walk enters and at an
// offline leg.
// Implemented in flange_bolting.cpp.
#include <array>
#include <cstdint>

namespace krv {

void BOLTS(int32_t ppoint, int32_t search_move, int32_t facing_attribute, int32_t far_attribute);
void BLTEND(int32_t back_move, int32_t move, int32_t arrive_attribute, int32_t leave_attribute,
            const std::array<int32_t, 2>& branch);
void BLTOFL(int32_t ppoint);

}  // namespace krv
