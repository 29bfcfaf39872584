// The spooling database's computed attributes: the element a single weld
// welds, and the rows of its spool, weld, joint, item and weld-data tables.
#include <algorithm>
#include <array>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_iso/spool_family.h"
#include "database/access/spool_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kWeldedElement = name_code("WLDREF");
constexpr int32_t kSpoolRows = name_code("SPLLST");
constexpr int32_t kWeldRows = name_code("IWDLST");
constexpr int32_t kJointRows = name_code("JNTLST");
constexpr int32_t kItemRows = name_code("ITMLST");
constexpr int32_t kWeldDataRow = name_code("AWDLST");
constexpr int32_t kSingleWeldRow = name_code("RWDLST");
constexpr int32_t kSpoolEntries = name_code("SPLIDS");
constexpr int32_t kWeldEntries = name_code("IWDIDS");
constexpr int32_t kJointEntries = name_code("JNTIDS");
constexpr int32_t kWeldSpecification = name_code("WSPEC");
constexpr int32_t kSpoolBranches = name_code("SPLPAR");

// The table a row attribute reads: the weld's or the joint's.
int32_t table_of(int32_t attribute) {
    return attribute == kWeldRows || attribute == kWeldEntries ? name_code("IWDTBL") : name_code("JNTTBL");
}

}  // namespace

void ISOPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_iso/ISOPRF");
    found = true;
    status = 0;
    count = 0;
    if (attribute == kWeldedElement) {
        GATRWL(element, type, values, count, status);
    } else if (attribute == kWeldSpecification) {
        std::array<int32_t, 2> reference{};
        bool held = false;
        GATWSP(element, type, reference, held, status);
        if (status == 0 && values.size() < 2) status = getter_status::too_small;
        if (status == 0) {
            std::copy(reference.begin(), reference.end(), values.begin());
            count = 1;
        }
    } else if (attribute == kSpoolBranches) {
        GATSBR(element, type, qualifier, values, count, status);
    } else {
        pseudo_not_served(found, status);
        return;
    }
    pseudo_finish(attribute, qualifier, false, found, status);
}

void ISOPIG(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_iso/ISOPIG");
    found = true;
    status = 0;
    count = 0;
    if (attribute == kSingleWeldRow) {
        GATRWL(element, type, values, count, status);
        count *= 2;
    } else if (!go_to_reference(element)) {
        pseudo_not_served(found, status);
        return;
    } else if (attribute == kWeldRows || attribute == kJointRows) {
        GATWJT(table_of(attribute), type, values, count, status);
    } else if (attribute == kItemRows) {
        GATITM(type, values, count, status);
    } else if (attribute == kWeldDataRow) {
        GATAWD(type, values, count, status);
    } else if (attribute == kSpoolRows) {
        GATSPT(type, values, count, status);
    } else {
        pseudo_not_served(found, status);
        return;
    }
    pseudo_finish(attribute, qualifier, false, found, status);
}

void ISOPID(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_iso/ISOPID");
    found = true;
    status = 0;
    count = 0;
    const bool served = attribute == kSpoolEntries || attribute == kWeldEntries || attribute == kJointEntries;
    if (!served || !go_to_reference(element)) {
        pseudo_not_served(found, status);
        return;
    }
    if (attribute == kSpoolEntries) {
        GATSTB(type, list, count, status);
    } else {
        GATORF(table_of(attribute), type, list, count, status);
    }
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
