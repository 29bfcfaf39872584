#include "database/changes/position_flags.h"

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

// A type without the flag is taken as positioned and oriented by its
// connection, so nothing of it is ever skipped.
int32_t position_flag(int32_t attribute) {
    int32_t value = -1;
    DGETL(attribute, value);
    if (db_last_error() != 0) {
        db_clear_error();
        return -1;
    }
    return (value & 1) != 0 ? -1 : 0;
}

}  // namespace

void POFLG(int32_t& positioned, int32_t& oriented) {
    positioned = position_flag(name_code("POSI"));
    oriented = position_flag(name_code("ORIL"));
}

}  // namespace krv
