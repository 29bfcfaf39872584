#pragma once
// The module's main loop, and the re-arrangement of a form after a resize.
// Implemented in fmevent/main_loop.cpp and fmevent/form_events.cpp.
#include <cstdint>

namespace krv {

// Runs the queued commands. In graphics mode (bit 0 of the module mode word)
// it then runs the deferred forms update and hands the loop to the toolkit
// until its queue is done (done 1). Otherwise it reads and runs command
// lines: on a terminal
// through the line editor after the prompt "* "; from a pipe or file as whole
// lines, each echoed after the prompt as the editor would have echoed it.
// Either way a line of more than kCommandLineLength characters is refused
// whole (47, 14) and nothing of it runs. done is 1 when the loop has ended
// because the input ended.
void FMSTRT(int32_t& done);
// Re-arranges a form's contents after its window changed (reason 10: a
// resize): its output windows, its 2D and 3D views.
void FZRSFM(int32_t form, int32_t reason);

}  // namespace krv
