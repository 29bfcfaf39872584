#pragma once
// The interaction manager's line source: where the input processor reads its
// next command line from, and the cursor markers it carries out. With the
// graphical user interface an "@" in a command line stands for a value picked
// with the cursor ("$@" for an "@" of its own): the reader hands out the line
// up to the marker, and on the next read puts the picked value in its place.
// Implemented in ui/forms/iminit/line_reader.cpp and cursor_markers.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The status IMCURA answers at the end of input.
inline constexpr int32_t kLineSourceEnd = 400;
// The status of a line refused for its length, as read or once a picked
// value would make it longer than the reader has room for.
inline constexpr int32_t kLineTooLong = 14;

// The reader's state between calls (one per process).
inline constexpr int32_t kReaderIdle = 559;
inline constexpr int32_t kReaderScanning = 560;
struct LineReaderState {
    int32_t state = kReaderIdle;
    int32_t position = 0;  // the marker found last, or the end of the value put in
};
LineReaderState& line_reader_state();

// Reads the next input line of the macro engine's current scope into
// buffer, one character per word, at most maximum characters, and records it
// in the command history. length comes in as the number of characters
// already present (offered for editing) and goes out as the number of
// characters to take; when no line is left it is -1 with status
// kLineSourceEnd. Any other status but 0: the line could not be read (a line
// too long is refused whole).
void IMCURA(std::span<int32_t> buffer, int32_t maximum, int32_t& length, int32_t& status);

// A line read again whole from its kept parse, marker-free: what IMCURA
// leaves when it hands such a line on, without reading it again. stored is
// the text its history entry keeps (command_history_text), kept as CMDPUT_KEPT
// asks. Only while the reader is idle and its trace is off
// (IMKEPT_possible): IMCURA then reads and traces nothing else.
bool IMKEPT_possible();
void IMKEPT(int32_t count, const std::string& stored);

// Whether a marker follows position in the first count characters; position
// then points at it. An escaped marker loses its "$" (count one less).
bool IMATSC(std::span<int32_t> line, int32_t capacity, int32_t& count, int32_t& position);
// Puts the value plug 1 picks for the cursor-input code in place of the
// marker at position (with the words before it the plug names); status 0,
// or the refusal: 300 no pick possible, the plug's own, kLineTooLong.
void IMCURS(int32_t code, std::span<int32_t> line, int32_t capacity, int32_t& count, int32_t& position,
            int32_t& status);
// The value (trailing blanks taken off) in place of the marker at position
// and of as many words before it; status kLineTooLong, nothing changed, when
// the line would grow past capacity.
void put_cursor_value(std::span<int32_t> line, int32_t capacity, int32_t& count, int32_t& position,
                      std::string_view value, int32_t words, int32_t& status);
// The reader's trace line: the prefix, the count and the line.
void IMCUTR(std::string_view prefix, std::span<const int32_t> line, int32_t count);

}  // namespace krv
