/*
 * Steers macro tracing. One entry hands a level to CITRAC, two set flags in the engine's run
 * state, and the others act on the shared line trace.
 */
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_trace.h"
#include "language/macro/scopes/line_trace.h"
#include "module/sp/input_directives.h"

namespace krv {

void zek_set_macro_trace_level(int32_t level) {
    int32_t status = 0;
    CITRAC(level, status, false);
}

void ZEKTON() { zek_set_macro_trace_level(100); }

void ZEKTOF() { zek_line_trace().traceOff(); }

// The line trace's bool becomes a status: 0 when the file opened, 7 when it did not. ZEKTFA
// answers the same way.
int32_t ZEKTFW(std::string_view name) { return zek_line_trace().openTraceFile(name) ? 0 : 7; }

int32_t ZEKTFA(std::string_view name) { return zek_line_trace().appendTraceFile(name) ? 0 : 7; }

void ZEKTFC() { zek_line_trace().closeTraceFile(); }

void ZEKTSO(bool on) { zek_line_trace().setToStandardOutput(on); }

void ZEKTCH(bool on) { zek_line_trace().setToChannel(on); }

void ZEKTS3(bool on) { zek_line_trace().setNumbers(on); }

void ZEKTL1(bool on) { zek_run_state().trace_run_lines = on; }

void ZEKTL2(bool on) { zek_run_state().trace_all_lines = on; }

void ZEKTTX(std::string_view text) { zek_line_trace().setLineText(CommandText(text)); }

void ZEKTEE(bool on) { zek_line_trace().setScopeTrace(on); }

}  // namespace krv
