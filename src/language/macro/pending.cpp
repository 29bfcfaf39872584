// ---- Waiting for a form --------------------------------------------------------------
// Until the main loop holds a macro while its blocking form is up, the
// macro goes on at once.
#include "language/macro/command_engine.h"

namespace krv {

void ZEKWAT() {}

}  // namespace krv

// ---- Update requests of scopes -----------------------------------------------------
// No scope holds an update request yet, so there is none to clear.
#include "language/macro/command_engine.h"

namespace krv {

void ZEKCUR() {}

}  // namespace krv
