// The spooling database's computed logicals, reals and positions: whether a
// weld is made in the shop, the size of a spool's box, the bore of a weld
// and where it lies.
#include <algorithm>
#include <array>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_iso/spool_family.h"
#include "database/access/spool_getters.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kShopWeld = name_code("WSHOP");
constexpr int32_t kSpoolExtents = name_code("SPLVOL");
constexpr int32_t kWeldBore = name_code("WBORE");
constexpr int32_t kWeldPosition = name_code("WJPOS");
// The logical word of true.
constexpr int32_t kTrue = -1;

}  // namespace

// Answers WSHOP alone. A refusal reaches the caller through pseudo_fail with count left at 0,
// while an answered request takes found from the getter's status before pseudo_finish sees it.
void ISOPLO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_iso/ISOPLO");
    count = 0;
    // The attribute is tested before the room, so a foreign attribute with an empty span is
    // reported as not_answered and not as too_small.
    if (attribute != kShopWeld || values.empty()) {
        pseudo_fail(attribute != kShopWeld ? getter_status::not_answered : getter_status::too_small, found, status);
        return;
    }
    bool shop = false;
    GATWSH(element, type, shop, status);
    if (status == 0) {
        values[0] = shop ? kTrue : 0;
        count = 1;
    }
    found = status == 0;
    pseudo_finish(attribute, qualifier, false, found, status);
}

// Both served attributes meet at one pseudo_finish call, which gets found as true whatever status
// the getter left. The refusals return before it.
void ISOPRE(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement /*wrt*/,
            int32_t /*wrt_type*/, std::span<float> values, int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_iso/ISOPRE");
    found = true;
    status = 0;
    count = 0;
    if (attribute == kSpoolExtents) {
        // The whole span is handed over, so count is whatever GATSPV leaves, unlike the bore,
        // which is a single value counted here.
        GATSPV(element, type, values, count, status);
    } else if (attribute == kWeldBore && !values.empty()) {
        GATWBO(element, type, values[0], status);
        count = status == 0 ? 1 : 0;
    } else {
        // WBORE arrives here only when the span is empty, because the branch above needs one
        // element; other attributes are simply not answered.
        pseudo_fail(attribute == kWeldBore ? getter_status::too_small : getter_status::not_answered, found, status);
        return;
    }
    pseudo_finish(attribute, qualifier, true, found, status);
}

void ISOPPO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement /*wrt*/,
            int32_t /*wrt_type*/, std::span<float, 3> value, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_iso/ISOPPO");
    std::fill(value.begin(), value.end(), 0.0F);
    if (attribute != kWeldPosition) {
        pseudo_not_served(found, status);
        return;
    }
    GATWPO(element, type, value, status);
    // GATWPO writes straight into the caller's span, so the zeros are put back in case it failed
    // after writing part of a position.
    if (status != 0) std::fill(value.begin(), value.end(), 0.0F);
    found = status == 0;
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
