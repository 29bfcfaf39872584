#pragma once
// The start after a module switch: the communications file that the previous
// module left, and the reopening of its project, fonts and MDB.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// Creates the memory area that the communications file is written from and
// read into, once at registration.
void create_comms_file_area();
// Reads the communications file and deletes it; a failure ends the program.
void RDCOMF(int32_t& status);
// Reopens the project, the fonts and the MDB of the session after a switch.
void MVOPEN();

}  // namespace krv
