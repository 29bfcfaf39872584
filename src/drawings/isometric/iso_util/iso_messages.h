#pragma once
// The numbered messages of the isometric routines (module 33): written on the
// current output channel or raised as errors, and copied with a "(33:n) "
// prefix to the isometric message file while that file is open on the channel
// "MESSAGE" (the message-file switch).
// Implemented in iso_messages.cpp.
#include <cstdint>

namespace krv {

inline constexpr int32_t kIsoMessageModule = 33;
inline constexpr int32_t kKernelMessageModule = 6;

// The message (module, number) with the current inserts. The log word (bit 0)
// forces the copy to "MESSAGE"; when it is false the switch decides. The
// error word raises the message at once as an error; otherwise it is written
// as a prefixed line of the current channel.
void ISSMES(int32_t module, int32_t number, int32_t log, int32_t error);
// A line of module 33 on the current channel (both names are used).
void ERRMSG(int32_t number);
void MSGERR(int32_t number);
// Module 33 raised as an error.
void ERRFTL(int32_t number);
// A database-kernel error code as an error of module 6: above 1000 the code
// less 800, a negative code negated, else the code itself.
void KERMES(int32_t code);
// The message-file switch, a logical word.
void STLMES(int32_t word);
void GTLMES(int32_t& word);

}  // namespace krv
