// The references of modelling elements. For now only the p-point element of
// the component by number (PPREF, the number the qualifier); every other
// reference is 201.
#include <array>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_access.h"
#include "system/text/name_codes.h"

namespace krv {

void KRVPRF(GetterElement /*element*/, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    count = 0;
    if (attribute != name_code("PPREF")) {
        pseudo_not_served(found, status);
        return;
    }
    if (values.size() < 2) {
        pseudo_fail(getter_status::too_small, found, status);
        return;
    }
    int32_t reached = 0;
    GATGOP(type, qualifier, reached);
    count = 1;
    std::array<int32_t, 2> own{};
    if (reached == 0) {
        DGETF(name_code("REF"), own);
        if (db_last_error() != 0) reached = getter_status::not_answered;
        db_clear_error();
    }
    if (reached != 0) {
        pseudo_fail(reached, found, status);
        return;
    }
    values[0] = own[0];
    values[1] = own[1];
}

}  // namespace krv
