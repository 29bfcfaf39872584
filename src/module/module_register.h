#pragma once
// Registering a module with the command interpreter, for this module and for
// a sub-module that starts as a module of its own: the registration, the
// start as a program of its own, the start after a module switch and the
// check of the project's language edition.
// MODREG, MODCFR and PRGSTA are implemented in krvmain/module_registration.cpp,
// krvmain/module_starts.cpp and krvmain/program_start.cpp; LNGCHK in
// pending.cpp, where it finds nothing to refuse.
#include <cstdint>
#include <string_view>

#include "module/sp/graph_interpreter.h"
#include "module/sp/input_records.h"
#include "runtime/messages/status_pair.h"

namespace krv {

// Registers a module under the name (its first length characters) and code:
// base services, database library, interaction manager in terminal form, input
// processor, syntax entry and dispatcher, library initialisers, graphics
// kernel; at a first entry the log line, the message of the day and the
// interaction manager's start in the given mode; then the version plugs.
// status is (61, 121) or (61, 561) when the interaction manager failed to
// start in graphics form, else (0, 0).
void MODREG(std::string_view name, int32_t length, int32_t module, int32_t manager_logical,
            CiSyntaxEntry syntax, CiActionEntry action, int32_t graphics, StatusPair& status);
// A module's own start-up, run once it is registered.
using ModuleStartRoutine = void (*)();
// The start of a module that runs as a program of its own: registered as
// MODREG does, its options and entry macro read from the argument vector
// (STAOPT), at a first entry with options the current MDB selected, after a
// switch the communications file read and the project reopened; then the
// module's own start and the interaction manager's start in the mode the
// device type gives. A failure of the forms layer ends the process; one of
// the workstation falls back to terminal mode.
void PRGSTA(std::string_view name, int32_t length, int32_t module, int32_t manager_logical,
            CiSyntaxEntry syntax, CiActionEntry action, ModuleStartRoutine start);
// After a module switch: the communications file read, the interaction
// manager started again, the project opened; the statuses of MODREG.
void MODCFR(int32_t manager_logical, StatusPair& status);
// Ends the program when the project's language needs an edition that is not
// running.
void LNGCHK();

}  // namespace krv
