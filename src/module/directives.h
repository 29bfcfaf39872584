#pragma once
// The input directives: "$" and a letter or sign met by the token reader.
// Implemented in pending.cpp.

#include <cstdint>

namespace krv {

// Runs the directive whose marked character is the reader's current one; the
// line buffer's current class then says what happened: 10,001 error (raised),
// 10,002 done, 8,000 or 10,000 a listing token, negative the line goes on.
void CIDIRC();

// Sets the macro trace level: 0 everything off; 4 to 127 the trace switches
// from the level's bits (2 the channel "CPMES" rather than the standard
// output, 4 the lines run, 8 every line, 32 line numbers, 64 scope lines).
// An odd level wants the trace file named by the directive; status 0, or the
// number of the message that refuses the level.
void CITRAC(int32_t level, int32_t& status, bool append);

}  // namespace krv
