#pragma once
// The message routines of the routine layer. They work on one shared message
// (mr_routine_message): the setters put inserts into it, the others format a
// status pair with those inserts into a text, print it on the current output
// channel or the terminal line, or raise it as an error. Module and message
// numbers are taken as absolute values unless said otherwise.
// Implemented in insert_routines.cpp, message_output.cpp,
// special_reporters.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// ---- Insert setters (a slot outside 1..9 is ignored) ------------------------

void MRSINT(int32_t slot, int32_t value);
void MRSREL(int32_t slot, float value);
void MRSREP(int32_t slot, float value, int32_t setting1, int32_t setting2, int32_t setting3);
// Name slot 1 from a text held one character per word.
void MRSNAM(std::span<const int32_t> text, int32_t length);
// From a counted text: the first word the count, then one character per word.
void MRSNNR(int32_t slot, std::span<const int32_t> counted);
void MRSNNM(int32_t slot, std::span<const int32_t> text, int32_t length);
// length -1 takes the text without trailing blanks; a length of 0 or less
// then sets the empty name.
void MRSNCH(int32_t slot, std::string_view text, int32_t length);
void MRSHSH(int32_t slot, int32_t code);
// Takes the caller's saved query buffer as the text insert; handle becomes 0.
void MRSTXT(int32_t slot, int32_t& handle);
void MRSREF(int32_t slot, std::span<const int32_t, 2> reference);
void MRSRLT(int32_t slot, std::span<const int32_t, 2> reference, bool tube);

// ---- The message file ---------------------------------------------------------

// Opens the file named by the text from its second character on (the first
// is not part of the name); status 1 when no file is open afterwards, else 0.
void MROPEN(std::string_view text, int32_t& status);
void MRCLOS();

// ---- Formatting and output ------------------------------------------------------

// Formats message (module, number) into the text, blank-filled; answers the
// number of characters copied (0 when the message is not found).
int32_t MRMESS(int32_t module, int32_t number, std::span<char> text);
// The same, the count also stored in length.
int32_t MRMESL(int32_t module, int32_t number, std::span<char> text, int32_t& length);
int32_t MRMESN(int32_t module, int32_t number, std::span<char> text, int32_t& length);
// The message on the current output channel: each new line ends a channel
// line; then the line is ended (end_line) or left open after one blank.
void MSSAGE(int32_t module, int32_t number, bool end_line);
// MSSAGE on the channel "RQUEST"; the current channel is kept.
void MSSAG2(int32_t module, int32_t number, bool end_line);
// Sets the shared message's pair. immediate: raises it at column 10 and
// clears the extra text; otherwise the formatted text and a blank are added
// to the extra text that the next immediate error puts in front of its own.
void ERROR(int32_t module, int32_t number, bool immediate);
// The message to the forms layer's error report.
void ERRUNT(int32_t module, int32_t number);
// The text on the channel "ERROR", one line per piece between new lines.
void ERROR2(std::string_view text);
// Module 0 or less: the message on the terminal line, the line ended when the
// number is 0 or more. Module above 0: ERROR, immediate when the number is
// above 0.
void PRFIMS(int32_t module, int32_t number);
void PRMESS(int32_t module, int32_t number);
// Always the terminal line.
void PRMESN(int32_t module, int32_t number);

// ---- Combined numbers and fixed modules ----------------------------------------

// n above 10000: module n / 10000, number n mod 10000; n from 1 to 10000:
// module 2; n of 0 or less: message (2, 152).
void MOLMES(int32_t n);
void BARMES(int32_t n);  // module 41
void MESMD1(int32_t n);  // module 1
void MESMD6(int32_t n);  // module 6

// ---- Special reporters ----------------------------------------------------------

// The kernel's current error as a message of module 41 (the kernel error is
// cleared); a code without a message goes to the channel "DEBUG".
void KERR();
// A memory-area error: messages (99, 330) with the name and the error text,
// and (99, 331), on the channel "ERROR".
void SPAERR(std::string_view name, std::string_view error);
// Whether the macro engine's error handle (handle_module, handle_number)
// catches the error (error_module, error_number).
bool ZEKEMP(int32_t handle_module, int32_t handle_number, int32_t error_module, int32_t error_number);

}  // namespace krv
