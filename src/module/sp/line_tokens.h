#pragma once
// Tokenising the line buffer into the token array, for the parse entry.
// Implemented in token_array.cpp.

namespace krv {

// Fills the token array from the line: the status word of the line buffer
// says 0 fine, 1 overflow, 2 a lexical or directive error.
void ci_tokenise();

}  // namespace krv
