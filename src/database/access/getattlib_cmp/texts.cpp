// The comparator's texts: the value text of a key.
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_cmp/comparator_family.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

void CMPPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_cmp/CMPPTX");
    found = true;
    status = 0;
    length = 0;
    if (attribute != name_code("PIDT")) {
        pseudo_not_served(found, status);
        return;
    }
    QPIDT(element, type, qualifier, text, length, status);
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
