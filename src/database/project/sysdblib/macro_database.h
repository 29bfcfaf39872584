#pragma once
// The macro database's world "/*X": the inter-database macros waiting for a
// team and the messages waiting for a session or its user. The database is
// opened for each of these and closed again afterwards.
// Implemented in macro_world.cpp, macros.cpp, user_messages.cpp.
#include <cstdint>

namespace krv {

// DELMAC's outcomes.
inline constexpr int32_t kMacroDeleted = 0;
inline constexpr int32_t kNoSuchMacro = 1;
inline constexpr int32_t kMacroNotForUsersTeams = 2;
inline constexpr int32_t kMacroNotDeleted = 3;

// Deletes the macro of that number, sent to one of the user's teams: its
// file, its references and its number in the list of numbers in use. Leaves
// the MDB's world current.
int32_t DELMAC(int32_t macro);
// Prints the messages waiting for the session's slot or its user, each once,
// and marks them read.
void RDMAIL();
// Lists the macros waiting for the user's teams.
void RDMAC();

}  // namespace krv
