// The identified-element lists of modelling elements: connected elements,
// the members of the catalogue component, and a branch's neighbours.
#include <array>

#include "database/access/branch_lists.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/access/getattlib_krv/reference_names.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_access.h"

namespace krv {

void KRVPID(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status) {
    namespace names = reference_names;
    // The list routines below report through status alone and are not handed found, so it starts
    // true here; pseudo_finish gets both once a branch has run.
    found = true;
    status = 0;
    count = 0;
    if (attribute == names::kConnected) {
        GATCON(element, list, count, status);
    } else if (attribute == names::kComponentMembers) {
        std::array<int32_t, 2> component{};
        GATCAT(element, type, names::kFirstKind, component, status);
        // The component reached by GATCAT is the element of this second call. It is asked only
        // after status 0; otherwise GATCAT's status stands and count stays 0.
        if (status == 0) GATIDR(component, names::kComponentType, names::kMemberList, 0, list, count, status);
    } else if (attribute == names::kBranchNeighbours) {
        BRCON(element, type, list, count, status);
    } else if (attribute == names::kLegNeighbours) {
        BRLEG(element, type, list, count, status);
    } else {
        pseudo_not_served(found, status);
        // An attribute without a branch leaves with count 0, before the kernel error is cleared
        // and before pseudo_finish.
        return;
    }
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
