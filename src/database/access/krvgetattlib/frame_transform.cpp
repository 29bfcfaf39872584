// The transform from an element's own frame into the frame its computed
// values are reported in.
#include <algorithm>
#include <array>

#include "database/access/getattlib/getter_statuses.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"

namespace krv {

void GATTRC(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 2> frame,
            std::span<float, 12> transform, int32_t& status) {
    status = 0;
    const DB_StackGuard keep;
    int32_t answer = 0;
    // A frame given by the caller wins over the rules by type, which apply only to a null
    // reference.
    if (!is_null_reference(frame)) {
        CSTRAM(transform, frame, element, answer);
    } else if (IFCOMP(type) > 0 && type != kElementRoles.structural_ppoint) {
        // Structural elements report in the frame of their structure.
        if (!go_to_reference(element)) {
            // The 1 only marks failure: any nonzero answer ends as no_frame below.
            answer = 1;
        } else {
            CLIMB(kElementRoles.frame_ancestor, answer);
            // The current element is taken as the structure only after the climb succeeded;
            // otherwise its answer goes straight to the status test.
            if (answer == 0) {
                const ElementRef ancestor = current_reference();
                CSTRAM(transform, ancestor, element, answer);
            }
        }
    } else if (go_to_reference(element)) {
        // GETRAM is handed no element, so the move to the element has to come first. It also
        // returns no answer of its own, which is why the kernel error is read here, before the
        // common clear wipes it.
        GETRAM(transform);
        answer = db_last_error();
    } else {
        answer = 1;
    }
    db_clear_error();
    if (answer != 0) status = getter_status::no_frame;
}

}  // namespace krv
