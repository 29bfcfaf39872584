#include "database/project/muvo_mrb/database_type_codes.h"

#include "database/dictionary/database_types.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

int32_t DTYPCD(int32_t index) {
    const DatabaseType* type = database_type(index);
    return type != nullptr ? type->code : kNoDatabaseTypeCode;
}

int32_t DTYPNO(int32_t code) {
    // No type word has the out-of-range code, so it never finds a type.
    if (code == kNoDatabaseTypeCode) {
        return -1;
    }
    const DatabaseType* type = database_type_of_code(code);
    return type != nullptr ? type->number : -1;
}

int32_t TRFLAG(int32_t flag) { return is_trace_flag_number(flag) ? trace_flag(flag) : 0; }

}  // namespace krv
