#pragma once
// The module's main loop.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// Runs the queued commands, then reads and runs command lines: on a terminal
// through the line editor after the prompt "* "; from a pipe or file as whole
// lines, each echoed after the prompt as the editor would have echoed it.
// Either way a line of more than kCommandLineLength characters is refused
// whole (47, 14) and nothing of it runs. done is 1 when the loop has ended
// because the input ended.
void FMSTRT(int32_t& done);

}  // namespace krv
