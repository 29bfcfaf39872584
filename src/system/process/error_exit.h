#pragma once
// The one orderly way out after a failure: the fatal exit, the error exit with
// its console line, log lines, traceback and dead-users record, and the exit
// handler that logs exits taking another road.
#include <cstdint>
#include <string_view>

namespace krv {

// The error exit. "OK" ends the process normally with the status word of the
// exit severity; any other text is logged with the traceback and ends it with
// "ABORT" (a trace flag set, the abort flag, or the log category CORE) or
// "ERROR". An empty text stands for "[Illegal string passed to MCFINI]".
// Returns only when the exit routine is in no-exit mode.
void MCFINI(std::string_view text);

// The severity that MCFINI("OK") turns into the status word: 1 "COMMENT",
// 2 "WARNING", 3 "ERROR", anything else "OK".
void MCFSEV(int32_t severity);

// Makes the coming error exit an abort.
void MCFABT();

// The fatal exit, the one end of the session: its work ended (MVCLOS: the
// MDB, the project with its slot, the kernel and its work files), the message
// file closed, then MCFINI. Returns only when the exit routine is in no-exit
// mode.
void SYFATL(std::string_view text);
// The same for a failure that was shown already: logged as the fatal exit
// logs it and ending with the same status, but nothing more on the console.
void SYQUIT(std::string_view text);

// Registers SYEXHD as an exit handler (none remembered when that fails), and
// cancels it.
void SYEXON();
void SYEXOF();

// The exit handler: an exit that did not come through MCFINI but left an exit
// message is logged with the traceback and a dead-users record.
void SYEXHD();

}  // namespace krv
