// The directions of catalogue elements: the direction of the p-point the
// qualifier numbers, from the catalogue or else from the element's own
// p-point member, in the wrt frame.
#include <algorithm>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_cat/catalogue_family.h"
#include "database/access/getattlib_krv/ppoint_selectors.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

void CATPDI(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_cat/CATPDI");
    found = true;
    status = 0;
    if (attribute != name_code("PDIR")) {
        pseudo_not_served(found, status);
        return;
    }
    SelectedPpoint ppoint;
    found = read_ppoint_in_frame(element, type, PpointSelector::Q, qualifier, kPpointDirection, wrt, wrt_type, ppoint,
                                 status);
    if (found) std::copy(ppoint.direction.begin(), ppoint.direction.end(), value.begin());
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
