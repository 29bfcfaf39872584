#pragma once
// A walk over the members of the current element, in order. visit is called
// with each member current and leaves it current; it answers false to stop.
// Answers the kernel error that ended the walk (cleared): 6 at the end of the
// list, 0 when visit stopped it. The owner is current afterwards.
#include <cstdint>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/sysdblib/kept_position.h"

namespace krv {

inline constexpr int32_t kNoMoreMembers = 6;

template <class Visit>
int32_t walk_members(Visit&& visit) {
    DFIND(kDbDirectionFromStart, 1);
    while (true) {
        if (const int32_t code = take_kernel_error(); code != 0) return code;
        const bool go_on = visit();
        DRETUR();
        if (const int32_t code = take_kernel_error(); code != 0) return code;
        if (!go_on) return 0;
        DFIND(kDbDirectionForward, 1);
    }
}

}  // namespace krv
