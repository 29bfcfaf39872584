// The integers of catalogue elements: a percentage held on the catalogue
// component (0 standing for 100) and the p-point number that the
// specification relates to.
#include <array>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_cat/catalogue_family.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Answers two integer attributes, each as a single value with a count of 1. CATPIN picks the
// source by attribute code: the percentage is read through the kernel, the p-point number comes
// from PPSPIN with a validity flag. Both then share one ending, which clears the kernel error and
// stores the value only while status is 0.
constexpr int32_t kPercentage = name_code("PERC");
constexpr int32_t kSpecPpoint = name_code("PSPIN");
constexpr int32_t kComponentReference = name_code("CATR");
// A catalogue component holds the value itself.
constexpr int32_t kComponentType = name_code("SCOM");
constexpr int32_t kWhole = 100;

int32_t percentage(GetterElement element, int32_t type, int32_t& value) {
    int32_t status = 0;
    std::array<int32_t, 2> component{element[0], element[1]};
    // An SCOM is read where the kernel stands, so it must already be the current element; other
    // types go to their component first, and a zero reference means no value.
    if (type != kComponentType) {
        GATCAT(element, type, kComponentReference, component, status);
        if (status == 0 && component[0] == 0 && component[1] == 0) status = getter_status::no_value;
        if (status != 0) return status;
        DGOTO(component);
    }
    value = 0;
    if (db_last_error() == 0) DGETI(kPercentage, value);
    // Tested before the zero case, or a failed read would turn into 100. A stored 40 gives 40, a
    // stored 0 gives 100 and a failed read gives 0 with status 0.
    if (db_last_error() != 0) {
        value = 0;
    } else if (value == 0) {
        value = kWhole;
    }
    db_clear_error();
    return 0;
}

}  // namespace

void CATPIN(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_cat/CATPIN");
    found = true;
    status = 0;
    count = 0;
    int32_t value = 0;
    if (attribute == kPercentage) {
        status = percentage(element, type, value);
    } else if (attribute == kSpecPpoint) {
        bool valid = false;
        PPSPIN(value, valid);
        if (!valid) status = getter_status::not_answered;
        // A valid answer of -1 means that there is no p-point number.
        if (valid && value == -1) status = getter_status::no_value;
    } else {
        pseudo_not_served(found, status);
        return;
    }
    db_clear_error();
    // Must come before the store, which would otherwise write into an empty span.
    if (status == 0 && values.empty()) status = getter_status::too_small;
    if (status == 0) {
        values[0] = value;
        count = 1;
    }
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
