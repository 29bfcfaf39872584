// The multi-location database's computed attributes: the lists of
// locations and databases, the operation identifier and a location's
// database entries.
#include <array>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_plz/location_family.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/counted_finds.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/plzdblib/location_lists.h"
#include "database/project/plzdblib/operation_identifiers.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Answers the list, text and identified-element requests of the multi-location database. Each
// routine first sets found, a zero status and a zero count or length, then tests the attribute. A
// refused request goes to pseudo_not_served and returns at once, while a served one, failed or
// not, ends in pseudo_finish.
constexpr int32_t kLocation = name_code("LOC");
constexpr int32_t kDatabaseList = name_code("LOCDBL");
constexpr int32_t kDatabaseEntry = name_code("LOCDBE");
// The status callers see when no identifier could be made; the failure code of PLZUID itself goes
// only to ERROR.
constexpr int32_t kNoIdentifier = 203;
constexpr int32_t kIdentifierModule = 1;

}  // namespace

void PLZPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_plz/PLZPRF");
    found = true;
    status = 0;
    count = 0;
    if (attribute == name_code("DBLC")) {
        // The element's type is not tested here but passed on, and the list routine reports
        // through status.
        DBLC(element, type, values, count, status);
    } else if (attribute == name_code("DBPR")) {
        DBPR(element, type, values, count, status);
    } else if (attribute == name_code("LOCPR")) {
        LOCPR(element, type, values, count, status);
    } else {
        pseudo_not_served(found, status);
        return;
    }
    pseudo_finish(attribute, qualifier, false, found, status);
}

void PLZPTX(GetterElement /*element*/, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_plz/PLZPTX");
    found = true;
    status = 0;
    length = 0;
    // Both conditions must hold, so NEWUID on an element other than a location counts as not
    // served, not as a failure.
    if (attribute != name_code("NEWUID") || type != kLocation) {
        pseudo_not_served(found, status);
        return;
    }
    int32_t failure = 0;
    PLZUID(text, length, failure);
    if (failure != 0) {
        // PLZUID has had the length by reference, so it is set back to make a failed request
        // return no text.
        length = 0;
        ERROR(kIdentifierModule, failure, true);
        status = kNoIdentifier;
    }
    pseudo_finish(attribute, qualifier, false, found, status);
}

void PLZPID(GetterElement /*element*/, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_plz/PLZPID");
    found = true;
    status = 0;
    count = 0;
    if (attribute != name_code("LOCDBS") || type != kLocation) {
        pseudo_not_served(found, status);
        return;
    }
    // The entries are not direct members of the location: the search first makes its LOCDBL member
    // current, GATMEM collects the LOCDBE members below it, and DRETUR goes back up.
    DFINDI(kDbDirectionFromStart, kTypeAttribute, kDatabaseList, kDatabaseList);
    if (db_last_error() == 0) {
        GATMEM(kDbDirectionFromStart, kDatabaseEntry, list, count);
        DRETUR();
    }
    // A location without a LOCDBL member is a valid empty answer, with count 0 and status 0, so
    // the error of the search must not linger.
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
