#pragma once
// The steps of the lock protocol, for the mode switch.
#include <cstdint>

#include "system/files/token_modes.h"

namespace krv {

// True when the file holds the mode lock while in mode: a LOCKED file whose
// concurrency was given explicitly, or a SHARED file in MODIFY or QXMODIFY.
bool mode_lock_rule(const FileTokenEntry& entry, AccessMode mode);

// Shared in READ and QXMODIFY, exclusive in the other modes; fails at once: FIU.
bool take_mode_lock(int32_t token, AccessMode mode);
bool release_mode_lock(int32_t token, AccessMode old_mode);
// Turnstile, then the queue lock of the same kind, then the turnstile again; waits.
bool take_queue_lock(int32_t token, AccessMode mode);
bool release_queue_lock(int32_t token, AccessMode old_mode);

}  // namespace krv
