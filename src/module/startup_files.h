#pragma once
// The work files that the module opens at start-up and keeps for the life of
// the process: the junk file (the kernel's scratch pages) and the second work
// file (the swap file of the paged lookup table). The fatal exit and the module
// switch delete both on their way out.
// Implemented in krvmain/junk_files.cpp.
#include <cstdint>

namespace krv {

// Opens the junk file, work file (type 12, id 0); a failure ends the program
// with "Unable to open junkfile - ", the file layer's status text, " for file "
// and the file's name.
void JNKOPN();
// Closes and deletes it; nothing when it is not open.
void JNKDEL();
// The junk file's token, 0 while it is not open.
int32_t junk_file_token();

// Opens the second work file (type 14, id 0); a failure is reported and the
// token stays 0.
void WK2OPN();
void WK2DEL();
int32_t second_work_file_token();

}  // namespace krv
