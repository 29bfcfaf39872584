#pragma once
// The tracer: the one writer of trace lines. It keeps the stack of routines
// entered, builds indented entry, exit and value lines for the debug stream,
// keeps the last lines on request, gives the traceback of the active routines
// and, while CPU profiling is on, a per-routine CPU profile in place of lines.
//
// A handle is a trace flag number; a negative one leaves the entry line open
// so that the values traced next continue it.
// Implemented in trace_output.cpp, tracer_routines.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// Entry into the routine at path ("meslib/MOLMES"), and the matching exit.
void MTRENT(std::string_view path, int32_t handle);
void MTREXT(int32_t handle);

// The tracer's switches: each setter answers the previous value.
bool MTRSEN(bool on);  // enabled (master switch)
bool MTRQEN();
bool MTRSCP(bool on);  // CPU profiling in place of line output
bool MTRQCP();
bool MTRSTB(bool on);  // entry and exit lines written
bool MTRQTB();
bool MTRSOU(bool on);  // value lines written
bool MTRQOU();
bool MTRSSV(bool on);  // ended lines kept in the saved-line ring
bool MTRQSV();

// The traceback and the saved lines in a caller's field: when the text does
// not fit, the field holds ".." and the text's end, and length is the field's
// size.
void MTRGTB(std::span<char> text, int32_t& length);
void MTRGST(std::span<char> text, int32_t& length);

// The traceback, the CPU report and the saved lines on the channel of that
// (blank-padded) name; a channel that is not open takes nothing.
void MTROTB(std::string_view channel);
void MTROCP(std::string_view channel);
void MTROST(std::string_view channel);

// Snapshots of the call depth. MTRSNP takes one (its handle, never 0);
// MTRSNR brings the stack back to the snapshot's depth, exiting frames or
// entering frames named "Snapshot Generated Entry"; MTRSNT tells whether the
// depth is the snapshot's; MTRSND frees it and sets the handle to 0. A handle
// that is not a live snapshot does nothing (MTRSNT answers false).
void MTRSNP(int32_t& snapshot);
void MTRSNR(int32_t snapshot);
bool MTRSNT(int32_t snapshot);
void MTRSND(int32_t& snapshot);

// The same as strings.
std::string trace_traceback();
std::string trace_saved_lines();  // oldest first, each followed by a new line
std::string trace_cpu_report();

// The pending line, for the value tracers. Values are written only while
// trace_values_active() holds.
bool trace_values_active();
void trace_pad_to_depth();                // indents the line to the call depth
void trace_append(std::string_view text); // appends where the line stands
void trace_end_value_line();              // ends the line (value kind)
void trace_tab_to(int32_t column);        // blanks up to column depth + column - 1

}  // namespace krv
