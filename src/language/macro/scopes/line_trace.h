#pragma once
// ZEKLineTrace: what the engine runs, shown as it runs: each line run or
// passed over, with its number; entry into, exit from and return to each
// scope with its depth; the engine's error and call-trace texts; and, with
// timing on, one record per finished scope in the timing file. Lines go to
// the standard output or else the channel "CPMES", and to the trace file
// when one is open. Every line text is masked, so no password shows.
// Implemented in line_trace.cpp.
#include <cstdint>
#include <string>
#include <string_view>

#include "language/macro/sources/command_text.h"

namespace krv {

class ZEKLineTrace {
public:
    // A traced line shows at most this many characters.
    static constexpr std::size_t kLongestLine = 1'023;

    void setLine(const CommandText& line, int32_t number, bool run);
    void setLineText(const CommandText& line) { line_ = line; }
    void printLine();
    // The marker, the depth, "] " and the name, while scopes are traced.
    void traceScope(std::string_view name, int32_t depth, std::string_view marker);
    void writeTiming(std::string_view name, int32_t self_milliseconds, int32_t total_milliseconds, int32_t depth);
    // One line of text: to the channel, or else the standard output, and to
    // the trace file when it is open.
    void traceText(std::string_view text);
    // False (the file stays closed) when the file cannot be opened.
    bool openTraceFile(std::string_view name);
    bool appendTraceFile(std::string_view name);
    void closeTraceFile();
    bool openTimingFile(std::string_view name);
    void setToChannel(bool on) { to_channel_ = on; }
    void setToStandardOutput(bool on) { to_standard_output_ = on; }
    void setNumbers(bool on) { numbers_ = on; }
    // Also the engine's switch of scope lines.
    void setScopeTrace(bool on);
    // Every output off, the trace file closed, and the engine's line, scope
    // and timing switches off.
    void traceOff();

    bool toChannel() const { return to_channel_; }
    bool toStandardOutput() const { return to_standard_output_; }
    bool numbers() const { return numbers_; }
    bool traceFileOpen() const { return trace_file_open_; }
    bool timingFileOpen() const { return timing_file_open_; }

private:
    bool open_trace_file(std::string_view name, std::string_view access);
    // The text to the standard output or the channel as one line.
    void show(std::string_view prefix, int32_t number, std::string_view text, bool numbered);
    void to_file(std::string_view text);

    bool to_channel_ = false;
    bool to_standard_output_ = false;
    bool numbers_ = false;
    bool scope_trace_ = false;
    bool trace_file_open_ = false;
    bool timing_file_open_ = false;
    int32_t trace_file_ = 0;
    int32_t timing_file_ = 0;
    CommandText line_;
    int32_t line_number_ = 0;
    bool run_ = false;
};

ZEKLineTrace& zek_line_trace();

}  // namespace krv
