#pragma once
// The switches of the macro engine's traces: the line trace (lines run or
// passed over, with their numbers), the scope lines (entry, exit, return),
// their outputs (standard output, the channel "CPMES", a trace file) and
// timing. The input processor's trace directive decodes a level into these.
// Implemented in engine/trace_entries.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The input processor's macro trace level: 0 every trace off, 100 the
// macro trace on.
void zek_set_macro_trace_level(int32_t level);
// The macro trace on, as the trace level 100 sets it.
void ZEKTON();
// Every output and switch off, the trace file closed.
void ZEKTOF();
// Opens the trace file, new or appended to; 0, or 7 when it cannot be opened.
int32_t ZEKTFW(std::string_view name);
int32_t ZEKTFA(std::string_view name);
void ZEKTFC();
// Lines to the standard output; to the channel "CPMES"; with their numbers.
void ZEKTSO(bool on);
void ZEKTCH(bool on);
void ZEKTS3(bool on);
// Trace the lines that are run; every line read.
void ZEKTL1(bool on);
void ZEKTL2(bool on);
// The line the trace keeps, replaced.
void ZEKTTX(std::string_view text);
// The scope lines.
void ZEKTEE(bool on);

}  // namespace krv
