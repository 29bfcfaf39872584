// ---- Waiting for a form --------------------------------------------------------------
// The forms layer records a form shown in wait mode in its own blocking state;
// a scope keeps no waiting mark (its fields, saved across a module switch,
// have none) and nothing reads one, so there is nothing to set.
#include "language/macro/command_engine.h"

namespace krv {

void ZEKWAT() {}

}  // namespace krv

// ---- Update requests of scopes -----------------------------------------------------
// No scope ever holds an update request: the deferred updates are asked for
// by the forms layer's own flag, so there is none to clear.
#include "language/macro/command_engine.h"

namespace krv {

void ZEKCUR() {}

}  // namespace krv
