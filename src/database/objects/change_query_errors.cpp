/*
 * The shared record is a function-local static, built on first use; CHGERR copies its numbers out
 * without resetting it, so they can be read again.
 */
#include "database/objects/change_query_errors.h"

#include "database/objects/change_query_entries.h"

namespace krv {

MR_Message& change_query_error() {
    static MR_Message record;
    return record;
}

void CHGOUT() { change_query_error().OutputError(); }

int32_t CHGERR(int32_t& module, int32_t& message) {
    module = change_query_error().ModuleNumber();
    message = change_query_error().MessageNumber();
    return message;
}

}  // namespace krv
