// The owning element at the level that suits an element's type: structural
// fittings and joints belong to their section.
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"

namespace krv {

void GTOREF(int32_t type, std::span<int32_t, 2> reference) {
    reference[0] = reference[1] = 0;
    ElementRef found{};
    if (type == kElementRoles.of_direct_owner) {
        found = current_owner();
    } else {
        const bool straight = is_one_of(kElementRoles.of_straight_section, type);
        if (!straight && type != kElementRoles.of_compound_section) return;
        int32_t status = 0;
        CLIMB(straight ? kElementRoles.straight_section : kElementRoles.compound_section, status);
        db_clear_error();
        if (status != 0) return;
        found = current_reference();
    }
    reference[0] = found[0];
    reference[1] = found[1];
}

}  // namespace krv
