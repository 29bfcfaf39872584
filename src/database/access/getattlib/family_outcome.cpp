// The common end of every family routine.
#include "database/access/getattlib/family_outcome.h"

#include "runtime/messages/message_routines.h"

namespace krv {

void pseudo_finish(int32_t attribute, int32_t qualifier, bool reals, bool& found, int32_t& status) {
    if (status == 0) return;
    found = false;
    // family_real_qualifier counts only when reals is set; otherwise it still clears found, but
    // attribute and qualifier are not handed to MRSHSH.
    if (status == getter_status::family_qualifier || (reals && status == getter_status::family_real_qualifier)) {
        MRSHSH(1, attribute);
        MRSHSH(2, qualifier);
    }
}

}  // namespace krv
