#pragma once
// The deferred forms update that follows a callback, a command or a change of
// the current element or the model: screen updates held, the forms made
// active again, the update plug called, the tracking callbacks run, every
// form and view brought up to date and the screen released.
// Implemented in fmcallback/callback_running.cpp.

namespace krv {

void FZXUPD();

}  // namespace krv
