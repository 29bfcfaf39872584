// The routine layer's entries to the tracer, and the pending line as the
// value tracers use it.
#include "runtime/trace/mtr_tracer.h"
#include "runtime/trace/tracer.h"

namespace krv {
namespace {

// Works on the tracer's own field through the reference; the old value has to be read before the
// write.
bool set_switch(bool& which, bool on) {
    const bool previous = which;
    which = on;
    return previous;
}

// The last line gets its new line too, and no lines give an empty string.
std::string joined_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace

void MTRENT(std::string_view path, int32_t handle) { tracer().enter(handle, path); }
void MTREXT(int32_t handle) { tracer().exit(handle); }

bool MTRSEN(bool on) { return set_switch(tracer().enabled, on); }
bool MTRQEN() { return tracer().enabled; }
// The CPU switch is reached through functions rather than a field, so set_switch cannot serve it.
// The previous state is asked for before set_cpu changes it.
bool MTRSCP(bool on) {
    const bool previous = tracer().cpu();
    tracer().set_cpu(on);
    return previous;
}
bool MTRQCP() { return tracer().cpu(); }
bool MTRSTB(bool on) { return set_switch(tracer().entry_exit_output, on); }
bool MTRQTB() { return tracer().entry_exit_output; }
bool MTRSOU(bool on) { return set_switch(tracer().value_output, on); }
bool MTRQOU() { return tracer().value_output; }
bool MTRSSV(bool on) { return set_switch(tracer().save, on); }
bool MTRQSV() { return tracer().save; }

// The temporary string lives until put_fitted returns, long enough for the copy into the field.
void MTRGTB(std::span<char> text, int32_t& length) { put_fitted(trace_traceback(), text, length); }
// Lines are joined oldest first and put_fitted keeps the end, so the newest lines survive when the
// field is too small. The new lines count towards the length.
void MTRGST(std::span<char> text, int32_t& length) { put_fitted(trace_saved_lines(), text, length); }

void MTRSNP(int32_t& snapshot) { snapshot = tracer().take_snapshot(); }
void MTRSNR(int32_t snapshot) { tracer().restore_snapshot(snapshot); }
bool MTRSNT(int32_t snapshot) { return tracer().at_snapshot(snapshot); }
void MTRSND(int32_t& snapshot) { tracer().delete_snapshot(snapshot); }

std::string trace_traceback() { return traceback_text(tracer().traceback()); }
std::string trace_saved_lines() { return joined_lines(tracer().saved_lines()); }
std::string trace_cpu_report() { return cpu_report_text(tracer().cpu_report()); }

// The forwarders below do not ask this themselves; the value tracers test it before they touch the
// pending line.
bool trace_values_active() { return tracer().values_active(); }
void trace_pad_to_depth() { tracer().pad_to_depth(); }
void trace_append(std::string_view text) { tracer().append(text); }
void trace_end_value_line() { tracer().end_line(TraceLineKind::value); }
void trace_tab_to(int32_t column) { tracer().tab_to(column); }

}  // namespace krv
