// The value of the last expression as its users fetch it.
#include "language/values/expression_results.h"

#include "language/values/expression_errors.h"
#include "language/values/zizoz/value_operands.h"
#include "language/macro/engine_errors.h"
#include "language/macro/entries/entry_values.h"

namespace krv {

bool NXGRES(std::string_view type_name, int32_t& token, std::string& actual_type) {
    const NxTrace trace("NXGRES");
    const std::string_view expected = zek_trimmed(type_name);
    token = nx_record().result_register;
    actual_type = nx_type_name(token);
    // Tested before the expected type, so even a caller asking for ANY gets false, with the ERROR
    // object left in token.
    if (actual_type == "ERROR") return false;
    if (expected == "ANY" || expected == actual_type) return true;
    if (actual_type == "UNDEFINEDRESULT") {
        token = NXERR(2, 766);
        return true;
    }
    // The message names both types, expected first: a STRING where a REAL was wanted gives
    // "REAL/STRING".
    zek_set_message_name(1, std::string(expected) + "/" + actual_type);
    token = NXERR(2, 758);
    return false;
}

bool NXRES(std::string_view type_name, int32_t& token) {
    const NxTrace trace("NXRES");
    std::string actual_type;
    if (!NXGRES(type_name, token, actual_type)) return false;
    // NXGRES lets ANY accept an undefined result and leaves its token alone; here that case
    // becomes error (2, 766) and a failure.
    if (zek_trimmed(type_name) == "ANY" && actual_type == "UNDEFINEDRESULT") {
        token = NXERR(2, 766);
        return false;
    }
    return true;
}

}  // namespace krv
