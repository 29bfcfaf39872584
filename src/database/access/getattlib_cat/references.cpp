// The references of catalogue elements: the element that each catalogue-side
// reference leads to, through the specification and catalogue chain.
#include <array>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_cat/catalogue_family.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_access.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr std::array<int32_t, 7> kCatalogueReferences{name_code("CATR"), name_code("SPRE"), name_code("PTRE"),
                                                      name_code("GMRE"), name_code("NGMR"), name_code("DTRE"),
                                                      name_code("BLTR")};
// Most components have no negative geometry: its absence is no failure.
constexpr int32_t kOptionalReference = name_code("NGMR");

}  // namespace

void CATPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_cat/CATPRF");
    found = true;
    status = 0;
    count = 0;
    bool served = false;
    for (const int32_t code : kCatalogueReferences) served = served || code == attribute;
    if (!served) {
        pseudo_not_served(found, status);
        return;
    }
    std::array<int32_t, 2> reference{};
    GATCAT(element, type, attribute, reference, status);
    if (status == getter_status::no_value && attribute == kOptionalReference) {
        reference = {0, 0};
        status = 0;
    }
    db_clear_error();
    if (status == 0 && values.size() < 2) status = getter_status::too_small;
    if (status == 0) {
        values[0] = reference[0];
        values[1] = reference[1];
        count = 1;
    }
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
