// The system database's words: the name word of a stored database type.
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_sys/system_family.h"
#include "database/access/getattlib_sys/system_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/muvo_mrb/database_type_codes.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

void SYSPWD(GetterElement /*element*/, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_sys/SYSPWD");
    using namespace system_family;
    found = true;
    status = 0;
    count = 0;
    if (attribute != name_code("TYNA")) {
        pseudo_not_served(found, status);
        return;
    }
    if (type != kModuleDatabase && type != kModuleAccess) {
        pseudo_fail(kWrongType, found, status);
        return;
    }
    int32_t index = 0;
    DGETI(name_code("TYNU"), index);
    if (db_last_error() != 0) {
        status = kNoValue;
    } else if (!values.empty()) {
        values[0] = DTYPCD(index);
        count = 1;
    }
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
