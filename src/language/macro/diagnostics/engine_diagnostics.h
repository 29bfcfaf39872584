#pragma once
// The engine's diagnostics: the fatal report that ends the process when an
// internal check fails, the line writers of its notes, its trace points and
// the registration of its exit clean-up.
// Implemented in engine_diagnostics.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/trace/trace_flags.h"

namespace krv {

class ZEKBinaryStream;
class ZEKVariableStore;

// "ZEK Detected FATAL ERROR", 35 hyphens, the message " at line " check
// " of file " unit, the call trace, and the token that caused the error when
// one is recorded; then the termination routine, or the fatal exit with
// "Fatal Internal ZEK Error". Never returns.
[[noreturn]] void zek_fatal_error(std::string_view message, int32_t check, std::string_view unit);

// One line to the log file and one to the standard error stream.
void zek_report_line(std::string_view text);
// The engine's one-line error notes: a line on the standard error stream.
void zek_error_stream(std::string_view text);
// Message number of module 46, raised as an error and put out at once.
void zek_raise_engine_error(int32_t number);

// The engine's trace flag: any value traces entries and lifecycle lines, the
// value-4 bit also assignability and deletion holds.
inline bool zek_tracing() { return trace_flag<kMacroEngineFlag>() != 0; }
inline bool zek_tracing_holds() { return (trace_flag<kMacroEngineFlag>() & 4) != 0; }
// The text as a line of the tracer's debug output, when the flag is set.
void zek_trace_line(std::string_view text);

// The token that caused the current internal error (-1: none), shown by the
// fatal report.
void zek_set_reported_token(int32_t token);
int32_t zek_reported_token();

// A store's module-switch save or restore on the stream (the global tables,
// or a scope's named locals); the restore answers a zek_record status.
bool zek_store_save(ZEKBinaryStream& stream, ZEKVariableStore& store);
int32_t zek_store_restore(ZEKBinaryStream& stream, ZEKVariableStore& store, std::string* unknown_type = nullptr);

// Registers the engine's exit clean-up with the exit handlers: scopes (when
// given) first, then every global variable through the global name table,
// then whatever the global token table still holds, each destructor once.
void zek_register_exit(std::function<void()> scopes = {});
// The clean-up itself, as the handler runs it.
void zek_destroy_globals_at_exit();

}  // namespace krv
