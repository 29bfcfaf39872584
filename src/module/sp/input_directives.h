#pragma once
// The input directives: "$" and a letter or sign met by the token reader.
// Every print goes to the output channel "CPMES".
// Implemented in directives.cpp, directive_prints.cpp, macro_directive.cpp,
// trace_directives.cpp and engine_directives.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "system/files/file_tokens.h"

namespace krv {

// Runs the directive whose marked character is the reader's current one; the
// line buffer's current class then says what happened: 10,001 error (raised),
// 10,002 done, 8,000 or 10,000 a listing token, negative the line goes on.
void CIDIRC();

// The directives' routines, each reading its text from the line after the
// directive letter and leaving the class as CIDIRC does.
void CIPRNT();   // $P text
void CIMACR();   // $M name args, $M+, $M-, $MK
void CIMARG();   // $D n = text
void CITRLS();   // $QR
void CILFMT();   // $QF c l
void CIWDTH();   // $QW
void CILIMS();   // $QL [letter]
void CIRHLP();   // $HR
void CIRTRC();   // $R [n [file]]

// The trace-flag change hook, called between setting a flag and setting it
// again: it may run a one-time action and give the old value back in value.
void CIFLAG(int32_t flag, int32_t old_value, int32_t& value);
// Registers the graphics layer's token routine for trace flag 40.
using CiGraphicsTokenRoutine = void (*)(int32_t value);
void CIGFXC(CiGraphicsTokenRoutine routine);

// Sets the macro trace options: 0 everything off; 4 to 127 the trace
// switches from the options' bits (1 a trace file, named by the last $R, 2
// the channel "CPMES" rather than the standard output, 4 the lines run, 8
// every line, 16 without $ expansion, 32 line numbers, 64 scope lines).
// Status 0, 43 (refused options), 46 (no file name) or 1,000 plus the file
// layer's status 7 when the file cannot be opened.
void CITRAC(int32_t level, int32_t& status, bool append);
// The trace options word of the last $R (0: off) and its file name.
int32_t ci_trace_options();
const std::string& ci_trace_file();

// A decimal number of at most 12 digits from the current character on (the
// character after it is current); false with (47, 41) raised otherwise.
bool CINUMB(int32_t& number, int32_t& digits);
// The current output channel pushed and "CPMES" selected.
void CICPMS();
// A file name from the line, from the current character on: in apostrophes
// (a doubled one stands for one) or up to a blank, control or marked
// character. At most maximum + 1 characters are kept, so a longer name is
// seen as such. True when the name is not empty.
bool CIFNAM(std::string& name, int32_t maximum);
// Opens a command file as a macro scope of the engine; status 0, or 7 with
// the file layer's status set.
void CIOPEN(std::string_view name, int32_t& status);
// Ends the current input level's file (its engine scope ends).
void CICLOS();
// Prints a text held one character per word, marked characters as "$" and
// the character, as one line.
void CIPRTX(std::span<const int32_t> text, int32_t length);
// The $Q range "[n-][m]" from the reader into the listing state; false when
// it is malformed.
bool CIRNGN();

// The longest file name a directive takes: what the file layer takes.
inline constexpr int32_t kDirectiveFileName = static_cast<int32_t>(kLongestFileName);

}  // namespace krv
