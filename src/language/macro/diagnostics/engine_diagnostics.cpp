/*
 * Writes the engine's reports to the log and the standard error stream, ends the process when an
 * internal check fails, and clears the global variables at exit. The fatal report goes out line by
 * line through the common line writer and takes its token from the engine data, so a token has to
 * be recorded before the failure to appear in it.
 */
#include "language/macro/diagnostics/engine_diagnostics.h"

#include <exception>
#include <string>

#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/varstore/variable_store.h"
#include "platform/os/process.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/value_tracers.h"
#include "system/process/error_exit.h"
#include "system/process/log_file.h"
#include "system/process/process_exit.h"

namespace krv {

void zek_fatal_error(std::string_view message, int32_t check, std::string_view unit) {
    zek_report_line("ZEK Detected FATAL ERROR");
    zek_report_line(std::string(35, '-'));
    zek_report_line(std::string(message) + " at line " + std::to_string(check) + " of file " + std::string(unit));
    zek_log_call_trace();
    zek_report_line("");
    const int32_t token = zek_engine_data().reported_token;
    // Only -1 means that no token is recorded, so a token of 0 is still printed.
    if (token != -1) {
        std::string label = "TOKEN Causing the Error";
        label.resize(35, ' ');
        zek_report_line(label + ": " + std::to_string(token));
        zek_report_line("");
    }
    // A termination routine that returns does not stop the shutdown: control goes on to the fatal
    // exit below.
    if (ZekTerminationRoutine termination = zek_engine_data().termination) termination();
    SYFATL("Fatal Internal ZEK Error");
    // The fatal exit returns in no-exit mode, but nothing of the engine can be trusted.
    os::end_process_now(3);
}

void zek_report_line(std::string_view text) {
    SYLOGW(text);
    console_error_line(text);
}

void zek_error_stream(std::string_view text) { console_error_line(text); }

void zek_raise_engine_error(int32_t number) { ERROR(46, number, true); }

void zek_trace_line(std::string_view text) {
    if (!zek_tracing()) return;
    trace_values::text(text);
    trace_values::end_line();
}

void zek_set_reported_token(int32_t token) { zek_engine_data().reported_token = token; }

int32_t zek_reported_token() { return zek_engine_data().reported_token; }

void zek_register_exit(std::function<void()> scopes) {
    int32_t identifier = 0;
    // The handler owns the moved callable, since it runs long after this call has returned.
    FLEXIT(
        [scopes = std::move(scopes)] {
            // The default argument is an empty function, and calling one would throw.
            if (scopes) scopes();
            zek_destroy_globals_at_exit();
        },
        identifier);
}

void zek_destroy_globals_at_exit() {
    ZEKVariableStore::destroyGlobals();
    zek_engine_data().global_tokens.clear();
}

}  // namespace krv
