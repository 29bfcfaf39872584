#pragma once
// The last start-up error: the status pair of the last start that failed,
// with the inserts the routine layer's message held then. A host reads it
// through DLL_Init::GetError.
// Implemented in startup_error.cpp.
#include "runtime/messages/mr_message.h"
#include "runtime/messages/status_pair.h"

namespace krv {

// The last start-up error (a shared record); empty until a start fails.
struct StartupErrorRecord {
    MR_Message message;
};
StartupErrorRecord& startup_error();

// Keeps a failed start's status pair; true when there was one to keep (a
// non-zero pair), false for success, which leaves the record as it was.
bool keep_startup_error(const StatusPair& status);

}  // namespace krv
