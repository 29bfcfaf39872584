// The system database's logicals of a DB element: where it may be worked on
// as primary, whether it is a working extract and whether it is foreign.
#include <algorithm>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_sys/system_family.h"
#include "database/access/getattlib_sys/system_types.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/extract_families.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace system_family;
using ExtractTest = bool (*)(std::span<const int32_t, 2>, int32_t, int32_t&);

struct ExtractRow {
    int32_t attribute;
    ExtractTest test;
};

constexpr ExtractRow kExtractTests[] = {
    {name_code("ISEXOP"), &ISEXOP},
    {name_code("ISEXMP"), &ISEXMP},
    {name_code("ISEXAP"), &ISEXAP},
    {name_code("ISEXCP"), &ISEXCP},
};

constexpr int32_t logical(bool value) { return value ? -1 : 0; }

}  // namespace

void SYSPLO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_sys/SYSPLO");
    found = true;
    status = 0;
    count = 0;
    const auto* extract_test =
        std::find_if(std::begin(kExtractTests), std::end(kExtractTests),
                     [attribute](const ExtractRow& row) { return row.attribute == attribute; });
    const bool served = extract_test != std::end(kExtractTests) || attribute == name_code("ISPRDB") ||
                        attribute == name_code("ISWORK") || attribute == name_code("ISDBFR");
    if (!served) {
        pseudo_not_served(found, status);
        return;
    }
    if (type != kDb) {
        pseudo_fail(kWrongType, found, status);
        return;
    }
    bool value = false;
    if (extract_test != std::end(kExtractTests)) {
        value = extract_test->test(element, type, status);
    } else if (attribute == name_code("ISPRDB")) {
        value = !ISPLZN() || CHPRDB(element);
    } else if (attribute == name_code("ISWORK")) {
        int32_t climbed = 0;
        CLIMB(kExtractList, climbed);
        value = climbed == 0;
    } else {
        value = ISDBFR(element);
    }
    db_clear_error();
    if (status == 0 && !values.empty()) {
        values[0] = logical(value);
        count = 1;
    }
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
