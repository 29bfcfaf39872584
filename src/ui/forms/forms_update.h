#pragma once
// The deferred forms update that follows a callback, a command or a change of
// the current element or the model: screen update held, gadgets re-greyed,
// the pending macro update run.
// Implemented in pending.cpp.

namespace krv {

void FZXUPD();

}  // namespace krv
