#pragma once
// The isometric message file: while it is open the output channel "MESSAGE"
// writes to "FILESTREAM" instead of "REQUESTSTREAM", and the isometric
// messages copied there land in the file.
// Implemented in message_file.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kMessageFileNew = 2;     // "NEW, WRITE"
inline constexpr int32_t kMessageFileAppend = 4;  // "OLD, APPEND"

// Opens the file named by the counted text (a count word, then one character
// a word). status 0 when open, else the file layer's error number of the
// failure (7: no such file), the routing left as it was.
void MESOPN(std::span<const int32_t> name, int32_t mode, int32_t& status);
// Closes the file with "KEEP" when one is open and routes "MESSAGE" back to
// "REQUESTSTREAM"; status 0.
void MESCLS(int32_t& status);
// The message (module, number) with the current inserts as a line of
// "MESSAGE", after "(module:number) " when the prefix word is set.
void MESWRT(int32_t module, int32_t number, int32_t prefix);
// Ends the open line of "MESSAGE".
void MESWNL();
// The heading of a message file opened afresh: messages 111 and 112 with
// the date and time, then an empty line.
void write_message_file_heading();
// Message (33, number) into the terminal line, ended when the word is set.
void MESISG(int32_t number, int32_t end_line);

}  // namespace krv
