#pragma once
// The macro-language engine's error entries of the routine layer: errors
// raised in the routine and object layers become the engine's pending error,
// which a handle of the running macro may catch; otherwise it is reported
// when the command ends.
// Implemented in engine/error_entries.cpp and engine/error_reports.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Makes (module, number) with the line text (up to its last non-blank) the
// pending error. With bit value 2 of kMacroEngineFlag set it also writes
// ".(ZEKSFT " module number text ")" on the standard output.
void ZEKSFT(int32_t module, int32_t number, std::string_view line);

// When an error is pending: its call stack collected, the error reported
// (written, then the alert unless NOALERT is set or the module runs in
// terminal mode) and saved.
void zek_report_pending_error();

// zek_report_error of the token.
void ZEKOPE(int32_t token);
// Whether the token names an error variable of the current store's tables.
bool ZEKVLE(int32_t token);
// The error's module and message numbers; 0 for a member that is no number.
void ZEKQER(int32_t token, int32_t& module, int32_t& message);
// The pending error's token, no longer pending; 0 when none.
int32_t ZEKTER();

}  // namespace krv
