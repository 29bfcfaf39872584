#pragma once
// The internal steps of the file layer, shared by its sources: issuing a
// token, opening a token's file, switching its mode and the lock protocol.
// Implemented in token_modes.cpp, file_locks.cpp, token_table.cpp.
#include <cstdint>

#include "system/files/token_table.h"

namespace krv {

// The next free token in the rotation, marked nothing yet; 0 when none is free.
int32_t issue_token();

// Opens the token's prepared file (or pipe) with the requested existence and
// switches it to mode. A file created here is deleted again when the switch fails.
bool FHOPEN(int32_t token, Existence existence, AccessMode mode);
// Switches the token's mode along the action tables; on failure the file is CLOSED.
bool FHMODE(int32_t token, AccessMode mode);

// Whether a DB file leaving MODIFY or QXMODIFY is flushed only when its token
// wrote, cut or made it since the token's last flush (on, as it starts), or
// at every such switch, the earlier way, for the tests that compare the two.
void set_flush_only_what_was_written(bool on);
bool flush_only_what_was_written();

// Writes out what the token's transfer buffer holds for writing (ST and SB
// files in WRITE or APPEND) and empties it.
bool write_out_buffer(int32_t token);

// The lock bytes, far beyond any data.
inline constexpr int64_t kTurnstileByte = 2147483632;
inline constexpr int64_t kQueueByte = 2147483634;
inline constexpr int64_t kModeByte = 2147483636;
inline constexpr int64_t kBriefByte = 2147483638;

// The brief lock check: a shared lock of the brief byte, taken and released at once.
bool brief_lock_check(int32_t token);

}  // namespace krv
