#pragma once
// The command input processor: the parse entry that turns one line of
// command text into the delivered list of (graph, step) and token items, the
// type-ahead queue, abandoning a command from inside an action, the set-up
// with its limits, and the error echo of a failing line.
// Implemented in parse_entry.cpp, type_ahead_queue.cpp, input_setup.cpp,
// line_echo.cpp, line_state.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The parse entry: reads and parses the next line. The delivered list goes
// into result (count words; 0 when nothing is to be dispatched). more_input:
// queued text or unread characters remain; incomplete: a command continues on
// the next line; escape_seen: a "$" escape occurred in the line.
void CILINE(std::span<int32_t> result, int32_t& count, bool& more_input, bool& incomplete,
            bool& escape_seen);
// What a parse tells its caller once the line is tokenised and, when parsed
// is set, walked; CILINE ends with it, and so does a parse taken as kept.
void ci_line_outcome(bool parsed, bool& more_input, bool& incomplete, bool& escape_seen);

// Pushes a text in front of the type-ahead queue; bit 0 of flags adds a
// newline after it. Each "$" and the character after it become one marked
// character.
void CIQUEU(std::string_view text, int32_t flags);

// Abandons the current command from inside an action: between parses the
// engine stops dispatching the line's items and the interpreter goes back to
// the start of the line; the rest of the line is discarded in every case.
void CISKIP();
// Once a line that carried a password has been handled: what the line
// buffer, the token array, the scanner's values and the queue hold of it
// (and of earlier lines) is overwritten; text still to be read stays.
void ci_forget_handled_line();

// Runs a text as a command line in a new engine scope; its status.
int32_t CIEXEC(std::string_view text);

// origin <= 0: full initialisation; otherwise empties the line buffer and
// keeps origin as the input-origin word.
void CIINIT(int32_t origin);

// The limit setters.
void CISTKA(int32_t token_words, int32_t auxiliary_words);
void CISTSY(int32_t words);
void CISTGD(int32_t depth);
void CISTLB(int32_t length);
void CISTQU(int32_t words);
void CISTSV(int32_t words);
void CISTIS(int32_t text_area);
void CISTTF(int32_t flags);
void CISTMB(int32_t flag);
void CISTLW(int32_t column, int32_t line);
void CISTIL(std::span<const int32_t> numbers, int32_t levels);

// Sets the text that "*" stands for in element names (at most 120 characters).
void CISTAR(std::string_view text);

// The input-origin word, and whether a macro scope is active.
void CIORIG(int32_t& origin, bool& macro_active);

// Splits a marked character into "$" and its character; any other code comes
// back as it is with 0.
void CIMARK(int32_t code, int32_t& first, int32_t& second);

// Sets the current input level's line counter, keeping it negative if it was.
void CISETN(int32_t n);

// Ends the current input level (a macro scope that ran it has ended): the
// level below becomes current and the rest of the line it interrupted is read
// next. Nothing when no level is open.
void CIPOPL();

// The state recorded for the previous line: kProtectedRegionOpen while a
// "$(" region is still open, else 0.
inline constexpr int32_t kProtectedRegionOpen = -40;
int32_t CIPRST();
// Records that the current line has had a $-substitution.
void CISUBM();
// Drops the line being read and the rest of its command: the next line
// starts at the root of the command graphs.
void CIABAN();

// The error report of a failing line: the line (masked) and the column of the
// failing token go to the engine's error report. Only while a parse runs.
void CIECHO();

// The start-up of the input processor during module registration.
void CISCIN();

// The input processor's fixed version text, blank-padded into the field
// (20 characters are its room).
void SCVERS(std::span<char> text);

}  // namespace krv
