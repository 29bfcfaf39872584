#pragma once
// The actions of the p-point and p-line phrases, called by the module's
// action dispatcher with the step of their graph. PPOI begins a phrase (1,
// saving the outer one's start, error and kind on the save stack) and ends it
// (2); the others append the phrase's tokens. A step an action does not know
// prints (2, 160) and abandons the command.
// Implemented in ppointact/.
#include <cstdint>

namespace krv {

void PPOI(int32_t& step);
void PPID(int32_t& step);
void PLNID(int32_t& step);
void PLNPOS(int32_t& step);
void PLNDIR(int32_t& step);
void PLNGEN(int32_t& step);

}  // namespace krv
