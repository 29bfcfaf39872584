// The logicals of modelling elements: p-line flags, whether the catalogue
// geometry set has a member of a kind, implied tubes and whether the ends
// match their neighbours. Found is whether the status is 0.
#include <array>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_krv/delegated_rows.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_access.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace logical_rows {

constexpr int32_t kHasPpoint = name_code("HASPP");

void has_ppoint_row(int32_t type, int32_t qualifier, std::span<int32_t> values, int32_t& count, bool& found,
                    int32_t& status) {
    if (values.empty()) {
        pseudo_fail(getter_status::too_small, found, status);
        return;
    }
    count = 1;
    values[0] = kLogicalTrue;
    if (qualifier == 0) return;
    const GetterFrame frame;
    int32_t reached = 0;
    GATGOP(type, qualifier, reached);
    if (reached == 0) return;
    values[0] = 0;
    pseudo_fail(reached, found, status);
}

}  // namespace logical_rows

void KRVPLO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_krv/KRVPLO");
    found = true;
    status = 0;
    count = 0;
    if (attribute == logical_rows::kHasPpoint) {
        logical_rows::has_ppoint_row(type, qualifier, values, count, found, status);
    } else if (!modelling_rows::delegated_logical_rows(element, type, attribute, qualifier, values, count, status)) {
        pseudo_not_served(found, status);
    }
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
