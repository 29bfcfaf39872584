// The system database's reference lists: an MDB's databases, the MDBs of a
// database, a user's teams and a team's users, the administering and the
// current location, access entries, an extract's master and a primary
// location.
#include <algorithm>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib/getter_statuses.h"
#include "database/access/getattlib_sys/system_family.h"
#include "database/access/getattlib_sys/system_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/extract_families.h"
#include "database/project/sysdblib/relation_lists.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace system_family;
using RelationList = void (*)(std::span<const int32_t, 2>, int32_t, std::span<int32_t>, int32_t&, int32_t&);

struct RelationRow {
    int32_t attribute;
    RelationList list;
};

constexpr RelationRow kRelations[] = {
    {name_code("DBLS"), &DBLS},     {name_code("MDBLS"), &MDBLS}, {name_code("MDBCLS"), &MDBCLS},
    {name_code("TEAMLS"), &TEAMLS}, {name_code("USERLS"), &USERLS}, {name_code("ACSLS"), &GATACS},
};

// One reference; a null one is no value.
void one_reference(const ElementWords& reference, std::span<int32_t> values, int32_t& count, int32_t& status) {
    if (reference == ElementWords{}) return;
    if (values.size() < reference.size()) {
        status = getter_status::too_small;
        return;
    }
    std::copy(reference.begin(), reference.end(), values.begin());
    count = 1;
}

}  // namespace

void SYSPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_sys/SYSPRF");
    found = true;
    status = 0;
    count = 0;
    const auto* relation = std::find_if(std::begin(kRelations), std::end(kRelations),
                                        [attribute](const RelationRow& row) { return row.attribute == attribute; });
    ElementWords reference{};
    if (relation != std::end(kRelations)) {
        relation->list(element, type, values, count, status);
    } else if (attribute == name_code("ADMLOC") || attribute == name_code("SYSLOC")) {
        if (!ISPLZN()) {
            status = kWrongType;
        } else if (attribute == name_code("ADMLOC")) {
            std::array<char, 3> identifier{};
            ADMLOC(identifier, reference);
        } else {
            GETLOC(reference);
        }
    } else if (attribute == name_code("EXTMAS")) {
        EXTMAS(type, reference, status);
    } else if (attribute == name_code("PRMLOC")) {
        if (!ISPLZN() || (type != kDb && type != kLocation)) {
            status = kWrongType;
        } else if (type == kDb) {
            PRDLOC(element, reference);
        } else {
            PRMLOC(element, reference);
        }
    } else {
        pseudo_not_served(found, status);
        return;
    }
    if (status == 0 && count == 0) one_reference(reference, values, count, status);
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
