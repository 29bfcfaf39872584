/*
 * Holds the current macro line and writes it, scope changes, free text and timing records to
 * whichever outputs are switched on. A caller stores a line with setLine, and printLine then
 * decides whether it shows, masks it and passes it on. The standard output or the channel gets the
 * text first, then the trace file if open. Timing records go to a file of their own. Some switches
 * are shared with the run state, which printLine reads and traceOff clears.
 */
#include "language/macro/scopes/line_trace.h"

#include <string>

#include "language/macro/engine/run_state.h"
#include "runtime/console/console.h"
#include "runtime/output/channels.h"
#include "support/lasting_record.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"
#include "system/process/command_mask.h"

namespace krv {
namespace {

// A value wider than the column is kept whole: at width 4, 57 becomes "  57" but 12345 stays
// "12345".
std::string right_aligned(int32_t value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace

ZEKLineTrace& zek_line_trace() {
    static LastingRecord<ZEKLineTrace> record;
    return record.get();
}

void ZEKLineTrace::setLine(const CommandText& line, int32_t number, bool run) {
    line_ = line;
    line_number_ = number;
    run_ = run;
}

void ZEKLineTrace::printLine() {
    // A line that was run always passes here; one passed over needs trace_all_lines.
    if (!run_ && !zek_run_state().trace_all_lines) return;
    std::string text = mask_command_line(line_.bytes());
    // The cut follows the masking, so the mask sees the complete command.
    if (text.size() > kLongestLine) text.resize(kLongestLine);
    show(run_ ? "[" : "-", line_number_, text, numbers_);
    if (!trace_file_open_) return;
    if (numbers_) {
        const std::string number = std::to_string(line_number_);
        to_file(run_ ? "[" + number + "] " + text : "-" + number + "- " + text);
    } else {
        to_file(text.empty() ? std::string(" ") : text);
    }
}

void ZEKLineTrace::show(std::string_view prefix, int32_t number, std::string_view text, bool numbered) {
    const std::string close = prefix == "[" ? "] " : "- ";
    if (to_standard_output_) {
        std::string line;
        if (numbered) line = std::string(prefix) + std::to_string(number) + close;
        console_output_line(line + std::string(text) + "\r");
        return;
    }
    if (!to_channel_) return;
    // Selecting the channel sits between push and pop, so any path past this point must reach
    // OCPOP.
    OCPUSH();
    OCSEL("CPMES");
    if (numbered) {
        OCTEXT(prefix);
        OCINT(number);
        OCTEXT(close);
    }
    OCTEXT(text);
    OCFLSH();
    OCPOP();
}

void ZEKLineTrace::traceScope(std::string_view name, int32_t depth, std::string_view marker) {
    if (!scope_trace_) return;
    const std::string line = std::string(marker) + std::to_string(depth) + "] " + std::string(name);
    if (to_standard_output_) {
        console_output_line(line + "\r");
    } else if (to_channel_) {
        OCPUSH();
        OCSEL("CPMES");
        OCTEXT(line);
        OCFLSH();
        OCPOP();
    }
    if (trace_file_open_) to_file(line);
}

// Unlike show, this prefers the channel and falls back to the standard output even when that
// switch is off, so the text is not dropped.
void ZEKLineTrace::traceText(std::string_view text) {
    if (to_channel_) {
        OCPUSH();
        OCSEL("CPMES");
        OCTEXT(text);
        OCFLSH();
        OCPOP();
    } else {
        console_output_line(text);
    }
    if (trace_file_open_) to_file(text);
}

void ZEKLineTrace::writeTiming(std::string_view name, int32_t self_milliseconds, int32_t total_milliseconds,
                               int32_t depth) {
    if (!timing_file_open_) return;
    // Total comes before self, the reverse of the parameters. The name is indented by its depth; a
    // negative depth counts as 0, since the cast would otherwise make it a huge length.
    const std::string record = right_aligned(total_milliseconds, 12) + "," + right_aligned(self_milliseconds, 12) +
                               "," + right_aligned(depth, 4) + "," +
                               std::string(static_cast<std::size_t>(std::max(depth, 0)), ' ') + "'" +
                               std::string(name) + "'";
    FHWLIN(timing_file_, record);
}

void ZEKLineTrace::to_file(std::string_view text) { FHWLIN(trace_file_, text); }

bool ZEKLineTrace::open_trace_file(std::string_view name, std::string_view access) {
    // A failed open therefore also leaves the previous trace file closed.
    closeTraceFile();
    int32_t token = 0;
    if (!FHFNDC(name, access, "ST", token)) return false;
    trace_file_ = token;
    trace_file_open_ = true;
    return true;
}

bool ZEKLineTrace::openTraceFile(std::string_view name) { return open_trace_file(name, "UNKNOWN, WRITE"); }

bool ZEKLineTrace::appendTraceFile(std::string_view name) { return open_trace_file(name, "UNKNOWN, APPEND"); }

void ZEKLineTrace::closeTraceFile() {
    if (!trace_file_open_) return;
    FHLOSE(trace_file_, "KEEP");
    trace_file_open_ = false;
}

bool ZEKLineTrace::openTimingFile(std::string_view name) {
    // A file already open is kept and the new name ignored.
    if (timing_file_open_) return true;
    int32_t token = 0;
    if (!FHFNDC(name, "UNKNOWN, APPEND", "ST", token)) return false;
    timing_file_ = token;
    timing_file_open_ = true;
    return true;
}

void ZEKLineTrace::setScopeTrace(bool on) {
    scope_trace_ = on;
    // The flag lives in both places, so change it only through this method.
    zek_run_state().scope_trace = on;
}

void ZEKLineTrace::traceOff() {
    to_channel_ = false;
    to_standard_output_ = false;
    numbers_ = false;
    setScopeTrace(false);
    closeTraceFile();
    ZekRunState& state = zek_run_state();
    state.trace_run_lines = false;
    state.trace_all_lines = false;
    state.timing = false;
}

}  // namespace krv
