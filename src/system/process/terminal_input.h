#pragma once
// Terminal input: the "* " command prompt with its line editor and history,
// the plainer prompted reads, the start-up of the file utilities' process
// state and two small terminal-line helpers. Keys come one at a time from the
// console's key read; echo goes to the standard output.
// Implemented in terminal_input.cpp, line_editor.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

inline constexpr int32_t kCommandLineLength = 256;
inline constexpr int32_t kHistorySlotCount = 10;
// The keys that end a line, and the one (Ctrl-Z) that ends the input.
inline constexpr int32_t kCarriageReturn = 13;
inline constexpr int32_t kLineFeed = 10;
inline constexpr int32_t kEndOfText = 26;

// The terminal state (a shared record). The console routines take the unit
// and ignore it.
struct TerminalRecord {
    int32_t unit = 1;
};
TerminalRecord& terminal_state();

// The command history (a shared record): ten slots with an age each, 0 for an
// empty slot and 1 for the newest line.
struct CommandHistory {
    struct Slot {
        std::array<int32_t, kCommandLineLength> line{};
        int32_t count = 0;
        int32_t age = 0;
    };
    std::array<Slot, kHistorySlotCount> slots{};
};
CommandHistory& command_history();

// Start-up of the terminal state, the trace flags from MUVO_TRACE and the
// process-unique text, once early in the module's registration.
void FILINI();
// Terminal unit 1.
void TRMINI();

// The command prompt, on a terminal and before a line read from a pipe.
inline constexpr std::string_view kCommandPrompt = "* ";

// The count of a line refused whole because more was typed than it holds.
inline constexpr int32_t kLineTooLong = -1;

// Writes "* ", reads one line with the editor and copies it into text (cut to
// the text's length, blank-padded). Answers the count copied, 0 for an empty
// line, or kLineTooLong (the text then holds the start of the refused line,
// blank-padded).
int32_t TTYGTL(std::span<char> text);

// Edits one line of at most capacity characters (one per word) in line; count
// holds the characters already there on entry (kept, not echoed) and the
// line's length on return. A key that finds the line full rings the bell, and
// unless the line is then emptied it comes back as kLineTooLong, neither
// remembered nor logged. Control keys other than the editing keys are
// ignored. The interrupt key (Ctrl-C, when the console gives it as a key)
// throws the line away: "^C", a new line and count 0, nothing remembered.
// When the input has ended for good, an empty line ends the session
// through the fatal exit with "OK", as the end of piped input does (in no-exit
// mode it comes back with count 0).
void TTYEDL(std::span<int32_t> line, int32_t capacity, int32_t& count);

// Copies the first count characters of a line to the channel "LOGCHANNEL".
void TTYLOG(std::span<const int32_t> line, int32_t count);

// A plain prompted read without per-key echo: the characters typed go after
// the count word of counted (word 0), at most capacity - 2 of them. flags has
// no effect.
void TSINPS(std::string_view prompt, int32_t flags, std::span<int32_t> counted, int32_t capacity);

// A prompted read through the standard streams into the blank-padded answer;
// a failed read writes " *** ERROR IN READING INPUT IN SYERPR ***" and blanks
// the answer.
void SYERPR(std::string_view prompt, std::span<char> answer);

// The first five characters of the name of a name code, blank-padded to five,
// on the terminal line; the line is ended when end_line is non-zero.
void CONPRT(int32_t name_code, int32_t end_line);

// Blanks up to the next tab stop of width w after column c; new_column is
// where they end.
void CONTAB(int32_t width, int32_t column, int32_t& new_column);

}  // namespace krv
