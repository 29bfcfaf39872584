#pragma once
// The command action of the system constants of macro expressions.
// Implemented in pxlib/system_constants.cpp.
#include <cstdint>

namespace krv {

// Step 1 checks that a user is logged in; steps 2 to 6 and 10 to 15 push
// the MDBs, databases, teams, users, macros, sessions, the current session,
// the projects, the terminal mode, the banner and the current project on
// EXPRSN.
void PXCONS(int32_t& step);

}  // namespace krv
