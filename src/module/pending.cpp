// ---- Trace-flag side effects -----------------------------------------------
// The command scanner will switch the file layer's debug output and list open
// files and memory use for the flags that ask for it; until it exists a flag
// brings nothing beyond its own value.
#include "module/trace_action.h"

namespace krv {

void TRCACT(int32_t /*flag*/, int32_t /*unused*/, int32_t /*value*/) {}

}  // namespace krv

// ---- Language editions ---------------------------------------------------------------
// There is one language edition, so every project's language is running.
#include "module/module_register.h"

namespace krv {

void LNGCHK() {}

}  // namespace krv
