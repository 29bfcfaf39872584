// ---- Trace-flag side effects -----------------------------------------------
// The command scanner will switch the file layer's debug output and list open
// files and memory use for the flags that ask for it; until it exists a flag
// brings nothing beyond its own value.
#include "module/trace_action.h"

namespace krv {

void TRCACT(int32_t /*flag*/, int32_t /*unused*/, int32_t /*value*/) {}

}  // namespace krv

// ---- Inter-database macros -----------------------------------------------------------
// No inter-database macro is collected yet: the calls are only counted.
#include "module/interdb_macros.h"

namespace krv {

InterDatabaseMacroCalls& interdb_macro_calls() {
    static InterDatabaseMacroCalls calls;
    return calls;
}

void MACROS() { ++interdb_macro_calls().written; }
void macro_work_file_reopen() { ++interdb_macro_calls().reopened; }
int32_t macro_work_file_token() { return 0; }
void macro_work_file_end() { ++interdb_macro_calls().ended; }
bool pending_interdb_macro(int32_t& number) {
    number = interdb_macro_number();
    return number != 0;
}

}  // namespace krv

// ---- Language editions ---------------------------------------------------------------
// There is one language edition, so every project's language is running.
#include "module/module_register.h"

namespace krv {

void LNGCHK() {}

}  // namespace krv
