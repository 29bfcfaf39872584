// The two printed call traces: where each running scope stands, with its
// line, through the line trace; and the position lines alone, to the log and
// the standard error stream, for the fatal report.
#include <string>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine/scope_texts.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/line_trace.h"

namespace krv {

void zek_write_call_trace() {
    ZEKLineTrace& trace = zek_line_trace();
    trace.traceText("--------------- ZEK CALL TRACE ---------------");
    const ZekRunState& state = zek_run_state();
    if (!state.stack.empty()) {
        const ZEKScope& top = *state.stack.back();
        trace.traceText(zek_position_line(" In ZEK line ", top));
        trace.traceText(zek_shown_line(top.currentLine()));
        for (auto at = static_cast<std::ptrdiff_t>(state.stack.size()) - 2; at >= 1; --at) {
            const ZEKScope& caller = *state.stack[static_cast<std::size_t>(at)];
            trace.traceText(zek_position_line(" Called from line ", caller));
            trace.traceText(zek_shown_line(caller.currentLine()));
        }
    }
    trace.traceText(std::string(46, '-'));
}

void zek_log_call_trace() {
    const ZekRunState& state = zek_run_state();
    if (state.stack.empty()) return;
    const ZEKScope& top = *state.stack.back();
    zek_report_line(zek_position_line(" In ZEK line ", top));
    zek_report_line(zek_shown_line(top.currentLine()));
    for (auto at = static_cast<std::ptrdiff_t>(state.stack.size()) - 2; at >= 1; --at) {
        zek_report_line(zek_position_line(" Called from line ", *state.stack[static_cast<std::size_t>(at)]));
    }
}

}  // namespace krv
