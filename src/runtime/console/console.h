#pragma once
// The module's console: terminal-style output on the standard output, line and
// key input from the standard input, and the echo state. There is no console
// window program on this platform; control texts for one are written only when
// a console program is attached, which is never the case here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

struct ConsoleRecord {
    bool echo = false;              // the console was last told to echo typed characters
    bool program_attached = false;  // a console program reads the control texts
    bool reading_keys = false;      // a terminal on the standard input reads keys without echo
    bool interrupt_key = false;     // ... and gives the interrupt key (Ctrl-C) as the key 3
    // Bytes read from the standard input ahead of the console's readers, the
    // next of them to give, and a byte put back to be given first (-1: none).
    std::string input;
    std::size_t input_next = 0;
    int put_back = -1;
};
ConsoleRecord& console_state();

// Console start: with the three standard descriptors open nothing changes;
// a missing one is opened on the null device.
void CONSTA();

// The standard input moved back over what the console has read ahead and
// not yet used, for the next module of a switch that reads on from it; false
// when the input cannot be moved (it is a terminal, or a pipe, from which
// the console reads no further ahead than it uses).
bool console_give_back_input();

// Control texts for a console program (sent only when one is attached):
// no console wanted; log the window's output to a file (a one-blank name stops
// it); the window title; keep (bit 0 set) or close the window at the end.
void CONNOC();
void CONLOG(std::string_view file_name);
void CONTTL(std::string_view title);
void CONEND(int32_t keep);

// Echo on; the text and a new line to the standard output, flushed.
void CONOUT(std::string_view text);
// The text without a new line, flushed; the echo state is left alone.
void CONTXT(std::string_view text);
// A text held one character per word (the low byte of each), without a new line.
void CONIAR(std::span<const int32_t> words);

// Echo on; reads one line of at most size - 1 characters into buffer (the rest
// blank-filled). Answers its length without trailing new-line, carriage-return
// and blank characters, or -2 at the end of input or on a read error.
int32_t CONLIN(std::span<char> buffer);
// The prompt without a new line, then as CONLIN.
int32_t CONPRL(std::string_view prompt, std::span<char> buffer);

// Echo off; reads one byte and answers its code. status: -1 end of input (code
// 0) or Ctrl-Z, 2 backspace (Ctrl-H or DEL, code 8), 1 escape, 0 otherwise; a new line comes back as
// carriage return (13). A terminal's escape sequence of an arrow or editing key
// comes back as the extended-key prefix 224 (status 0), its letter next ('H'
// up, 'P' down, 'K' left, 'M' right, 'G' home, 'O' end, 'R' insert, 'S' delete).
int32_t CONKEY(int32_t& status);

// Echo off (answers true) and echo on.
bool CONNOE();
void CONECH();

// The interrupt key (Ctrl-C) typed while keys are read comes as the key 3
// (kInterruptKey) rather than as the keyboard interrupt: the command prompt
// of an interactive session takes it to throw away the line typed.
inline constexpr int32_t kInterruptKey = 3;
void console_take_interrupt_key(bool as_key);

// The message box of this platform: the text (at most 999 characters) under the
// caption "ZOVAN console message" on the standard error. Answers the button, 1 (OK).
int32_t CONMSG(std::string_view text);

// The sink of every other layer's writes to the standard streams.
// A line of output and a new line to the standard output, left in its buffer.
void console_output_line(std::string_view line);
// A diagnostic and a new line to the standard error, after everything the
// standard output holds, so that the two keep their order on a shared terminal.
void console_error_line(std::string_view line);

// The last bytes the console wrote to the standard output (a shared record):
// a ring that a host reads as the output of its last command.
inline constexpr std::size_t kOutputRingSize = 4096;
struct OutputRingRecord {
    std::array<char, kOutputRingSize> bytes{};
    std::size_t next = 0;     // where the next byte goes
    std::size_t filled = 0;   // bytes held, at most the ring's size
};
OutputRingRecord& output_ring();
// What the ring holds, oldest byte first.
std::string last_standard_output();

// Reads one line from the standard input into line, without its line end (a
// new line, with a carriage return before it). A line of more than limit
// characters is read to its end and refused as too long, line then holding
// its first limit characters; end means the input
// has ended (or failed) before any character of a line.
enum class LineRead { line, too_long, end };
LineRead console_read_line(std::string& line, std::size_t limit);

// Constant answers: 1, and true (the console is in use).
int32_t RETONE();
bool RETTRU();

}  // namespace krv
