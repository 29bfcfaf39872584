#pragma once
// The work files that the module opens at start-up: the junk file and the
// second work file beside it. The fatal exit deletes both on its way out.
// Implemented in pending.cpp.
namespace krv {

void JNKDEL();
void WK2DEL();

}  // namespace krv
