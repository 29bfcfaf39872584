#pragma once
// The EXPORT command's actions, called by the dispatcher with the step of the
// command graph reached: KRVEXP the command's steps, QEXPRT the settings'
// query (1 header, 2 file, 3 representation, 4 encoding), EDEBUG the export
// list's dump (1).
// Implemented in export/.
#include <cstdint>

namespace krv {

void KRVEXP(int32_t& step);
void QEXPRT(int32_t& step);
void EDEBUG(int32_t& step);

}  // namespace krv
