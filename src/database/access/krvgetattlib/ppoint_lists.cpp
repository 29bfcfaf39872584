// The p-point numbers of an element's own p-point set or of its catalogue's
// geometry set, all of them or those visible in the current module.
#include "database/access/getattlib/getter_statuses.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/files/db_module_table.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_context.h"

namespace krv {
namespace {

// Lists the p-point numbers held by the members of one set, the element's own or its catalogue's,
// as the attribute asks. GTPPLS makes that set current, then steps into each member and back out,
// writing numbers until members or room run out. An attribute that is none of the four known ones
// is refused before the database is touched.
constexpr int32_t kNotFound = 5;

// Makes the element's own p-point set current.
void go_to_own_set(int32_t& status) {
    DFINDI(kDbDirectionFromStart, kTypeAttribute, kElementRoles.ppoint_member, kElementRoles.ppoint_member);
    const int32_t error = db_last_error();
    db_clear_error();
    // Without an error status is left as it came in, so the caller must have zeroed it.
    if (error == kNotFound) status = getter_status::not_answered;
    else if (error != 0) status = getter_status::no_value;
}

}  // namespace

void GTPPLS(int32_t type, int32_t attribute, std::span<int32_t> list, int32_t& count, int32_t& status) {
    status = 0;
    count = 0;
    const bool own = attribute == kElementRoles.own_list || attribute == kElementRoles.own_visible_list;
    const bool catalogue = attribute == kElementRoles.catalogue_list || attribute == kElementRoles.catalogue_visible_list;
    if (!own && !catalogue) {
        status = getter_status::not_answered;
        return;
    }
    const bool visible_only = attribute == kElementRoles.own_visible_list || attribute == kElementRoles.catalogue_visible_list;
    const DB_StackGuard keep;
    if (own) go_to_own_set(status);
    else GTGOPS(type, status);
    if (status != 0) return;
    const int32_t mode = current_module_code() == kElementRoles.second_visibility_module ? 2 : 1;
    // The set stays current between members: each is left with DRETUR.
    DBEFOR();
    db_clear_error();
    for (;;) {
        // Running out of members shows up as an error here; it is the normal end, so status stays
        // 0.
        DFIND(kDbDirectionForward, 1);
        if (db_last_error() != 0) break;
        const int32_t member_type = current_element_type();
        int32_t flags = 0;
        int32_t number = 0;
        bool counted = member_type != kElementRoles.skipped_member;
        // A member whose flags cannot be read counts as visible.
        if (counted && visible_only) counted = !read_integer(kElementRoles.ppoint_flags, flags) || LPPSEE(mode, flags);
        // An unreadable number is listed as 0, so the member still takes its place in the list.
        if (counted && !read_integer(kElementRoles.ppoint_number, number)) number = 0;
        // Must run for uncounted members too, or the next DFIND would start from inside the
        // member; hence the test of counted comes after it.
        DRETUR();
        if (db_last_error() != 0) break;
        if (!counted) continue;
        // Raised only when a further member needs a place: three members fit a list of three with
        // status 0, a fourth gives too_small with count 3.
        if (static_cast<std::size_t>(count) >= list.size()) {
            status = getter_status::too_small;
            break;
        }
        list[static_cast<std::size_t>(count)] = number;
        ++count;
    }
    db_clear_error();
}

}  // namespace krv
