// The comparator's reals: one value of a key, or the key's values over an
// item's connections.
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_cmp/comparator_family.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

void CMPPRE(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement /*wrt*/,
            int32_t /*wrt_type*/, std::span<float> values, int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_cmp/CMPPRE");
    found = true;
    status = 0;
    count = 0;
    if (attribute == name_code("PIDR")) {
        float value = 0.0F;
        QPIDR(element, type, qualifier, value, status);
        if (status == 0 && !values.empty()) {
            values[0] = value;
            count = 1;
        }
    } else if (attribute == name_code("PILR")) {
        QPILR(element, type, qualifier, values, count, status);
    } else {
        pseudo_not_served(found, status);
        return;
    }
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
