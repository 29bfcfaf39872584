#pragma once
// The error record the change-query entries share: the reason for the last
// failure of any of them, kept until the next failure replaces it.
#include "runtime/messages/mr_message.h"

namespace krv {

MR_Message& change_query_error();

}  // namespace krv
