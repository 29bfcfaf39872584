#pragma once
// The object layer's process-wide records as a process starts with them, for
// tests that read them whole.
#include "database/objects/db_utils.h"
#include "runtime/messages/mr_message.h"

namespace krv::testing {

// The utilities' collected errors: none.
inline void reset_utility_errors() { DB_Utils::getErrors() = MR_Message(); }

}  // namespace krv::testing
