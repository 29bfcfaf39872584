#pragma once
// The object layer's process-wide records as a process starts with them, for
// tests that read them whole.
#include <cstddef>

#include "database/objects/db_client_element.h"
#include "database/objects/db_utils.h"
#include "runtime/messages/mr_message.h"

namespace krv::testing {

// The utilities' collected errors: none.
inline void reset_utility_errors() { DB_Utils::getErrors() = MR_Message(); }

// The client wrappers registered: a case compares the count before and
// after, so that a wrapper it left behind shows.
inline std::size_t client_wrappers() { return DB_ClientRegistry::size(); }

}  // namespace krv::testing
