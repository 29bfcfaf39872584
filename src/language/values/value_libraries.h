#pragma once
// The start-up of the position and direction expression library.
// Implemented in zarevav/.
namespace krv {

void DOPINI();

}  // namespace krv
