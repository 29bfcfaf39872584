#pragma once
// The start-up of the selection library and of the selection actions.
// Implemented in select/.
namespace krv {

// Creates the selection library's area and clears its result list.
void SELINI();
// Clears the current element list that the SELECT actions leave.
void SACINI();

}  // namespace krv
