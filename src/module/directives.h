#pragma once
// The input directives: "$" and a letter or sign met by the token reader.
// Implemented in pending.cpp.

namespace krv {

// Runs the directive whose marked character is the reader's current one; the
// line buffer's current class then says what happened: 10,001 error (raised),
// 10,002 done, 8,000 or 10,000 a listing token, negative the line goes on.
void CIDIRC();

}  // namespace krv
