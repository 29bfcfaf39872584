#pragma once
// What the pipe header and the start routines need of the bolt report: its
// header line naming the pipe, and isometric messages written into it.
// Implemented in pending.cpp until the bolt report is built.
#include <cstdint>
#include <string_view>

namespace krv {

void BLTHLN(std::string_view pipe_name);
// Message (33, number) with the current inserts as a line of the report.
void BLTWRT(int32_t number);

}  // namespace krv
