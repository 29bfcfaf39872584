#pragma once
// The reader of the input processor as the scanner and the directives use
// it: characters come from the line buffer (reading new lines as needed, with
// the escapes applied), one character per 32-bit word; marked characters are
// at or above the mark offset.
// Implemented in input_reader.cpp and token_array.cpp.
#include <cstdint>
#include <span>
#include <string>

namespace krv {

// Reads the next character into code (and the line buffer's current_char);
// the sentinel after an error.
void CICHAR(int32_t& code);
// As CICHAR after skipping blanks; sets the preceded-by-blank flag.
void CICHRB(int32_t& code);
// Steps the read position back one: the character just read is read again.
void CIUNRD();
// Discards the rest of the line: current character newline, last class 1,
// read position past the end.
void CIDISC();
// Replaces the value words of the current token in the token array, moving
// the tokens behind it when the length changes; false (and (47, 16) raised)
// when the array would overflow.
bool CIPLCE(std::span<const int32_t> value);
// The current token's class, and whether it is not 0.
bool CICLSQ(int32_t& token_class);
// Reads the next line from the line source, as the first character read
// past the end of a line does; false (the message raised) when it failed.
bool ci_read_line();
// What reading a line leaves besides the line buffer, for a line read again
// whole that its kept parse stands for: the input level's line count and the
// line source's own state and history entry (stored as IMKEPT keeps it).
// Only when ci_kept_line_possible() holds.
bool ci_kept_line_possible();
void ci_read_kept_line(int32_t count, const std::string& stored);
// Whether the engine is running a function: its lines take no synonyms.
bool ci_function_scope_running();
// Raises input-processor message n (module 47; informational, silent and
// file-layer numbers as the input processor treats them).
void CIERR(int32_t n);

}  // namespace krv
