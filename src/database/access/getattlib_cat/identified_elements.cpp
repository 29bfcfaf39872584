// The identified elements of catalogue elements: the parameter values the
// element gives its component for the qualifier, and its data parameters.
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_cat/catalogue_family.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_queries.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

void CATPID(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_cat/CATPID");
    found = true;
    status = 0;
    count = 0;
    if (attribute == name_code("DDPR")) {
        GATGDP(element, type, qualifier, list, count, status);
    } else if (attribute == name_code("DDDF")) {
        GATDDP(element, type, list, count, status);
    } else {
        pseudo_not_served(found, status);
        return;
    }
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
